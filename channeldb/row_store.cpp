/*
 * Hands out row ids with their records, taking the most recently freed id before making a new one.
 * free_ lists the ids open for reuse and freeIndex_ remembers each one's place there, so
 * allocateAt can take out a given id without a search.
 */
#include "channeldb/row_store.h"

#include <cstring>

namespace zalvon::channeldb {

RowId RowStore::allocate(const std::byte* source) {
    RowId row;
    if (!free_.empty()) {
        row = free_.back();
        free_.pop_back();
    } else {
        row = addRow();
    }
    alive_[row] = 1;
    // Raised at every allocation, so an id kept with its older generation no longer matches.
    ++generation_[row];
    std::memcpy(record(row), source, recordSize_);
    return row;
}

// Ids skipped on the way, and `row` itself, first join the free list.
void RowStore::allocateAt(RowId row, const std::byte* source) {
    while (alive_.size() <= row) addFree(addRow());
    if (alive(row)) return;
    const std::uint32_t place = freeIndex_[row];
    if (place < free_.size() && free_[place] == row) {
        // The last free id fills the gap, which keeps removal constant in time.
        const RowId last = free_.back();
        free_[place] = last;
        freeIndex_[last] = place;
        free_.pop_back();
    }
    alive_[row] = 1;
    ++generation_[row];
    std::memcpy(record(row), source, recordSize_);
}

RowId RowStore::addRow() {
    const auto row = static_cast<RowId>(alive_.size());
    if ((row & kPageMask) == 0)
        pages_.push_back(std::make_unique_for_overwrite<std::byte[]>(recordSize_ << kPageShift));
    alive_.push_back(0);
    generation_.push_back(0);
    return row;
}

void RowStore::release(RowId row) {
    if (!alive(row)) return;
    alive_[row] = 0;
    addFree(row);
}

void RowStore::addFree(RowId row) {
    if (freeIndex_.size() <= row) freeIndex_.resize(alive_.size());
    freeIndex_[row] = static_cast<std::uint32_t>(free_.size());
    free_.push_back(row);
}

void RowStore::clear() {
    pages_.clear();
    alive_.clear();
    generation_.clear();
    free_.clear();
    freeIndex_.clear();
}

}  // namespace zalvon::channeldb
