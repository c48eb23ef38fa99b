// Writes the fuzzer's starting files into the folder named on the command line: small files
// from the editor's own writer, and the same content damaged or laid out in other ways the
// reader must take or refuse.

#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "channeldb/channel_tables.h"
#include "demo/demo_content.h"
#include "image_builder.h"
#include "settingsfile/chunk_container.h"
#include "settingsfile/chunk_io.h"
#include "settingsfile/rir.h"

namespace {

using namespace zalvon;
using settingsfile::testing::Bytes;
using settingsfile::testing::ChunkSpec;
using settingsfile::testing::Storage;

// The buffer starts at the full write size; WriteImage fills it, and its result is the length the
// image is cut to.
Bytes WrittenFile(const demo::DemoSize& size) {
    channeldb::TDM_7xx db;
    settingsfile::CRir rir(db);
    demo::FillDemoContent(db, rir, size);
    rir.Reset();
    Bytes image(settingsfile::kWriteImageSize);
    image.resize(settingsfile::WriteImage(rir, image));
    return image;
}

// Works on its own copy of the list, so that `chunks` in main keeps the storage it was read with
// for the later seeds.
std::vector<ChunkSpec> Restored(std::vector<ChunkSpec> chunks, Storage storage) {
    for (auto& chunk : chunks) chunk.storage = storage;
    return chunks;
}

// The folder must exist already, since opening a file does not create it. Binary mode keeps
// newline bytes from being translated on Windows.
void Write(const std::string& folder, const std::string& name, const Bytes& bytes) {
    std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: settingsfile_fuzz_seeds FOLDER\n";
        return 2;
    }
    namespace t = settingsfile::testing;
    const std::string folder = argv[1];

    const Bytes empty = WrittenFile({});
    const Bytes small = WrittenFile({2, 2, 6, 12, 8});
    Write(folder, "empty.rir", empty);
    Write(folder, "small.rir", small);

    const auto chunks = t::ChunkList(small);
    const Bytes stored = t::BuildImage(Restored(chunks, Storage::Stored)).bytes;
    Write(folder, "stored.rir", stored);
    const t::BuiltImage withCrc = t::BuildImage(Restored(chunks, Storage::StoredWithCrc));
    Write(folder, "stored-crc.rir", withCrc.bytes);

    Bytes wrongCrc = withCrc.bytes;
    // Flipping a bit changes the byte whatever it held, and everything else stays as in
    // stored-crc.rir. The index needs at least four chunks in the image, and the one for
    // compression-2.rir below needs five.
    wrongCrc[withCrc.chunkHeaders[3] + 8] ^= 0x01;
    Write(folder, "wrong-crc.rir", wrongCrc);

    const t::BuiltImage compressed = t::BuildImage(chunks);
    Bytes compression2 = compressed.bytes;
    compression2[compressed.chunkHeaders[4] + 12] = 2;
    Write(folder, "compression-2.rir", compression2);

    // Half of the bytes, wherever that cut falls among the chunks.
    Write(folder, "truncated.rir", Bytes(small.begin(), small.begin() + small.size() / 2));

    // The whole chunk list becomes the body of a single chunk that carries the directory's own
    // tag.
    const ChunkSpec nested{settingsfile::tags::kDirectory, t::DirectoryBody(chunks),
                           Storage::Compressed};
    Write(folder, "nested.rir", t::BuildImage({nested}).bytes);

    // Zeros except for the directory's tag, ending where the directory's body would begin.
    Bytes headerOnly(settingsfile::kDirectoryBodyOffset, 0);
    t::PutU32(headerOnly, settingsfile::kLeadAreaSize, settingsfile::tags::kDirectory);
    Write(folder, "header-only.rir", headerOnly);
    return 0;
}
