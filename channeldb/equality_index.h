#pragma once

// Rows by the value of one integer field, so that a filter "Field = n" finds its rows
// without reading the whole table. Entries are only ever added; a row whose value changed
// or that was removed is dropped from a bucket when the bucket is next read.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "channeldb/row_sequence.h"

namespace zalvon::channeldb {

class EqualityIndex {
public:
    void add(std::int32_t value, RowId row) { buckets_[value].push_back(row); }
    // The rows that still hold `value` (as `stillHolds` tells), each once, in no set order.
    std::vector<RowId> rowsWith(std::int32_t value, const std::function<bool(RowId)>& stillHolds);

private:
    std::unordered_map<std::int32_t, std::vector<RowId>> buckets_;
};

}  // namespace zalvon::channeldb
