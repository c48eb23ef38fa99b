#pragma once

// The packed records of one table, one fixed-size byte record per row. A removed row's
// record is reused by a later row; its generation tells the two apart.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "channeldb/row_sequence.h"

namespace zalvon::channeldb {

class RowStore {
public:
    explicit RowStore(std::size_t recordSize) : recordSize_(recordSize) {}

    std::size_t recordSize() const { return recordSize_; }
    std::byte* record(RowId row) { return bytes_.data() + row * recordSize_; }
    const std::byte* record(RowId row) const { return bytes_.data() + row * recordSize_; }
    bool alive(RowId row) const { return row < alive_.size() && alive_[row] != 0; }
    std::uint32_t generation(RowId row) const { return generation_[row]; }

    // A new row holding a copy of `source`.
    RowId allocate(const std::byte* source);
    // The same under the id `row`, which must not be alive: a removed row coming back.
    void allocateAt(RowId row, const std::byte* source);
    void release(RowId row);
    void clear();

private:
    void addFree(RowId row);

    std::size_t recordSize_;
    std::vector<std::byte> bytes_;
    std::vector<std::uint8_t> alive_;
    std::vector<std::uint32_t> generation_;
    std::vector<RowId> free_;
    std::vector<std::uint32_t> freeIndex_;  // by row id: its place in free_ while free
};

}  // namespace zalvon::channeldb
