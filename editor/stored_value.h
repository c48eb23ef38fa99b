#pragma once

#include <type_traits>
#include <variant>

#include "channeldb/table.h"

namespace zalvon::editor {

// Puts `value` into `field` of the current row in the form the value has.
inline void StoreValue(channeldb::Table& table, channeldb::FieldIndex field,
                       const channeldb::FieldValue& value) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::int32_t>) {
                table.setInt(field, v);
            } else if constexpr (std::is_same_v<V, bool>) {
                table.setBool(field, v);
            } else if constexpr (std::is_same_v<V, double>) {
                table.setFloat(field, v);
            } else {
                table.setText(field, v);
            }
        },
        value);
}

}  // namespace zalvon::editor
