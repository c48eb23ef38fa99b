// Loading and saving a large settings file, each next to the bare zlib work on the same
// chunks: inflating every chunk, and deflating every body at level 9. The settings file should
// cost at most three times the inflation to load and at most 1.25 times the deflation to save.
//
// `settingsfile_bench --large-file=PATH` only writes the large file to PATH (for measuring
// `rirtool resave` on it).

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "channeldb/channel_tables.h"
#include "demo/demo_content.h"
#include "settingsfile/byte_cursor.h"
#include "settingsfile/chunk_container.h"
#include "settingsfile/rir.h"

namespace {

using namespace zalvon;
using Bytes = std::vector<std::uint8_t>;

demo::DemoSize Halved(demo::DemoSize size) {
    return {size.satellites / 2, size.lnbs / 2, size.transponders / 2, size.services / 2,
            size.memberships / 2};
}

// By default 250 satellites, 67 LNBs, 8,000 transponders, 20,000 services, 16 groups with
// 20,000 memberships, as the editor saves them.
Bytes LargeFile(const demo::DemoSize& size = demo::kLargeDemoSize) {
    channeldb::TDM_7xx db;
    settingsfile::CRir rir(db);
    demo::FillDemoContent(db, rir, size);
    rir.Reset();
    Bytes image(settingsfile::kWriteImageSize + 3);
    image.resize(
        settingsfile::WriteImage(rir, std::span(image).first(settingsfile::kWriteImageSize)));
    return image;
}

const Bytes& TheLargeFile() {
    static const Bytes file = LargeFile();
    return file;
}

struct StoredChunk {
    std::span<const std::uint8_t> stream;
    std::size_t rawSize;
};

// The compressed chunks the directory of a saved file lists.
std::vector<StoredChunk> ChunksOf(const Bytes& file) {
    const settingsfile::ByteReader bytes(file);
    std::vector<StoredChunk> chunks;
    const std::size_t count = bytes.u16(settingsfile::kDirectoryBodyOffset);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = settingsfile::kDirectoryBodyOffset +
                                  settingsfile::kDirectoryEntryTableOffset +
                                  i * settingsfile::kDirectoryEntrySize;
        const std::size_t header = settingsfile::kDirectoryBodyOffset + bytes.u32(entry + 4);
        const auto chunk = settingsfile::ReadChunkHeader(bytes, header);
        chunks.push_back({bytes.bytes(header + settingsfile::kChunkHeaderSize, chunk.DataSize),
                          chunk.CrcOrRawSize});
    }
    return chunks;
}

std::vector<Bytes> InflateAll(const std::vector<StoredChunk>& chunks) {
    std::vector<Bytes> bodies;
    for (const auto& chunk : chunks) {
        Bytes body(chunk.rawSize);
        uLongf length = body.size();
        if (uncompress(body.data(), &length, chunk.stream.data(), chunk.stream.size()) != Z_OK)
            std::abort();
        bodies.push_back(std::move(body));
    }
    return bodies;
}

void BM_InflateChunksAlone(benchmark::State& state) {
    const auto chunks = ChunksOf(TheLargeFile());
    for (auto _ : state) benchmark::DoNotOptimize(InflateAll(chunks));
}
BENCHMARK(BM_InflateChunksAlone)->Unit(benchmark::kMillisecond);

// Argument 1: the large file; 2: one of half its size. Loading should take twice as long for
// twice the rows, not four times.
void BM_LoadLargeFile(benchmark::State& state) {
    static const Bytes half = LargeFile(Halved(demo::kLargeDemoSize));
    const Bytes& file = state.range(0) == 1 ? TheLargeFile() : half;
    channeldb::TDM_7xx db;
    settingsfile::CRir rir(db);
    for (auto _ : state) {
        db.EmptyAllTables();
        rir.Reset();
        if (!rir.LoadImage(file).accepted()) std::abort();
    }
    state.counters["services"] = db.ServiceTable.recordCount();
}
BENCHMARK(BM_LoadLargeFile)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_DeflateBodiesAlone(benchmark::State& state) {
    const auto bodies = InflateAll(ChunksOf(TheLargeFile()));
    Bytes stream;
    for (auto _ : state) {
        for (const Bytes& body : bodies) {
            uLongf length = compressBound(body.size());
            stream.resize(length);
            if (compress2(stream.data(), &length, body.data(), body.size(), Z_BEST_COMPRESSION) !=
                Z_OK)
                std::abort();
            benchmark::DoNotOptimize(stream.data());
        }
    }
}
BENCHMARK(BM_DeflateBodiesAlone)->Unit(benchmark::kMillisecond);

// The save as SaveFile runs it, up to the file: a cleared 1 MiB image, the eleven writers,
// their compression and the directory.
void BM_SaveLargeFile(benchmark::State& state) {
    channeldb::TDM_7xx db;
    settingsfile::CRir rir(db);
    if (!rir.LoadImage(TheLargeFile()).accepted()) std::abort();
    for (auto _ : state) {
        Bytes image(settingsfile::kWriteImageSize);
        rir.Reset();
        benchmark::DoNotOptimize(settingsfile::WriteImage(rir, image));
    }
}
BENCHMARK(BM_SaveLargeFile)->Unit(benchmark::kMillisecond);

int WriteLargeFile(const std::string& path) {
    const Bytes& file = TheLargeFile();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    if (!out) {
        std::cerr << "settingsfile_bench: cannot write " << path << '\n';
        return 1;
    }
    std::cout << path << ": " << file.size() << " bytes\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view kLargeFileFlag = "--large-file=";
    if (argc == 2 && std::string_view(argv[1]).starts_with(kLargeFileFlag))
        return WriteLargeFile(argv[1] + kLargeFileFlag.size());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
