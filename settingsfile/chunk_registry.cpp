/*
 * Ties chunk tags to the functions that read and write them and to the words that name them in a
 * report. A load finds its reader by the tag in the chunk's header, so row order means nothing
 * there. A save walks the rows from top to bottom, passes over those without a writer, and fills
 * the directory entries in that same order.
 */
#include "settingsfile/chunk_registry.h"

#include <array>

#include "settingsfile/chunk_kinds.h"
#include "settingsfile/load_result.h"

namespace zalvon::settingsfile {
namespace {

// Writing order matters: satellites before transponders (SatIndexMap), transponders before
// services (TpIndexMap), services before the name pools (which they fill).
constexpr std::array kChunkKinds{
    ChunkKind{tags::kVersion, ZALVON_TR_NOOP("CoreText", "version"), ReadVersion, WriteVersion},
    ChunkKind{tags::kLnbs, ZALVON_TR_NOOP("CoreText", "LNBs"), ReadLnbs, WriteLnbs},
    ChunkKind{tags::kSatellites, ZALVON_TR_NOOP("CoreText", "satellites"), ReadSatellites,
              WriteSatellites},
    ChunkKind{tags::kTransponders, ZALVON_TR_NOOP("CoreText", "transponders"), ReadTransponders,
              WriteTransponders},
    ChunkKind{tags::kTvServices, ZALVON_TR_NOOP("CoreText", "TV services"), ReadServices,
              WriteTvServices},
    ChunkKind{tags::kRadioServices, ZALVON_TR_NOOP("CoreText", "radio services"), ReadServices,
              WriteRadioServices},
    ChunkKind{tags::kServiceNamePool, ZALVON_TR_NOOP("CoreText", "service names"), ReadNamePool,
              WriteServiceNamePool},
    ChunkKind{tags::kTpNamePool, ZALVON_TR_NOOP("CoreText", "transponder names"), ReadNamePool,
              WriteTpNamePool},
    ChunkKind{tags::kKeptBlock, ZALVON_TR_NOOP("CoreText", "kept block"), ReadKeptBlock,
              WriteKeptBlock},
    ChunkKind{tags::kKeptRecords, ZALVON_TR_NOOP("CoreText", "kept records"), ReadKeptRecords,
              WriteKeptRecords},
    ChunkKind{tags::kFavGroups, ZALVON_TR_NOOP("CoreText", "favourite groups"), ReadFavGroups,
              WriteFavGroups},
    // Read like the transponder chunk; the editor writes every transponder into that one.
    ChunkKind{tags::kTransponders1, ZALVON_TR_NOOP("CoreText", "transponders"), ReadTransponders,
              nullptr},
    ChunkKind{tags::kTransponders2, ZALVON_TR_NOOP("CoreText", "transponders"), ReadTransponders,
              nullptr},
};

}  // namespace

// The span views a table with static storage, so it stays valid after the call.
std::span<const ChunkKind> ChunkKinds() { return kChunkKinds; }

ChunkReader FindChunkReader(std::uint32_t tag) {
    for (const auto& kind : kChunkKinds)
        if (kind.tag == tag) return kind.read;
    // The container reports such a chunk as not kept and goes on. The directory's tag would end
    // here too, so ReadBody handles it before asking.
    return nullptr;
}

channeldb::TextMark ChunkWhat(std::uint32_t tag) {
    // The directory has no row, yet a damaged or too deeply nested one is reported as well.
    if (tag == tags::kDirectory) return ZALVON_TR_NOOP("CoreText", "directory");
    for (const auto& kind : kChunkKinds)
        if (kind.tag == tag) return kind.what;
    // Tags also come straight from directory entries of damaged files, so any value must get a
    // name.
    return kUnknownKind;
}

}  // namespace zalvon::settingsfile
