/*
 * Checks which events a table sends to its views through a data source, and in what order. A
 * recording listener turns each event into a short text, and a test empties that record, acts on
 * the table and compares what was heard. Single-row changes, including their undo and redo, are
 * expected as row events, while loads, filters and sorts are expected as a reset. The remaining
 * tests cover stopped notification, detached sources, removed listeners and a table destroyed
 * while attached. Rows are numbered from 1 in the table's move calls but from 0 in the events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channeldb/change_journal.h"
#include "channeldb/data_source.h"
#include "tests/channeldb/table_fixture.h"

namespace zalvon::channeldb::testing {
namespace {

using Heard = std::vector<std::string>;

class RecordingView : public TableListener {
public:
    void tableReset() override { heard.push_back("reset"); }
    void rowChanged(int visibleIndex) override {
        heard.push_back("row " + std::to_string(visibleIndex));
    }
    void currentRowChanged(int visibleIndex) override {
        heard.push_back("current " + std::to_string(visibleIndex));
    }
    void rowInserted(int visibleIndex) override {
        heard.push_back("inserted " + std::to_string(visibleIndex));
    }
    void rowRemoved(int visibleIndex) override {
        heard.push_back("removed " + std::to_string(visibleIndex));
    }
    void rowMoved(int from, int to) override {
        heard.push_back("moved " + std::to_string(from) + " " + std::to_string(to));
    }
    // Entry i is the new index of the row that stood at i, not the old index of the row now there;
    // the block move case below depends on this reading.
    void rowsReordered(const std::vector<int>& newIndex) override {
        std::string text = "reordered";
        for (int index : newIndex) text += " " + std::to_string(index);
        heard.push_back(text);
    }
    // Hands over the record and empties it, so each comparison covers only what happened since the
    // previous take.
    Heard take() { return std::exchange(heard, {}); }

    Heard heard;
};

class TableViewsTest : public ItemTableTest {
protected:
    void SetUp() override {
        // Gives Codes 0 to 3 the Groups 0, 1, 0, 1, so a filter on Group 1 shows Codes 1 and 3 at
        // indexes 0 and 1.
        for (int i = 0; i < 4; ++i) addItem(items, i % 2);
        // Listens before the table is attached, so the record starts with the reset that attaching
        // sends. Tests that do not want it call take first.
        source.addListener(&view);
        source.attach(items);
    }

    DataSource source;
    RecordingView view;
};

TEST_F(TableViewsTest, AttachingShowsTheTableAfresh) { EXPECT_EQ(view.take(), (Heard{"reset"})); }

TEST_F(TableViewsTest, ChangesReachTheViewsByKind) {
    view.take();
    items.first();
    items.next();
    EXPECT_EQ(view.take(), (Heard{"current 0", "current 1"}));
    items.setInt(ItemField::Kind, 5);
    items.post();
    EXPECT_EQ(view.take(), (Heard{"row 1"}));
    addItem(items, 0);
    // A pending row has no shown index yet, so it is reported as current -1, and its place is told
    // only once it is posted.
    EXPECT_EQ(view.take(), (Heard{"current -1", "inserted 4"})) << "insert, then the stored row";
    items.remove();
    EXPECT_EQ(view.take(), (Heard{"removed 4", "current 3"}));
    // The current row goes to the first one shown, Code 1 at index 0, although the former current
    // row, Code 3, also passes the filter.
    items.setFilterText("Group=1");
    EXPECT_EQ(view.take(), (Heard{"reset", "current 0"}));
    items.sortBy({ItemField::Code}, true);
    items.clearSort();
    items.refresh();
    items.empty();
    EXPECT_EQ(view.take(), (Heard{"reset", "reset", "reset", "reset"}));
}

// Adds, deletes and moves reach the views one row at a time, so that a grid keeps its
// selection and scroll position; load, filter and sort still read everything afresh.
struct RowEventCase {
    const char* name;
    // A plain function pointer, so the lambdas in the cases cannot capture anything and work only
    // on the table they are given.
    void (*act)(Table&);
    Heard heard;
};

class RowEventTest : public TableViewsTest, public ::testing::WithParamInterface<RowEventCase> {};

// Rows Codes 0 to 3 (Group 0, 1, 0, 1), shown "Group=1" when filtered.
TEST_P(RowEventTest, ViewsHearTheChangeByKind) {
    view.take();
    GetParam().act(items);
    EXPECT_EQ(view.take(), GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowEventTest,
    ::testing::Values(
        RowEventCase{"MoveDown", [](Table& t) { t.moveRow(1, 3); }, {"moved 0 2"}},
        RowEventCase{"MoveUp", [](Table& t) { t.moveRow(4, 2); }, {"moved 3 1"}},
        RowEventCase{"BlockMoveOfOneRow", [](Table& t) { t.moveRowsTo({1}, 4); }, {"moved 0 3"}},
        RowEventCase{"BlockMove",
                     [](Table& t) {
                         // Rows 4 and 1, Codes 3 and 0, go as a block to position 2 in the order
                         // listed, giving Codes 1, 3, 0, 2. Code 0 is now at index 2, Code 1 at 0,
                         // Code 2 at 3 and Code 3 at 1, hence "2 0 3 1".
                         t.moveRowsTo({4, 1}, 2);
                     },
                     {"reordered 2 0 3 1"}},
        RowEventCase{"HiddenRowMovedPastNothingShown",
                     [](Table& t) {
                         // moveRow counts hidden rows too: row 1 is Code 0, which this filter
                         // hides. The shown order stays Codes 1, 3, so the move itself sends no
                         // event.
                         t.setFilterText("Group=1");
                         t.moveRow(1, 2);  // Code 0 is hidden; the shown order stays
                     },
                     {"reset", "current 0"}},
        RowEventCase{"EditLeavesTheFilter",
                     [](Table& t) {
                         t.setFilterText("Group=1");
                         // Code 1 is current and no longer matches once posted. It is removed at
                         // index 0, and Code 3, which moves up into that index, becomes current.
                         t.setInt(ItemField::Group, 0);
                         t.post();
                     },
                     {"reset", "current 0", "removed 0", "current 0"}},
        RowEventCase{"EditMovesInTheSortOrder",
                     [](Table& t) {
                         t.sortBy({ItemField::Kind}, false);
                         t.first();
                         // The new Kind sends the row from the front to the end of the order. The
                         // move is told first, so the row event that follows already uses the new
                         // index 3.
                         t.setInt(ItemField::Kind, 9);
                         t.post();
                     },
                     {"reset", "current 0", "moved 0 3", "row 3"}},
        RowEventCase{"InsertHiddenByTheFilter",
                     [](Table& t) {
                         t.setFilterText("Group=1");
                         // The pending row is reported as current -1, but once stored it fails the
                         // filter. No insert is sent and the current row returns to a shown one.
                         addItem(t, 0);
                     },
                     {"reset", "current 0", "current -1", "current 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Undo and redo tell the views only the rows a step changed, so that a grid keeps its selection
// and re-reads no other row; a step that moved rows or brought several back reads everything
// afresh. The view's filter is its own: no undo lays an older one again.
struct UndoEventCase {
    const char* name;
    void (*step)(Table&);
    Heard undone;
    Heard redone;
};

class UndoEventTest : public TableViewsTest, public ::testing::WithParamInterface<UndoEventCase> {
protected:
    void SetUp() override {
        TableViewsTest::SetUp();
        // Set after the base SetUp, so adding the four starting rows is not recorded and cannot be
        // undone by a test.
        items.setJournal(&journal);
    }
    // The journal is a member of this class and is destroyed before the table in the base class,
    // so the table has to let go of it here.
    void TearDown() override { items.setJournal(nullptr); }

    ChangeJournal journal;
};

// Rows Codes 0 to 3 (Group 0, 1, 0, 1); the view shows "Group=1" (Codes 1 and 3) throughout.
TEST_P(UndoEventTest, ViewsHearOnlyTheRowsTheStepChanged) {
    items.setFilterText("Group=1");
    {
        // Lives in its own block so that the step is closed before undo is called.
        JournalStep step(journal, MarkedText::Plain(GetParam().name));
        GetParam().step(items);
    }
    // Puts the current row at a known place, so the current-row events below do not depend on
    // where the step left it.
    items.first();
    view.take();
    journal.undo();
    EXPECT_EQ(view.take(), GetParam().undone) << "undo";
    EXPECT_EQ(items.filterText(), "Group=1");
    journal.redo();
    EXPECT_EQ(view.take(), GetParam().redone) << "redo";
    EXPECT_EQ(items.filterText(), "Group=1");
}

void editShownRow(Table& t) {
    t.locate(ItemField::Code, 3);
    t.setInt(ItemField::Kind, 7);
    t.post();
}

// Code 2 is in Group 0, so the filter is lifted to edit it and then laid again. Undo and redo
// bring neither filter change back, and no row event is expected for a row the view does not show.
void editHiddenRow(Table& t) {
    t.setFilterText("");
    t.locate(ItemField::Code, 2);
    t.setInt(ItemField::Kind, 7);
    t.post();
    t.setFilterText("Group=1");
}

// Moving Code 1 to Group 0 is an edit in the table but a removal in the view, so its undo is heard
// as an insert.
void editThatHidesTheRow(Table& t) {
    t.locate(ItemField::Code, 1);
    t.setInt(ItemField::Group, 0);
    t.post();
}

void addShownRow(Table& t) { addItem(t, 1); }

void deleteShownRow(Table& t) {
    t.locate(ItemField::Code, 1);
    t.remove();
}

// Deletes Codes 1 and 3 in one step. Undo brings back two rows and so resets the view, and redo
// leaves nothing shown, hence current -1.
void deleteTwoShownRows(Table& t) { t.removeWhere(FieldEquals{ItemField::Group, 1}); }

// Takes Code 3 to the front, so the shown order becomes Codes 3, 1.
void moveRow(Table& t) { t.moveRow(4, 1); }

INSTANTIATE_TEST_SUITE_P(
    Cases, UndoEventTest,
    ::testing::Values(
        UndoEventCase{
            "EditOfAShownRow", editShownRow, {"row 1", "current 0"}, {"row 1", "current 1"}},
        UndoEventCase{"EditOfAHiddenRow", editHiddenRow, {"current 0"}, {"current 0"}},
        UndoEventCase{"EditThatHidesTheRow",
                      editThatHidesTheRow,
                      {"inserted 0", "current 0"},
                      {"removed 0", "current 0"}},
        UndoEventCase{
            "AddOfAShownRow", addShownRow, {"removed 2", "current 0"}, {"inserted 2", "current 2"}},
        UndoEventCase{"DeleteOfAShownRow",
                      deleteShownRow,
                      {"inserted 0", "current 0"},
                      {"removed 0", "current 0"}},
        UndoEventCase{"DeleteOfTwoShownRows",
                      deleteTwoShownRows,
                      {"reset", "current 0"},
                      {"reset", "current -1"}},
        UndoEventCase{"Move", moveRow, {"reset", "current 0"}, {"reset"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Stops are counted: after two, the first resume keeps the table silent and the second sends one
// reset for all the work done in between.
TEST_F(TableViewsTest, StoppedNotificationNestsAndResumesWithOneReset) {
    view.take();
    items.disableControls();
    items.disableControls();
    EXPECT_TRUE(items.controlsDisabled());
    items.first();
    while (!items.eof()) items.remove();
    addItem(items, 3);
    items.enableControls();
    EXPECT_TRUE(view.heard.empty()) << "still stopped once";
    items.enableControls();
    EXPECT_FALSE(items.controlsDisabled());
    EXPECT_EQ(view.take(), (Heard{"reset"}));
    items.enableControls();  // an unmatched resume changes nothing
    EXPECT_TRUE(view.heard.empty());
}

TEST_F(TableViewsTest, DetachedViewsHearNothingUntilReattached) {
    view.take();
    // As when every view is detached for bulk work: stop, detach, work, attach, resume.
    items.disableControls();
    // The reset comes from the source itself, so it is heard even while the table's notification
    // is stopped.
    source.detach();
    EXPECT_EQ(source.table(), nullptr);
    EXPECT_EQ(view.take(), (Heard{"reset"})) << "a detached view is emptied at once";
    for (int i = 0; i < 50; ++i) addItem(items, 1);
    items.setFilterText("Group=1");
    items.first();
    while (!items.eof()) items.remove();
    // Attaching normally resets the views at once, but here that waits for the table to resume, so
    // the views read the finished rows once.
    source.attach(items);
    EXPECT_TRUE(view.heard.empty()) << "attached while stopped";
    items.enableControls();
    EXPECT_EQ(view.take(), (Heard{"reset"}));
    EXPECT_EQ(source.table(), &items);
}

// Detaching is enough to silence the table without stopping notification. As nothing is stopped,
// attaching again sends its reset immediately.
TEST_F(TableViewsTest, DetachingWithNotificationOnStillSilencesTheTable) {
    source.detach();
    view.take();
    addItem(items, 1);
    items.first();
    items.refresh();
    EXPECT_TRUE(view.heard.empty());
    source.attach(items);
    EXPECT_EQ(view.take(), (Heard{"reset"}));
}

TEST_F(TableViewsTest, RemovedListenerAndDestroyedTableAreSafe) {
    RecordingView other;
    source.addListener(&other);
    source.removeListener(&view);
    view.take();
    items.first();
    EXPECT_TRUE(view.heard.empty());
    EXPECT_EQ(other.take(), (Heard{"current 0"}));
    {
        Table shortLived("Short", itemFields(), keyedFiltered());
        // Moves the source from one table to another without a detach. The inner block ends the
        // table's life while it is still attached, and the take drops the reset from attaching, so
        // the one heard afterwards comes from the destruction.
        source.attach(shortLived);
        other.take();
    }
    EXPECT_EQ(source.table(), nullptr) << "a destroyed table leaves its data sources detached";
    EXPECT_EQ(other.take(), (Heard{"reset"}));
}

}  // namespace
}  // namespace zalvon::channeldb::testing
