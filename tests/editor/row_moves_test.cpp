/*
 * Types a target position into the number boxes and checks where the current row ends up. The text
 * goes through moveChannelTo and its satellite and transponder counterparts to the table, while
 * the fixture's window records what the boxes show and the status messages. The parameterised
 * cases run on a filtered service list; the other tests cover text that is no number, a sorted
 * table and the separate boxes. Tests that read the recorded output clear it once the scene is
 * set, so that what they see comes from the move.
 */
#include <ostream>
#include <stdexcept>

#include "editor_fixture.h"

namespace zalvon::editor::testing {
namespace {

using channeldb::SvcField::Name;
using Texts = std::vector<std::string>;

struct MoveCase {
    const char* name;
    const char* typed;
    Texts order;  // the nine services afterwards, in row order; "5" was current
};

std::ostream& operator<<(std::ostream& out, const MoveCase& c) { return out << c.name; }

// Expected when the typed position is outside 1 to 9, is empty or is the row's own.
const Texts kUnmoved{"1", "2", "3", "4", "5", "6", "7", "8", "9"};

// The typed number is the place the row has after the move: for 7, taking out "5" leaves "6" and
// "7" in places 5 and 6, and "5" lands behind them.
const MoveCase kMoveCases[] = {
    {"ToFirst", "1", {"5", "1", "2", "3", "4", "6", "7", "8", "9"}},
    {"ToLast", "9", {"1", "2", "3", "4", "6", "7", "8", "9", "5"}},
    {"DownTheList", "7", {"1", "2", "3", "4", "6", "7", "5", "8", "9"}},
    {"OwnPosition", "5", kUnmoved},
    {"BeyondLast", "10", kUnmoved},
    {"Zero", "0", kUnmoved},
    {"Negative", "-2", kUnmoved},
    {"Empty", "", kUnmoved},
};

class ChannelNumberBox : public EditorTest, public ::testing::WithParamInterface<MoveCase> {
protected:
    void SetUp() override {
        const auto sat = addSatellite();
        const auto tp = addTransponder(sat, 11000);
        // TV and radio alternate: the TV list hides the radio rows, positions still count them.
        for (int i = 1; i <= 9; ++i) addService(sat, tp, i % 2, std::to_string(i));
        db.ServiceTable.setFilterText("TypCh=1");
        ASSERT_TRUE(db.ServiceTable.locate(channeldb::SvcField::Code, 4));
        // Code 4 is the fifth row added. It is the third row the filter shows, yet recNo is 5, so
        // hidden rows count.
        ASSERT_EQ(db.ServiceTable.recNo(), 5);
        window.numbers.clear();
    }
};

TEST_P(ChannelNumberBox, MovesTheCurrentServiceAndKeepsItCurrent) {
    const MoveCase& c = GetParam();
    logic.moveChannelTo(c.typed);
    // Both channel boxes show the typed text first.
    const auto& shown = window.numbers[editor::NumberBox::Channel];
    // Empty text is ignored without being shown; the other texts are shown even when nothing
    // moves.
    if (*c.typed != '\0') {
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), c.typed);
    } else {
        EXPECT_TRUE(shown.empty());
    }
    EXPECT_EQ(allRows(db.ServiceTable, Name), c.order);
    EXPECT_EQ(db.ServiceTable.asText(Name), "5");
    EXPECT_EQ(db.ServiceTable.filterText(), "TypCh=1");
}

INSTANTIATE_TEST_SUITE_P(Positions, ChannelNumberBox, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

class NumberBoxTest : public EditorTest {};

TEST_F(NumberBoxTest, TextThatIsNoWholeNumberIsReportedAndMovesNothing) {
    const auto sat = addSatellite();
    const auto tp = addTransponder(sat, 11000);
    for (const char* name : {"a", "b", "c"}) addService(sat, tp, 1, name);
    // A single blank is an error, unlike empty text, which is silently ignored.
    for (const char* typed : {"abc", "2x", "1.5", " "}) {
        try {
            logic.moveChannelTo(typed);
            ADD_FAILURE() << "no error for '" << typed << "'";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), "'" + std::string(typed) + "' is not a valid integer value");
        }
        EXPECT_EQ(allRows(db.ServiceTable, Name), (Texts{"a", "b", "c"}));
    }
}

TEST_F(NumberBoxTest, NothingMovesWhileTheTableIsSortedAndTheStatusBarSaysWhy) {
    const auto sat = addSatellite();
    const auto tp = addTransponder(sat, 11000);
    for (const char* name : {"c", "a", "b"}) addService(sat, tp, 1, name);
    logic.sortByTitle(SortableGrid::SVC_TVGridEh, Name);
    // After the sort "b" stands second, so a move to 1 would show in the order.
    ASSERT_TRUE(db.ServiceTable.locate(channeldb::SvcField::Code, 2));
    window.actionMessages.clear();
    logic.moveChannelTo("1");
    EXPECT_EQ(allRows(db.ServiceTable, Name), (Texts{"a", "b", "c"}));
    // The refused move adds no undo step: the last one is still the sort.
    EXPECT_EQ(window.undoName, "Sort by Name");
    EXPECT_EQ(window.actionMessages,
              (Texts{"The list is sorted by a column: remove the sort to move rows"}));
}

TEST_F(NumberBoxTest, SatelliteAndTransponderBoxesMoveTheirOwnTable) {
    for (const char* name : {"s1", "s2", "s3"}) addSatellite(name);
    for (int freq : {1, 2, 3}) addTransponder(0, freq);
    // Code 2 is "s3" and transponder code 0 has frequency 1, so one row moves up its table and the
    // other moves down.
    ASSERT_TRUE(db.SatelliteTable.locate(channeldb::SatField::Code, 2));
    ASSERT_TRUE(db.TrTable.locate(channeldb::TpField::Code, 0));
    window.numbers.clear();

    logic.moveSatelliteTo("1");
    logic.moveTransponderTo("3");
    EXPECT_EQ(column(db.SatelliteTable, channeldb::SatField::Name), (Texts{"s3", "s1", "s2"}));
    EXPECT_EQ(column(db.TrTable, channeldb::TpField::Freq), (Texts{"2", "3", "1"}));
    EXPECT_EQ(db.SatelliteTable.asText(channeldb::SatField::Name), "s3");
    EXPECT_EQ(db.TrTable.asInt(channeldb::TpField::Freq), 1);
    EXPECT_EQ(window.numbers[editor::NumberBox::Satellite].front(), "1");
    EXPECT_EQ(window.numbers[editor::NumberBox::Transponder].front(), "3");
    EXPECT_TRUE(window.numbers[editor::NumberBox::Channel].empty());
}

}  // namespace
}  // namespace zalvon::editor::testing
