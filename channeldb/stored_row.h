#pragma once

// One stored row of a table with an automatic key, found by its `Code`: the writers read every
// row this way, hidden ones included, without moving the current row of any view. Never-set
// values read as 0, false or the empty text, as the current row's do.

#include <cstdint>
#include <string>

#include "channeldb/field_value.h"
#include "channeldb/table.h"

namespace zalvon::channeldb {

class StoredRow {
public:
    StoredRow(const Table& table, std::int32_t code) : table_(table), code_(code) {}

    std::int32_t code() const { return code_; }
    std::int32_t asInt(FieldIndex field) const { return valueAsInt(value(field)); }
    bool asBool(FieldIndex field) const { return valueAsBool(value(field)); }
    double asFloat(FieldIndex field) const { return valueAsFloat(value(field)); }
    std::string asText(FieldIndex field) const { return valueAsText(value(field)); }
    // As a filter compares: a never-set value equals nothing.
    bool holds(FieldIndex field, std::int32_t number) const {
        return valueEquals(value(field), number);
    }

private:
    std::optional<FieldValue> value(FieldIndex field) const {
        return table_.valueOfCode(code_, field);
    }

    const Table& table_;
    std::int32_t code_;
};

// The rows whose `field` holds `number`, as the filter "field=number" shows them.
inline RowPredicate FieldEquals(FieldIndex field, std::int32_t number) {
    return [field, number](const StoredRow& row) { return row.holds(field, number); };
}

}  // namespace zalvon::channeldb
