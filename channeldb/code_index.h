#pragma once

// The row holding each `Code` of a table with an automatic key. Codes are drawn 0, 1, 2 …,
// so they index a plain array; a code far beyond the rows (one set by hand) goes to a hash
// map instead of stretching the array.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "channeldb/row_sequence.h"

namespace zalvon::channeldb {

class CodeIndex {
public:
    static constexpr RowId kNone = RowSequence::kNone;

    RowId find(std::int32_t code) const;
    void set(std::int32_t code, RowId row);
    // Forgets `code` only while `row` holds it.
    void erase(std::int32_t code, RowId row);
    void clear();

private:
    bool inArray(std::int32_t code) const;

    std::vector<RowId> byCode_;
    std::unordered_map<std::int32_t, RowId> sparse_;
};

}  // namespace zalvon::channeldb
