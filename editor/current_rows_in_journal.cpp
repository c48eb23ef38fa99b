/*
 * Packs the current `Code` of three tables into a fixed image of 64-bit numbers and reads it back.
 * Restoring moves no row: the codes wait in `restored_` until `takeRestored` collects them.
 */
#include "editor/current_rows_in_journal.h"

#include <array>
#include <cstring>
#include <limits>

#include "editor/current_row.h"

namespace zalvon::editor {
namespace {

// A view without a current row; no `Code` is this small.
constexpr std::int64_t kNoRow = std::numeric_limits<std::int64_t>::min();
using Image = std::array<std::int64_t, 3>;

// The wider type leaves room for a marker outside the range of every 32-bit code.
std::int64_t Stored(const std::optional<std::int32_t>& code) { return code ? *code : kNoRow; }

std::optional<std::int32_t> Read(std::int64_t stored) {
    if (stored == kNoRow) return std::nullopt;
    return static_cast<std::int32_t>(stored);
}

}  // namespace

std::string CurrentRowsInJournal::snapshot() const {
    const Image image{Stored(CurrentCodeOf(db_.SatelliteTable)), Stored(CurrentCodeOf(db_.TrTable)),
                      Stored(CurrentCodeOf(db_.ServiceTable))};
    return {reinterpret_cast<const char*>(image.data()), sizeof image};
}

void CurrentRowsInJournal::restore(std::string_view image) {
    Image stored;
    // An image of another size leaves `restored_` as it was.
    if (image.size() != sizeof stored) return;
    std::memcpy(stored.data(), image.data(), sizeof stored);
    restored_ = Rows{Read(stored[0]), Read(stored[1]), Read(stored[2])};
}

}  // namespace zalvon::editor
