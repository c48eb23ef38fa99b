#pragma once

#include <cstdint>
#include <string>

#include "channeldb/table.h"

namespace zalvon::editor {

using channeldb::kCodeField;

inline std::int32_t CurrentCode(const channeldb::Table& table) { return table.asInt(kCodeField); }

inline std::string CurrentCodeText(const channeldb::Table& table) {
    return std::to_string(CurrentCode(table));
}

}  // namespace zalvon::editor
