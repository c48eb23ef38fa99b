#pragma once

// The packed records of one table, one fixed-size byte record per row, held in pages of a fixed
// number of rows: a growing table never copies its records and holds at most one page it does
// not fill, where one growing block would hold up to as much again as it uses. A removed row's
// record is reused by a later row; its generation tells the two apart.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "channeldb/row_sequence.h"

namespace zalvon::channeldb {

class RowStore {
public:
    explicit RowStore(std::size_t recordSize) : recordSize_(recordSize) {}

    std::size_t recordSize() const { return recordSize_; }
    std::byte* record(RowId row) {
        return pages_[row >> kPageShift].get() + (row & kPageMask) * recordSize_;
    }
    const std::byte* record(RowId row) const {
        return pages_[row >> kPageShift].get() + (row & kPageMask) * recordSize_;
    }
    bool alive(RowId row) const { return row < alive_.size() && alive_[row] != 0; }
    std::uint32_t generation(RowId row) const { return generation_[row]; }

    // A new row holding a copy of `source`.
    RowId allocate(const std::byte* source);
    // The same under the id `row`, which must not be alive: a removed row coming back.
    void allocateAt(RowId row, const std::byte* source);
    void release(RowId row);
    void clear();

private:
    static constexpr unsigned kPageShift = 8;  // 256 rows a page
    static constexpr RowId kPageMask = (RowId{1} << kPageShift) - 1;

    // A new row id past the last, not alive; its page is made with the page's first row.
    RowId addRow();
    void addFree(RowId row);

    std::size_t recordSize_;
    std::vector<std::unique_ptr<std::byte[]>> pages_;
    std::vector<std::uint8_t> alive_;
    std::vector<std::uint32_t> generation_;
    std::vector<RowId> free_;
    std::vector<std::uint32_t> freeIndex_;  // by row id: its place in free_ while free
};

}  // namespace zalvon::channeldb
