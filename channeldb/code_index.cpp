/*
 * Maps a code to its row through a dense array, with a hash map for negative and far-off codes. A
 * code below the array's size lives only in the array and any other only in the map, so a lookup
 * needs just one of them; set() keeps this true when the array grows.
 */
#include "channeldb/code_index.h"

namespace zalvon::channeldb {

namespace {

// Codes up to this many beyond the array's end extend it; the array stays a few MiB at most.
constexpr std::size_t kArraySlack = 4096;
constexpr std::size_t kArrayLimit = std::size_t{1} << 20;

}  // namespace

// With 10 entries, code 4105 still extends the array (4105 < 10 + 4096), while 4106 goes to the
// map.
bool CodeIndex::inArray(std::int32_t code) const {
    if (code < 0) return false;
    const auto at = static_cast<std::size_t>(code);
    return at < byCode_.size() || (at < byCode_.size() + kArraySlack && at < kArrayLimit);
}

RowId CodeIndex::find(std::int32_t code) const {
    if (code >= 0 && static_cast<std::size_t>(code) < byCode_.size())
        return byCode_[static_cast<std::size_t>(code)];
    const auto found = sparse_.find(code);
    return found == sparse_.end() ? kNone : found->second;
}

void CodeIndex::set(std::int32_t code, RowId row) {
    if (!inArray(code)) {
        sparse_[code] = row;
        return;
    }
    const auto at = static_cast<std::size_t>(code);
    if (at >= byCode_.size()) {
        // Codes the array now covers move over from the map.
        const std::size_t oldSize = byCode_.size();
        byCode_.resize(at + 1, kNone);
        // From empty, code 5000 goes to the map and code 2000 makes the array 2001 long; code 5500
        // then extends it to 5501, and 5000 must move over or find() would miss it.
        for (std::size_t c = oldSize; c < at && !sparse_.empty(); ++c) {
            const auto found = sparse_.find(static_cast<std::int32_t>(c));
            if (found == sparse_.end()) continue;
            byCode_[c] = found->second;
            sparse_.erase(found);
        }
        // The loop stops short of the code being set, whose old map entry is replaced, not moved.
        sparse_.erase(code);
    }
    byCode_[at] = row;
}

void CodeIndex::erase(std::int32_t code, RowId row) {
    if (code >= 0 && static_cast<std::size_t>(code) < byCode_.size()) {
        RowId& held = byCode_[static_cast<std::size_t>(code)];
        // If the code has since passed to another row, that row's entry stays.
        if (held == row) held = kNone;
        return;
    }
    const auto found = sparse_.find(code);
    if (found != sparse_.end() && found->second == row) sparse_.erase(found);
}

void CodeIndex::clear() {
    byCode_.clear();
    sparse_.clear();
}

}  // namespace zalvon::channeldb
