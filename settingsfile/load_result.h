#pragma once

// What a load did: refused, or accepted with the chunks it had to pass over. A skipped chunk
// is never silent: the window warns about it and rirtool lists it.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "channeldb/marked_text.h"

namespace zalvon::settingsfile {

// Result codes of ReadWholeFile.
enum RirResult : int { kRirOk = 0, kRirNoMemory = 5, kRirShortRead = 7, kRirNotSettings = 9 };

// Why a chunk was passed over.
namespace skip_reasons {
inline constexpr channeldb::TextMark kPastEnd =
    ZALVON_TR_NOOP("CoreText", "past the end of the file");
inline constexpr channeldb::TextMark kWrongChecksum = ZALVON_TR_NOOP("CoreText", "wrong checksum");
inline constexpr channeldb::TextMark kInflatesShort = ZALVON_TR_NOOP("CoreText", "inflates short");
inline constexpr channeldb::TextMark kDamagedCompression =
    ZALVON_TR_NOOP("CoreText", "damaged compressed data");
inline constexpr channeldb::TextMark kUnknownCompression =
    ZALVON_TR_NOOP("CoreText", "unknown compression");
inline constexpr channeldb::TextMark kRefusedByReader =
    ZALVON_TR_NOOP("CoreText", "refused by its reader");
inline constexpr channeldb::TextMark kNotKept = ZALVON_TR_NOOP("CoreText", "not kept on save");
}  // namespace skip_reasons

// The kind of a chunk whose tag no reader takes.
inline constexpr channeldb::TextMark kUnknownKind = ZALVON_TR_NOOP("CoreText", "unknown kind");

struct SkippedChunk {
    std::uint32_t tag = 0;
    channeldb::TextMark what;  // the kind: "TV services", "directory", "unknown kind", ...
    channeldb::TextMark why;   // one of skip_reasons

    // By text: the same words may stand at different addresses in different files.
    bool operator==(const SkippedChunk& other) const {
        return tag == other.tag && std::string_view(what.text) == other.what.text &&
               std::string_view(why.text) == other.why.text;
    }
    // "0xFD030100 TV services (damaged compressed data)"
    channeldb::MarkedText describe() const;
    // A chunk of a kind the editor does not know holds nothing of the lists.
    bool lostListData() const { return std::string_view(what.text) != kUnknownKind.text; }
};

// A tag as the file stores it: "0x" and eight uppercase hex digits.
std::string TagText(std::uint32_t tag);

struct LoadResult {
    RirResult code = kRirOk;
    channeldb::MarkedText reason;  // why the file was refused; empty when it was accepted
    std::vector<SkippedChunk> skipped;

    bool accepted() const { return code == kRirOk; }
    // Saving what was read over the file would lose the skipped chunks' rows for good.
    bool lostListData() const { return std::ranges::any_of(skipped, &SkippedChunk::lostListData); }
};

}  // namespace zalvon::settingsfile
