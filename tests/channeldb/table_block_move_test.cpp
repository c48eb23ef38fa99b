// Moving a block of rows in one pass: the rows given, in the order given, land as one run
// whose first row stands at the target place; hidden rows count, a sorted table stays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/channeldb/table_fixture.h"

namespace zalvon::channeldb::testing {
namespace {

using Codes = std::vector<std::int32_t>;

struct BlockMoveCase {
    const char* name;
    std::vector<int> positions;
    int to;
    Codes rowOrder;         // every row, after the move
    bool filtered = false;  // shows only the odd Codes ("Group=1")
    bool sorted = false;
};

class BlockMoveTest : public ::testing::TestWithParam<BlockMoveCase> {};

// Eight rows, Codes 0 to 7 in row order; Group is Code % 2.
TEST_P(BlockMoveTest, RowOrderAfterTheMove) {
    const BlockMoveCase& c = GetParam();
    Table table("Items", itemFields(), keyedFiltered());
    for (int i = 0; i < 8; ++i) addItem(table, i % 2);
    if (c.filtered) table.setFilterText("Group=1");
    if (c.sorted) table.sortBy({ItemField::Code}, true);
    table.moveRowsTo(c.positions, c.to);
    table.clearSort();
    Codes shownAfter;
    for (std::int32_t code : c.rowOrder)
        if (!c.filtered || code % 2 == 1) shownAfter.push_back(code);
    EXPECT_EQ(shown(table), shownAfter) << "the shown rows follow the row order";
    table.setFilterText("");
    EXPECT_EQ(walk(table), c.rowOrder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockMoveTest,
    ::testing::Values(
        BlockMoveCase{"ToTop", {4, 6, 7}, 1, {3, 5, 6, 0, 1, 2, 4, 7}},
        BlockMoveCase{"ToBottom", {1, 2}, 7, {2, 3, 4, 5, 6, 7, 0, 1}},
        BlockMoveCase{"ToMiddle", {1, 8}, 4, {1, 2, 3, 0, 7, 4, 5, 6}},
        BlockMoveCase{"InTheOrderGiven", {7, 2, 5}, 1, {6, 1, 4, 0, 2, 3, 5, 7}},
        BlockMoveCase{"ReferenceListOrderAtTop", {3, 8, 1, 5}, 1, {2, 7, 0, 4, 1, 3, 5, 6}},
        BlockMoveCase{"TargetClampedToFit", {1, 2, 3}, 8, {3, 4, 5, 6, 7, 0, 1, 2}},
        BlockMoveCase{"TargetBelowOneClamped", {8}, -5, {7, 0, 1, 2, 3, 4, 5, 6}},
        BlockMoveCase{"AlreadyInPlace", {3, 4}, 3, {0, 1, 2, 3, 4, 5, 6, 7}},
        BlockMoveCase{"OutsideAndRepeatsPassedOver", {0, 9, 2, 2, -1}, 5, {0, 2, 3, 4, 1, 5, 6, 7}},
        BlockMoveCase{"NothingValid", {0, 9}, 1, {0, 1, 2, 3, 4, 5, 6, 7}},
        BlockMoveCase{"WholeTableReversed", {8, 7, 6, 5, 4, 3, 2, 1}, 1, {7, 6, 5, 4, 3, 2, 1, 0}},
        // Positions count the hidden even rows; the shown odd rows follow the new order.
        BlockMoveCase{"HiddenRowsCounted", {8, 4}, 2, {0, 7, 3, 1, 2, 4, 5, 6}, true},
        BlockMoveCase{"HiddenRowsMovedToo", {1, 3, 5}, 6, {1, 3, 5, 6, 7, 0, 2, 4}, true},
        BlockMoveCase{"SortedTableStays", {1, 2}, 5, {0, 1, 2, 3, 4, 5, 6, 7}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemTableTest, BlockMoveKeepsTheCurrentRowAndRunsNoScroll) {
    for (int i = 0; i < 6; ++i) addItem(items, 0);
    items.locate(ItemField::Code, 4);
    int scrolls = 0;
    items.onAfterScroll = [&](Table&) { ++scrolls; };
    items.moveRowsTo({5, 6}, 1);
    EXPECT_EQ(items.asInt(ItemField::Code), 4);
    EXPECT_EQ(items.recNo(), 1);
    EXPECT_EQ(scrolls, 0);
}

TEST_F(ItemTableTest, BlockMovePostsAPendingEditFirst) {
    for (int i = 0; i < 4; ++i) addItem(items, 0);
    items.locate(ItemField::Code, 1);
    items.setInt(ItemField::Group, 7);
    items.moveRowsTo({2}, 4);
    EXPECT_EQ(items.state(), Table::State::Browse);
    EXPECT_EQ(walk(items, ItemField::Group), (Codes{0, 0, 0, 7}));
}

}  // namespace
}  // namespace zalvon::channeldb::testing
