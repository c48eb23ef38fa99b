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

private:
    std::optional<FieldValue> value(FieldIndex field) const {
        return table_.valueOfCode(code_, field);
    }

    const Table& table_;
    std::int32_t code_;
};

}  // namespace zalvon::channeldb
