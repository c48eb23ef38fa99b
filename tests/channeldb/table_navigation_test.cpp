/*
 * Checks the cursor, the positions and the order of a table's rows. Rows are added to a small
 * keyed table, whose codes count up from 0, and then walked, located, removed, moved or sorted,
 * with the resulting codes compared to a list. Two ways of counting run through the tests: record
 * positions start at 1 and include hidden rows, while visible indexes start at 0 and follow the
 * filter and the sort. Moves change the row order itself, whereas a sort only lays another order
 * over it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/channeldb/table_fixture.h"

namespace zalvon::channeldb::testing {
namespace {

using Codes = std::vector<std::int32_t>;

TEST_F(ItemTableTest, WalkVisitsEveryRowOnceAndEofComesAfterTheLast) {
    for (int i = 0; i < 3; ++i) addItem(items, i);
    items.first();
    EXPECT_TRUE(items.bof());
    EXPECT_FALSE(items.eof());
    items.last();
    // last marks the end at once, while arriving on the same row through next does not. A loop
    // that runs until eof needs the latter, or it would miss the last row.
    EXPECT_TRUE(items.eof()) << "last sets the end mark";
    items.first();
    items.next();
    items.next();
    EXPECT_FALSE(items.eof()) << "standing on the last row is not yet the end";
    // This call finds no further row. It sets the end mark without moving, which is what ends a
    // walk.
    items.next();
    EXPECT_TRUE(items.eof());
    EXPECT_EQ(items.asInt(ItemField::Code), 2) << "next at the end stays on the last row";
    // The end mark is not a place of its own behind the last row, so a single step back already
    // reaches Code 1.
    items.prior();
    EXPECT_EQ(items.asInt(ItemField::Code), 1);
    items.first();
    items.prior();
    EXPECT_TRUE(items.bof());
    EXPECT_EQ(items.asInt(ItemField::Code), 0);
}

// Deleting at the end and appending again, as "delete the last channels, add new ones" does:
// the last row, the walk and the positions must not see the removed places.
TEST_F(ItemTableTest, AfterTheLastRowsAreRemovedTheRowBeforeThemIsLast) {
    for (int i = 0; i < 4; ++i) addItem(items, 0);
    // The rows go from the back, so each removal takes the row that is last at that moment.
    for (std::int32_t code : {3, 2}) {
        ASSERT_TRUE(items.locate(ItemField::Code, code));
        items.remove();
    }
    items.last();
    EXPECT_EQ(items.asInt(ItemField::Code), 1);
    EXPECT_EQ(walk(items), (Codes{0, 1}));

    // The new code is taken from the return value, so the test does not depend on whether the keys
    // of removed rows are used again.
    const std::int32_t added = addItem(items, 0);
    EXPECT_EQ(walk(items), (Codes{0, 1, added}));
    EXPECT_EQ(shown(items), (Codes{0, 1, added}));
    items.last();
    EXPECT_EQ(items.asInt(ItemField::Code), added);
    // Two rows are left and one was added, so the new row is at position 3, wherever the removed
    // ones had been.
    EXPECT_EQ(items.recNo(), 3);
}

TEST_F(ItemTableTest, EmptyTableIsAtBothEnds) {
    items.first();
    EXPECT_TRUE(items.eof());
    EXPECT_TRUE(items.bof());
    EXPECT_TRUE(items.isEmpty());
    EXPECT_FALSE(items.hasCurrentRow());
    // Both kinds of index use -1 for no current row, although positions otherwise start at 1 and
    // visible indexes at 0.
    EXPECT_EQ(items.recNo(), -1);
    EXPECT_EQ(items.currentVisibleIndex(), -1);
}

TEST_F(ItemTableTest, AfterScrollRunsOnEveryChangeOfCurrentRow) {
    for (int i = 0; i < 3; ++i) addItem(items, i % 2);
    Codes seen;
    // Installed after the rows were added, so the scrolling caused by the appends is not recorded.
    items.onAfterScroll = [&](Table& t) { seen.push_back(t.asInt(ItemField::Code)); };
    items.first();
    items.next();
    items.locate(ItemField::Code, 2);
    items.setFilterText("Group=0");  // the first row that passes becomes current
    items.remove();                  // the next row becomes current
    // The groups are 0, 1, 0. The filter moves the cursor from Code 2 back to Code 0, the first
    // row that passes, and removing Code 0 hands over to Code 2, since Code 1 is hidden.
    EXPECT_EQ(seen, (Codes{0, 1, 2, 0, 2}));
}

TEST_F(ItemTableTest, PositionsCountHiddenRowsWhileTheRecordCountDoesNot) {
    // Kinds: 1 TV, 0 radio, as the service lists use them.
    for (int kind : {0, 1, 0, 1, 1}) addItem(items, 0, kind);
    items.setFilterText("Kind=1");
    EXPECT_EQ(items.recordCount(), 3);
    EXPECT_EQ(items.visibleCount(), 3);
    std::vector<int> positions;
    items.first();
    while (!items.eof()) {
        positions.push_back(items.recNo());
        items.next();
    }
    // The rows with kind 1 are the second, fourth and fifth in row order. The last of them is
    // therefore at position 5 but has visible index 2.
    EXPECT_EQ(positions, (std::vector<int>{2, 4, 5}));
    items.last();
    EXPECT_EQ(items.currentVisibleIndex(), 2);
}

TEST_F(ItemTableTest, LocateFindsOnlyRowsThatPassTheFilter) {
    for (int i = 0; i < 4; ++i) addItem(items, i % 2, i);
    items.setFilterText("Group=1");
    // Code 2 exists but has group 0, so the filter hides it from the search too.
    EXPECT_FALSE(items.locate(ItemField::Code, 2));
    EXPECT_EQ(items.asInt(ItemField::Code), 1) << "a failed locate leaves the current row";
    EXPECT_TRUE(items.locate(ItemField::Kind, 3));
    EXPECT_EQ(items.asInt(ItemField::Code), 3);
    EXPECT_FALSE(items.locate(ItemField::Name, 0)) << "never-set text equals nothing";
}

TEST_F(ItemTableTest, LocateFollowsTheSortOrder) {
    addItem(items, 5, 1);
    addItem(items, 3, 1);
    items.sortBy({ItemField::Group}, false);
    ASSERT_TRUE(items.locate(ItemField::Kind, 1));
    // Both rows have kind 1. In row order Code 0 would be found first, but sorted by group Code 1
    // with group 3 stands ahead of it.
    EXPECT_EQ(items.asInt(ItemField::Code), 1);
}

TEST_F(ItemTableTest, GoToVisibleAndValueAtUseTheVisibleOrder) {
    for (int i = 0; i < 5; ++i) addItem(items, i % 2);
    items.setFilterText("Group=0");
    EXPECT_EQ(shown(items), (Codes{0, 2, 4}));
    int scrolls = 0;
    items.onAfterScroll = [&](Table&) { ++scrolls; };
    // The filter already made Code 0 current, so this is the one real move that the counter sees.
    items.goToVisible(2);
    EXPECT_EQ(items.asInt(ItemField::Code), 4);
    items.goToVisible(3);
    EXPECT_EQ(items.asInt(ItemField::Code), 4) << "out of range is ignored";
    items.goToVisible(2);
    EXPECT_EQ(scrolls, 1) << "a view calling back with the current row moves nothing";
    EXPECT_FALSE(items.valueAt(3, ItemField::Code).has_value());
}

// Moving a row within the row order.
struct MoveCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Positions from 1, where to is the place the row has once the move is done.
    int from;
    int to;
    Codes expected;
};

class MoveRowTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveRowTest, RowOrderAfterMove) {
    const MoveCase& c = GetParam();
    Table table("Items", itemFields(), keyedFiltered());
    for (int i = 0; i < 6; ++i) addItem(table, 0);
    table.moveRow(c.from, c.to);
    EXPECT_EQ(walk(table), c.expected);
}

// In TwoToFive, Code 1 leaves position 2, codes 2 to 4 close up, and it ends at position 5.
// Positions outside 1 to 6 leave the order alone instead of being drawn to the nearest end.
INSTANTIATE_TEST_SUITE_P(Cases, MoveRowTest,
                         ::testing::Values(MoveCase{"TwoToFive", 2, 5, {0, 2, 3, 4, 1, 5}},
                                           MoveCase{"FiveToTwo", 5, 2, {0, 4, 1, 2, 3, 5}},
                                           MoveCase{"FirstToLast", 1, 6, {1, 2, 3, 4, 5, 0}},
                                           MoveCase{"LastToFirst", 6, 1, {5, 0, 1, 2, 3, 4}},
                                           MoveCase{"SamePlace", 3, 3, {0, 1, 2, 3, 4, 5}},
                                           MoveCase{"TargetBeyondEnd", 2, 7, {0, 1, 2, 3, 4, 5}},
                                           MoveCase{"TargetZero", 2, 0, {0, 1, 2, 3, 4, 5}},
                                           MoveCase{"SourceBeyondEnd", 7, 1, {0, 1, 2, 3, 4, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemTableTest, MoveCountsHiddenRowsAndKeepsTheCurrentRow) {
    for (int i = 0; i < 6; ++i) addItem(items, i % 2);
    items.setFilterText("Group=1");  // shows 1, 3, 5
    items.locate(ItemField::Code, 5);
    // Code 5 goes to the front of all six rows, ahead of the hidden Code 0 as well, and the cursor
    // follows the row rather than the position.
    items.moveRow(6, 1);
    EXPECT_EQ(items.asInt(ItemField::Code), 5);
    EXPECT_EQ(items.recNo(), 1);
    EXPECT_EQ(walk(items), (Codes{5, 1, 3}));
}

TEST_F(ItemTableTest, MoveIsIgnoredWhileSorted) {
    for (int i = 0; i < 6; ++i) addItem(items, 0);
    items.sortBy({ItemField::Group}, false);
    items.moveRow(2, 5);
    // All groups are equal, so the sorted view looks like the row order. Clearing the sort shows
    // the row order itself, which a move carried out would have left as 0, 2, 3, 4, 1, 5.
    items.clearSort();
    EXPECT_EQ(walk(items), (Codes{0, 1, 2, 3, 4, 5}));
}

// Sorting: one direction for all fields, equal keys in row order, row order untouched.
TEST_F(ItemTableTest, SortByFieldsInBothDirectionsAndBack) {
    // (Group, Kind) per row; row 5 has no Group.
    const std::vector<std::pair<int, int>> rows{{2, 1}, {1, 9}, {2, 0}, {1, 9}, {3, 5}};
    for (auto [group, kind] : rows) addItem(items, group, kind);
    addItem(items, std::nullopt, 4);

    items.sortBy({ItemField::Group, ItemField::Kind}, false);
    EXPECT_TRUE(items.isSorted());
    // After the row without a group come the two (1, 9) rows, codes 1 and 3, then (2, 0), (2, 1)
    // and (3, 5).
    EXPECT_EQ(walk(items), (Codes{5, 1, 3, 2, 0, 4})) << "never-set first, ties in row order";
    items.sortBy({ItemField::Group, ItemField::Kind}, true);
    // Not simply the ascending list reversed: codes 1 and 3 are equal in both fields and keep
    // their row order here too.
    EXPECT_EQ(walk(items), (Codes{4, 0, 2, 1, 3, 5}));
    items.clearSort();
    EXPECT_FALSE(items.isSorted());
    EXPECT_EQ(walk(items), (Codes{0, 1, 2, 3, 4, 5}));
}

TEST_F(ItemTableTest, SortByTextComparesBytes) {
    for (const char* name : {"b", "\xC0", "a", "B"})
        addItem(items, 0, 0, name);  // \xC0 is Cyrillic A
    items.sortBy({ItemField::Name}, false);
    // The bytes are 0x42 for B, 0x61 for a, 0x62 for b and 0xC0. The last one sorts behind the
    // others only because bytes are compared as unsigned; as signed values it would come first.
    EXPECT_EQ(walk(items), (Codes{3, 2, 0, 1}));
}

TEST_F(ItemTableTest, SortedViewStaysRightForNewAndChangedRows) {
    for (int group : {5, 1, 9}) addItem(items, group, 0);
    items.setFilterText("Kind=0");
    items.sortBy({ItemField::Group}, false);
    addItem(items, 3, 0);
    addItem(items, 4, 7);  // hidden by the filter
    EXPECT_EQ(walk(items, ItemField::Group), (Codes{1, 3, 5, 9}));
    // Code 2 stands last in the sorted view. With group 2 it has to move up to second place when
    // it is posted, without another sortBy.
    items.locate(ItemField::Group, 9);
    items.setInt(ItemField::Group, 2);
    items.post();
    EXPECT_EQ(walk(items, ItemField::Group), (Codes{1, 2, 3, 5}));
    EXPECT_EQ(shown(items, ItemField::Group), (Codes{1, 2, 3, 5}));
    items.clearSort();
    // The filter is still on, so Code 4 stays hidden, and the other rows appear in the order they
    // were added.
    EXPECT_EQ(walk(items), (Codes{0, 1, 2, 3}));
}

}  // namespace
}  // namespace zalvon::channeldb::testing
