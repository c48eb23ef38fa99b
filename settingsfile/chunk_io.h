#pragma once

// The contract between the chunk container and the chunk readers and writers.
// A reader gets one chunk's uncompressed body and answers whether it accepted it;
// the container passes over a refused chunk. A writer gets the place for its body
// (directly after the chunk header, up to the end of the image) and returns the body
// length; the container writes the header, compresses and records the chunk.

#include <cstddef>
#include <cstdint>
#include <span>

namespace zalvon::settingsfile {

class CRir;

struct ChunkView {
    std::uint32_t tag = 0;
    std::span<const std::uint8_t> body;
};

using ChunkReader = bool (*)(CRir& rir, const ChunkView& chunk);
using ChunkWriter = std::size_t (*)(CRir& rir, std::span<std::uint8_t> body);

namespace tags {
inline constexpr std::uint32_t kDirectory = 0xFD010000;
inline constexpr std::uint32_t kVersion = 0xFD020100;
inline constexpr std::uint32_t kTvServices = 0xFD030100;
inline constexpr std::uint32_t kRadioServices = 0xFD030101;
inline constexpr std::uint32_t kSatellites = 0xFD030200;
inline constexpr std::uint32_t kTransponders = 0xFD030300;
inline constexpr std::uint32_t kTransponders1 = 0xFD030301;
inline constexpr std::uint32_t kTransponders2 = 0xFD030302;
inline constexpr std::uint32_t kLnbs = 0xFD030400;
inline constexpr std::uint32_t kFavGroups = 0xFD030500;
inline constexpr std::uint32_t kServiceNamePool = 0xFD040000;
inline constexpr std::uint32_t kTpNamePool = 0xFD040001;
inline constexpr std::uint32_t kKeptBlock = 0xFD050100;
inline constexpr std::uint32_t kKeptRecords = 0xFD050200;
}  // namespace tags

}  // namespace zalvon::settingsfile
