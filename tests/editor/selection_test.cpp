// Commands on the rows selected in a grid: block moves by number box, keys and drops, the
// deletes, adding to a group and setting a field; each one step that one undo takes back.

#include <functional>
#include <ostream>
#include <sstream>

#include "editor/command_refused.h"
#include "editor_fixture.h"

namespace zalvon::editor::testing {
namespace {

using channeldb::SvcField::Name;
using Texts = std::vector<std::string>;

// Every stored value of every data table, row by row in row order.
std::vector<std::string> Snapshot(channeldb::TDM_7xx& db) {
    // The fields are joined into one line per row, so comparing two snapshots covers values, row
    // order and row counts, but not filters, the current row or the selection.
    std::vector<std::string> rows;
    for (const channeldb::Table* table : db.dataTables()) {
        for (int position = 1; position <= table->rowCount(); ++position) {
            std::string row = table->name() + ":";
            for (channeldb::FieldIndex field = 0;
                 field < static_cast<channeldb::FieldIndex>(table->fields().size()); ++field) {
                // Other kinds of field are skipped, so a difference in them does not fail an undo
                // check.
                if (table->fields()[static_cast<std::size_t>(field)].kind !=
                    channeldb::FieldKind::Stored)
                    continue;
                const auto value = table->valueAtPosition(position, field);
                // The value is a variant, so a visitor streams whichever type it holds. A field
                // with no value becomes "-", which keeps it apart from 0 and from empty text.
                row += value ? std::visit(
                                   [](const auto& v) {
                                       std::ostringstream out;
                                       out << v;
                                       return out.str();
                                   },
                                   *value)
                             : "-";
                row += '|';
            }
            rows.push_back(row);
        }
    }
    return rows;
}

// Shared scene for the selection tests. A service's name is one above its code ("1" has code 0),
// and the helpers convert both ways by that rule, so they fit only the nine services made here.
class SelectionTest : public EditorTest {
protected:
    // Nine services "1" to "9" (Code 0 to 8); the odd ones are TV, the even ones radio.
    void addNineServices() {
        sat = addSatellite();
        tp = addTransponder(sat, 11000);
        for (int i = 1; i <= 9; ++i) addService(sat, tp, i % 2, std::to_string(i));
    }

    // Makes the first of `names` current and selects them all, as a grid does.
    void selectServices(const Texts& names) {
        std::vector<std::int32_t> codes;
        for (const std::string& name : names) codes.push_back(std::stoi(name) - 1);
        // The current row has to be set before selecting, because making another row current ends
        // a selection. The list must hold at least one name, since front() is read.
        ASSERT_TRUE(db.ServiceTable.locate(kCodeField, codes.front()));
        document.selection().select(db.ServiceTable, codes);
    }

    Texts selectedNames() {
        Texts names;
        for (const std::int32_t code : document.selection().shownCodes(db.ServiceTable))
            names.push_back(std::to_string(code + 1));
        return names;
    }

