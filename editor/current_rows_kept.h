#pragma once

// Keeps the current row of every data table across work that walks or empties the views (a
// save, a bulk delete): at the end of the scope each table goes back to the row it stood on,
// by `Code`, where that row still exists and is shown.

#include <array>
#include <cstdint>
#include <optional>

#include "channeldb/channel_tables.h"

namespace zalvon::editor {

class CurrentRowsKept {
public:
    explicit CurrentRowsKept(channeldb::TDM_7xx& db);
    ~CurrentRowsKept();
    CurrentRowsKept(const CurrentRowsKept&) = delete;
    CurrentRowsKept& operator=(const CurrentRowsKept&) = delete;

private:
    std::array<channeldb::Table*, 6> tables_;
    std::array<std::optional<std::int32_t>, 6> codes_;
};

}  // namespace zalvon::editor
