// Moving rows within the row order: one row through a number box, a block of rows for
// drag and drop, keyboard moves of a selection and ordering after a reference list.

#include <algorithm>

#include "channeldb/table_impl.h"

namespace zalvon::channeldb {

bool Table::Impl::moveBlock(const std::vector<RowId>& block, int target) {
    const std::vector<RowId> before = rowOrder.rows();
    RowId highest = 0;
    for (RowId row : before) highest = std::max(highest, row);
    std::vector<char> inBlock(static_cast<std::size_t>(highest) + 1, 0);
    for (RowId row : block) inBlock[row] = 1;

    std::vector<RowId> after;
    after.reserve(before.size());
    int restTaken = 0;
    for (RowId row : before) {
        if (inBlock[row]) continue;
        if (restTaken == target) after.insert(after.end(), block.begin(), block.end());
        after.push_back(row);
        ++restTaken;
    }
    if (restTaken == target) after.insert(after.end(), block.begin(), block.end());
    if (after == before) return false;
    rowOrder.assign(after);
    return true;
}

void Table::Impl::orderMoved() {
    reorderVisible();
    notifyReset();
}

void Table::moveRow(int fromPosition, int toPosition) {
    Impl& d = *impl_;
    d.checkBrowseMode();
    const int count = d.rowOrder.size();
    if (d.sorted || fromPosition == toPosition || fromPosition < 1 || fromPosition > count ||
        toPosition < 1 || toPosition > count)
        return;
    if (d.moveBlock({d.rowOrder.at(fromPosition - 1)}, toPosition - 1)) d.orderMoved();
}

void Table::moveRowsTo(const std::vector<int>& positions, int toPosition) {
    Impl& d = *impl_;
    d.checkBrowseMode();
    const int count = d.rowOrder.size();
    if (d.sorted || count == 0) return;
    std::vector<RowId> block;
    block.reserve(positions.size());
    std::vector<char> taken(static_cast<std::size_t>(count), 0);
    for (int position : positions) {
        if (position < 1 || position > count || taken[static_cast<std::size_t>(position - 1)])
            continue;
        taken[static_cast<std::size_t>(position - 1)] = 1;
        block.push_back(d.rowOrder.at(position - 1));
    }
    if (block.empty()) return;
    const int lastStart = count - static_cast<int>(block.size());
    if (d.moveBlock(block, std::clamp(toPosition - 1, 0, lastStart))) d.orderMoved();
}

}  // namespace zalvon::channeldb
