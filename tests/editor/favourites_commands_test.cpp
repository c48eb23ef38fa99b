/*
 * Checks adding services to favourite groups, deleting favourites and moving them up or down.
 * Membership lives in three places that must agree: the favourite rows, the group bits in the
 * service's FavIdx, and the per-group counters in rir. Most cases build services with a mask,
 * bring a group into view with showGroup, run one command and then compare these places. Moves
 * also reorder the service table itself, so its full order is checked beside the favourites view.
 */
#include <algorithm>

#include "editor_fixture.h"

namespace zalvon::editor::testing {
namespace {

using channeldb::FavField::SeviceName;
using Texts = std::vector<std::string>;

class FavouritesTest : public EditorTest {
protected:
    void SetUp() override {
        // The groups are added first and in order, so their codes are 0 to 15 and match the mask
        // bits and the counter indexes. The literal group numbers in the tests depend on this.
        for (int g = 0; g < 16; ++g) addGroup("Group" + std::to_string(g));
        sat = addSatellite();
        tp = addTransponder(sat, 11000);
    }

    // Page, tab and current group have to be set before the filter is applied, as they decide
    // which favourites it shows. A failed ASSERT here leaves only this helper, not the calling
    // test.
    void showGroup(std::int32_t group, FavouritesTab tab = FavouritesTab::TV) {
        window.page = ServicePage::Favourites;
        window.favouritesTab = tab;
        ASSERT_TRUE(db.GroupFavTable.locate(channeldb::GroupField::Code, group));
        logic.applyFavouritesFilter();
    }

    Texts viewNames() { return column(db.FavTable, SeviceName); }
    Texts viewNumbers() { return column(db.FavTable, channeldb::FavField::N); }
    Texts serviceOrder() { return allRows(db.ServiceTable, channeldb::SvcField::Name); }
    // Moves the service table's current row to the service asked for, which matters if a command
    // that works on the current service follows. It uses EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    std::int32_t favIdxOf(std::int32_t service) {
        EXPECT_TRUE(db.ServiceTable.locate(channeldb::SvcField::Code, service));
        return db.ServiceTable.asInt(channeldb::SvcField::FavIdx);
    }

