#pragma once

#include <cstdint>
#include <string>

#include "channeldb/table.h"

namespace zalvon::editor {

// `Code`, the automatic key, is the first field of every data table.
inline constexpr channeldb::FieldIndex kCodeField = 0;

inline std::int32_t CurrentCode(const channeldb::Table& table) { return table.asInt(kCodeField); }

inline std::string CurrentCodeText(const channeldb::Table& table) {
    return std::to_string(CurrentCode(table));
}

}  // namespace zalvon::editor
