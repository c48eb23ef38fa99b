#pragma once

// "Проверить список": what the receiver would fail to tune or show, found by one table of
// checks, each a row with its name and its test. Every finding names its row (table, `Code`
// and `N`) and why. The check reads every row, whatever a filter hides, and changes nothing.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "channeldb/channel_tables.h"
#include "channeldb/marked_text.h"

namespace zalvon::editor {

// Channels are numbered per type, so a channel's table says which.
enum class CheckedTable { Satellite, Transponder, TvService, RadioService, FavouriteGroup };

struct Finding {
    CheckedTable table = CheckedTable::Satellite;
    std::int32_t code = 0;
    std::int32_t n = 0;
    channeldb::TextMark check;  // the name of the check's row
    channeldb::MarkedText reason;
};

class CheckedList;

struct ListCheck {
    channeldb::TextMark name;
    void (*run)(const CheckedList& list, channeldb::TextMark name, std::vector<Finding>& findings);
};

// The table of checks, in the order they report.
std::span<const ListCheck> ListChecks();

// Every finding of every check, check by check, each check's in row order.
std::vector<Finding> CheckList(const channeldb::TDM_7xx& db);

// The table's name as the file's tables have it ("TrTable", "ServiceTable (TV)").
channeldb::TextMark CheckedTableName(CheckedTable table);

}  // namespace zalvon::editor
