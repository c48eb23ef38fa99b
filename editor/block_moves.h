#pragma once

// Moving the selected rows of a grid as one block: by a number box, by a drop between the
// shown rows, and by the keys that move a selection one place or to either end. The moved
// rows become one block in their old relative order; the other rows keep theirs. Every move
// is one pass of the table facility's block move, and nothing moves while the table is
// sorted.

#include <cstdint>
#include <optional>
#include <vector>

#include "channeldb/table.h"

namespace zalvon::editor {

// Ctrl+Up, Ctrl+Down, Ctrl+Home, Ctrl+End.
enum class BlockStep { Up, Down, Top, Bottom };

// A shown row outside the block, next to which the block lands.
struct BlockAnchor {
    std::int32_t code = 0;
    bool after = false;  // directly after the row; otherwise directly before it
};

// The number box: the block starts at position n of the row order (hidden rows counted),
// clamped so that it fits; nothing for n outside 1..row count.
void MoveBlockToPosition(channeldb::Table& table, const std::vector<std::int32_t>& codes, int n);

// Where a block dropped in front of the shown row `dropIndex` (0..shown count, the count
// meaning below the last row) lands, next to the nearest shown rows outside the block: moved
// down the list, directly after the one above the drop; moved up, directly before the one
// below it; nullopt when every shown row is in the block.
std::optional<BlockAnchor> AnchorOfDrop(const channeldb::Table& table,
                                        const std::vector<std::int32_t>& codes, int dropIndex);

// The drop place a key gives: one shown row up or down, or either end of the list as shown;
// nullopt for Up on a block already at the top and Down on one at the bottom.
std::optional<int> DropIndexOfStep(const channeldb::Table& table,
                                   const std::vector<std::int32_t>& codes, BlockStep step);

// Puts the rows with `codes` as one block, in row order, directly before or after the anchor.
void MoveBlockNextTo(channeldb::Table& table, const std::vector<std::int32_t>& codes,
                     const BlockAnchor& anchor);

// A drop (or a key) in a grid over `table`.
void MoveBlockToShownPlace(channeldb::Table& table, const std::vector<std::int32_t>& codes,
                           int dropIndex);

}  // namespace zalvon::editor
