#include "channeldb/row_store.h"

#include <cstring>

namespace zalvon::channeldb {

RowId RowStore::allocate(const std::byte* source) {
    RowId row;
    if (!free_.empty()) {
        row = free_.back();
        free_.pop_back();
    } else {
        row = static_cast<RowId>(alive_.size());
        alive_.push_back(0);
        generation_.push_back(0);
        bytes_.resize(bytes_.size() + recordSize_);
    }
    alive_[row] = 1;
    ++generation_[row];
    std::memcpy(record(row), source, recordSize_);
    return row;
}

void RowStore::release(RowId row) {
    if (!alive(row)) return;
    alive_[row] = 0;
    free_.push_back(row);
}

void RowStore::clear() {
    bytes_.clear();
    bytes_.shrink_to_fit();
    alive_.clear();
    generation_.clear();
    free_.clear();
}

}  // namespace zalvon::channeldb
