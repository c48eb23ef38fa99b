#pragma once

// How a table's sort order stands to its row order, the order a save writes.

#include <vector>

#include "channeldb/table.h"

namespace zalvon::editor {

// The row-order places (1-based, hidden rows counted) of every row, in the order the table
// shows them: its sort order while sorted, else its row order.
std::vector<int> RowPlacesInShownOrder(const channeldb::Table& table);
// True when the table shows its rows in the order a save writes them.
bool ShowsRowOrder(const channeldb::Table& table);

}  // namespace zalvon::editor
