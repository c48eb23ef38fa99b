/*
 * Checks how a table takes changes: a row is appended or edited as a pending copy, which post
 * stores and cancel drops, while rules set by the caller run at fixed points on the way. The tests
 * follow the table's state, its current row and the rows that a filter leaves visible. Further
 * groups cover the automatic Code, conversion between text and typed fields, reading and writing
 * by Code behind the view's back, and rules that change other tables or the very row being
 * deleted. Rows added with addItem get their Codes in order from 0, and the expected lists rely on
 * that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/channeldb/table_fixture.h"

namespace zalvon::channeldb::testing {
namespace {

using State = Table::State;

// The rules write to a shared list, so the test fixes their order as well as their effect: insert
// rule, scroll rule, then the rule before post. Storing the row runs no second scroll.
TEST_F(ItemTableTest, AppendDrawsCodeBeforeTheInsertRuleAndStoresOnPost) {
    std::vector<std::string> seen;
    items.onAfterInsert = [&](Table& t) {
        seen.push_back("insert code=" + t.asText(ItemField::Code) +
                       " group null=" + (t.isNull(ItemField::Group) ? "yes" : "no"));
        // Setting a field inside the rule changes the row already pending and starts no new
        // insert. Code is 0 here, so N becomes 1, which the post rule then sees.
        t.setInt(ItemField::N, t.asInt(ItemField::Code) + 1);
    };
    items.onBeforePost = [&](Table& t) { seen.push_back("post N=" + t.asText(ItemField::N)); };
    items.onAfterScroll = [&](Table& t) {
        seen.push_back("scroll state=" + std::to_string(static_cast<int>(t.state())));
    };

    items.append();
    EXPECT_EQ(items.state(), State::Insert);
    EXPECT_EQ(items.recordCount(), 0) << "the pending row is not counted";
    EXPECT_TRUE(items.hasCurrentRow());
    items.post();
    EXPECT_EQ(items.state(), State::Browse);
    EXPECT_EQ(items.recordCount(), 1);
    EXPECT_EQ(items.asInt(ItemField::N), 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"insert code=0 group null=yes", "scroll state=1",
                                              "post N=1"}));
}

// The same call has two effects: with no row to edit it begins an insert, and with a current row
// it begins an edit of that row.
TEST_F(ItemTableTest, SettingAFieldInBrowseStartsAnEditAndOnAnEmptyTableAnInsert) {
    items.setInt(ItemField::Group, 7);
    EXPECT_EQ(items.state(), State::Insert);
    items.post();
    items.setInt(ItemField::Group, 8);
    EXPECT_EQ(items.state(), State::Edit);
    items.cancel();
    EXPECT_EQ(items.asInt(ItemField::Group), 7) << "cancel drops the change";
    items.edit();
    items.setInt(ItemField::Group, 9);
    // There is no second row to go to, so the table stays on this one, but the 9 is stored all the
    // same.
    items.next();  // moving stores the pending change
    EXPECT_EQ(items.state(), State::Browse);
    EXPECT_EQ(items.asInt(ItemField::Group), 9);
    EXPECT_EQ(items.recordCount(), 1);
}

// The current row is moved away from the end before the append, so the test can tell a return to
// the earlier row from a mere stop at the last one.
TEST_F(ItemTableTest, CancelOfAnInsertReturnsToThePreviousRow) {
    const auto first = addItem(items, 1);
    addItem(items, 2);
    items.first();
    items.append();
    items.cancel();
    EXPECT_EQ(items.state(), State::Browse);
    EXPECT_EQ(items.asInt(ItemField::Code), first);
    EXPECT_EQ(items.recordCount(), 2);
}

// The append draws Code 1, which is then overwritten with the 0 that the first row holds. The
// refused post must lose nothing: the row stays in Insert, uncounted, and a second post succeeds
// once its Code is free.
TEST_F(ItemTableTest, DuplicateCodeIsRefusedAndTheRowStaysPending) {
    addItem(items, 1);
    items.append();
    items.setInt(ItemField::Code, 0);
    try {
        items.post();
        FAIL() << "duplicate Code was stored";
    } catch (const TableError& e) {
        EXPECT_STREQ(e.what(), "Duplicate index value. Operation aborted.");
    }
    EXPECT_EQ(items.state(), State::Insert);
    EXPECT_EQ(items.recordCount(), 1);
    items.setInt(ItemField::Code, 5);
    items.post();
    EXPECT_EQ(walk(items), (std::vector<std::int32_t>{0, 5}));
}

// The current row is the second one, with Code 1. After the refusal the edit is still pending, and
// the check for duplicates has to leave out the row being edited, or no edited row could be posted
// under its own Code.
TEST_F(ItemTableTest, EditingARowToAnotherRowsCodeIsRefused) {
    addItem(items, 1);
    addItem(items, 2);
    items.edit();
    items.setInt(ItemField::Code, 0);
    EXPECT_THROW(items.post(), TableError);
    items.setInt(ItemField::Code, 1);  // its own Code again is fine
    EXPECT_NO_THROW(items.post());
}

// A table without rows and a table whose filter hides all its rows are refused alike. The count
// after the filter is lifted shows that the hidden row was not deleted.
TEST_F(ItemTableTest, RemoveOnATableWithoutVisibleRowsFails) {
    EXPECT_THROW(items.remove(), TableError);
    addItem(items, 1);
    items.setFilterText("Group=2");
    try {
        items.remove();
        FAIL() << "remove on an empty view did not fail";
    } catch (const TableError& e) {
        EXPECT_STREQ(e.what(), "Cannot perform this operation on an empty dataset");
    }
    items.setFilterText("");
    EXPECT_EQ(items.recordCount(), 1);
}

// On a pending insert, remove acts like cancel and leaves the stored rows alone.
TEST_F(ItemTableTest, RemoveWhileInsertingDropsThePendingRow) {
    addItem(items, 1);
    items.append();
    items.remove();
    EXPECT_EQ(items.state(), State::Browse);
    EXPECT_EQ(items.recordCount(), 1);
}

// With Codes 0 to 3, removing 1 makes 2 current. Removing 3 at the end has no next row to offer,
// so the table steps back to 2.
TEST_F(ItemTableTest, RemoveMakesTheNextRowCurrentOrThePreviousAtTheEnd) {
    for (int i = 0; i < 4; ++i) addItem(items, i);
    items.first();
    items.next();
    items.remove();
    EXPECT_EQ(items.asInt(ItemField::Code), 2);
    items.last();
    items.remove();
    EXPECT_EQ(items.asInt(ItemField::Code), 2);
    EXPECT_EQ(walk(items), (std::vector<std::int32_t>{0, 2}));
}

TEST_F(ItemTableTest, RemoveUntilEndDeletesEveryVisibleRowOnly) {
    for (int i = 0; i < 6; ++i) addItem(items, i % 2);
    items.setFilterText("Group=1");
    // The loop below needs no call to next, because remove already makes the following row
    // current; an extra step would pass over every second row. The filter shows Codes 1, 3 and 5,
    // and the hidden rows stay.
    items.first();
    while (!items.eof()) items.remove();
    EXPECT_TRUE(items.isEmpty());
    items.setFilterText("");
    EXPECT_EQ(walk(items), (std::vector<std::int32_t>{0, 2, 4}));
}

// The automatic key: a high-water mark of posted Codes that deletes never lower.
struct CodeCase {
    const char* name;
    std::vector<std::int32_t> explicitCodes;  // set before post; empty: automatic
    int automaticRows;
    // Codes to delete after all rows are added. They leave the mark as it is: with rows 0 to 9 and
    // 5 to 9 deleted, the next Code is 10, not 5.
    std::vector<int> deleteCodes;
    // Calls empty() at the end, which sets the mark back, unlike deleting: the next Code is 0
    // again.
    bool emptyAfter;
    // The Code drawn by one more append. For the explicit Codes 40 and 3 the mark stays at 40, the
    // automatic row takes 41, and 42 is next.
    std::int32_t expectedNext;
};

class CodeMarkTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeMarkTest, NextAppendDrawsOneMoreThanTheLargestPosted) {
    const CodeCase& c = GetParam();
    Table table("Items", itemFields(), keyedFiltered());
    for (std::int32_t code : c.explicitCodes) {
        table.append();
        table.setInt(ItemField::Code, code);
        table.post();
    }
    for (int i = 0; i < c.automaticRows; ++i) addItem(table, 0);
    for (int code : c.deleteCodes) {
        // This must stop the test on failure, since remove takes the current row and would
        // otherwise delete a wrong one.
        ASSERT_TRUE(table.locate(ItemField::Code, code));
        table.remove();
    }
    if (c.emptyAfter) table.empty();
    // The Code is drawn on append, so this last row can be read without being posted.
    table.append();
    EXPECT_EQ(table.asInt(ItemField::Code), c.expectedNext);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodeMarkTest,
    ::testing::Values(CodeCase{"FreshTable", {}, 0, {}, false, 0},
                      CodeCase{"AfterTopDeletes", {}, 10, {5, 6, 7, 8, 9}, false, 10},
                      CodeCase{"ExplicitReaderCodes", {0, 1, 2}, 0, {}, false, 3},
                      CodeCase{"ExplicitHighCode", {40, 3}, 1, {}, false, 42},
                      CodeCase{"AfterEmpty", {}, 4, {}, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// At the largest 32-bit value the mark cannot grow, so the next append draws the same Code again.
// Post then refuses it as a duplicate.
TEST_F(ItemTableTest, CodeAtTheTopOfTheRangeIsNotExceeded) {
    items.append();
    items.setInt(ItemField::Code, 2147483647);
    items.post();
    items.append();
    EXPECT_EQ(items.asInt(ItemField::Code), 2147483647);
    EXPECT_THROW(items.post(), TableError) << "no wrap-around to a negative Code";
}

// The mark rises on post, not when a Code is drawn, so the cancelled row's Code 1 is given out
// again.
TEST_F(ItemTableTest, CancelledAppendDoesNotRaiseTheMark) {
    addItem(items, 0);
    items.append();
    items.cancel();
    items.append();
    EXPECT_EQ(items.asInt(ItemField::Code), 1);
}

// Both rows added after emptying are stored, with Codes 0 and 1, but the second has Group 2 and
// the filter hides it.
TEST_F(ItemTableTest, EmptyKeepsTheFilterTextButDropsRowsAndSort) {
    for (int i = 0; i < 3; ++i) addItem(items, i);
    items.setFilterText("Group=1");
    items.sortBy({ItemField::Group}, true);
    items.empty();
    EXPECT_EQ(items.filterText(), "Group=1");
    EXPECT_FALSE(items.isSorted());
    EXPECT_TRUE(items.isEmpty());
    EXPECT_FALSE(items.hasCurrentRow());
    EXPECT_EQ(items.recNo(), -1);
    addItem(items, 1);
    addItem(items, 2);
    EXPECT_EQ(walk(items), (std::vector<std::int32_t>{0})) << "the kept filter still applies";
}

// Values and conversions.
TEST_F(ItemTableTest, TextIsCutToTheFieldSize) {
    items.append();
    items.setText(ItemField::Name, "ABCDEFGHIJ");
    // The cut to eight characters happens as the value is set, so it already shows before the row
    // is posted.
    EXPECT_EQ(items.asText(ItemField::Name), "ABCDEFGH");
    items.post();
    // Rows are counted from 0 here, while recNo counts from 1 and gives -1 when there is no
    // current row.
    EXPECT_EQ(items.displayTextAt(0, ItemField::Name), "ABCDEFGH");
}

// A field that was never set reads as 0, false or empty text, so only isNull or value can tell it
// from one set to such a value. Its display text is empty, not "False".
TEST_F(ItemTableTest, NeverSetFieldsReadAsEmptyValues) {
    items.append();
    items.post();
    EXPECT_TRUE(items.isNull(ItemField::Group));
    EXPECT_EQ(items.asInt(ItemField::Group), 0);
    EXPECT_EQ(items.asText(ItemField::Name), "");
    EXPECT_FALSE(items.asBool(ItemField::Flag));
    EXPECT_EQ(items.asFloat(ItemField::Ratio), 0.0);
    EXPECT_FALSE(items.value(ItemField::Ratio).has_value());
    EXPECT_EQ(items.displayTextAt(0, ItemField::Flag), "");
}

struct ConversionCase {
    const char* name;
    FieldIndex field;
    std::string textIn;
    std::string textOut;
    std::int32_t intOut;
};

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

// The value goes in as text and is read back after the post in three ways, so storing and reading
// are checked together. The text may change on the way: "true" comes back as "True".
TEST_P(ConversionTest, TextSetAndReadBack) {
    const ConversionCase& c = GetParam();
    Table table("Items", itemFields(), keyedFiltered());
    table.append();
    table.setText(c.field, c.textIn);
    table.post();
    EXPECT_EQ(table.asText(c.field), c.textOut);
    EXPECT_EQ(table.asInt(c.field), c.intOut);
    EXPECT_EQ(table.displayTextAt(0, c.field), c.textOut);
}

// The integer of -12.3 is -12, not the next lower -13. A text field keeps the leading zero of
// "0123" and still reads as 123.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionTest,
    ::testing::Values(ConversionCase{"Integer", ItemField::Group, "-42", "-42", -42},
                      ConversionCase{"Float", ItemField::Ratio, "-12.3", "-12.3", -12},
                      ConversionCase{"WholeFloat", ItemField::Ratio, "13", "13", 13},
                      ConversionCase{"BooleanTrue", ItemField::Flag, "true", "True", 1},
                      ConversionCase{"BooleanFalse", ItemField::Flag, "False", "False", 0},
                      ConversionCase{"TextDigits", ItemField::Name, "0123", "0123", 123}),
    [](const auto& info) { return std::string(info.param.name); });

// The text is refused when it is set, not at post, and the leading 12 is not kept: the field still
// counts as never set.
TEST_F(ItemTableTest, TextThatIsNoNumberIsRefusedForANumberField) {
    items.append();
    try {
        items.setText(ItemField::Group, "12a");
        FAIL() << "a non-number was stored";
    } catch (const TableError& e) {
        EXPECT_STREQ(e.what(), "'12a' is not a valid integer value");
    }
    EXPECT_TRUE(items.isNull(ItemField::Group));
}

// Rules that nest: a delete rule that edits the row being deleted and deletes elsewhere,
// an insert rule that appends to another table.
// How the file writers read and renumber every row: hidden rows included, in the sort order
// while sorted, and the current row, the filter and the search stay as they were.
TEST_F(ItemTableTest, StoredRowsAreReadAndRenumberedByCodeWithoutTouchingTheView) {
    for (const auto& [group, name] : {std::pair{2, "b"}, {1, "c"}, {2, "a"}, {1, "d"}})
        addItem(items, group, std::nullopt, name);
    // The names a, b, c and d belong to Codes 2, 0, 1 and 3, which is the order expected from
    // codesInOrder although the filter hides Codes 2 and 0.
    items.sortBy({ItemField::Name}, false);
    items.setFilterText("Group=1");
    items.locate(ItemField::Code, 3);
    int scrolls = 0;
    // The counter is attached after the locate above, so it counts just the scrolls that the calls
    // by Code might cause.
    items.onAfterScroll = [&](Table&) { ++scrolls; };

    const std::vector<std::int32_t> codes = items.codesInOrder();
    EXPECT_EQ(codes, (std::vector<std::int32_t>{2, 0, 1, 3}));
    EXPECT_EQ(items.valueOfCode(2, ItemField::Name), FieldValue(std::string("a")));
    EXPECT_EQ(items.valueOfCode(2, ItemField::Flag), std::nullopt);  // never set
    EXPECT_EQ(items.valueOfCode(9, ItemField::Name), std::nullopt);  // no such row
    // Renumbering the sort field moves no row of the walk.
    for (std::size_t i = 0; i < codes.size(); ++i)
        items.setIntOfCode(codes[i], ItemField::N, static_cast<std::int32_t>(i + 1));
    // Writing by Code takes effect in the view at once. Code 0 was second in the order and so has
    // N 2, which is why the shown values become 2, 3 and 4.
    items.setIntOfCode(0, ItemField::Group, 1);  // a hidden row comes into the view

    EXPECT_EQ(scrolls, 0);
    EXPECT_EQ(items.filterText(), "Group=1");
    EXPECT_EQ(items.asInt(ItemField::Code), 3);
    EXPECT_EQ(shown(items), (std::vector<std::int32_t>{0, 1, 3}));
    EXPECT_EQ(shown(items, ItemField::N), (std::vector<std::int32_t>{2, 3, 4}));
    // Reading an unknown Code gives no value, but writing to one throws. A field index out of
    // range is a different error from a missing row.
    EXPECT_THROW(items.setIntOfCode(9, ItemField::N, 1), TableError);
    EXPECT_THROW(items.setIntOfCode(0, ItemField::Name + 100, 1), std::out_of_range);
}

TEST(TableNesting, BeforeDeleteMayEditThePostedRowAndDeleteInAnotherTable) {
    Table owners("Owners", itemFields(), keyedFiltered());
    Table members("Members", itemFields(), keyedFiltered());
    for (int i = 0; i < 3; ++i) addItem(owners, 0);
    for (int i = 0; i < 6; ++i) addItem(members, i % 3);  // Group holds the owner's Code

    // Runs while the owner is itself being deleted, and edits that same owner row, so a table has
    // to allow edit and post inside its own delete rule.
    members.onBeforeDelete = [&](Table& m) {
        if (!owners.locate(ItemField::Code, m.asInt(ItemField::Group))) return;
        owners.edit();
        owners.setInt(ItemField::Kind, owners.asInt(ItemField::Kind) + 1);
        owners.post();
    };
    std::vector<std::int32_t> kindsSeenBeforeRemoval;
    // Filtering by the owner's Code 1 leaves the members with Codes 1 and 4. Each one deleted adds
    // 1 to the owner's Kind, so it reads 2 by the time the owner goes.
    owners.onBeforeDelete = [&](Table& o) {
        members.setFilterText("Group = " + o.asText(ItemField::Code));
        members.first();
        while (!members.eof()) members.remove();
        kindsSeenBeforeRemoval.push_back(o.asInt(ItemField::Kind));
    };

    owners.setFilterText("Code=1");
    owners.first();
    while (!owners.eof()) owners.remove();

    EXPECT_EQ(kindsSeenBeforeRemoval, (std::vector<std::int32_t>{2}))
        << "both members edited the owner first";
    owners.setFilterText("");
    members.setFilterText("");
    EXPECT_EQ(walk(owners), (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(walk(members, ItemField::Group), (std::vector<std::int32_t>{0, 2, 0, 2}));
}

// The rule leaves an edit open on the row being deleted. Remove has to end it and return to
// Browse, or the edit would remain pending with its row gone.
TEST(TableNesting, BeforeDeleteThatEditsAndLeavesTheRowPendingStillDeletesIt) {
    Table table("Items", itemFields(), keyedFiltered());
    for (int i = 0; i < 3; ++i) addItem(table, i);
    table.onBeforeDelete = [](Table& t) {
        t.edit();
        t.setInt(ItemField::Kind, 9);
    };
    table.first();
    table.remove();
    EXPECT_EQ(table.state(), State::Browse);
    EXPECT_EQ(walk(table), (std::vector<std::int32_t>{1, 2}));
}

// The log row is appended and posted while the parent is still pending, and the parent can then be
// set from it. The log's count gives N as 1 and 2, and its Group holds the parents' Codes 0 and 1.
TEST(TableNesting, AfterInsertMayAppendToAnotherTable) {
    Table parents("Parents", itemFields(), keyedFiltered());
    Table log("Log", itemFields(), keyedFiltered());
    parents.onAfterInsert = [&](Table& p) {
        log.append();
        log.setInt(ItemField::Group, p.asInt(ItemField::Code));
        log.post();
        p.setInt(ItemField::N, log.recordCount());
    };
    addItem(parents, 0);
    addItem(parents, 0);
    EXPECT_EQ(walk(parents, ItemField::N), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(walk(log, ItemField::Group), (std::vector<std::int32_t>{0, 1}));
}

}  // namespace
}  // namespace zalvon::channeldb::testing
