/*
 * Reads the current row's `Code` and brings a table back to a row by it. `CurrentCode` does not
 * ask whether there is a current row; `CurrentCodeOf` asks first and gives nullopt without one.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "channeldb/table.h"

namespace zalvon::editor {

using channeldb::kCodeField;

inline std::int32_t CurrentCode(const channeldb::Table& table) { return table.asInt(kCodeField); }

inline std::string CurrentCodeText(const channeldb::Table& table) {
    return std::to_string(CurrentCode(table));
}

inline std::optional<std::int32_t> CurrentCodeOf(const channeldb::Table& table) {
    if (!table.hasCurrentRow()) return std::nullopt;
    return CurrentCode(table);
}

// Makes the row with `code` current again if the filter shows it.
inline void ReturnToShownRow(channeldb::Table& table, std::optional<std::int32_t> code) {
    // A table in the middle of an edit is left on its row.
    if (!code || table.state() != channeldb::Table::State::Browse) return;
    if (table.hasCurrentRow() && CurrentCode(table) == *code) return;
    table.locate(kCodeField, *code);
}

}  // namespace zalvon::editor
