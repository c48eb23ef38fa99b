#pragma once

// Every chunk reader and writer, one pair per chunk kind. The container's table of tags
// (chunk_registry.cpp) maps each tag to its reader and lists the writers in writing order.

#include <cstdint>

#include "settingsfile/chunk_io.h"

namespace zalvon::settingsfile {

bool ReadVersion(CRir& rir, const ChunkView& chunk);
std::size_t WriteVersion(CRir& rir, std::span<std::uint8_t> body);

bool ReadSatellites(CRir& rir, const ChunkView& chunk);
std::size_t WriteSatellites(CRir& rir, std::span<std::uint8_t> body);
bool ReadLnbs(CRir& rir, const ChunkView& chunk);
std::size_t WriteLnbs(CRir& rir, std::span<std::uint8_t> body);

bool ReadTransponders(CRir& rir, const ChunkView& chunk);
std::size_t WriteTransponders(CRir& rir, std::span<std::uint8_t> body);

bool ReadServices(CRir& rir, const ChunkView& chunk);
std::size_t WriteTvServices(CRir& rir, std::span<std::uint8_t> body);
std::size_t WriteRadioServices(CRir& rir, std::span<std::uint8_t> body);

bool ReadFavGroups(CRir& rir, const ChunkView& chunk);
std::size_t WriteFavGroups(CRir& rir, std::span<std::uint8_t> body);
// Appends FavTable rows for the current service, one per group bit 0..15 of `mask`.
void AddFavourites(CRir& rir, std::uint32_t mask);
bool IsFavBitSet(std::uint32_t mask, std::int32_t group);

bool ReadNamePool(CRir& rir, const ChunkView& chunk);
std::size_t WriteServiceNamePool(CRir& rir, std::span<std::uint8_t> body);
std::size_t WriteTpNamePool(CRir& rir, std::span<std::uint8_t> body);

bool ReadKeptBlock(CRir& rir, const ChunkView& chunk);
std::size_t WriteKeptBlock(CRir& rir, std::span<std::uint8_t> body);
bool ReadKeptRecords(CRir& rir, const ChunkView& chunk);
std::size_t WriteKeptRecords(CRir& rir, std::span<std::uint8_t> body);

}  // namespace zalvon::settingsfile