    std::int32_t sat = 0;
    std::int32_t tp = 0;
};

TEST_F(FavouritesTest, SubmenuDisablesTheGroupsTheServiceIsIn) {
    // 0x0005 has bits 0 and 2 set, so exactly those two groups must be disabled. The service just
    // added is the current one, which the submenu is built for.
    addService(sat, tp, 1, "A", 0x0005);
    const auto items = logic.favouriteGroupItems();
    ASSERT_EQ(items.size(), 16u);
    for (std::size_t g = 0; g < items.size(); ++g) {
        EXPECT_EQ(items[g].caption, "Group" + std::to_string(g));
        EXPECT_EQ(items[g].groupCode, static_cast<std::int32_t>(g));
        EXPECT_EQ(items[g].enabled, g != 0 && g != 2) << "group " << g;
    }
}

TEST_F(FavouritesTest, AddingToAGroupNumbersAfterTheCounterAndListsLast) {
    const auto a = addService(sat, tp, 1, "A", 0x0010);
    const auto b = addService(sat, tp, 1, "B");
    // Raised by hand so that the counter and the number of rows differ. B must get 7 + 1 = 8,
    // although the group holds a single favourite; counting rows would give 2.
    rir.FavCounters[4] = 7;
    ASSERT_TRUE(db.ServiceTable.locate(channeldb::SvcField::Code, b));
    logic.addToGroup(4);
    // Checked before showGroup, which would select group 4 by itself and hide whether addToGroup
    // did.
    EXPECT_EQ(db.GroupFavTable.asInt(channeldb::GroupField::Code), 4);
    EXPECT_EQ(rir.FavCounters[4], 8);
    EXPECT_EQ(favIdxOf(b), 0x0010);
    showGroup(4);
    EXPECT_EQ(viewNames(), (Texts{"A", "B"}));
    EXPECT_EQ(viewNumbers(), (Texts{"1", "8"}));
    EXPECT_EQ(favIdxOf(a), 0x0010);
}

TEST_F(FavouritesTest, AddingAMemberAgainChangesNothing) {
    // Bits 16 to 31 kept from a file must not hide an existing membership.
    const auto a = addService(sat, tp, 1, "A", 0x10001);
    // Bit 0 of 0x10001 already stands for group 0, so the call must stop before it touches the
    // mask, and bit 16 survives too.
    logic.addToGroup(0);
    EXPECT_EQ(favIdxOf(a), 0x10001);
    EXPECT_EQ(allRows(db.FavTable, channeldb::FavField::Code).size(), 1u);
    EXPECT_EQ(rir.FavCounters[0], 1);
}

TEST_F(FavouritesTest, AddingToAnyGroupDropsTheHighBitsOfTheMask) {
    const auto a = addService(sat, tp, 1, "A", 0x10001);
    logic.addToGroup(3);
    // The low 16 bits of 0x10001 are 0x0001, and group 3 adds 0x0008, which gives 0x0009. Bit 16
    // is gone.
    EXPECT_EQ(favIdxOf(a), 0x0009);
}

TEST_F(FavouritesTest, GroupsWithoutASlotAndMissingRowsChangeNothing) {
    addGroup("Group16");  // Code 16: no counter and no mask bit for it
    const auto a = addService(sat, tp, 1, "A");
    // Group 16 has a row but no slot, while -1 and 40 have neither; all three must be turned away
    // before a counter is indexed or a bit shifted.
    for (std::int32_t group : {16, -1, 40}) logic.addToGroup(group);
    EXPECT_EQ(favIdxOf(a), 0);
    EXPECT_EQ(allRows(db.FavTable, channeldb::FavField::Code).size(), 0u);
    for (int counter : rir.FavCounters) EXPECT_EQ(counter, 0);
}

TEST_F(FavouritesTest, AddingWithoutACurrentServiceChangesNothing) {
    db.ServiceTable.setFilterText("TypCh=1");
    logic.addToGroup(2);
    // Also guards against a new service row appearing, as could happen if a table without a
    // current row were put into edit.
    EXPECT_EQ(allRows(db.ServiceTable, channeldb::SvcField::Code).size(), 0u);
    EXPECT_EQ(allRows(db.FavTable, channeldb::FavField::Code).size(), 0u);
    EXPECT_EQ(rir.FavCounters[2], 0);
}

TEST_F(FavouritesTest, DeletingAFavouriteLowersTheCounterAndKeepsTheNumbers) {
    std::vector<std::int32_t> services;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        services.push_back(addService(sat, tp, 1, name, 0x0004));
    }
    showGroup(2);
    // Visible index 2 is C, with number 3. Deleting it leaves a gap in the numbers, and the
    // counter goes from 5 to 4.
    db.FavTable.goToVisible(2);
    logic.deleteFavourite();
    EXPECT_EQ(viewNumbers(), (Texts{"1", "2", "4", "5"}));
    EXPECT_EQ(rir.FavCounters[2], 4);
    EXPECT_EQ(favIdxOf(services[2]), 0);

    ASSERT_TRUE(db.ServiceTable.locate(channeldb::SvcField::Code, services[2]));
    logic.addToGroup(2);
    showGroup(2);
    // Adding C again raises the counter from 4 to 5, so C gets 5, the number E already has.
    // Numbers in a group are thus not unique, and code must not use them as keys.
    EXPECT_EQ(viewNumbers(), (Texts{"1", "2", "4", "5", "5"}));
}

