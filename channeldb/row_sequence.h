#pragma once

// An ordered list of row ids that supports removal in O(log n) by leaving a gap, and
// position queries (how many rows stand before this one, which row stands at place k)
// through a Fenwick tree over the occupied places. Gaps are squeezed out once they
// outnumber the rows, so a long run of deletes stays linear overall; gaps at the end are
// dropped at once, so the last slot always holds a row.

#include <cstdint>
#include <vector>

namespace zalvon::channeldb {

using RowId = std::uint32_t;

class RowSequence {
public:
    static constexpr RowId kNone = UINT32_MAX;

    // Number of rows held (gaps not counted).
    int size() const { return live_; }
    bool contains(RowId row) const;
    // Place of `row` among the held rows, from 0; -1 when it is not held.
    int indexOf(RowId row) const;
    // The row at place `index` (0 <= index < size()).
    RowId at(int index) const;
    // The last row (size() > 0).
    RowId back() const { return slots_.back(); }
    // The row after `row`; kNone at the end or when `row` is not held.
    RowId after(RowId row) const;
    // Sort key of the row's place: smaller means earlier. Stable until the next change.
    int slotOf(RowId row) const;

    void clear();
    void pushBack(RowId row);
    void erase(RowId row);
    // Replaces the whole content; no row may appear twice.
    void assign(const std::vector<RowId>& rows);
    std::vector<RowId> rows() const;

private:
    static constexpr RowId kGap = kNone;

    int prefix(int slotCount) const;  // held rows in slots [0, slotCount)
    int slotAt(int index) const;
    void grow(RowId row);

    std::vector<RowId> slots_;
    std::vector<int> tree_;                // Fenwick tree, 1-based, over slot occupancy
    std::vector<std::int32_t> slotOfRow_;  // by row id; -1 when not held
    int live_ = 0;
};

}  // namespace zalvon::channeldb
