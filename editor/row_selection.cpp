/*
 * Remembers a set of row codes for each table, stamped with the code of the row that was current.
 * Reading compares the stamp with the present current row, so an outdated selection falls back to
 * one row without anyone having to clear it.
 */
#include "editor/row_selection.h"

#include <algorithm>

#include "editor/current_row.h"

namespace zalvon::editor {

void RowSelection::select(const channeldb::Table& table, std::vector<std::int32_t> codes) {
    if (table.currentVisibleIndex() < 0) {
        selected_.erase(&table);
        return;
    }
    // unique only drops neighbours, hence the sort: 5, 3, 5 becomes 3, 5.
    std::ranges::sort(codes);
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    selected_[&table] = {CurrentCode(table), std::move(codes)};
}

void RowSelection::collapseAll() { selected_.clear(); }

std::vector<std::int32_t> RowSelection::shownCodes(const channeldb::Table& table) const {
    if (table.currentVisibleIndex() < 0) return {};
    const std::int32_t current = CurrentCode(table);
    const auto found = selected_.find(&table);
    if (found == selected_.end() || found->second.current != current) return {current};

    // The stored codes are in code order; pairing them with positions restores row order. Codes 3
    // and 5 at positions 9 and 2 come out as 5, 3.
    std::vector<std::pair<int, std::int32_t>> shown;
    shown.reserve(found->second.codes.size());
    for (const std::int32_t code : found->second.codes) {
        if (table.visibleIndexOfCode(code) >= 0)
            shown.emplace_back(table.positionOfCode(code), code);
    }
    if (shown.empty()) return {current};
    std::ranges::sort(shown);
    std::vector<std::int32_t> codes;
    codes.reserve(shown.size());
    for (const auto& [position, code] : shown) codes.push_back(code);
    return codes;
}

std::vector<int> PositionsOf(const channeldb::Table& table,
                             const std::vector<std::int32_t>& codes) {
    std::vector<int> positions;
    positions.reserve(codes.size());
    for (const std::int32_t code : codes) {
        const int position = table.positionOfCode(code);
        // Positions count from 1, so a lower value means no row.
        if (position > 0) positions.push_back(position);
    }
    std::ranges::sort(positions);
    return positions;
}

}  // namespace zalvon::editor