// "Удалить каналы" of one satellite leaves the service list filtered to it; a favourite of a
// service on another satellite must still lose its group bit, and only its own group's bit.
TEST_F(FavouritesTest, DeletingAFavouriteClearsItsOwnBitWhateverTheServiceListShows) {
    const auto other = addSatellite("Other");
    const auto otherTp = addTransponder(other, 12000);
    const auto kept = addService(other, otherTp, 1, "Kept", 0x0006);  // groups 1 and 2
    addService(sat, tp, 1, "Gone");
    db.ServiceTable.setFilterText("SatIdx=" + std::to_string(sat));
    showGroup(2);
    ASSERT_EQ(viewNames(), (Texts{"Kept"}));
    // The group list's current row is another group than the favourite's own.
    ASSERT_TRUE(db.GroupFavTable.locate(channeldb::GroupField::Code, 5));
    // The group has to come from the favourite row itself: 0x0006 without bit 2 is 0x0002, whereas
    // using the current group 5 would leave the mask as it was.
    logic.deleteFavourite();
    EXPECT_TRUE(db.FavTable.isEmpty());
    EXPECT_EQ(db.ServiceTable.filterText(), "SatIdx=" + std::to_string(sat));
    // The kept service belongs to the other satellite, so the filter has to go before its mask can
    // be looked up.
    db.ServiceTable.setFilterText("");
    EXPECT_EQ(favIdxOf(kept), 0x0002);
}

TEST_F(FavouritesTest, DeletingWithNoFavouriteShownChangesNoCounter) {
    addService(sat, tp, 0, "Radio", 0x0001);
    showGroup(0, FavouritesTab::TV);
    // The group does hold a favourite, but a radio one, which the TV tab hides. The delete must go
    // by what is shown and leave row and counter alone.
    ASSERT_TRUE(db.FavTable.isEmpty());
    logic.deleteFavourite();
    EXPECT_EQ(rir.FavCounters[0], 1);
    EXPECT_EQ(allRows(db.FavTable, channeldb::FavField::Code).size(), 1u);
}

TEST_F(FavouritesTest, DeletingAFavouriteOfAGroupWithoutACounterChangesNoCounter) {
    // A group row beyond the 16 slots, as only a hand-made table could hold.
    const auto extra = addGroup("Group16");
    addService(sat, tp, 1, "A");
    ASSERT_TRUE(db.GroupFavTable.locate(channeldb::GroupField::Code, extra));
    // No field is set here, yet the row shows up as A in the extra group: a new favourite takes
    // its group and service from the current rows of those tables. That is why the group is
    // located first.
    db.FavTable.append();
    db.FavTable.post();
    showGroup(extra);
    ASSERT_EQ(viewNames(), (Texts{"A"}));
    logic.deleteFavourite();
    EXPECT_TRUE(db.FavTable.isEmpty());
    for (int counter : rir.FavCounters) EXPECT_EQ(counter, 0);
}

TEST_F(FavouritesTest, MovesWithNoFavouriteShownChangeNothing) {
    addService(sat, tp, 1, "A");
    addService(sat, tp, 1, "B", 0x0001);
    showGroup(0, FavouritesTab::Radio);
    logic.moveFavouriteUp();
    logic.moveFavouriteDown();
    EXPECT_EQ(serviceOrder(), (Texts{"A", "B"}));
    showGroup(0);
    EXPECT_EQ(viewNumbers(), (Texts{"1"}));
    expectViewsAttachedAndNotifying();
}

// Starts from services X, A, Y, B, C, of which A, B and C are favourites 1 to 3 of group 2. X and
// Y are in no group, so they show exactly where a moved service lands among its neighbours.
class FavouriteMovesTest : public FavouritesTest {
protected:
    void SetUp() override {
        FavouritesTest::SetUp();
        addService(sat, tp, 1, "X");
        a = addService(sat, tp, 1, "A", 0x0004);
        addService(sat, tp, 1, "Y");
        addService(sat, tp, 1, "B", 0x0004);
        addService(sat, tp, 1, "C", 0x0004);
        showGroup(2);
    }
    void selectFavourite(const std::string& name) {
        const auto names = viewNames();
        const auto found = std::find(names.begin(), names.end(), name);
        ASSERT_NE(found, names.end()) << name;
        db.FavTable.goToVisible(static_cast<int>(found - names.begin()));
    }
    std::int32_t a = 0;
};

