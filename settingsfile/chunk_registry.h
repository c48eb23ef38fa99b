#pragma once

// The one table of chunk kinds: each tag with its reader and, for the kinds the editor writes,
// its writer. The rows with a writer stand in writing order.

#include <cstdint>
#include <span>

#include "channeldb/marked_text.h"
#include "settingsfile/chunk_io.h"

namespace zalvon::settingsfile {

struct ChunkKind {
    std::uint32_t tag;
    channeldb::TextMark what;  // how a skipped chunk of this kind is named
    ChunkReader read;
    ChunkWriter write;  // nullptr: read, never written
};

std::span<const ChunkKind> ChunkKinds();

// nullptr for a tag that no reader takes.
ChunkReader FindChunkReader(std::uint32_t tag);

// "directory", a kind's `what`, or kUnknownKind.
channeldb::TextMark ChunkWhat(std::uint32_t tag);

}  // namespace zalvon::settingsfile
