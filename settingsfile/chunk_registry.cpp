#include "settingsfile/chunk_registry.h"

#include <array>

#include "settingsfile/chunk_kinds.h"

namespace zalvon::settingsfile {
namespace {

// Writing order matters: satellites before transponders (SatIndexMap), transponders before
// services (TpIndexMap), services before the name pools (which they fill).
constexpr std::array kChunkKinds{
    ChunkKind{tags::kVersion, ReadVersion, WriteVersion},
    ChunkKind{tags::kLnbs, ReadLnbs, WriteLnbs},
    ChunkKind{tags::kSatellites, ReadSatellites, WriteSatellites},
    ChunkKind{tags::kTransponders, ReadTransponders, WriteTransponders},
    ChunkKind{tags::kTvServices, ReadServices, WriteTvServices},
    ChunkKind{tags::kRadioServices, ReadServices, WriteRadioServices},
    ChunkKind{tags::kServiceNamePool, ReadNamePool, WriteServiceNamePool},
    ChunkKind{tags::kTpNamePool, ReadNamePool, WriteTpNamePool},
    ChunkKind{tags::kKeptBlock, ReadKeptBlock, WriteKeptBlock},
    ChunkKind{tags::kKeptRecords, ReadKeptRecords, WriteKeptRecords},
    ChunkKind{tags::kFavGroups, ReadFavGroups, WriteFavGroups},
    // Read like the transponder chunk; the editor writes every transponder into that one.
    ChunkKind{tags::kTransponders1, ReadTransponders, nullptr},
    ChunkKind{tags::kTransponders2, ReadTransponders, nullptr},
};

}  // namespace

std::span<const ChunkKind> ChunkKinds() { return kChunkKinds; }

ChunkReader FindChunkReader(std::uint32_t tag) {
    for (const auto& kind : kChunkKinds)
        if (kind.tag == tag) return kind.read;
    return nullptr;
}

}  // namespace zalvon::settingsfile
