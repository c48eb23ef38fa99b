#include <algorithm>

#include "channeldb/field_value.h"
#include "channeldb/table_impl.h"

namespace zalvon::channeldb {

const std::optional<FieldValue>* Table::Impl::sortKeyOf(RowId row) const {
    return sortKeys.data() + static_cast<std::size_t>(row) * sortFields.size();
}

// Reads the row's sort values afresh; false when none of them changed.
bool Table::Impl::storeSortKey(RowId row) {
    const std::size_t width = sortFields.size();
    const std::size_t start = static_cast<std::size_t>(row) * width;
    if (sortKeys.size() < start + width) sortKeys.resize(start + width);
    bool changed = false;
    for (std::size_t i = 0; i < width; ++i) {
        std::optional<FieldValue> value = readValue(store.record(row), sortFields[i]);
        if (value == sortKeys[start + i]) continue;
        sortKeys[start + i] = std::move(value);
        changed = true;
    }
    return changed;
}

int Table::Impl::compareSortKeys(RowId a, RowId b) const {
    const std::optional<FieldValue>* ka = sortKeyOf(a);
    const std::optional<FieldValue>* kb = sortKeyOf(b);
    for (std::size_t i = 0; i < sortFields.size(); ++i) {
        const int c = compareValues(ka[i], kb[i]);
        if (c != 0) return sortDescending ? -c : c;
    }
    return 0;
}

// Rows with equal keys keep their row order, in either direction.
bool Table::Impl::sortsBefore(RowId a, RowId b) const {
    const int c = compareSortKeys(a, b);
    return c != 0 ? c < 0 : rowOrder.slotOf(a) < rowOrder.slotOf(b);
}

void Table::Impl::sortRows(std::vector<RowId>& rows) {
    const RowSequence& by = order();
    const auto before = [&](RowId a, RowId b) { return by.slotOf(a) < by.slotOf(b); };
    // Rows found by an index of a table nobody reordered come in order already.
    if (!std::is_sorted(rows.begin(), rows.end(), before))
        std::sort(rows.begin(), rows.end(), before);
}

void Table::Impl::reorderVisible() {
    std::vector<RowId> rows;
    if (visible.size() > order().size() / 8) {
        // Most rows are shown: one pass over the new order is cheaper than sorting.
        rows = order().rows();
        std::erase_if(rows, [&](RowId row) { return !visible.contains(row); });
    } else {
        rows = visible.rows();
        sortRows(rows);
    }
    visible.assign(rows);
}

// Puts a new or changed row at its place in the sort order; false when it stays.
bool Table::Impl::placeInSortOrder(RowId row, bool isNew) {
    if (!storeSortKey(row) && !isNew) return false;
    std::vector<RowId> rows = sortOrder.rows();
    std::erase(rows, row);
    const auto place = std::lower_bound(rows.begin(), rows.end(), row,
                                        [&](RowId a, RowId b) { return sortsBefore(a, b); });
    rows.insert(place, row);
    sortOrder.assign(rows);
    return true;
}

int Table::Impl::lastVisibleSlot() const {
    return visible.size() == 0 ? -1 : rowOrder.slotOf(visible.back());
}

// Puts a row into the shown rows or takes it out after its values or its place changed.
void Table::Impl::updateVisibility(RowId row, bool placeChanged) {
    const bool passes = passesFilter(row);
    const bool shown = visible.contains(row);
    if (passes == shown && (!placeChanged || !passes)) return;
    if (passes && !shown && !sorted && rowOrder.slotOf(row) > lastVisibleSlot()) {
        visible.pushBack(row);
        return;
    }
    std::vector<RowId> rows = visible.rows();
    std::erase(rows, row);
    if (passes) {
        const RowSequence& by = order();
        const auto place = std::lower_bound(rows.begin(), rows.end(), row, [&](RowId a, RowId b) {
            return by.slotOf(a) < by.slotOf(b);
        });
        rows.insert(place, row);
    }
    visible.assign(rows);
}

// Built the first time a filter compares the field, kept up to date by every post after.
EqualityIndex& Table::Impl::equalityIndex(FieldIndex field) {
    const auto found = equalityIndexes.find(field);
    if (found != equalityIndexes.end()) return found->second;
    EqualityIndex& index = equalityIndexes[field];
    for (RowId row : rowOrder.rows()) {
        const std::byte* record = store.record(row);
        if (!layout.isNull(record, field)) index.add(layout.getInt(record, field), row);
    }
    return index;
}

void Table::Impl::noteIndexedValues(RowId row, const std::byte* before) {
    const std::byte* record = store.record(row);
    for (auto& [field, index] : equalityIndexes) {
        if (layout.isNull(record, field)) continue;
        const std::int32_t value = layout.getInt(record, field);
        if (before && !layout.isNull(before, field) && layout.getInt(before, field) == value)
            continue;
        index.add(value, row);
    }
}

std::vector<RowId> Table::Impl::rowsHolding(FieldIndex field, std::int32_t value) {
    std::vector<RowId> rows = equalityIndex(field).rowsWith(value, [&](RowId row) {
        const std::byte* record = store.record(row);
        return store.alive(row) && !layout.isNull(record, field) &&
               layout.getInt(record, field) == value;
    });
    sortRows(rows);
    return rows;
}

void Table::Impl::rebuildVisible() {
    std::vector<RowId> rows;
    const auto indexed = std::find_if(filter.begin(), filter.end(), [&](const FilterComparison& c) {
        return layout.isStored(c.field) && def(c.field).type == FieldType::Integer;
    });
    if (filterApplies() && indexed != filter.end()) {
        // Only the rows holding the compared value are read, so the cost follows the matches.
        rows = rowsHolding(indexed->field, indexed->value);
        std::erase_if(rows, [&](RowId row) { return !passesFilter(row); });
    } else {
        rows = order().rows();
        std::erase_if(rows, [&](RowId row) { return !passesFilter(row); });
    }
    visible.assign(rows);
}

}  // namespace zalvon::channeldb
