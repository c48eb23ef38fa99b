/*
 * Tidies a value's bucket in place before copying it out, so stale and repeated entries are paid
 * for once.
 */
#include "channeldb/equality_index.h"

#include <algorithm>

namespace zalvon::channeldb {

std::vector<RowId> EqualityIndex::rowsWith(std::int32_t value,
                                           const std::function<bool(RowId)>& stillHolds) {
    const auto found = buckets_.find(value);
    if (found == buckets_.end()) return {};
    std::vector<RowId>& bucket = found->second;
    // Sorting brings repeats together for unique: a row added under 5 twice stands there twice.
    std::sort(bucket.begin(), bucket.end());
    bucket.erase(std::unique(bucket.begin(), bucket.end()), bucket.end());
    std::erase_if(bucket, [&](RowId row) { return !stillHolds(row); });
    std::vector<RowId> rows = bucket;
    if (bucket.empty()) buckets_.erase(found);
    return rows;
}

}  // namespace zalvon::channeldb
