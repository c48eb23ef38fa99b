// The numbers the window shows as rows come and the current rows move.

#include "editor/shown_numbers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "fake_window.h"

namespace zalvon::editor::testing {
namespace {

using channeldb::Table;
using channeldb::TDM_7xx;

// The listener holds on to both the tables and the window, so it is declared after them. Members
// are destroyed in reverse order, and it goes first.
class ShownNumbersTest : public ::testing::Test {
protected:
    TDM_7xx db;
    FakeWindow window;
    ShownNumbers shown{db, window};
};

TEST_F(ShownNumbersTest, NewSatellitesAndTranspondersShowTheNumberTheyWereGiven) {
    for (int i = 0; i < 3; ++i) {
        db.SatelliteTable.append();
        db.SatelliteTable.post();
    }
    // The three rows drew the codes 0, 1 and 2. With the last one removed, a count of rows after
    // the next append would give 3, while the number given is 4.
    db.SatelliteTable.last();
    db.SatelliteTable.remove();
    db.SatelliteTable.append();
    db.SatelliteTable.post();
    // The drawn `Code` is 3: the number follows it, not the count of rows.
    EXPECT_EQ(window.status[StatusSlot::Sat], "4");

    // A row given up before it was stored was never added.
    db.TrTable.append();
    db.TrTable.cancel();
    // Asked with count() because operator[] of a map would itself create the slot.
    EXPECT_EQ(window.status.count(StatusSlot::Tp), 0u);
    db.TrTable.append();
    db.TrTable.post();
    EXPECT_EQ(window.status[StatusSlot::Tp], "1");
    EXPECT_EQ(window.status.count(StatusSlot::Ch), 0u);
}

TEST_F(ShownNumbersTest, NewChannelShowsTheCountOfTheServicesTheListShowed) {
    for (int typCh : {1, 1, 1, 0, 0}) {
        db.ServiceTable.append();
        db.ServiceTable.setInt(channeldb::SvcField::TypCh, typCh);
        db.ServiceTable.post();
    }
    // Three of the five services pass this filter. The next new channel shows 3, the length of the
    // list before it came, and not 5 or 6.
    db.ServiceTable.setFilterText("TypCh=1");
    db.ServiceTable.append();
    db.ServiceTable.post();
    EXPECT_EQ(window.status[StatusSlot::Ch], "3");
    db.ServiceTable.setFilterText("");
    db.ServiceTable.append();
    db.ServiceTable.post();
    // Six services were listed before this one: five from the loop and the one added under the
    // filter.
    EXPECT_EQ(window.status[StatusSlot::Ch], "6");
    // The number the rule gave, as a load sets the file's own after it.
    db.ServiceTable.append();
    // Setting the field between append and post does not alter what is shown: seven services were
    // listed before this row, so the slot reads 7 and not 99.
    db.ServiceTable.setInt(channeldb::SvcField::LogicalChNum, 99);
    db.ServiceTable.post();
    EXPECT_EQ(window.status[StatusSlot::Ch], "7");
}

TEST_F(ShownNumbersTest, LnbsGroupsAndFavouritesShowNothing) {
    for (Table* table : {&db.LnbTable, &db.GroupFavTable, &db.FavTable}) {
        table->append();
        table->post();
        table->first();
    }
    EXPECT_TRUE(window.status.empty());
    EXPECT_TRUE(window.numbers.empty());
}

struct BoxCase {
    const char* table;
    // A function picks the table, since the cases are built before the fixture has its `db`.
    Table& (*pick)(TDM_7xx&);
    NumberBox box;
    bool filtered;  // the satellite list has no filter switch
};

std::ostream& operator<<(std::ostream& out, const BoxCase& c) { return out << c.table; }

class NumberBoxFollows : public ShownNumbersTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(NumberBoxFollows, TheCurrentRow) {
    Table& table = GetParam().pick(db);
    for (int i = 0; i < 3; ++i) {
        table.append();
        table.post();
    }
    // Bound once to the list of this box, so every `back()` below reads the latest number added to
    // it.
    const std::vector<std::string>& shown = window.numbers[GetParam().box];
    table.first();
    EXPECT_EQ(shown.back(), "1");
    table.next();
    EXPECT_EQ(shown.back(), "2");
    table.last();
    EXPECT_EQ(shown.back(), "3");
    if (!GetParam().filtered) return;
    // No row has this code, so the list loses its current row, and the box must get an empty text
    // instead of keeping 3.
    table.setFilterText("Code=7");
    EXPECT_EQ(shown.back(), "") << "no current row shows nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, NumberBoxFollows,
    ::testing::Values(BoxCase{"Satellites", [](TDM_7xx& db) -> Table& { return db.SatelliteTable; },
                              NumberBox::Satellite, false},
                      BoxCase{"Transponders", [](TDM_7xx& db) -> Table& { return db.TrTable; },
                              NumberBox::Transponder, true},
                      BoxCase{"Services", [](TDM_7xx& db) -> Table& { return db.ServiceTable; },
                              NumberBox::Channel, true}));

TEST_F(ShownNumbersTest, WhileTheViewsAreDetachedTheLastNumbersWaitToBeShownOnce) {
    db.DetachAllViews();
    for (int i = 0; i < 3; ++i) {
        db.SatelliteTable.append();
        db.SatelliteTable.post();
    }
    db.SatelliteTable.first();
    EXPECT_TRUE(window.status.empty());
    EXPECT_TRUE(window.numbers.empty());
    db.AttachAllViews();

    // Three new rows and a move to the first were heard while detached, yet only the last state of
    // each comes out: 3 for the status, 1 for the box.
    shown.showKept();
    EXPECT_EQ(window.status[StatusSlot::Sat], "3");
    EXPECT_EQ(window.numbers[NumberBox::Satellite], (std::vector<std::string>{"1"}));
    shown.showKept();
    EXPECT_EQ(window.numbers[NumberBox::Satellite].size(), 1u) << "shown once";

    // A box heard with the views back shows its current row once, and never a row it left.
    db.DetachAllViews();
    // This move to row 2 is only kept. The move to row 3, heard with the views back, replaces it,
    // so the list goes from 1 to 3.
    db.SatelliteTable.next();
    db.AttachAllViews();
    db.SatelliteTable.last();
    EXPECT_EQ(window.numbers[NumberBox::Satellite], (std::vector<std::string>{"1", "3"}));
}

TEST_F(ShownNumbersTest, AStepShowsItsLastNewRowOnceDoneAndUndoOrRedoShowNothing) {
    channeldb::ChangeJournal journal;
    db.setJournal(&journal);
    {
        // The step stays open until the closing brace, and its end lets the number out: two rows
        // were added, and 2 is shown.
        channeldb::JournalStep step(journal, channeldb::MarkedText::Plain("Add"));
        for (int i = 0; i < 2; ++i) {
            db.SatelliteTable.append();
            db.SatelliteTable.post();
        }
        EXPECT_TRUE(window.status.empty()) << "nothing while the step goes on";
    }
    EXPECT_EQ(window.status[StatusSlot::Sat], "2");
    // Emptied first, so that anything undo or redo showed would be noticed.
    window.status.clear();
    journal.undo();
    journal.redo();
    EXPECT_TRUE(window.status.empty());
    // The journal is local and dies before the fixture's tables, so they must let go of it here.
    db.setJournal(nullptr);
}

// Made without the fixture, whose listener lives as long as the test. Here the inner block ends it
// while the tables go on, and the row added afterwards must reach no one.
TEST(ShownNumbersLifetimeTest, TheTablesStopReportingWhenTheListenerGoes) {
    TDM_7xx db;
    FakeWindow window;
    { ShownNumbers shown{db, window}; }
    db.SatelliteTable.append();
    db.SatelliteTable.post();
    EXPECT_TRUE(window.status.empty());
}

}  // namespace
}  // namespace zalvon::editor::testing
