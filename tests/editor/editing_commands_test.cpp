/*
 * Runs the add, clear and delete commands through the window's logic on small tables and checks
 * the rows, filters, status texts and grid notifications they leave. The commands take no
 * arguments and act on the current rows and the tab shown, so a test fills db, then locates rows
 * or sets window.filter and window.page, and only then calls the command. Checks that must include
 * hidden rows go through allRows, while recordCount and column see what the filter lets through.
 */
#include "editor/editing_commands.h"

#include <functional>
#include <ostream>

#include "editor/command_refused.h"
#include "editor_fixture.h"

namespace zalvon::editor::testing {
namespace {

using Texts = std::vector<std::string>;

class EditingTest : public EditorTest {
protected:
    // allRows reads past the filter, so the bulk tests count channels of both types here whatever
    // the list shows. Column 0 is arbitrary, as only the length is used.
    int rowsOf(channeldb::Table& table) { return static_cast<int>(allRows(table, 0).size()); }
};

TEST_F(EditingTest, AddSatelliteMakesADefaultSatelliteCurrent) {
    addSatellite("Old", 3);
    logic.addSatellite();
    EXPECT_EQ(db.SatelliteTable.asText(channeldb::SatField::Name), "New_Satellite");
    EXPECT_EQ(db.SatelliteTable.asInt(channeldb::SatField::Lnb_Index), 255);
    EXPECT_EQ(db.SatelliteTable.state(), channeldb::Table::State::Browse);
    // One satellite existed before, so "2" counts the new row, unlike the channel status in
    // NewChannel, which shows the count before the insert.
    EXPECT_EQ(window.status[editor::StatusSlot::Sat], "2");
}

TEST_F(EditingTest, AddTransponderLinksItToTheCurrentSatellite) {
    addSatellite("A");
    const auto b = addSatellite("B");
    addSatellite("C");
    // B lies between A and C, so a command that linked to the first or last satellite instead of
    // the current one would fail here.
    ASSERT_TRUE(db.SatelliteTable.locate(channeldb::SatField::Code, b));
    db.TrTable.setFilterText("SatIdx=" + std::to_string(b));
    logic.addTransponder();
    EXPECT_EQ(db.TrTable.asInt(channeldb::TpField::SatIdx), b);
    EXPECT_EQ(db.TrTable.recordCount(), 1);
}

struct NewChannelCase {
    const char* name;
    ServicePage page;
    std::int32_t typCh;
    const char* filter;
};

// GoogleTest prints a parameter through this operator, so a failure names the case instead of
// dumping its bytes.
std::ostream& operator<<(std::ostream& out, const NewChannelCase& c) { return out << c.name; }

class NewChannel : public EditorTest, public ::testing::WithParamInterface<NewChannelCase> {};

TEST_P(NewChannel, TakesTheTypeOfItsTabAndStaysVisible) {
    const auto& c = GetParam();
    const auto sat = addSatellite();
    const auto tp = addTransponder(sat, 11000);
    addService(sat, tp, c.typCh, "same type");
    addService(sat, tp, 1 - c.typCh, "other type");
    window.page = c.page;
    // The expected status depends on this filter: "TypCh=1" hides the "other type" service and
    // leaves 1, while the empty filter shows both and gives 2.
    db.ServiceTable.setFilterText(c.filter);
    logic.addChannel();
    EXPECT_EQ(db.ServiceTable.asInt(channeldb::SvcField::TypCh), c.typCh);
    EXPECT_EQ(db.ServiceTable.asText(channeldb::SvcField::Name), "New Channel");
    EXPECT_EQ(db.ServiceTable.asInt(channeldb::SvcField::TpIdx), tp);
    // The count of the list before the new row, as the insert rule shows it.
    EXPECT_EQ(window.status[editor::StatusSlot::Ch], *c.filter ? "1" : "2");
    // Being the last visible row shows that the new channel passed the filter; under a type filter
    // the wrong type would have hidden it.
    EXPECT_EQ(column(db.ServiceTable, channeldb::SvcField::Name).back(), "New Channel");
}

const NewChannelCase kNewChannelCases[] = {
    {"TvTab", ServicePage::TV, 1, "TypCh=1"},
    {"RadioTab", ServicePage::Radio, 0, "TypCh=0"},
    {"FavouritesTab", ServicePage::Favourites, 1, ""},
};

INSTANTIATE_TEST_SUITE_P(Tabs, NewChannel, ::testing::ValuesIn(kNewChannelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A channel must not land on another satellite's transponder, nor on a satellite its
// transponder does not belong to.
TEST_F(EditingTest, AddChannelWithoutATransponderShownIsRefused) {
    const auto astra = addSatellite("Astra");
    addTransponder(astra, 11000);
    addSatellite("New");  // current, without transponders
    window.filter = true;
    logic.applySatelliteFilter();
    ASSERT_TRUE(db.TrTable.isEmpty());
    // Taken after the setup, so the comparison at the end shows that a refused command adds no
    // undo step.
    const std::string lastStep = document.undoName();
    // A try block, unlike a plain EXPECT_THROW, lets the message be checked too; ADD_FAILURE is
    // reached only if nothing was thrown.
    try {
        logic.addChannel();
        ADD_FAILURE() << "the channel was added";
    } catch (const CommandRefused& refused) {
        EXPECT_STREQ(refused.what(), kNeedsTransponder.text);
    }
    EXPECT_EQ(rowsOf(db.ServiceTable), 0);
    EXPECT_EQ(document.undoName(), lastStep);
}

TEST_F(EditingTest, NewChannelLiesOnItsTransponderSatellite) {
    const auto astra = addSatellite("Astra");
    const auto tp = addTransponder(astra, 11000);
    const auto hotbird = addSatellite("Hotbird");
    // "Фильтр" off: the transponder list shows every satellite's transponders.
    ASSERT_TRUE(db.TrTable.locate(channeldb::TpField::Code, tp));
    // The two current rows must disagree before the command: the satellite is Hotbird, the
    // transponder lies on Astra. Otherwise either source for SatIdx would pass.
    ASSERT_EQ(db.SatelliteTable.asInt(channeldb::SatField::Code), hotbird);
    logic.addChannel();
    EXPECT_EQ(db.ServiceTable.asInt(channeldb::SvcField::TpIdx), tp);
    EXPECT_EQ(db.ServiceTable.asInt(channeldb::SvcField::SatIdx), astra);
}

TEST_F(EditingTest, ClearLnbUnassignsTheCurrentSatellitesLnb) {
    addSatellite("A", 4);
    logic.clearLnb();
    EXPECT_EQ(db.SatelliteTable.asInt(channeldb::SatField::Lnb_Index), 255);
    EXPECT_FALSE(IsBoldSatelliteRow(db.SatelliteTable, 0));
}

TEST_F(EditingTest, DeleteChannelTakesItsFavouritesAlong) {
    const auto sat = addSatellite();
    const auto tp = addTransponder(sat, 11000);
    addGroup("G0");
    addService(sat, tp, 1, "kept", 0x0001);
    const auto gone = addService(sat, tp, 1, "gone", 0x0009);
    ASSERT_TRUE(db.ServiceTable.locate(channeldb::SvcField::Code, gone));
    logic.deleteChannel();
    EXPECT_EQ(allRows(db.ServiceTable, channeldb::SvcField::Name), (Texts{"kept"}));
    EXPECT_EQ(allRows(db.FavTable, channeldb::FavField::Service_Code), (Texts{"0"}));
}

TEST_F(EditingTest, DeleteChannelOnAnEmptyListIsRefusedByTheTable) {
    try {
        logic.deleteChannel();
        ADD_FAILURE() << "no error";
    } catch (const channeldb::TableError& error) {
        EXPECT_EQ(error.what(), std::string(channeldb::kEmptyDatasetError));
    }
    EXPECT_EQ(rowsOf(db.ServiceTable), 0);
    expectViewsAttachedAndNotifying();
}

// Satellite 3 with 10 transponders and 40 channels, 5 of them in groups, beside satellites
// 0 to 2 with one transponder and one channel each.
class BulkDeleteTest : public EditingTest {
protected:
    // Satellite codes are taken to run from 0 in the order added, so s and 3 serve as codes
    // directly. n runs from 0 to 39 (t = 9, c = 3 gives 39); even n is radio and odd n TV, two of
    // each per transponder. n < 5 picks the first transponder's four channels and one of the
    // second, so with keep0 there are six favourites before a delete.
    void SetUp() override {
        addGroup("G0");
        addGroup("G1");
        for (int s = 0; s <= 2; ++s) {
            addSatellite("S" + std::to_string(s));
            const auto tp = addTransponder(s, 10000 + s);
            addService(s, tp, 1, "keep" + std::to_string(s), s == 0 ? 0x0002 : 0);
        }
        addSatellite("S3");
        for (int t = 0; t < 10; ++t) {
            const auto tp = addTransponder(3, 11000 + t);
            if (t == 0) firstTp = tp;
            for (int c = 0; c < 4; ++c) {
                const int n = t * 4 + c;
                addService(3, tp, n % 2, "s3_" + std::to_string(n), n < 5 ? 0x0001 : 0);
            }
        }
        ASSERT_TRUE(db.SatelliteTable.locate(channeldb::SatField::Code, 3));
        ASSERT_TRUE(db.TrTable.locate(channeldb::TpField::Code, firstTp));
        // Hides the radio half of satellite 3's channels, so the deletes must also reach rows that
        // the list does not show.
        db.ServiceTable.setFilterText("TypCh=1");
    }
    std::int32_t firstTp = 0;
};

TEST_F(BulkDeleteTest, DeleteSatelliteTakesItsTranspondersChannelsAndFavourites) {
    // The listeners must exist before the command, or they would have nothing to count. Resets are
    // not part of the sums below.
    HeardByGrid services(db.ServiceTable_DataSource);
    HeardByGrid favourites(db.FavTable_DataSource);
    logic.deleteSatellite();
    // Detached for the whole delete: no grid follows a single row.
    EXPECT_EQ(services.rowChanges + services.currentRowChanges, 0);
    EXPECT_EQ(favourites.rowChanges + favourites.currentRowChanges, 0);
    EXPECT_EQ(allRows(db.SatelliteTable, channeldb::SatField::Name), (Texts{"S0", "S1", "S2"}));
    EXPECT_EQ(allRows(db.TrTable, channeldb::TpField::Freq), (Texts{"10000", "10001", "10002"}));
    EXPECT_EQ(allRows(db.ServiceTable, channeldb::SvcField::Name),
              (Texts{"keep0", "keep1", "keep2"}));
    EXPECT_EQ(rowsOf(db.FavTable), 1);
    // "Фильтр" off: every transponder shown again, the services by the tab's type.
    EXPECT_EQ(db.TrTable.filterText(), "");
    EXPECT_EQ(db.ServiceTable.filterText(), "TypCh=1");
    expectViewsAttachedAndNotifying();
}

TEST_F(BulkDeleteTest, DeleteSatelliteWithFilterCheckedFiltersByTheNextSatellite) {
    window.filter = true;
    logic.deleteSatellite();
    const auto next = db.SatelliteTable.asText(channeldb::SatField::Code);
    EXPECT_EQ(db.TrTable.filterText(), "SatIdx=" + next);
    // Filter texts are compared as strings: this combined form has spaces around its second equals
    // sign, the plain "TypCh=1" has none.
    EXPECT_EQ(db.ServiceTable.filterText(), "SatIdx=" + next + " and TypCh = 1");
    expectViewsAttachedAndNotifying();
}

TEST_F(BulkDeleteTest, DeleteTransponderWithFilterCheckedShowsTheNextTranspondersChannels) {
    window.filter = true;
    window.page = ServicePage::Radio;
    logic.deleteTransponder();
    // Of 13 transponders and 43 channels, one transponder goes and takes its four channels along,
    // the two TV ones hidden on the radio tab included.
    EXPECT_EQ(rowsOf(db.TrTable), 12);
    EXPECT_EQ(rowsOf(db.ServiceTable), 39);
    const auto current = db.TrTable.asText(channeldb::TpField::Code);
    EXPECT_EQ(db.ServiceTable.filterText(), "TpIdx=" + current + " and TypCh = 0");
    // Two radio channels show that the next transponder is again one of satellite 3, since those
    // of satellites 0 to 2 hold one TV channel each.
    EXPECT_EQ(db.ServiceTable.recordCount(), 2);
    expectViewsAttachedAndNotifying();
}

TEST_F(BulkDeleteTest, DeleteChannelsOfSatelliteKeepsItsTransponders) {
    logic.deleteChannelsOfSatellite();
    EXPECT_EQ(rowsOf(db.TrTable), 13);
    EXPECT_EQ(allRows(db.ServiceTable, channeldb::SvcField::Name),
              (Texts{"keep0", "keep1", "keep2"}));
    EXPECT_EQ(rowsOf(db.FavTable), 1);
    EXPECT_EQ(db.ServiceTable.filterText(), "TypCh=1");
    expectViewsAttachedAndNotifying();
}

// The delete leaves the list's filter alone: the transponder's list, now empty.
TEST_F(BulkDeleteTest, DeleteChannelsOfTransponderWithFilterCheckedLeavesItsListEmpty) {
    window.filter = true;
    logic.applyTransponderFilter();
    // Without rows here the isEmpty check after the delete would prove nothing.
    ASSERT_FALSE(db.ServiceTable.isEmpty());
    logic.deleteChannelsOfTransponder();
    EXPECT_EQ(rowsOf(db.ServiceTable), 39);
    EXPECT_EQ(db.ServiceTable.filterText(), "TpIdx=" + std::to_string(firstTp) + " and TypCh = 1");
    EXPECT_TRUE(db.ServiceTable.isEmpty());
    expectViewsAttachedAndNotifying();
}

// Without a current row the commands that need one do nothing at all.
struct EmptyCase {
    const char* name;
    // Takes the logic as an argument because the case table is built before any fixture exists.
    std::function<void(MainFormLogic&)> command;
};

std::ostream& operator<<(std::ostream& out, const EmptyCase& c) { return out << c.name; }

class WithoutCurrentRow : public EditingTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(WithoutCurrentRow, ChangesNothing) {
    // A channel exists, but no satellite or transponder is shown.
    db.ServiceTable.append();
    // This row is the bystander: a delete without a target must spare it, so rowsOf still gives 1
    // afterwards.
    db.ServiceTable.post();
    db.ServiceTable.setFilterText("TypCh=1");
    GetParam().command(logic);
    EXPECT_EQ(rowsOf(db.SatelliteTable), 0);
    EXPECT_EQ(rowsOf(db.TrTable), 0);
    EXPECT_EQ(rowsOf(db.ServiceTable), 1);
    EXPECT_EQ(db.TrTable.filterText(), "");
    EXPECT_EQ(db.ServiceTable.filterText(), "TypCh=1");
    expectViewsAttachedAndNotifying();
}

// deleteChannel is absent, as on an empty list it throws a TableError instead of doing nothing.
const EmptyCase kEmptyCases[] = {
    {"ClearLnb", [](MainFormLogic& l) { l.clearLnb(); }},
    {"DeleteSatellite", [](MainFormLogic& l) { l.deleteSatellite(); }},
    {"DeleteTransponder", [](MainFormLogic& l) { l.deleteTransponder(); }},
    {"DeleteChannelsOfSatellite", [](MainFormLogic& l) { l.deleteChannelsOfSatellite(); }},
    {"DeleteChannelsOfTransponder", [](MainFormLogic& l) { l.deleteChannelsOfTransponder(); }},
};

INSTANTIATE_TEST_SUITE_P(Commands, WithoutCurrentRow, ::testing::ValuesIn(kEmptyCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zalvon::editor::testing
