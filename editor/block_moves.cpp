#include "editor/block_moves.h"

#include <algorithm>

#include "editor/current_row.h"
#include "editor/row_selection.h"

namespace zalvon::editor {
namespace {

std::int32_t CodeAt(const channeldb::Table& table, int visibleIndex) {
    const auto value = table.valueAt(visibleIndex, kCodeField);
    return value ? std::get<std::int32_t>(*value) : -1;
}

}  // namespace

void MoveBlockToPosition(channeldb::Table& table, const std::vector<std::int32_t>& codes, int n) {
    if (codes.empty() || n < 1 || n > table.rowCount()) return;
    table.moveRowsTo(PositionsOf(table, codes), n);
}

std::optional<BlockAnchor> AnchorOfDrop(const channeldb::Table& table,
                                        const std::vector<std::int32_t>& codes, int dropIndex) {
    std::vector<std::int32_t> block = codes;
    std::ranges::sort(block);
    const auto outside = [&](int visibleIndex) {
        return !std::ranges::binary_search(block, CodeAt(table, visibleIndex));
    };
    const int shown = table.visibleCount();
    dropIndex = std::clamp(dropIndex, 0, shown);
    int above = dropIndex - 1;
    while (above >= 0 && !outside(above)) --above;
    int below = dropIndex;
    while (below < shown && !outside(below)) ++below;
    int firstInBlock = shown;
    for (const std::int32_t code : codes) {
        const int index = table.visibleIndexOfCode(code);
        if (index >= 0) firstInBlock = std::min(firstInBlock, index);
    }
    // Moving down the block lands right after the row it passes, moving up right before it,
    // so that hidden rows beside that row stay on their side.
    if (above >= 0 && (above > firstInBlock || below == shown))
        return BlockAnchor{CodeAt(table, above), true};
    if (below < shown) return BlockAnchor{CodeAt(table, below), false};
    return std::nullopt;
}

std::optional<int> DropIndexOfStep(const channeldb::Table& table,
                                   const std::vector<std::int32_t>& codes, BlockStep step) {
    switch (step) {
        case BlockStep::Top:
            return 0;
        case BlockStep::Bottom:
            return table.visibleCount();
        case BlockStep::Up:
        case BlockStep::Down:
            break;
    }
    std::vector<int> indices;
    for (const std::int32_t code : codes) {
        const int index = table.visibleIndexOfCode(code);
        if (index >= 0) indices.push_back(index);
    }
    if (indices.empty()) return std::nullopt;
    std::ranges::sort(indices);
    // A block already at the top (or bottom) of the list stays, split or not.
    if (step == BlockStep::Up) {
        if (indices.back() - indices.front() + 1 == static_cast<int>(indices.size()) &&
            indices.front() == 0)
            return std::nullopt;
        return std::max(indices.front() - 1, 0);
    }
    const int last = table.visibleCount() - 1;
    if (indices.front() + static_cast<int>(indices.size()) - 1 == indices.back() &&
        indices.back() == last)
        return std::nullopt;
    // Down gathers the block where its first row is and lands it after the first row outside
    // the block below that, that is in front of the row after that one.
    int passed = indices.front();
    for (const int index : indices) {
        if (index != passed) break;
        ++passed;
    }
    return std::min(passed + 1, table.visibleCount());
}

void MoveBlockNextTo(channeldb::Table& table, const std::vector<std::int32_t>& codes,
                     const BlockAnchor& anchor) {
    const int anchorPosition = table.positionOfCode(anchor.code);
    const std::vector<int> positions = PositionsOf(table, codes);
    if (anchorPosition < 1 || positions.empty()) return;
    // The block's rows above the anchor leave with it, so the anchor rises by their count.
    const auto above = std::ranges::lower_bound(positions, anchorPosition) - positions.begin();
    const int target = anchorPosition - static_cast<int>(above) + (anchor.after ? 1 : 0);
    table.moveRowsTo(positions, target);
}

void MoveBlockToShownPlace(channeldb::Table& table, const std::vector<std::int32_t>& codes,
                           int dropIndex) {
    if (codes.empty() || table.isSorted()) return;
    if (const auto anchor = AnchorOfDrop(table, codes, dropIndex))
        MoveBlockNextTo(table, codes, *anchor);
}

}  // namespace zalvon::editor
