// Moving rows within the row order: one row through a number box, a block of rows for
// drag and drop, keyboard moves of a selection and ordering after a reference list.

#include <algorithm>

#include "channeldb/data_source.h"
#include "channeldb/table_impl.h"

namespace zalvon::channeldb {

// `target` counts the staying rows that end up ahead of the block: rows 1 2 3 4 5, block 2 3 and
// target 2 give 1 4 2 3 5. The block must hold distinct rows of the order. A target below 0 or
// above the number of staying rows meets neither insert below, and the block's rows would be lost.
bool Table::Impl::moveBlock(const std::vector<RowId>& block, int target) {
    const std::vector<RowId> before = rowOrder.rows();
    RowId highest = 0;
    for (RowId row : before) highest = std::max(highest, row);
    // By row id: 1 + the row's place in the block, 0 for the rows that stay.
    std::vector<std::uint32_t> inBlock(static_cast<std::size_t>(highest) + 1, 0);
    for (std::size_t i = 0; i < block.size(); ++i)
        inBlock[block[i]] = static_cast<std::uint32_t>(i + 1);

    std::vector<RowId> after;
    after.reserve(before.size());
    // Where each block row stood, so that an undo can put it back.
    std::vector<std::uint32_t> from(journalRecords() ? block.size() : 0);
    int restTaken = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const RowId row = before[i];
        if (inBlock[row]) {
            // `from` follows the block's order, not the row order: block 4 2 taken from rows 1 2 3
            // 4 gives 3 1.
            if (!from.empty()) from[inBlock[row] - 1] = static_cast<std::uint32_t>(i);
            continue;
        }
        if (restTaken == target) after.insert(after.end(), block.begin(), block.end());
        after.push_back(row);
        ++restTaken;
    }
    // A target equal to the number of staying rows is reached after the last of them, too late for
    // the loop. A smaller one is already passed here, so the block goes in once.
    if (restTaken == target) after.insert(after.end(), block.begin(), block.end());
    if (after == before) return false;
    rowOrder.assign(after);
    if (reporting()) report->moved(self);
    if (journal) {
        // The record's data is the block's ids, then their old indices if they were gathered, both
        // in block order.
        std::vector<std::uint32_t> data(block.begin(), block.end());
        data.insert(data.end(), from.begin(), from.end());
        journalRowChange(Moved, static_cast<RowId>(block.size()), static_cast<RowId>(target),
                         reinterpret_cast<const std::byte*>(data.data()),
                         data.size() * sizeof(std::uint32_t));
    }
    return true;
}

// Undoes a block move when given the old indices: order 1 4 2 3 with rows 2 3 and indices 1 2
// becomes 1 2 3 4. Indices are final places counted from 0, and `indices` needs an entry for every
// row.
void Table::Impl::placeRowsAt(const std::vector<RowId>& rows,
                              const std::vector<std::uint32_t>& indices) {
    std::vector<std::pair<std::uint32_t, RowId>> placed;
    placed.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        placed.emplace_back(indices[i], rows[i]);
        rowOrder.erase(rows[i]);
    }
    // Ascending order lets the single pass below compare just the next index with the length built
    // so far.
    std::sort(placed.begin(), placed.end());
    const std::vector<RowId> rest = rowOrder.rows();
    std::vector<RowId> order;
    order.reserve(rest.size() + placed.size());
    auto next = placed.begin();
    for (RowId row : rest) {
        while (next != placed.end() && next->first == order.size())
            order.push_back((next++)->second);
        order.push_back(row);
    }
    for (; next != placed.end(); ++next) order.push_back(next->second);
    rowOrder.assign(order);
    if (reporting()) report->moved(self);
}

// The shown rows follow the new row order; views hear one move, or for a block where each
// row they showed went.
void Table::Impl::orderMoved(const std::vector<RowId>& shownBefore) {
    // Comes before the check for listeners, as the shown rows must follow the order even when
    // nobody is told.
    reorderVisible();
    if (!notifying()) return;
    std::vector<int> newIndex(shownBefore.size());
    std::vector<int> changed;
    for (std::size_t i = 0; i < shownBefore.size(); ++i) {
        newIndex[i] = visible.indexOf(shownBefore[i]);
        if (newIndex[i] != static_cast<int>(i)) changed.push_back(static_cast<int>(i));
    }
    // A row that passed nothing but hidden rows leaves the shown indices as they were.
    if (changed.empty()) return;
    // One row taken out and put back elsewhere: the others between shift by one.
    const int from = changed.front();
    const int to = changed.back();
    const auto at = [&](int i) { return newIndex[static_cast<std::size_t>(i)]; };
    // Row 1 of 1 2 3 4 put last gives the new indices 3 0 1 2: the first changed index goes to the
    // last, the others drop by one. Two swapped neighbours fit both patterns and are told as a
    // move down.
    bool oneDown = at(from) == to;
    bool oneUp = at(to) == from;
    for (int i = from; i <= to; ++i) {
        oneDown = oneDown && (i == from || at(i) == i - 1);
        oneUp = oneUp && (i == to || at(i) == i + 1);
    }
    if (oneDown || oneUp) {
        const int moved = oneDown ? from : to;
        notifySources([&](DataSource& s) { s.notifyRowMoved(moved, at(moved)); });
        return;
    }
    notifySources([&](DataSource& s) { s.notifyRowsReordered(newIndex); });
}

// Positions count from 1 in the row order, hidden rows included, and `toPosition` is where the row
// ends up. A sorted table ignores the call.
void Table::moveRow(int fromPosition, int toPosition) {
    Impl& d = *impl_;
    d.checkBrowseMode();
    const int count = d.rowOrder.size();
    if (d.sorted || fromPosition == toPosition || fromPosition < 1 || fromPosition > count ||
        toPosition < 1 || toPosition > count)
        return;
    ChangeReport::Held held(d.reportToHold());
    JournalStep step(journalForOwnStep(d.journal), ZALVON_TR_NOOP("CoreText", "Move"));
    const std::vector<RowId> shownBefore = d.notifying() ? d.visible.rows() : std::vector<RowId>();
    if (d.moveBlock({d.rowOrder.at(fromPosition - 1)}, toPosition - 1)) d.orderMoved(shownBefore);
}

// The block keeps the order of `positions`; repeated and out-of-range ones are skipped. With 5
// rows, positions 4 2 and `toPosition` 9, the start is clamped to 3 and the order becomes 1 3 5 4
// 2.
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
    ChangeReport::Held held(d.reportToHold());
    JournalStep step(journalForOwnStep(d.journal), ZALVON_TR_NOOP("CoreText", "Move"));
    const int lastStart = count - static_cast<int>(block.size());
    // Copied before the move because orderMoved compares these old places with the new ones after
    // `visible` is rewritten.
    const std::vector<RowId> shownBefore = d.notifying() ? d.visible.rows() : std::vector<RowId>();
    if (d.moveBlock(block, std::clamp(toPosition - 1, 0, lastStart))) d.orderMoved(shownBefore);
}

}  // namespace zalvon::channeldb
