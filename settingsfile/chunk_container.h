#pragma once

// The chunk container of the settings file: a lead area of 1024 bytes, the directory chunk,
// then the chunks the directory lists. Each chunk is a 16-byte header and a body, stored
// (optionally CRC-guarded) or compressed with zlib. The reading driver walks the directory
// and hands each accepted chunk to the reader of its tag; the writing driver lays out the
// eleven chunks of a saved file in the 1 MiB write image.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "settingsfile/byte_cursor.h"
#include "settingsfile/rir.h"

namespace zalvon::settingsfile {

inline constexpr std::size_t kLeadAreaSize = 1024;
inline constexpr std::size_t kChunkHeaderSize = 16;
inline constexpr std::size_t kDirectoryBodyOffset = kLeadAreaSize + kChunkHeaderSize;  // 1040
inline constexpr std::size_t kDirectoryEntryTableOffset = 8;  // within the directory body
inline constexpr std::size_t kDirectoryEntryCount = 64;
inline constexpr std::size_t kDirectoryEntrySize = 92;
// The first chunk follows the entry table directly (directory body offset 5896).
inline constexpr std::size_t kFirstChunkOffset =
    kDirectoryEntryTableOffset + kDirectoryEntryCount * kDirectoryEntrySize;
inline constexpr std::uint32_t kNoChunk = 0xFFFFFFFF;
inline constexpr std::size_t kWriteImageSize = 1024 * 1024;
// The byte that tells a settings file: the high byte of the directory's tag.
inline constexpr std::size_t kSettingsMarkOffset = kLeadAreaSize + 3;
inline constexpr std::uint8_t kTagHighByte = 0xFD;

inline constexpr std::uint8_t kStored = 0;
inline constexpr std::uint8_t kZlib = 1;

struct ChunkHeader {
    std::uint32_t Tag = 0;
    std::uint32_t DataSize = 0;
    std::uint32_t CrcOrRawSize = 0;
    std::uint8_t Compression = 0;
};

ChunkHeader ReadChunkHeader(const ByteReader& bytes, std::size_t offset);
void WriteChunkHeader(ByteWriter& bytes, std::size_t offset, const ChunkHeader& header);

struct FileImage {
    RirResult result = kRirOk;
    std::vector<std::uint8_t> bytes;  // the whole file when result is kRirOk, else empty
};

// Reads the whole file and checks that it is a settings file. Sets rir.LoadedSize to the
// file's length before any check. Throws std::system_error when the file cannot be opened.
FileImage ReadWholeFile(CRir& rir, const std::string& path);

// kRirOk for an image that holds a directory header marked as a settings file, else
// kRirNotSettings.
RirResult CheckImage(std::span<const std::uint8_t> image);

// Walks the chunks of an accepted image, starting with the chunk at offset 1024, and gives the
// chunks it passed over: damaged, cut off by the end of the file, or of an unknown kind. A
// table error from a reader ends the walk (channeldb::TableError); the rows read before stay.
std::vector<SkippedChunk> ReadImage(CRir& rir, std::span<const std::uint8_t> image);

// Lays out the directory and the eleven chunks in `image` (cleared by the caller); gives the
// length of the content, 1040 + the directory's DataSize. Throws std::length_error when the
// content does not fit.
std::size_t WriteImage(CRir& rir, std::span<std::uint8_t> image);

}  // namespace zalvon::settingsfile
