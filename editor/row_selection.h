#pragma once

// The rows the user has selected in each grid, kept beside the table's current row (which
// stays the row the rules and the number boxes use). A selection belongs to the current row
// it was made around: once another row becomes current (an add, a delete, an undo, a click,
// a filter) the selection is that one row again, while moves and sorts, which keep the
// current row, keep it whole. Selected rows that the filter hides take no part in commands.

#include <cstdint>
#include <map>
#include <vector>

#include "channeldb/table.h"

namespace zalvon::editor {

class RowSelection {
public:
    // Makes the rows with `codes` the selection of `table`, around its current row.
    void select(const channeldb::Table& table, std::vector<std::int32_t> codes);
    // The selection of every table becomes its current row alone.
    void collapseAll();

    // The selected rows that `table` shows, in row order; the current row alone when the
    // selection was made around another row or holds no shown row; empty without a
    // current row.
    std::vector<std::int32_t> shownCodes(const channeldb::Table& table) const;

private:
    struct Selected {
        std::int32_t current = 0;
        std::vector<std::int32_t> codes;
    };
    std::map<const channeldb::Table*, Selected> selected_;
};

// The 1-based places of the rows with `codes` in the row order, hidden rows counted, in
// ascending order; codes without a row are passed over.
std::vector<int> PositionsOf(const channeldb::Table& table, const std::vector<std::int32_t>& codes);

}  // namespace zalvon::editor
