/*
 * Builds settings-file images byte by byte and takes them apart again, so that tests can compare
 * the product's reader and writer with a second implementation. BuildImage wraps the result of
 * DirectoryBody in the lead area and the directory header; DirectoryBody lays out the entry table
 * and appends the chunks. ChunkList goes the other way, from the entries to the inflated bodies,
 * and InflatedChunks indexes its result by tag. Numbers are little-endian throughout, and offsets
 * in entries count from the directory body, which starts at file offset 1040.
 */
#include "image_builder.h"

#include <zlib.h>

#include <cctype>
#include <cstdio>
#include <stdexcept>

#include "settingsfile/chunk_crc.h"

namespace zalvon::settingsfile::testing {
namespace {

constexpr std::uint32_t kDirectoryTag = 0xFD010000;
// The table follows 8 bytes that hold the 16-bit chunk count and six zeros.
constexpr std::size_t kEntryTable = 8;
constexpr std::size_t kEntrySize = 92;
constexpr std::size_t kFirstChunk = 8 + 64 * 92;

}  // namespace

// Writes into bytes that must already exist: at() throws std::out_of_range rather than growing the
// vector.
void PutU16(Bytes& bytes, std::size_t offset, std::uint16_t value) {
    bytes.at(offset) = static_cast<std::uint8_t>(value);
    bytes.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

void PutU32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // Widened to 32 bits before the shift, since a byte of 0x80 or more moved up by 24 would not
    // fit a signed int. The caller keeps offset + 4 within the span.
    for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{bytes[offset + i]} << (8 * i);
    return value;
}

Bytes Compress(std::span<const std::uint8_t> body) {
    // compressBound gives the largest size the stream can take; compress then sets length to the
    // size used, and the vector is cut down to it.
    uLongf length = compressBound(static_cast<uLong>(body.size()));
    Bytes stream(length);
    if (compress(stream.data(), &length, body.data(), static_cast<uLong>(body.size())) != Z_OK)
        throw std::runtime_error("compress failed");
    stream.resize(length);
    return stream;
}

// The count is written as given and not compared with the data, so a test can make a body that is
// shorter or longer than its count claims.
Bytes FramedBody(std::uint16_t count, std::span<const std::uint8_t> data) {
    Bytes body(16);
    PutU16(body, 0, count);
    body.insert(body.end(), data.begin(), data.end());
    return body;
}

Bytes Filled(std::size_t length, std::uint8_t first) {
    Bytes bytes(length);
    // The conversion keeps the low byte: starting at 0x21, index 222 gives 0xFF and index 223
    // gives 0.
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(first + i);
    return bytes;
}

Bytes DirectoryBody(const std::vector<ChunkSpec>& chunks,
                    std::vector<std::size_t>* chunkBodyOffsets) {
    // Filling with 0xFF first gives unused entries and the last 80 bytes of each used entry their
    // value. The table takes at most 64 chunks: entry 64 would fall on the first chunk.
    Bytes body(kFirstChunk, 0xFF);
    PutU16(body, 0, static_cast<std::uint16_t>(chunks.size()));
    std::fill(body.begin() + 2, body.begin() + kEntryTable, 0);
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const ChunkSpec& chunk = chunks[i];
        // The body's length is a multiple of 4 here: 5896 is one, and each pass ends with padding.
        // It is noted before the chunk is appended, as the entry and the caller's list need it
        // afterwards.
        const std::size_t header = body.size();
        const Bytes data = chunk.storage == Storage::Compressed ? Compress(chunk.body) : chunk.body;
        // One header field has two uses: the inflated size for a compressed chunk, the CRC for a
        // stored one that has it. It stays 0 for a chunk stored without CRC.
        std::uint32_t crcOrRawSize = 0;
        if (chunk.storage == Storage::Compressed)
            crcOrRawSize = static_cast<std::uint32_t>(chunk.body.size());
        if (chunk.storage == Storage::StoredWithCrc) crcOrRawSize = ChunkCrc(chunk.body);
        body.resize(header + 16, 0);
        PutU32(body, header, chunk.tag);
        PutU32(body, header + 4, static_cast<std::uint32_t>(data.size()));
        PutU32(body, header + 8, crcOrRawSize);
        body[header + 12] = chunk.storage == Storage::Compressed ? 1 : 0;
        body.insert(body.end(), data.begin(), data.end());
        // The padding is added after the sizes are known and is counted in neither of them. With
        // 19 data bytes the chunk takes 35, and one zero follows.
        body.resize((body.size() + 3) / 4 * 4, 0);
        const std::size_t entry = kEntryTable + i * kEntrySize;
        PutU32(body, entry, chunk.tag);
        PutU32(body, entry + 4, static_cast<std::uint32_t>(header));
        PutU32(body, entry + 8, static_cast<std::uint32_t>(16 + data.size()));
        if (chunkBodyOffsets != nullptr) chunkBodyOffsets->push_back(header);
    }
    return body;
}

