/*
 * Checks how a table parses a filter text and how the filter decides which rows are shown. Two
 * parameterized suites feed accepted and refused texts to the same five rows and compare the
 * visible codes, or the error text and the state left behind. The remaining tests follow the
 * cursor and the view while filters change and rows are posted under an active filter. Rows are
 * named by their Code, which the table hands out from 0 in the order of adding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/channeldb/table_fixture.h"

namespace zalvon::channeldb::testing {
namespace {

using Codes = std::vector<std::int32_t>;

// Rows as (Group, Kind); Code 3 never had its Kind set.
class FilterTest : public ItemTableTest {
protected:
    // The codes 0 to 4 follow the order of these calls, and the expected lists below rely on it.
    // No row gets a Name, which is why "Name=0" matches nothing.
    void SetUp() override {
        addItem(items, 1, 1);
        addItem(items, 1, 0);
        addItem(items, 2, 1);
        addItem(items, 1, std::nullopt);
        addItem(items, -3, 1);
    }
};

struct AcceptedCase {
    const char* text;
    Codes expected;
};

class AcceptedFilterTest : public FilterTest, public ::testing::WithParamInterface<AcceptedCase> {};

// The same result is read by cursor, by random access and by count, since these ways must agree on
// what is visible.
TEST_P(AcceptedFilterTest, ShowsTheRowsThatMatch) {
    items.setFilterText(GetParam().text);
    EXPECT_EQ(walk(items), GetParam().expected) << "filter \"" << GetParam().text << "\"";
    EXPECT_EQ(shown(items), GetParam().expected);
    EXPECT_EQ(items.recordCount(), static_cast<int>(GetParam().expected.size()));
    // The text comes back exactly as given, with its blanks and letter case, not in a normalized
    // form.
    EXPECT_EQ(items.filterText(), GetParam().text);
}

// Field names and the word "and" are accepted in either case, and blanks around the parts are
// free. Conditions joined by "and" must all hold: "Group=1 and Kind = 1" leaves only Code 0 of the
// three rows in group 1. An empty or blank text shows all rows.
INSTANTIATE_TEST_SUITE_P(
    Texts, AcceptedFilterTest,
    ::testing::Values(AcceptedCase{"", {0, 1, 2, 3, 4}}, AcceptedCase{"   ", {0, 1, 2, 3, 4}},
                      AcceptedCase{"Group=1", {0, 1, 3}}, AcceptedCase{"group = 1", {0, 1, 3}},
                      AcceptedCase{" GROUP =1 ", {0, 1, 3}},
                      AcceptedCase{"Group=1 and Kind = 1", {0}},
                      AcceptedCase{"Group=1 AND Kind=0", {1}},
                      AcceptedCase{"Group=1  and  Kind=0", {1}},
                      AcceptedCase{"Kind=1 and Group = -3", {4}}, AcceptedCase{"Kind=1", {0, 2, 4}},
                      AcceptedCase{"Kind=0", {1}},  // never-set Kind matches neither 0 nor 1
                      AcceptedCase{"Group=1 and Group=2", {}}, AcceptedCase{"Name=0", {}},
                      AcceptedCase{"Code=2", {2}}, AcceptedCase{"Code = 9", {}}));

struct RefusedCase {
    const char* text;
    const char* fault;  // part of the error text
};

class RefusedFilterTest : public FilterTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFilterTest, IsRefusedAndTheOldFilterStays) {
    items.setFilterText("Kind=1");
    // The cursor is put on Code 4, the last of the shown rows 0, 2 and 4. A refused text that
    // still reset the cursor would leave it on Code 0.
    items.last();
    // The error is caught by hand because the test also looks into its text. FAIL ends the test
    // when nothing was thrown.
    try {
        items.setFilterText(GetParam().text);
        FAIL() << "accepted \"" << GetParam().text << "\"";
    } catch (const TableError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().fault), std::string::npos) << e.what();
    }
    EXPECT_EQ(items.filterText(), "Kind=1");
    EXPECT_EQ(items.asInt(ItemField::Code), 4) << "the current row stays";
    EXPECT_EQ(walk(items), (Codes{0, 2, 4}));
}

// Several cases differ only in a blank. "Group=1and" breaks off at the character after the number,
// while "andKind" is read as a word that is not "and". A closing "and" needs a blank behind it to
// count as the joining word; with the blank, the missing field name becomes the fault. The last
// number does not fit a 32-bit integer.
INSTANTIATE_TEST_SUITE_P(Texts, RefusedFilterTest,
                         ::testing::Values(RefusedCase{"SatIdx=3", "field 'SatIdx' not found"},
                                           RefusedCase{"Group=", "decimal integer expected"},
                                           RefusedCase{"Group 1", "\"=\" expected"},
                                           RefusedCase{"=1", "field name expected"},
                                           RefusedCase{"Group=x", "decimal integer expected"},
                                           RefusedCase{"Group=1.5", "unexpected character"},
                                           RefusedCase{"Group=1and Kind=1", "unexpected character"},
                                           RefusedCase{"Group=1 andKind=1", "\"and\" expected"},
                                           RefusedCase{"Group=1 or Kind=1", "\"and\" expected"},
                                           RefusedCase{"Group=1 and", "\"and\" expected"},
                                           RefusedCase{"Group=1 and ", "field name expected"},
                                           RefusedCase{"Group=99999999999",
                                                       "number out of range"}));

TEST_F(FilterTest, NewFilterMakesTheFirstPassingRowCurrent) {
    // Code 4 has group -3, so the next filter hides the row the cursor stands on and a new current
    // row has to be chosen.
    items.last();
    items.setFilterText("Group=1");
    EXPECT_EQ(items.asInt(ItemField::Code), 0);
    EXPECT_TRUE(items.bof());
    items.setFilterText("Group=7");
    EXPECT_FALSE(items.hasCurrentRow());
    // With no row to show, the end mark is set at once, so a loop that runs until eof does not
    // start.
    EXPECT_TRUE(items.eof());
}

TEST_F(FilterTest, SettingAFilterStoresAPendingRowFirst) {
    items.append();
    items.setInt(ItemField::Group, 2);
    // The appended row has not been posted yet. Setting the filter posts it, so Code 5 is judged
    // by its new group and shown next to Code 2.
    items.setFilterText("Group=2");
    EXPECT_EQ(items.state(), Table::State::Browse);
    EXPECT_EQ(walk(items), (Codes{2, 5}));
}

TEST_F(FilterTest, PostedRowsJoinOrLeaveTheFilteredView) {
    items.setFilterText("Group=1");
    addItem(items, 1, 0);  // Code 5 joins
    addItem(items, 2, 0);  // Code 6 is stored but hidden
    EXPECT_EQ(walk(items), (Codes{0, 1, 3, 5}));
    // Code 5 is only the fourth row shown, but recNo also counts the hidden codes 2 and 4, which
    // makes it 6.
    EXPECT_EQ(items.recNo(), 6) << "a hidden new row leaves the cursor on a shown one";

    items.locate(ItemField::Code, 1);
    items.setInt(ItemField::Group, 9);
    items.post();
    // Code 2 comes next in row order but has group 2 and is hidden, so the cursor passes over it
    // to Code 3.
    EXPECT_EQ(items.asInt(ItemField::Code), 3)
        << "the row that left the view hands over to the next";
    EXPECT_EQ(walk(items), (Codes{0, 3, 5}));

    // Code 1 is the only row in group 9 and becomes current by setting the filter, so it can be
    // edited without a locate.
    items.setFilterText("Group=9");
    items.setInt(ItemField::Group, 1);
    items.post();
    items.setFilterText("Group=1");
    // Code 1 returns between 0 and 3, not at the end, because leaving a view does not change the
    // row order.
    EXPECT_EQ(walk(items), (Codes{0, 1, 3, 5}))
        << "a row that joins again keeps its place in row order";
}

// The groups are 0, 1 and 2, so a working filter would leave only Code 1. With the switch off all
// three rows stay visible, although the text is stored and an unknown field is still refused.
TEST(FilterSwitchOff, FilterTextIsKeptButHidesNothing) {
    Table table("Plain", itemFields(), {.autoKey = true, .filterSwitch = false});
    for (int i = 0; i < 3; ++i) addItem(table, i);
    table.setFilterText("Group=1");
    EXPECT_EQ(table.filterText(), "Group=1");
    EXPECT_EQ(table.recordCount(), 3);
    EXPECT_EQ(walk(table), (Codes{0, 1, 2}));
    EXPECT_THROW(table.setFilterText("Nope=1"), TableError) << "the text is still checked";
}

}  // namespace
}  // namespace zalvon::channeldb::testing