    std::int32_t sat = 0;
    std::int32_t tp = 0;
};

struct BlockMoveCase {
    const char* name;
    Texts selected;  // the first is current
    // Takes both objects because number box moves go through the form logic, while keys and drops
    // go straight to the document.
    std::function<void(MainFormLogic&, Document&)> move;
    Texts order;  // every service afterwards, in row order
};

std::ostream& operator<<(std::ostream& out, const BlockMoveCase& c) { return out << c.name; }

// Stands for Ctrl with an arrow, Home or End in the service grid; no key event is involved.
void Key(Document& document, BlockStep step) {
    document.moveSelection(document.db().ServiceTable, step);
}

// The order expected where nothing may move. The test also compares with it to decide whether
// there is a move to undo.
const Texts kUnmoved{"1", "2", "3", "4", "5", "6", "7", "8", "9"};

// The TV list shows 1, 3, 5, 7, 9; positions count the hidden radio rows too.
const BlockMoveCase kBlockMoveCases[] = {
    {"NumberBoxToFirst",
     {"7", "3"},
     [](auto& l, auto&) { l.moveChannelTo("1"); },
     {"3", "7", "1", "2", "4", "5", "6", "8", "9"}},
    {"NumberBoxInTheMiddle",
     {"3", "7"},
     [](auto& l, auto&) { l.moveChannelTo("4"); },
     {"1", "2", "4", "3", "7", "5", "6", "8", "9"}},
    {"NumberBoxAtTheEndKeepsTheBlockWhole",
     {"3", "7"},
     [](auto& l, auto&) { l.moveChannelTo("9"); },
     {"1", "2", "4", "5", "6", "8", "9", "3", "7"}},
    {"NumberBoxBeyondTheRowsMovesNothing",
     {"3", "7"},
     [](auto& l, auto&) { l.moveChannelTo("10"); },
     kUnmoved},
    {"HiddenSelectedRowsStay",
     {"5", "2"},
     [](auto& l, auto&) { l.moveChannelTo("1"); },
     {"5", "1", "2", "3", "4", "6", "7", "8", "9"}},
    {"CtrlUpGoesBeforeTheShownRowAbove",
     {"5", "7"},
     [](auto&, auto& d) { Key(d, BlockStep::Up); },
     {"1", "2", "5", "7", "3", "4", "6", "8", "9"}},
    {"CtrlUpGathersASplitBlock",
     {"3", "7"},
     [](auto&, auto& d) { Key(d, BlockStep::Up); },
     {"3", "7", "1", "2", "4", "5", "6", "8", "9"}},
    {"CtrlUpAtTheTopMovesNothing",
     {"1", "3"},
     [](auto&, auto& d) { Key(d, BlockStep::Up); },
     kUnmoved},
    {"CtrlDownGoesAfterTheShownRowBelow",
     {"3", "5"},
     [](auto&, auto& d) { Key(d, BlockStep::Down); },
     {"1", "2", "4", "6", "7", "3", "5", "8", "9"}},
    {"CtrlDownGathersASplitBlockOneBelowItsFirstRow",
     {"1", "7"},
     [](auto&, auto& d) { Key(d, BlockStep::Down); },
     {"2", "3", "1", "7", "4", "5", "6", "8", "9"}},
    {"CtrlDownAtTheBottomMovesNothing",
     {"7", "9"},
     [](auto&, auto& d) { Key(d, BlockStep::Down); },
     kUnmoved},
    {"CtrlHome",
     {"5", "7"},
     [](auto&, auto& d) { Key(d, BlockStep::Top); },
     {"5", "7", "1", "2", "3", "4", "6", "8", "9"}},
    {"CtrlEnd",
     {"3", "5"},
     [](auto&, auto& d) { Key(d, BlockStep::Bottom); },
     {"1", "2", "4", "6", "7", "8", "9", "3", "5"}},
    {"DropBeforeAShownRow",
     {"9", "7"},
     [](auto&, auto& d) { d.dropSelection(d.db().ServiceTable, 1); },
     {"1", "2", "7", "9", "3", "4", "5", "6", "8"}},
    {"DropDownTheListLandsAfterTheRowAbove",
     {"3", "7"},
     [](auto&, auto& d) { d.dropSelection(d.db().ServiceTable, 3); },
     {"1", "2", "4", "5", "3", "7", "6", "8", "9"}},
    {"DropBelowTheLastRow",
     {"1", "5"},
     [](auto&, auto& d) { d.dropSelection(d.db().ServiceTable, 5); },
     {"2", "3", "4", "6", "7", "8", "9", "1", "5"}},
};

// The block keeps its row order, whichever row was selected first. In "NumberBoxInTheMiddle", 3
// and 7 are taken out and put back so that the block starts at position 4, giving 1 2 4 3 7 5 6 8
// 9. For position 9 a block of two would run past the end, so it starts at 8 and stays whole.
class BlockMoveTest : public SelectionTest, public ::testing::WithParamInterface<BlockMoveCase> {};

// Key steps go by shown rows: for 3 and 7, Up puts the block before 1, the shown row above 3; for
// 1 and 7, Down puts it after 3. A drop index counts shown rows from 0: index 3 is 7, itself in
// the block, so 3 and 7 land after 5, the nearest row above that stays.
TEST_P(BlockMoveTest, MovesTheShownSelectionAsOneBlockInOneStep) {
    const BlockMoveCase& c = GetParam();
    addNineServices();
    db.ServiceTable.setFilterText("TypCh=1");
    selectServices(c.selected);
    const Texts selectedBefore = selectedNames();
    const auto before = Snapshot(db);

    c.move(logic, document);
    EXPECT_EQ(allRows(db.ServiceTable, Name), c.order);
    // The current row and the selection stay with the rows.
    EXPECT_EQ(db.ServiceTable.asText(Name), c.selected.front());
    EXPECT_EQ(selectedNames().size(), selectedBefore.size());
    EXPECT_EQ(db.ServiceTable.filterText(), "TypCh=1");

    // Where nothing moved there is no move to take back, and an undo could reach an earlier step
    // instead.
    if (c.order != kUnmoved) {
        document.undo();
        EXPECT_EQ(Snapshot(db), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, BlockMoveTest, ::testing::ValuesIn(kBlockMoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, NothingMovesWhileTheTableIsSorted) {
    addNineServices();
    // Sorting by name leaves 1 to 9 in place, so kUnmoved is also the sorted order expected below.
    logic.sortByTitle(SortableGrid::SVC_TVGridEh, Name);
    selectServices({"3", "5"});
    // Number box, key and drop are tried in turn; any of them would put 3 and 5 first if it went
    // through.
    logic.moveChannelTo("1");
    document.moveSelection(db.ServiceTable, BlockStep::Top);
    document.dropSelection(db.ServiceTable, 0);
    EXPECT_EQ(allRows(db.ServiceTable, Name), kUnmoved);
    // Two more sorts by the same title end in descending order, so sorting still works after the
    // refused moves.
    logic.sortByTitle(SortableGrid::SVC_TVGridEh, Name);
    logic.sortByTitle(SortableGrid::SVC_TVGridEh, Name);
    EXPECT_EQ(allRows(db.ServiceTable, Name), (Texts{"9", "8", "7", "6", "5", "4", "3", "2", "1"}));
}

TEST_F(SelectionTest, MovesSortsAndSetsKeepTheSelectionAnotherCurrentRowEndsIt) {
    addNineServices();
    selectServices({"2", "4", "6"});
    logic.moveChannelTo("1");
    EXPECT_EQ(selectedNames(), (Texts{"2", "4", "6"}));
    // The move made the order 2 4 6 1 3 5 7 8 9, so this sort really moves the selected rows.
    logic.sortByTitle(SortableGrid::SVC_TVGridEh, Name);
    EXPECT_EQ(selectedNames(), (Texts{"2", "4", "6"}));
    document.setField(db.ServiceTable, channeldb::SvcField::IsLock, true);
    EXPECT_EQ(selectedNames(), (Texts{"2", "4", "6"}));
    EXPECT_EQ(db.ServiceTable.asText(Name), "2");

    // Undo takes back the field change and leaves one row selected, so the selection is made anew
    // before the next check.
    document.undo();
    EXPECT_EQ(selectedNames().size(), 1u);
    selectServices({"2", "4", "6"});
    // The added channel becomes the current row, and the selection falls back to that row alone.
    logic.addChannel();
    EXPECT_EQ(document.selection().shownCodes(db.ServiceTable),
              std::vector<std::int32_t>{CurrentCode(db.ServiceTable)});
    selectServices({"3", "5"});
    // 3 and 5 are TV channels, so the radio page hides them and the selection cannot stay on them.
    window.setActivePage(ServicePage::Radio);
    logic.applyTabFilter();
    EXPECT_EQ(document.selection().shownCodes(db.ServiceTable),
              std::vector<std::int32_t>{CurrentCode(db.ServiceTable)});
}

// A name that fits the current row but not another selected row (whose code page takes one of
// its places) goes into none of them.
TEST_F(SelectionTest, SetIsRefusedWhenAnySelectedRowCannotKeepTheValue) {
    addNineServices();
    ASSERT_TRUE(db.ServiceTable.locate(kCodeField, 5));
    // Code 5 is channel "6", not the current row of the selection below, so checking the current
    // row alone would let the command through.
    db.ServiceTable.setInt(channeldb::SvcField::CodePage, 5);
    db.ServiceTable.post();
    selectServices({"2", "4", "6"});
    const std::string lastStep = document.undoName();
    // The exception must leave no partial change: "2" could take these 32 characters, "6" could
    // not.
    EXPECT_THROW(document.setField(db.ServiceTable, Name, std::string(32, 'x')), CommandRefused);
    EXPECT_EQ(allRows(db.ServiceTable, Name), (Texts{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(document.undoName(), lastStep);
    EXPECT_EQ(db.ServiceTable.asText(Name), "2");
}

// Each command on a selection: the steps that set the scene, the command, what it leaves; one
// undo takes the command back whole.
class SelectionCommandTest;
// The functions take the test by reference, for which the forward declaration is enough. The table
// of cases has to follow the full class, as the lambda bodies use its members.
struct SelectionCommandCase {
    const char* name;
    // Runs before the snapshot is taken, so its steps are not part of what the single undo has to
    // restore.
    std::function<void(SelectionCommandTest&)> prepare;
    std::function<void(SelectionCommandTest&)> command;
    std::function<void(SelectionCommandTest&)> check;
};

std::ostream& operator<<(std::ostream& out, const SelectionCommandCase& c) { return out << c.name; }

// The using-declarations make the fixture's members public, since the case lambdas are not members
// of the class.
class SelectionCommandTest : public SelectionTest,
                             public ::testing::WithParamInterface<SelectionCommandCase> {
public:
    using EditorTest::addSatellite;
    using EditorTest::addService;
    using EditorTest::addTransponder;
    using EditorTest::column;
    using EditorTest::db;
    using EditorTest::document;
    using EditorTest::logic;
    using EditorTest::window;

    // The first code becomes the current row, so the order of the codes matters to checks that
    // read it. The list must not be empty.
    void selectRows(channeldb::Table& table, const std::vector<std::int32_t>& codes) {
        ASSERT_TRUE(table.locate(kCodeField, codes.front()));
        document.selection().select(table, codes);
    }
    void addToGroup(std::int32_t service, std::int32_t group) {
        // The form logic works from the current service, so it is located first. That can end a
        // selection, hence the cases call this before selectRows.
        ASSERT_TRUE(db.ServiceTable.locate(kCodeField, service));
        logic.addToGroup(group);
    }
    Texts names() { return allRows(db.ServiceTable, Name); }
    // The field must hold a 32-bit integer, as std::get throws for another type. Rows with no
    // value are not counted.
    int countRows(channeldb::Table& table, channeldb::FieldIndex field, std::int32_t value) {
        int count = 0;
        for (int position = 1; position <= table.rowCount(); ++position) {
            const auto v = table.valueAtPosition(position, field);
            if (v && std::get<std::int32_t>(*v) == value) ++count;
        }
        return count;
    }
};

using T = SelectionCommandTest;

const SelectionCommandCase kSelectionCommands[] = {
    {"DeleteChannelsWithTheirFavourites",
     [](T& t) {
         // "3" and "5" are in group 1, "5" in group 2 as well.
         t.addToGroup(2, 1);
         t.addToGroup(4, 1);
         // Channel "5" now has two favourites and "3" has one, so the delete has to remove three
         // in all; "7" has none.
         t.addToGroup(4, 2);
         t.selectRows(t.db.ServiceTable, {4, 2, 6});
     },
     [](T& t) { t.logic.deleteChannel(); },
     [](T& t) {
         EXPECT_EQ(t.names(), (Texts{"1", "2", "4", "6", "8", "9"}));
         EXPECT_EQ(t.db.FavTable.rowCount(), 0);
     }},
    {"DeleteSatellitesWithTheirTranspondersAndChannels",
     [](T& t) {
         const auto second = t.addSatellite("Second");
         const auto third = t.addSatellite("Third");
         t.addService(second, t.addTransponder(second, 12000), 1, "S2");
         t.addService(third, t.addTransponder(third, 12100), 1, "S3");
         // Satellite 0 owns the transponder of channels 1 to 9, so what remains is "Second" with
         // its transponder and "S2".
         t.selectRows(t.db.SatelliteTable, {0, third});
     },
     [](T& t) { t.logic.deleteSatellite(); },
     [](T& t) {
         EXPECT_EQ(t.names(), (Texts{"S2"}));
         EXPECT_EQ(t.db.SatelliteTable.rowCount(), 1);
         EXPECT_EQ(t.db.TrTable.rowCount(), 1);
     }},
    {"DeleteTranspondersWithTheirChannels",
     [](T& t) {
         const auto second = t.addTransponder(0, 12000);
         const auto third = t.addTransponder(0, 12100);
         t.addService(0, second, 1, "T2");
         t.addService(0, third, 1, "T3");
         // Transponder 0 carries channels 1 to 9 and the third carries "T3", which leaves "T2".
         t.selectRows(t.db.TrTable, {0, third});
     },
     [](T& t) { t.logic.deleteTransponder(); },
     [](T& t) {
         EXPECT_EQ(t.names(), (Texts{"T2"}));
         EXPECT_EQ(t.db.TrTable.rowCount(), 1);
     }},
    {"AddChannelsToAGroup",
     [](T& t) {
         // Channel "5" is in group 3 before the command, which therefore has to skip it: three
         // rows, not four, are expected in FavTable.
         t.addToGroup(4, 3);
         t.selectRows(t.db.ServiceTable, {0, 4, 8});
         // Offered while one of them is not in the group yet.
         EXPECT_TRUE(t.logic.favouriteGroupItems().at(3).enabled);
     },
     [](T& t) { t.logic.addToGroup(3); },
     [](T& t) {
         EXPECT_FALSE(t.logic.favouriteGroupItems().at(3).enabled);
         EXPECT_EQ(t.countRows(t.db.FavTable, channeldb::FavField::GroupFav_Code, 3), 3);
         // FavIdx is compared whole: 1 << 3 is 8, so a channel that also had another group's bit
         // would not count.
         EXPECT_EQ(t.countRows(t.db.ServiceTable, channeldb::SvcField::FavIdx, 1 << 3), 3);
     }},
    {"DeleteFavouritesClearsTheirBits",
     [](T& t) {
         for (const std::int32_t service : {0, 2, 4}) t.addToGroup(service, 1);
         t.window.page = ServicePage::Favourites;
         t.logic.applyTabFilter();
         // The group is made current before the favourites filter is applied, because that call
         // takes no argument and works from the current group.
         ASSERT_TRUE(t.db.GroupFavTable.locate(kCodeField, 1));
         t.logic.applyFavouritesFilter();
         // Favourite codes follow the order of adding: 2 is channel "5" and 0 is channel "1", so
         // "3" stays in the group.
         t.selectRows(t.db.FavTable, {2, 0});
     },
     [](T& t) { t.logic.deleteFavourite(); },
     [](T& t) {
         EXPECT_EQ(t.column(t.db.FavTable, channeldb::FavField::SeviceName), (Texts{"3"}));
         // Group 1 has the bit 1 << 1 = 2. One channel still carrying it means that it was cleared
         // on the two removed ones.
         EXPECT_EQ(t.countRows(t.db.ServiceTable, channeldb::SvcField::FavIdx, 1 << 1), 1);
     }},
    {"SetAFieldOnEverySelectedShownRow",
     [](T& t) {
         t.db.ServiceTable.setFilterText("TypCh=1");
         // "2" is radio: hidden, it keeps its value.
         t.selectRows(t.db.ServiceTable, {2, 1, 6});
     },
     [](T& t) { t.document.setField(t.db.ServiceTable, channeldb::SvcField::SoundMode, 2); },
     [](T& t) {
         // Channels "3" and "7" get the value; a third match would mean that the hidden "2" was
         // changed.
         EXPECT_EQ(t.countRows(t.db.ServiceTable, channeldb::SvcField::SoundMode, 2), 2);
         EXPECT_EQ(t.db.ServiceTable.asText(Name), "3");
     }},
    {"MoveFavouritesWithTheirServices",
     [](T& t) {
         // Group 1 holds 1, 3, 5, 7 in that order; 7 and 5 go to the top of the view.
         for (const std::int32_t service : {0, 2, 4, 6}) t.addToGroup(service, 1);
         t.window.page = ServicePage::Favourites;
         t.logic.applyTabFilter();
         ASSERT_TRUE(t.db.GroupFavTable.locate(kCodeField, 1));
         t.logic.applyFavouritesFilter();
         // Codes 3 and 2 are channels "7" and "5". They are given in reverse, yet the block is
         // expected in view order, "5" before "7".
         t.selectRows(t.db.FavTable, {3, 2});
     },
     [](T& t) { t.document.dropSelection(t.db.FavTable, 0); },
     [](T& t) {
         EXPECT_EQ(t.column(t.db.FavTable, channeldb::FavField::SeviceName),
                   (Texts{"5", "7", "1", "3"}));
         // The numbers belong to the places in the group, so they run from 1 again after the move.
         EXPECT_EQ(t.column(t.db.FavTable, channeldb::FavField::N), (Texts{"1", "2", "3", "4"}));
         // The service table follows the favourites: "5" and "7" also go before "1", the first
         // channel of the view.
         EXPECT_EQ(t.names(), (Texts{"5", "7", "1", "2", "3", "4", "6", "8", "9"}));
     }},
    {"CtrlDownOnOneFavouriteIsItsDown",
     [](T& t) {
         for (const std::int32_t service : {0, 2, 4}) t.addToGroup(service, 1);
         t.window.page = ServicePage::Favourites;
         t.logic.applyTabFilter();
         ASSERT_TRUE(t.db.GroupFavTable.locate(kCodeField, 1));
         t.logic.applyFavouritesFilter();
         t.selectRows(t.db.FavTable, {0});
     },
     [](T& t) { t.document.moveSelection(t.db.FavTable, BlockStep::Down); },
     [](T& t) {
         EXPECT_EQ(t.column(t.db.FavTable, channeldb::FavField::SeviceName),
                   (Texts{"3", "1", "5"}));
         // Channel "1" goes behind "3", the next favourite, and so passes "2" as well, which is in
         // no group.
         EXPECT_EQ(t.names(), (Texts{"2", "3", "1", "4", "5", "6", "7", "8", "9"}));
     }},
};

TEST_P(SelectionCommandTest, ActsOnTheSelectionInOneStep) {
    addNineServices();
    // The groups get codes 0 to 3, which the cases use directly.
    for (int g = 0; g < 4; ++g) addGroup("G" + std::to_string(g));
    // Appending moves the cursor, so it is put back to give the cases the same current group to
    // start from.
    db.GroupFavTable.first();
    GetParam().prepare(*this);
    const auto before = Snapshot(db);
    GetParam().command(*this);
    GetParam().check(*this);
    expectViewsAttachedAndNotifying();
    // One undo has to restore the dependent rows too, such as the favourites deleted with their
    // channels.
    document.undo();
    EXPECT_EQ(Snapshot(db), before);
}

INSTANTIATE_TEST_SUITE_P(Commands, SelectionCommandTest, ::testing::ValuesIn(kSelectionCommands),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zalvon::editor::testing
