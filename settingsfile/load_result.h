#pragma once

// What a load did: refused, or accepted with the chunks it had to pass over. A skipped chunk
// is never silent: the window warns about it and rirtool lists it.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zalvon::settingsfile {

// Result codes of ReadWholeFile.
enum RirResult : int { kRirOk = 0, kRirNoMemory = 5, kRirShortRead = 7, kRirNotSettings = 9 };

// Why a chunk was passed over.
namespace skip_reasons {
inline constexpr const char* kPastEnd = "past the end of the file";
inline constexpr const char* kWrongChecksum = "wrong checksum";
inline constexpr const char* kInflatesShort = "inflates short";
inline constexpr const char* kDamagedCompression = "damaged compressed data";
inline constexpr const char* kUnknownCompression = "unknown compression";
inline constexpr const char* kRefusedByReader = "refused by its reader";
inline constexpr const char* kNotKept = "not kept on save";
}  // namespace skip_reasons

// The kind of a chunk whose tag no reader takes.
inline constexpr const char* kUnknownKind = "unknown kind";

struct SkippedChunk {
    std::uint32_t tag = 0;
    const char* what = "";  // the kind: "TV services", "directory", "unknown kind", ...
    const char* why = "";   // one of skip_reasons

    // By text: the same words may stand at different addresses in different files.
    bool operator==(const SkippedChunk& other) const {
        return tag == other.tag && std::string_view(what) == other.what &&
               std::string_view(why) == other.why;
    }
    // "0xFD030100 TV services (damaged compressed data)"
    std::string describe() const;
    // A chunk of a kind the editor does not know holds nothing of the lists.
    bool lostListData() const { return std::string_view(what) != kUnknownKind; }
};

// A tag as the file stores it: "0x" and eight uppercase hex digits.
std::string TagText(std::uint32_t tag);

struct LoadResult {
    RirResult code = kRirOk;
    std::string reason;  // why the file was refused; empty when it was accepted
    std::vector<SkippedChunk> skipped;

    bool accepted() const { return code == kRirOk; }
    // Saving what was read over the file would lose the skipped chunks' rows for good.
    bool lostListData() const { return std::ranges::any_of(skipped, &SkippedChunk::lostListData); }
};

}  // namespace zalvon::settingsfile