BuiltImage BuildImage(const std::vector<ChunkSpec>& chunks) {
    std::vector<std::size_t> offsets;
    const Bytes directory = DirectoryBody(chunks, &offsets);
    BuiltImage image;
    // The zeros also serve as the directory's CRC at 1032 and its storage byte at 1036, which
    // marks it as stored.
    image.bytes.assign(1024 + 16, 0);
    PutU32(image.bytes, 1024, kDirectoryTag);
    PutU32(image.bytes, 1028, static_cast<std::uint32_t>(directory.size()));
    image.bytes.insert(image.bytes.end(), directory.begin(), directory.end());
    for (const std::size_t offset : offsets) image.chunkHeaders.push_back(1040 + offset);
    return image;
}

// Entry 1, for example, lies at 1040 + 8 + 92 = 1140.
std::size_t EntryAt(std::size_t index) { return 1040 + kEntryTable + index * kEntrySize; }

std::vector<ChunkSpec> ChunkList(std::span<const std::uint8_t> file) {
    std::vector<ChunkSpec> chunks;
    const std::size_t count = file[1040] | file[1041] << 8;
    for (std::size_t i = 0; i < count && i < 64; ++i) {
        const std::uint32_t offset = GetU32(file, EntryAt(i) + 4);
        // An offset of all ones marks an entry that leads to no chunk. It is skipped, so positions
        // in the result can differ from entry numbers.
        if (offset == 0xFFFFFFFF) continue;
        const std::size_t header = 1040 + offset;
        const std::uint32_t tag = GetU32(file, header);
        const std::uint32_t dataSize = GetU32(file, header + 4);
        const std::uint32_t rawSize = GetU32(file, header + 8);
        const auto stream = file.subspan(header + 16, dataSize);
        // Data not marked as compressed is copied as it stands. Its CRC field is not looked at, so
        // a chunk built as StoredWithCrc comes back as Stored.
        if (file[header + 12] != 1) {
            chunks.push_back({tag, Bytes(stream.begin(), stream.end()), Storage::Stored});
            continue;
        }
        Bytes body(rawSize);
        uLongf length = rawSize;
        // uncompress fails if the data needs more than rawSize bytes, and the length check catches
        // data that ends sooner, so the size field has to match exactly.
        if (uncompress(body.data(), &length, stream.data(), dataSize) != Z_OK || length != rawSize)
            throw std::runtime_error("chunk " + std::to_string(i) + " does not inflate");
        chunks.push_back({tag, body, Storage::Compressed});
    }
    return chunks;
}

std::map<std::uint32_t, Bytes> InflatedChunks(std::span<const std::uint8_t> file) {
    std::map<std::uint32_t, Bytes> chunks;
    // If a tag occurs twice, the later chunk replaces the earlier one.
    for (const ChunkSpec& chunk : ChunkList(file)) chunks[chunk.tag] = chunk.body;
    return chunks;
}

std::string Hex(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Two digits, a space and the closing NUL. The text therefore ends with a space.
    char part[4];
    for (const std::uint8_t b : bytes) {
        std::snprintf(part, sizeof part, "%02X ", b);
        text += part;
    }
    return text;
}

std::string ParamName(const char* what) {
    std::string name;
    for (const char* c = what; *c != 0; ++c) {
        // A run of other characters gives one underscore, and none at the start, but one at the
        // end stays: "size (2)" becomes "size_2_". The cast is needed because isalnum is undefined
        // for negative char values.
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    return name;
}

}  // namespace zalvon::settingsfile::testing
