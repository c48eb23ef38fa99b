/*
 * Turns the codes of the shown order into 1-based row places, and compares these with a plain
 * count to tell whether both orders agree.
 */
#include "editor/sort_order.h"

#include <cstdint>

namespace zalvon::editor {

std::vector<int> RowPlacesInShownOrder(const channeldb::Table& table) {
    std::vector<int> places;
    for (const std::int32_t code : table.codesInOrder())
        places.push_back(table.positionOfCode(code));
    return places;
}

bool ShowsRowOrder(const channeldb::Table& table) {
    if (!table.isSorted()) return true;
    const std::vector<int> places = RowPlacesInShownOrder(table);
    // Places 1, 2, 3 pass; 2, 1, 3 fails at i = 0.
    for (std::size_t i = 0; i < places.size(); ++i)
        if (places[i] != static_cast<int>(i) + 1) return false;
    return true;
}

}  // namespace zalvon::editor