TEST_F(FavouriteMovesTest, DownThenUpMoveFavouritesAndTheirServices) {
    selectFavourite("A");
    HeardByGrid grid(db.FavTable_DataSource);
    logic.moveFavouriteDown();
    // The renumbering is drawn once, not row by row.
    EXPECT_EQ(grid.rowChanges, 0);
    EXPECT_EQ(viewNames(), (Texts{"B", "A", "C"}));
    EXPECT_EQ(viewNumbers(), (Texts{"1", "2", "3"}));
    // A lands directly behind B, the favourite it passed, and not one place further down the
    // service list, where it would only have swapped with Y.
    EXPECT_EQ(serviceOrder(), (Texts{"X", "Y", "B", "A", "C"}));
    EXPECT_EQ(db.FavTable.asText(SeviceName), "A");

    selectFavourite("C");
    logic.moveFavouriteUp();
    EXPECT_EQ(viewNames(), (Texts{"B", "C", "A"}));
    // Going up, C is placed directly before A, the favourite it passed. The current favourite
    // stays on the moved one, so repeated moves carry the same channel along.
    EXPECT_EQ(serviceOrder(), (Texts{"X", "Y", "B", "C", "A"}));
    EXPECT_EQ(db.FavTable.asText(SeviceName), "C");
}

TEST_F(FavouriteMovesTest, DownOntoTheLastServiceMovesTheServiceToTheEnd) {
    selectFavourite("B");
    logic.moveFavouriteDown();
    EXPECT_EQ(viewNames(), (Texts{"A", "C", "B"}));
    // C is the last service, so there is no following row to insert B in front of; B has to go to
    // the very end.
    EXPECT_EQ(serviceOrder(), (Texts{"X", "A", "Y", "C", "B"}));
}

TEST_F(FavouriteMovesTest, UpOnTheFirstAndDownOnTheLastOnlyRenumber) {
    db.FavTable.goToVisible(0);
    db.FavTable.edit();
    // The numbers are now 9, 2, 3. A move that has nowhere to go must still bring them back to 1,
    // 2, 3 without changing either order.
    db.FavTable.setInt(channeldb::FavField::N, 9);
    db.FavTable.post();
    selectFavourite("A");
    logic.moveFavouriteUp();
    selectFavourite("C");
    logic.moveFavouriteDown();
    EXPECT_EQ(viewNames(), (Texts{"A", "B", "C"}));
    EXPECT_EQ(viewNumbers(), (Texts{"1", "2", "3"}));
    EXPECT_EQ(serviceOrder(), (Texts{"X", "A", "Y", "B", "C"}));
    expectViewsAttachedAndNotifying();
}

TEST_F(FavouriteMovesTest, ServicesMoveAlsoWhileTheServiceListHidesThem) {
    // As a bulk delete with "Фильтр" checked leaves it: a filter that shows no service.
    db.ServiceTable.setFilterText("SatIdx=99");
    selectFavourite("A");
    logic.moveFavouriteDown();
    EXPECT_EQ(viewNames(), (Texts{"B", "A", "C"}));
    // serviceOrder lifts the filter for its reading and sets it again, so the filter check below
    // also holds after that round trip.
    EXPECT_EQ(serviceOrder(), (Texts{"X", "Y", "B", "A", "C"}));
    EXPECT_EQ(db.ServiceTable.filterText(), "SatIdx=99");
    EXPECT_TRUE(db.ServiceTable.isEmpty());
    expectViewsAttachedAndNotifying();
}

TEST_F(FavouritesTest, MovesRenumberOnlyTheViewOfTheirType) {
    addService(sat, tp, 1, "T1", 0x0002);
    addService(sat, tp, 0, "R", 0x0002);
    addService(sat, tp, 1, "T2", 0x0002);
    showGroup(1, FavouritesTab::TV);
    // The radio service R took number 2 when it was added, hence the gap in the TV view.
    EXPECT_EQ(viewNumbers(), (Texts{"1", "3"}));
    db.FavTable.goToVisible(1);
    logic.moveFavouriteUp();
    EXPECT_EQ(viewNames(), (Texts{"T2", "T1"}));
    EXPECT_EQ(viewNumbers(), (Texts{"1", "2"}));
    EXPECT_EQ(serviceOrder(), (Texts{"T2", "T1", "R"}));
    showGroup(1, FavouritesTab::Radio);
    // The TV favourites were renumbered to 1 and 2 while R keeps its 2, so numbers can repeat
    // between the types within one group.
    EXPECT_EQ(viewNumbers(), (Texts{"2"}));
}

}  // namespace
}  // namespace zalvon::editor::testing
