/*
 * Checks how the filters of the transponder, service and favourite tables follow the shown page,
 * the check mark and the current rows. A list of cases performs one user action each on fixed rows
 * and compares all three filter texts. The tests after it look at the results: the rows listed,
 * the service each tab comes back to and the number of redraws. The window's fields are set before
 * the call, since the filters are composed from them. An action leaves alone the filters it does
 * not own, so the order of actions counts.
 */
#include <ostream>

#include "editor_fixture.h"

namespace zalvon::editor::testing {
namespace {

// Each value stands for one `logic` call in the switch of the test below. A value added without a
// case there would compare only the starting filters.
enum class Action { SatelliteClick, TransponderClick, TabChange, FilterClick };

// The three texts are what the tables hold after the action, so a filter the action leaves alone
// repeats its starting text. They are compared character by character, spaces included: a tab
// change writes "TypCh=1", a satellite or transponder click "TypCh = 1".
struct FilterCase {
    const char* name;
    Action action;
    ServicePage page;
    FavouritesTab favouritesTab;
    bool filterChecked;
    const char* transponderFilter;
    const char* serviceFilter;
    const char* favouriteFilter;
};

std::ostream& operator<<(std::ostream& out, const FilterCase& c) { return out << c.name; }

// Before every case: transponders "SatIdx=0", services "TypCh=1", favourites "".
// The current satellite has Code 3, the current transponder 17 (of satellite 0), the
// current group 2.
const FilterCase kFilterCases[] = {
    {"SatelliteClickUnchecked", Action::SatelliteClick, ServicePage::TV, FavouritesTab::TV, false,
     "SatIdx=0", "TypCh=1", ""},
    {"SatelliteClickTv", Action::SatelliteClick, ServicePage::TV, FavouritesTab::TV, true,
     "SatIdx=3", "SatIdx=3 and TypCh = 1", ""},
    {"SatelliteClickRadio", Action::SatelliteClick, ServicePage::Radio, FavouritesTab::TV, true,
     "SatIdx=3", "SatIdx=3 and TypCh = 0", ""},
    {"SatelliteClickFavourites", Action::SatelliteClick, ServicePage::Favourites, FavouritesTab::TV,
     true, "SatIdx=3", "", ""},
    {"TransponderClickUnchecked", Action::TransponderClick, ServicePage::TV, FavouritesTab::TV,
     false, "SatIdx=0", "TypCh=1", ""},
    {"TransponderClickTv", Action::TransponderClick, ServicePage::TV, FavouritesTab::TV, true,
     "SatIdx=0", "TpIdx=17 and TypCh = 1", ""},
    {"TransponderClickRadio", Action::TransponderClick, ServicePage::Radio, FavouritesTab::TV, true,
     "SatIdx=0", "TpIdx=17 and TypCh = 0", ""},
    {"TransponderClickFavourites", Action::TransponderClick, ServicePage::Favourites,
     FavouritesTab::TV, true, "SatIdx=0", "", ""},
    {"TabTv", Action::TabChange, ServicePage::TV, FavouritesTab::TV, true, "SatIdx=0", "TypCh=1",
     ""},
    {"TabRadio", Action::TabChange, ServicePage::Radio, FavouritesTab::TV, true, "SatIdx=0",
     "TypCh=0", ""},
    {"TabFavouritesTv", Action::TabChange, ServicePage::Favourites, FavouritesTab::TV, false,
     "SatIdx=0", "", "GroupFav_Code=2 and TypCh=1"},
    {"TabFavouritesRadio", Action::TabChange, ServicePage::Favourites, FavouritesTab::Radio, false,
     "SatIdx=0", "", "GroupFav_Code=2 and TypCh=0"},
    {"FilterChecked", Action::FilterClick, ServicePage::Radio, FavouritesTab::TV, true, "SatIdx=3",
     "SatIdx=3 and TypCh = 0", ""},
    {"FilterUnchecked", Action::FilterClick, ServicePage::Radio, FavouritesTab::TV, false, "", "",
     ""},
};

class FilterTexts : public EditorTest, public ::testing::WithParamInterface<FilterCase> {
protected:
    void SetUp() override {
        // Codes are given from 0 up, so four satellites, eighteen transponders and three groups
        // are the fewest that reach the codes 3, 17 and 2.
        for (int i = 0; i <= 3; ++i) addSatellite("Sat" + std::to_string(i));
        for (int i = 0; i <= 17; ++i) addTransponder(0, 10000 + i);
        for (int i = 0; i <= 2; ++i) addGroup("Group" + std::to_string(i));
        // Laid before the rows are located, so that the current transponder is one the list shows:
        // 17 belongs to satellite 0 and passes "SatIdx=0". No services are added, as only the
        // texts are compared.
        db.TrTable.setFilterText("SatIdx=0");
        db.ServiceTable.setFilterText("TypCh=1");
        ASSERT_TRUE(db.SatelliteTable.locate(channeldb::SatField::Code, 3));
        ASSERT_TRUE(db.TrTable.locate(channeldb::TpField::Code, 17));
        ASSERT_TRUE(db.GroupFavTable.locate(channeldb::GroupField::Code, 2));
    }
};

TEST_P(FilterTexts, ComposedFromPageCheckMarkAndCurrentRows) {
    const FilterCase& c = GetParam();
    window.page = c.page;
    window.favouritesTab = c.favouritesTab;
    window.filter = c.filterChecked;
    switch (c.action) {
        case Action::SatelliteClick:
            // Satellite 3 has no transponders here, so its transponder list comes out empty. The
            // service filter is still composed, because it takes the satellite's own code.
            logic.applySatelliteFilter();
            break;
        case Action::TransponderClick:
            logic.applyTransponderFilter();
            break;
        case Action::TabChange:
            // The check mark plays no part: the TV and Radio pages filter by type alone even when
            // it is set. The favourites page clears the service filter and puts the group and type
            // on the favourites instead.
            logic.applyTabFilter();
            break;
        case Action::FilterClick:
            // Checking acts like a satellite click. Unchecking clears both filters, the type of
            // the page included, so the Radio page ends with "" and not "TypCh=0".
            logic.applyFilterCheck();
            break;
    }
    EXPECT_EQ(db.TrTable.filterText(), c.transponderFilter);
    EXPECT_EQ(db.ServiceTable.filterText(), c.serviceFilter);
    EXPECT_EQ(db.FavTable.filterText(), c.favouriteFilter);
    expectViewsAttachedAndNotifying();
}

INSTANTIATE_TEST_SUITE_P(EveryPageAndCheckState, FilterTexts, ::testing::ValuesIn(kFilterCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ViewFiltersTest : public EditorTest {};

TEST_F(ViewFiltersTest, SatelliteThenTransponderThenTabShowTheRightServices) {
    const auto astra = addSatellite("Astra");
    const auto hotbird = addSatellite("Hotbird");
    const auto astraTp = addTransponder(astra, 11000);
    const auto hotbirdTp = addTransponder(hotbird, 12000);
    addService(astra, astraTp, 1, "AstraTv");
    addService(astra, astraTp, 0, "AstraRadio");
    addService(hotbird, hotbirdTp, 1, "HotbirdTv");
    addService(hotbird, hotbirdTp, 0, "HotbirdRadio");

    window.filter = true;
    window.page = ServicePage::Radio;
    // Hotbird is chosen because it is not the first satellite, so a filter that took the first row
    // would list the wrong services.
    ASSERT_TRUE(db.SatelliteTable.locate(channeldb::SatField::Code, hotbird));
    logic.applySatelliteFilter();
    EXPECT_EQ(column(db.TrTable, channeldb::TpField::Freq), (std::vector<std::string>{"12000"}));
    EXPECT_EQ(column(db.ServiceTable, channeldb::SvcField::Name),
              (std::vector<std::string>{"HotbirdRadio"}));

    // No transponder is located first: the satellite filter left only 12000 in the list, and that
    // is the current row.
    logic.applyTransponderFilter();
    EXPECT_EQ(db.ServiceTable.filterText(),
              "TpIdx=" + std::to_string(hotbirdTp) + " and TypCh = 0");

    // The tab change replaces the transponder's filter with the type alone, so the TV services of
    // both satellites come back though the check mark is still set.
    window.page = ServicePage::TV;
    logic.applyTabFilter();
    EXPECT_EQ(column(db.ServiceTable, channeldb::SvcField::Name),
              (std::vector<std::string>{"AstraTv", "HotbirdTv"}));
}

TEST_F(ViewFiltersTest, UncheckingFilterShowsEveryServiceOfBothTypes) {
    const auto sat = addSatellite();
    const auto tp = addTransponder(sat, 11000);
    addService(sat, tp, 1, "Tv");
    addService(sat, tp, 0, "Radio");
    window.filter = true;
    // Checked once first, so that unchecking has filters to remove.
    logic.applyFilterCheck();
    window.filter = false;
    logic.applyFilterCheck();
    expectAllFiltersEmpty();
    EXPECT_EQ(column(db.ServiceTable, channeldb::SvcField::Name),
              (std::vector<std::string>{"Tv", "Radio"}));
}

TEST_F(ViewFiltersTest, NoSatelliteOrTransponderLeavesTheFiltersAlone) {
    db.ServiceTable.setFilterText("TypCh=1");
    window.filter = true;
    // Both tables are empty, so there is no current row to take a code from, and the calls must
    // change nothing.
    document.filters().ApplySatelliteFilter();
    document.filters().ApplyTransponderFilter();
    EXPECT_EQ(db.TrTable.filterText(), "");
    EXPECT_EQ(db.ServiceTable.filterText(), "TypCh=1");

    // Transponders exist, but none of the current satellite is shown.
    const auto sat = addSatellite();
    // Its satellite index is one above the only satellite's code, so the satellite filter hides it
    // and the transponder list is empty although the table is not.
    addTransponder(sat + 1, 11000);
    document.filters().ApplySatelliteFilter();
    ASSERT_TRUE(db.TrTable.isEmpty());
    // A different text from before, so that the next call leaving it alone can be told from an old
    // value.
    db.ServiceTable.setFilterText("TypCh=0");
    document.filters().ApplyTransponderFilter();
    EXPECT_EQ(db.ServiceTable.filterText(), "TypCh=0");
    expectViewsAttachedAndNotifying();
}

TEST_F(ViewFiltersTest, WithoutAnyGroupTheFavouritesViewShowsNothing) {
    const auto sat = addSatellite();
    const auto tp = addTransponder(sat, 11000);
    // A file without a group chunk still makes favourite rows from the masks.
    addService(sat, tp, 1, "Tv", 0x0001);
    // Proves there is a favourite row to hide; without it the empty list at the end would show
    // nothing.
    ASSERT_EQ(db.FavTable.recordCount(), 1);
    window.page = ServicePage::Favourites;
    logic.applyTabFilter();
    // With no current group the code in the filter is -1, which matches no favourite row.
    EXPECT_EQ(db.FavTable.filterText(), "GroupFav_Code=-1 and TypCh=1");
    EXPECT_TRUE(db.FavTable.isEmpty());
}

TEST_F(ViewFiltersTest, EachTabKeepsItsOwnCurrentService) {
    const auto sat = addSatellite();
    const auto tp = addTransponder(sat, 11000);
    addService(sat, tp, 1, "Tv 1");
    const auto tv2 = addService(sat, tp, 1, "Tv 2");
    addService(sat, tp, 1, "Tv 3");
    for (const char* name : {"Radio 1", "Radio 2"}) addService(sat, tp, 0, name);
    const auto current = [this] { return db.ServiceTable.asText(channeldb::SvcField::Name); };
    // When the tab filter is applied, the window already names the new page. The service to
    // remember belongs to the page being left, so it cannot be filed under the window's page at
    // that moment.
    const auto showPage = [this](ServicePage page) {
        window.page = page;
        logic.applyTabFilter();
    };
    showPage(ServicePage::TV);
    ASSERT_TRUE(db.ServiceTable.locate(kCodeField, tv2));

    showPage(ServicePage::Radio);
    EXPECT_EQ(current(), "Radio 1") << "a page not shown before starts on its first row";
    db.ServiceTable.last();
    showPage(ServicePage::TV);
    EXPECT_EQ(current(), "Tv 2");
    showPage(ServicePage::Radio);
    EXPECT_EQ(current(), "Radio 2");

    // After a delete the next row is current, and the page comes back to it.
    showPage(ServicePage::TV);
    // Deletes "Tv 2" while it is current, which moves the list to "Tv 3". That row, not the
    // deleted one, must be remembered on leaving.
    logic.deleteChannel();
    showPage(ServicePage::Radio);
    showPage(ServicePage::TV);
    EXPECT_EQ(current(), "Tv 3");

    // Another file's rows have other codes: its pages start on their first rows.
    document.fill([](channeldb::TDM_7xx& tables, settingsfile::CRir&) {
        for (int typCh : {1, 1, 0, 0, 0}) {
            tables.ServiceTable.append();
            tables.ServiceTable.setInt(channeldb::SvcField::TypCh, typCh);
            tables.ServiceTable.post();
        }
    });
    showPage(ServicePage::TV);
    showPage(ServicePage::Radio);
    // Two TV rows come first among the five, so the first radio row is the third record of the
    // table.
    EXPECT_EQ(db.ServiceTable.recNo(), 3);
}

TEST_F(ViewFiltersTest, GridsAreRedrawnOncePerFilterChange) {
    const auto sat = addSatellite();
    const auto tp = addTransponder(sat, 11000);
    for (int i = 0; i < 5; ++i) addService(sat, tp, 1, "S");
    window.filter = true;
    // The listeners start after the rows are added, so those additions are not counted.
    HeardByGrid transponders(db.TrTable_DataSource);
    HeardByGrid services(db.ServiceTable_DataSource);

    logic.applySatelliteFilter();
    EXPECT_EQ(transponders.resets, 1);
    EXPECT_EQ(services.resets, 1);
    // A filter changes the listed rows and may move the current one, but the single reset must
    // stand for all of it.
    EXPECT_EQ(transponders.rowChanges + services.rowChanges, 0);
    EXPECT_EQ(transponders.currentRowChanges + services.currentRowChanges, 0);

    logic.applyTransponderFilter();
    // The counts run on from the satellite click: the transponder list is not touched again, and
    // the services get their second reset.
    EXPECT_EQ(transponders.resets, 1);
    EXPECT_EQ(services.resets, 2);
}

}  // namespace
}  // namespace zalvon::editor::testing
