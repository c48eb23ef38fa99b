#include "settingsfile/chunk_registry.h"

#include <array>

#include "settingsfile/chunk_kinds.h"
#include "settingsfile/load_result.h"

namespace zalvon::settingsfile {
namespace {

// Writing order matters: satellites before transponders (SatIndexMap), transponders before
// services (TpIndexMap), services before the name pools (which they fill).
constexpr std::array kChunkKinds{
    ChunkKind{tags::kVersion, "version", ReadVersion, WriteVersion},
    ChunkKind{tags::kLnbs, "LNBs", ReadLnbs, WriteLnbs},
    ChunkKind{tags::kSatellites, "satellites", ReadSatellites, WriteSatellites},
    ChunkKind{tags::kTransponders, "transponders", ReadTransponders, WriteTransponders},
    ChunkKind{tags::kTvServices, "TV services", ReadServices, WriteTvServices},
    ChunkKind{tags::kRadioServices, "radio services", ReadServices, WriteRadioServices},
    ChunkKind{tags::kServiceNamePool, "service names", ReadNamePool, WriteServiceNamePool},
    ChunkKind{tags::kTpNamePool, "transponder names", ReadNamePool, WriteTpNamePool},
    ChunkKind{tags::kKeptBlock, "kept block", ReadKeptBlock, WriteKeptBlock},
    ChunkKind{tags::kKeptRecords, "kept records", ReadKeptRecords, WriteKeptRecords},
    ChunkKind{tags::kFavGroups, "favourite groups", ReadFavGroups, WriteFavGroups},
    // Read like the transponder chunk; the editor writes every transponder into that one.
    ChunkKind{tags::kTransponders1, "transponders", ReadTransponders, nullptr},
    ChunkKind{tags::kTransponders2, "transponders", ReadTransponders, nullptr},
};

}  // namespace

std::span<const ChunkKind> ChunkKinds() { return kChunkKinds; }

ChunkReader FindChunkReader(std::uint32_t tag) {
    for (const auto& kind : kChunkKinds)
        if (kind.tag == tag) return kind.read;
    return nullptr;
}

const char* ChunkWhat(std::uint32_t tag) {
    if (tag == tags::kDirectory) return "directory";
    for (const auto& kind : kChunkKinds)
        if (kind.tag == tag) return kind.what;
    return kUnknownKind;
}

}  // namespace zalvon::settingsfile
