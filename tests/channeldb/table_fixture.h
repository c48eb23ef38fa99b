#pragma once

// A small keyed table with a filter, like the channel tables, and short ways to fill and
// walk it.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "channeldb/table.h"

namespace zalvon::channeldb::testing {

namespace ItemField {
enum : FieldIndex { Code, N, Name, Flag, Ratio, Group, Kind };
}

inline FieldDef field(std::string_view name, FieldType type = FieldType::Integer, int size = 0,
                      FieldKind kind = FieldKind::Stored) {
    FieldDef def;
    def.name = name;
    def.type = type;
    def.size = size;
    def.kind = kind;
    return def;
}

inline std::vector<FieldDef> itemFields() {
    return {field("Code"),
            field("N"),
            field("Name", FieldType::Text, 8),
            field("Flag", FieldType::Boolean),
            field("Ratio", FieldType::Float),
            field("Group"),
            field("Kind")};
}

inline TableOptions keyedFiltered() { return {.autoKey = true, .filterSwitch = true}; }

// Appends one row; a field given as nullopt is left unset.
inline std::int32_t addItem(Table& table, std::optional<std::int32_t> group,
                            std::optional<std::int32_t> kind = std::nullopt,
                            std::string_view name = {}) {
    table.append();
    const std::int32_t code = table.asInt(ItemField::Code);
    if (group) table.setInt(ItemField::Group, *group);
    if (kind) table.setInt(ItemField::Kind, *kind);
    if (!name.empty()) table.setText(ItemField::Name, name);
    table.post();
    return code;
}

// The values of one field along the rows the table shows, walked as the file writers do.
inline std::vector<std::int32_t> walk(Table& table, FieldIndex field = ItemField::Code) {
    std::vector<std::int32_t> values;
    table.first();
    while (!table.eof()) {
        values.push_back(table.asInt(field));
        table.next();
    }
    return values;
}

// The same through the views' random access.
inline std::vector<std::int32_t> shown(const Table& table, FieldIndex field = ItemField::Code) {
    std::vector<std::int32_t> values;
    for (int i = 0; i < table.visibleCount(); ++i) {
        const auto value = table.valueAt(i, field);
        values.push_back(value ? std::get<std::int32_t>(*value) : -999);
    }
    return values;
}

class ItemTableTest : public ::testing::Test {
protected:
    Table items{"Items", itemFields(), keyedFiltered()};
};

}  // namespace zalvon::channeldb::testing
