#pragma once

// Settings-file images made by hand for the tests and the fuzzer's seeds, independent of the
// writer under test: a lead area, a directory at offset 1024 and the chunks it lists.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zalvon::settingsfile::testing {

enum class Storage { Stored, StoredWithCrc, Compressed };

struct ChunkSpec {
    std::uint32_t tag = 0;
    std::vector<std::uint8_t> body;
    Storage storage = Storage::Compressed;
};

using Bytes = std::vector<std::uint8_t>;

struct BuiltImage {
    Bytes bytes;
    std::vector<std::size_t> chunkHeaders;  // file offset of each chunk's header, in list order
};

// A directory body listing `chunks` in order: entry table of 64, chunks from body offset 5896,
// each on a multiple of 4, as the editor lays them out.
Bytes DirectoryBody(const std::vector<ChunkSpec>& chunks,
                    std::vector<std::size_t>* chunkBodyOffsets = nullptr);
// A whole file: 1024 zero bytes, then a stored directory chunk of `chunks`.
BuiltImage BuildImage(const std::vector<ChunkSpec>& chunks);

// A record-chunk body: 16-bit count, 14 reserved bytes, then `data`.
Bytes FramedBody(std::uint16_t count, std::span<const std::uint8_t> data);
Bytes Filled(std::size_t length, std::uint8_t first);  // first, first + 1, ... (wrapping)
Bytes Compress(std::span<const std::uint8_t> body);

void PutU16(Bytes& bytes, std::size_t offset, std::uint16_t value);
void PutU32(Bytes& bytes, std::size_t offset, std::uint32_t value);
std::uint32_t GetU32(std::span<const std::uint8_t> bytes, std::size_t offset);

// File offset of directory entry `index` of the top directory.
std::size_t EntryAt(std::size_t index);

// The chunks of a file as a plain reading of its directory finds them, inflated, in
// directory order.
std::vector<ChunkSpec> ChunkList(std::span<const std::uint8_t> file);
// The same by tag.
std::map<std::uint32_t, Bytes> InflatedChunks(std::span<const std::uint8_t> file);

std::string Hex(std::span<const std::uint8_t> bytes);

// A test-case description as a gtest parameter name: letters and digits, words joined by '_'.
std::string ParamName(const char* what);

}  // namespace zalvon::settingsfile::testing
