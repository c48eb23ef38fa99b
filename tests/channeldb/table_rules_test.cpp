// The rules on the channel tables' events: defaults and numbering of new rows, the side
// tables behind the calculated fields, the favourite cascade and the numbers shown.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "channeldb/channel_tables.h"
#include "tests/channeldb/channel_db_fixture.h"

namespace zalvon::channeldb::testing {
namespace {

using TableRulesTest = ChannelDbTest;

// In an empty table the first drawn Code is 0 and the number shown, N, is one more, so it reads 1.
// The isNull checks stand beside the value checks because a zero alone would not tell a stored
// default from a field that was left unset.
TEST_F(TableRulesTest, NewSatelliteGetsItsDefaultsAndShowsItsNumber) {
    db.SatelliteTable.append();
    EXPECT_EQ(db.SatelliteTable.asInt(SatField::Code), 0);
    EXPECT_EQ(db.SatelliteTable.asInt(SatField::N), 1);
    EXPECT_EQ(db.SatelliteTable.asText(SatField::Name), "New_Satellite");
    EXPECT_FALSE(db.SatelliteTable.isNull(SatField::USALS));
    EXPECT_EQ(db.SatelliteTable.asFloat(SatField::USALS), 0.0);
    EXPECT_FALSE(db.SatelliteTable.isNull(SatField::Position));
    EXPECT_EQ(db.SatelliteTable.asInt(SatField::Position), 0);
    EXPECT_EQ(db.SatelliteTable.asInt(SatField::Lnb_Index), 255);
}

// Three satellites take Codes 0, 1 and 2. After the last is removed the next row gets Code 3 and N
// 4: a drawn Code is not given out again, and N is Code plus one, not the row count, which would
// give 3.
TEST_F(TableRulesTest, NumberFollowsTheDrawnCodeAfterADelete) {
    for (int i = 0; i < 3; ++i) addSatellite("Sat " + std::to_string(i));
    db.SatelliteTable.last();
    db.SatelliteTable.remove();
    db.SatelliteTable.append();
    EXPECT_EQ(db.SatelliteTable.asInt(SatField::Code), 3);
    EXPECT_EQ(db.SatelliteTable.asInt(SatField::N), 4);
}

// The first row is posted so that the second shows a running number, N 2, rather than a constant
// 1.
TEST_F(TableRulesTest, NewLnbAndGroupAreOnlyNumbered) {
    for (Table* table : {&db.LnbTable, &db.GroupFavTable}) {
        table->append();
        table->post();
        table->append();
        EXPECT_EQ(table->asInt(SatField::N), 2) << table->name();
        // Starts at field 2, past the first two fields, and looks at stored fields only, since a
        // calculated field holds no value that the new-row rule could have left unset.
        for (FieldIndex field = 2; field < static_cast<FieldIndex>(table->fields().size());
             ++field) {
            if (table->fields()[static_cast<std::size_t>(field)].kind == FieldKind::Stored) {
                EXPECT_TRUE(table->isNull(field)) << table->name() << " field " << field;
            }
        }
        // Drops the pending second row, so the loop leaves each table in browse state with one
        // posted row.
        table->cancel();
    }
}

// The current satellite is the middle one of three, so a rule that took the first or the last row
// added would fail here.
TEST_F(TableRulesTest, NewTransponderLinksToTheCurrentSatellite) {
    addSatellite("Astra");
    const std::int32_t hotbird = addSatellite("Hotbird");
    addSatellite("Sirius");
    ASSERT_TRUE(db.SatelliteTable.locate(SatField::Code, hotbird));

    db.TrTable.append();
    EXPECT_EQ(db.TrTable.asInt(TpField::SatIdx), hotbird);
    EXPECT_EQ(db.TrTable.asInt(TpField::N), 1);
    // The defaults must be real zeros, not nulls, so each field is tested for both.
    for (FieldIndex zeroed : {TpField::Freq, TpField::Sr, TpField::Polar}) {
        EXPECT_FALSE(db.TrTable.isNull(zeroed)) << zeroed;
        EXPECT_EQ(db.TrTable.asInt(zeroed), 0) << zeroed;
    }
    EXPECT_FALSE(db.TrTable.isNull(TpField::Used));
    EXPECT_FALSE(db.TrTable.asBool(TpField::Used));
    // The name is read while the row is still pending: the calculated field follows SatIdx as soon
    // as the link is set, without a post.
    EXPECT_EQ(db.TrTable.asText(TpField::SatName), "Hotbird");
}

// The two numbers of a new service have different sources. LogicalChNum counts the rows shown
// before the append, so the filter matters, while N follows the drawn Code and ignores it.
TEST_F(TableRulesTest, NewServiceCountsTheServicesTheListShows) {
    const std::int32_t sat = addSatellite("Astra");
    for (int i = 0; i < 5; ++i) addService("TV " + std::to_string(i), sat, 0, 1);
    for (int i = 0; i < 3; ++i) addService("Radio " + std::to_string(i), sat, 0, 0);
    db.ServiceTable.setFilterText("TypCh=1");

    db.ServiceTable.append();
    // Five TV rows pass the filter and the pending row is not counted, hence 5. The eight services
    // hold Codes 0 to 7, so the new one draws 8 and shows N 9.
    EXPECT_EQ(db.ServiceTable.asInt(SvcField::LogicalChNum), 5);
    EXPECT_EQ(db.ServiceTable.asInt(SvcField::N), 9);
    db.ServiceTable.cancel();

    // With the filter lifted the three radio rows count as well, 5 + 3 = 8. The row pending before
    // was cancelled, so it adds nothing.
    db.ServiceTable.setFilterText("");
    db.ServiceTable.append();
    EXPECT_EQ(db.ServiceTable.asInt(SvcField::LogicalChNum), 8);
}

TEST_F(TableRulesTest, NewServiceGetsItsDefaultsAndTheSatelliteOfItsTransponder) {
    const std::int32_t astra = addSatellite("Astra");
    const std::int32_t hotbird = addSatellite("Hotbird");
    const std::int32_t astraTp = addTransponder(astra, 11778);
    addTransponder(hotbird, 12111);
    // The two current rows are made to disagree: the transponder lies on Astra while Hotbird is
    // the current satellite. Only then can the test tell which of them gives the new service its
    // SatIdx.
    ASSERT_TRUE(db.TrTable.locate(TpField::Code, astraTp));
    ASSERT_TRUE(db.SatelliteTable.locate(SatField::Code, hotbird));

    Table& svc = db.ServiceTable;
    svc.append();
    EXPECT_EQ(svc.asText(SvcField::Name), "New Channel");
    for (FieldIndex zeroed :
         {SvcField::SvcId, SvcField::PmtPid, SvcField::PcrPid, SvcField::VideoPid,
          SvcField::AudioPid, SvcField::FavIdx, SvcField::SoundMode, SvcField::SoundLevel}) {
        EXPECT_FALSE(svc.isNull(zeroed)) << zeroed;
        EXPECT_EQ(svc.asInt(zeroed), 0) << zeroed;
    }
    // The channel lies on its transponder's satellite, not on the current one.
    EXPECT_EQ(svc.asInt(SvcField::TpIdx), astraTp);
    // Comes from the transponder's own SatIdx; the satellite table's current row would have given
    // Hotbird.
    EXPECT_EQ(svc.asInt(SvcField::SatIdx), astra);
    EXPECT_EQ(svc.asText(SvcField::SatName), "Astra");
    // TpName is a number despite its name: it shows the linked transponder's frequency.
    EXPECT_EQ(svc.asInt(SvcField::TpName), 11778);
    // The type is the tab's business: a new service matches neither type filter.
    EXPECT_TRUE(svc.isNull(SvcField::TypCh));
    EXPECT_TRUE(svc.isNull(SvcField::CaSystemId));
}

// Neither current row is the first of its table, so a link that fell back to Code 0 would show.
// TypCh and SatName are taken over from the service, and N stays null because a favourite gets no
// number from the new-row rule.
TEST_F(TableRulesTest, NewFavouriteLinksToTheCurrentGroupAndService) {
    addGroups(3);
    const std::int32_t sat = addSatellite("Astra");
    addService("Radio", sat, 0, 0);
    const std::int32_t tv = addService("TV", sat, 0, 1);
    ASSERT_TRUE(db.GroupFavTable.locate(GroupField::Code, 2));
    ASSERT_TRUE(db.ServiceTable.locate(SvcField::Code, tv));

    db.FavTable.append();
    EXPECT_EQ(db.FavTable.asInt(FavField::GroupFav_Code), 2);
    EXPECT_EQ(db.FavTable.asInt(FavField::Service_Code), tv);
    EXPECT_EQ(db.FavTable.asInt(FavField::TypCh), 1);
    EXPECT_EQ(db.FavTable.asText(FavField::SatName), "Astra");
    EXPECT_TRUE(db.FavTable.isNull(FavField::N));
}

// A bulk command names the rows a new row links to, whatever rows are current or shown.
TEST_F(TableRulesTest, NewRowsLinkToTheRowsTheirCommandNames) {
    addGroups(2);
    const std::int32_t astra = addSatellite("Astra");
    const std::int32_t hotbird = addSatellite("Hotbird");
    const std::int32_t astraTp = addTransponder(astra, 11778);
    addTransponder(hotbird, 12111);
    const std::int32_t radio = addService("Radio", astra, astraTp, 0);
    addService("TV", hotbird, 0, 1);           // current, as are Hotbird, its transponder, group 1
    db.ServiceTable.setFilterText("TypCh=1");  // hides the named service
    // Each named row differs from the current one: Astra against Hotbird, its transponder against
    // Hotbird's, Radio against TV and group 0 against group 1. Every link checked below can
    // therefore come only from the named set.
    NewRowLinks named;
    named.satellite = astra;
    named.transponder = astraTp;
    named.service = radio;
    named.group = 0;
    // Must stay alive across the three appends below, which take their links from it.
    TDM_7xx::LinksForNewRows links(db, named);

    db.TrTable.append();
    EXPECT_EQ(db.TrTable.asInt(TpField::SatIdx), astra);
    db.TrTable.cancel();
    db.ServiceTable.append();
    EXPECT_EQ(db.ServiceTable.asInt(SvcField::TpIdx), astraTp);
    EXPECT_EQ(db.ServiceTable.asInt(SvcField::SatIdx), astra);
    db.ServiceTable.cancel();
    db.FavTable.append();
    EXPECT_EQ(db.FavTable.asInt(FavField::GroupFav_Code), 0);
    EXPECT_EQ(db.FavTable.asInt(FavField::Service_Code), radio);
    // Radio's type is 0 and the filter shows only type 1, so the rule has to reach the named
    // service past the filter to read its type and satellite.
    EXPECT_EQ(db.FavTable.asInt(FavField::TypCh), 0);
    EXPECT_EQ(db.FavTable.asText(FavField::SatName), "Astra");
}

// New rows copy from the current rows of other tables; in an empty database there are none.
struct NoCurrentRowCase {
    // A label for the printed parameter; the test itself does not read it.
    const char* table;
    // Picks the table from the database at run time, because the cases are built before any
    // fixture, and so any db, exists.
    TablePicker pick;
    // Fields that must hold a stored zero, not null.
    std::vector<FieldIndex> zeroed;
    // Fields that must read as empty text; whether they are null is not checked.
    std::vector<FieldIndex> emptied;
};

// GoogleTest finds this overload by the parameter's type, so it has to stay in the same namespace
// as the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const NoCurrentRowCase& c, std::ostream* os) { *os << c.table; }

class NoCurrentRowTest : public ChannelDbTest,
                         public ::testing::WithParamInterface<NoCurrentRowCase> {};

// With no row to copy from, the rule has to fall back to zero instead of leaving links null or
// failing. The post at the end shows that such a row can also be stored.
TEST_P(NoCurrentRowTest, NewRowTakesZeroAndEmptyText) {
    Table& table = GetParam().pick(db);
    table.append();
    for (FieldIndex field : GetParam().zeroed) {
        EXPECT_FALSE(table.isNull(field)) << "field " << field;
        EXPECT_EQ(table.asInt(field), 0) << "field " << field;
    }
    for (FieldIndex field : GetParam().emptied) EXPECT_EQ(table.asText(field), "") << field;
    table.post();
    EXPECT_EQ(table.recordCount(), 1);
}

// LogicalChNum is among the zeros for another reason than the links: it counts the services shown,
// and there are none yet.
INSTANTIATE_TEST_SUITE_P(
    TableRules, NoCurrentRowTest,
    ::testing::Values(NoCurrentRowCase{"Transponders",
                                       [](TDM_7xx& db) -> Table& { return db.TrTable; },
                                       {TpField::SatIdx},
                                       {TpField::SatName}},
                      NoCurrentRowCase{"Services",
                                       [](TDM_7xx& db) -> Table& { return db.ServiceTable; },
                                       {SvcField::LogicalChNum, SvcField::TpIdx, SvcField::SatIdx},
                                       {SvcField::SatName}},
                      NoCurrentRowCase{
                          "Favourites",
                          [](TDM_7xx& db) -> Table& { return db.FavTable; },
                          {FavField::GroupFav_Code, FavField::Service_Code, FavField::TypCh},
                          {FavField::SatName}}));

// A transponder and a service look the satellite's name up through its code, so a rename reaches
// them without their rows being written. A favourite keeps the text copied when it was made, so it
// still reads the old name.
TEST_F(TableRulesTest, RenamingASatelliteRenamesItEverywhereButInOldFavourites) {
    addGroups(1);
    const std::int32_t sat = addSatellite("Astra");
    const std::int32_t tp = addTransponder(sat, 11778);
    // The last argument lists the groups the service joins, which gives the test one favourite row
    // made under the old name.
    addService("One", sat, tp, 1, {0});

    ASSERT_TRUE(db.SatelliteTable.locate(SatField::Code, sat));
    db.SatelliteTable.edit();
    db.SatelliteTable.setText(SatField::Name, "Astra 19.2E");
    db.SatelliteTable.post();

    db.TrTable.first();
    EXPECT_EQ(db.TrTable.asText(TpField::SatName), "Astra 19.2E");
    db.ServiceTable.first();
    EXPECT_EQ(db.ServiceTable.asText(SvcField::SatName), "Astra 19.2E");
    db.FavTable.first();
    EXPECT_EQ(db.FavTable.asText(FavField::SatName), "Astra");
}

// The frequency a service shows is that of the last posted transponder row. A pending edit stays
// unseen, and the post makes it visible without touching or re-reading the service row.
TEST_F(TableRulesTest, ChangedFrequencyShowsInItsServicesOncePosted) {
    const std::int32_t sat = addSatellite("Astra");
    const std::int32_t tp = addTransponder(sat, 11778);
    addService("One", sat, tp, 1);

    db.TrTable.first();
    db.TrTable.edit();
    db.TrTable.setInt(TpField::Freq, 12188);
    db.ServiceTable.first();
    // Moving the service table does not post the transponder.
    EXPECT_EQ(db.ServiceTable.asInt(SvcField::TpName), 11778);
    db.TrTable.post();
    EXPECT_EQ(db.ServiceTable.asInt(SvcField::TpName), 12188);
    // Reads the text by shown row index rather than through the current row, so both ways of
    // reading must give the new frequency.
    EXPECT_EQ(db.ServiceTable.displayTextAt(0, SvcField::TpName), "12188");
}

// Removing a satellite neither deletes its transponders nor clears its name from the side table,
// so the calculated name outlives the row it came from.
TEST_F(TableRulesTest, RowsOfADeletedSatelliteKeepShowingItsName) {
    const std::int32_t sat = addSatellite("Astra");
    addTransponder(sat, 11778);
    db.SatelliteTable.first();
    db.SatelliteTable.remove();
    ASSERT_TRUE(db.SatelliteTable.isEmpty());
    db.TrTable.first();
    EXPECT_EQ(db.TrTable.asText(TpField::SatName), "Astra");
}

// Codes outside the side tables: from a damaged file, or beyond the slots after a long session.
struct SideTableCase {
    // The Code written to the one satellite row. When satIdx equals it and is not negative, the
    // name is expected to be found.
    std::int32_t satCode;
    // The link stored in both the transponder and the service.
    std::int32_t satIdx;
    std::int32_t tpCode;
    // The service's link, looked up against tpCode to find the frequency.
    std::int32_t tpIdx;
    const char* expectedSatName;
    // Zero stands for a link that finds no transponder; the transponder in the test has frequency
    // 10700.
    std::int32_t expectedFreq;
};

void PrintTo(const SideTableCase& c, std::ostream* os) {
    *os << "sat Code " << c.satCode << " SatIdx " << c.satIdx << ", tp Code " << c.tpCode
        << " TpIdx " << c.tpIdx;
}

class SideTableBoundsTest : public ChannelDbTest,
                            public ::testing::WithParamInterface<SideTableCase> {};

// Writes chosen codes over the drawn ones and over the links the append rules set, then reads the
// calculated fields back. A code no row holds, or a negative one, must read as empty text and
// zero, while a high code that a row does hold must still be found.
TEST_P(SideTableBoundsTest, OutOfRangeCodesReadAsEmptyAndLateCodesAreKept) {
    const SideTableCase& c = GetParam();
    db.SatelliteTable.append();
    db.SatelliteTable.setInt(SatField::Code, c.satCode);
    db.SatelliteTable.setText(SatField::Name, "Far");
    db.SatelliteTable.post();
    db.TrTable.append();
    db.TrTable.setInt(TpField::Code, c.tpCode);
    db.TrTable.setInt(TpField::SatIdx, c.satIdx);
    db.TrTable.setInt(TpField::Freq, 10700);
    db.TrTable.post();
    db.ServiceTable.append();
    db.ServiceTable.setInt(SvcField::SatIdx, c.satIdx);
    db.ServiceTable.setInt(SvcField::TpIdx, c.tpIdx);
    db.ServiceTable.post();

    EXPECT_EQ(db.TrTable.asText(TpField::SatName), c.expectedSatName);
    EXPECT_EQ(db.ServiceTable.asText(SvcField::SatName), c.expectedSatName);
    EXPECT_EQ(db.ServiceTable.asInt(SvcField::TpName), c.expectedFreq);
    EXPECT_EQ(db.ServiceTable.displayTextAt(0, SvcField::SatName), c.expectedSatName);
}

// The first four cases link to codes that exist, on both sides of 1250 and 9000, and must all
// resolve. The next three keep rows 3 and 4 but link elsewhere, out to both ends of the 32-bit
// range. In the last the codes match, yet being negative they still read as empty. The smallest
// value is written as a subtraction because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(TableRules, SideTableBoundsTest,
                         ::testing::Values(SideTableCase{0, 0, 0, 0, "Far", 10700},
                                           SideTableCase{1249, 1249, 8999, 8999, "Far", 10700},
                                           SideTableCase{1250, 1250, 9000, 9000, "Far", 10700},
                                           SideTableCase{40000, 40000, 65535, 65535, "Far", 10700},
                                           SideTableCase{3, 1250, 4, 9000, "", 0},
                                           SideTableCase{3, -1, 4, -1, "", 0},
                                           SideTableCase{3, 2147483647, 4, -2147483647 - 1, "", 0},
                                           SideTableCase{-5, -5, -7, -7, "", 0}));

class FavouriteCascadeTest : public ChannelDbTest {
protected:
    // Builds five favourites: two each for Other and Target, in groups 0 and 3, and one for Third
    // in group 2. Target alone has type 0. Third is added straight after Target, so its Code is
    // target + 1, which the tests below rely on; a service added between them would break that.
    void SetUp() override {
        ChannelDbTest::SetUp();
        addGroups(4);
        sat = addSatellite("Astra");
        other = addService("Other", sat, 0, 1, {0, 3});
        target = addService("Target", sat, 0, 0, {0, 3});
        addService("Third", sat, 0, 1, {2});
    }

    std::int32_t sat = 0, other = 0, target = 0;
};

TEST_F(FavouriteCascadeTest, DeletingAServiceDeletesItsFavouritesInEveryGroupAndType) {
    // The favourites view shows another group and type than the service's.
    ASSERT_TRUE(db.GroupFavTable.locate(GroupField::Code, 2));
    // This view shows Third's favourite alone. Target's rows have type 0 and groups 0 and 3, so a
    // cascade that searched only the shown rows would find nothing to delete.
    db.FavTable.setFilterText("GroupFav_Code=2 and TypCh=1");
    ASSERT_TRUE(db.ServiceTable.locate(SvcField::Code, target));

    db.ServiceTable.remove();

    // The favourites view keeps what it showed.
    EXPECT_EQ(db.FavTable.filterText(), "GroupFav_Code=2 and TypCh=1");
    // The checks that follow count shown rows, so every filter has to go first or leftover
    // favourites could stay hidden.
    LiftFilters(db);
    EXPECT_EQ(visibleInts(db.ServiceTable, SvcField::Code).size(), 2u);
    EXPECT_FALSE(db.ServiceTable.locate(SvcField::Code, target));
    std::vector<std::int32_t> favouriteServices = visibleInts(db.FavTable, FavField::Service_Code);
    EXPECT_EQ(favouriteServices, (std::vector<std::int32_t>{other, other, target + 1}));
    // Other keeps bits 0 and 3, 1 + 8 = 0b1001: deleting one service leaves the membership of the
    // others alone.
    EXPECT_EQ(favIdxOf(other), 0b1001);
}

// Setting a field opens the edit by itself, as the state check confirms. Removing the row in that
// state must delete it and its favourites, not merely abandon the pending change.
TEST_F(FavouriteCascadeTest, DeletingAServiceBeingEditedDeletesItsFavourites) {
    ASSERT_TRUE(db.ServiceTable.locate(SvcField::Code, target));
    db.ServiceTable.setText(SvcField::Name, "Renamed");
    ASSERT_EQ(db.ServiceTable.state(), Table::State::Edit);

    db.ServiceTable.remove();

    LiftFilters(db);
    EXPECT_FALSE(db.ServiceTable.locate(SvcField::Code, target));
    EXPECT_EQ(visibleInts(db.FavTable, FavField::Service_Code),
              (std::vector<std::int32_t>{other, other, target + 1}));
}

// All five favourites from SetUp must survive, and of the four services then present only the new
// one goes.
TEST_F(FavouriteCascadeTest, DeletingAServiceWithoutFavouritesDeletesNoFavourite) {
    const std::int32_t plain = addService("Plain", sat, 0, 1);
    ASSERT_TRUE(db.ServiceTable.locate(SvcField::Code, plain));
    db.ServiceTable.remove();
    LiftFilters(db);
    EXPECT_EQ(db.FavTable.recordCount(), 5);
    EXPECT_EQ(db.ServiceTable.recordCount(), 3);
}

struct FavouriteDeleteCase {
    // The service's membership mask before the delete, one bit for each group, with group 0 in the
    // lowest bit.
    std::int32_t favIdx;
    std::int32_t favouriteGroup;  // the favourite row's GroupFav_Code
    std::int32_t currentGroup;    // -1: the group table has no rows
    std::int32_t expectedFavIdx;
};

// Switches the stream back to decimal after the mask, otherwise the group numbers would print in
// hexadecimal too.
void PrintTo(const FavouriteDeleteCase& c, std::ostream* os) {
    *os << "FavIdx 0x" << std::hex << c.favIdx << std::dec << " favourite of group "
        << c.favouriteGroup << ", current group " << c.currentGroup;
}

class FavouriteDeleteTest : public ChannelDbTest,
                            public ::testing::WithParamInterface<FavouriteDeleteCase> {};

TEST_P(FavouriteDeleteTest, ClearsTheGroupBitKeepingTheLow16Bits) {
    const FavouriteDeleteCase& c = GetParam();
    // 36 groups give Codes 0 to 35, enough for the highest group in the cases. With -1 the group
    // table stays empty, to show that the delete does not need a current group.
    if (c.currentGroup >= 0) addGroups(36);
    const std::int32_t sat = addSatellite("Astra");
    const std::int32_t service = addService("Member", sat, 0, 1);
    db.ServiceTable.edit();
    db.ServiceTable.setInt(SvcField::FavIdx, c.favIdx);
    db.ServiceTable.post();
    db.FavTable.append();
    // Overrides the group that the append linked, so the favourite's group can differ from the
    // current one.
    db.FavTable.setInt(FavField::GroupFav_Code, c.favouriteGroup);
    db.FavTable.post();
    // Becomes the current service, so the delete has to find Member through the favourite's
    // Service_Code and must not clear a bit on whichever row is current.
    const std::int32_t bystander = addService("Bystander", sat, 0, 1);
    if (c.currentGroup >= 0) {
        ASSERT_TRUE(db.GroupFavTable.locate(GroupField::Code, c.currentGroup));
    }

    db.FavTable.first();
    db.FavTable.remove();

    EXPECT_TRUE(db.FavTable.isEmpty());
    EXPECT_EQ(db.ServiceTable.asInt(SvcField::Code), bystander) << "the current row stays";
    EXPECT_EQ(favIdxOf(service), c.expectedFavIdx);
    // The mask is changed by a write to the service table, and no edit may be left open there
    // afterwards.
    EXPECT_EQ(db.ServiceTable.state(), Table::State::Browse);
    EXPECT_EQ(favIdxOf(bystander), 0);
}

// Deleting group 2 from 0x0005 clears bit 2 and leaves 0x0001. Group 1 is not in 0x0005, so
// nothing changes: the bit is cleared, not subtracted or toggled. 0x30005 also loses what lies
// above bit 15. Group 35 clears bit 3, as 35 - 32 = 3, turning 0x0009 into 0x0001.
INSTANTIATE_TEST_SUITE_P(TableRules, FavouriteDeleteTest,
                         ::testing::Values(FavouriteDeleteCase{0x0005, 2, 2, 0x0001},
                                           FavouriteDeleteCase{0x0005, 0, 0, 0x0004},
                                           FavouriteDeleteCase{0x0005, 1, 1, 0x0005},
                                           FavouriteDeleteCase{0x30005, 2, 2, 0x0001},
                                           FavouriteDeleteCase{0x8008, 15, 15, 0x0008},
                                           FavouriteDeleteCase{0x0009, 35, 35, 0x0001},
                                           // The favourite's own group decides, whatever
                                           // group row is current.
                                           FavouriteDeleteCase{0x0005, 0, 2, 0x0004},
                                           FavouriteDeleteCase{0x0003, 1, -1, 0x0001}));

TEST_F(TableRulesTest, DeletingAFavouriteOfAMissingServiceChangesNothing) {
    addGroups(1);
    const std::int32_t sat = addSatellite("Astra");
    const std::int32_t service = addService("Member", sat, 0, 1, {0});
    db.FavTable.first();
    db.FavTable.edit();
    // Points the favourite at a service that does not exist. Member keeps bit 0 in its mask
    // although no favourite names it any more, so a delete that touched the wrong row would show
    // there.
    db.FavTable.setInt(FavField::Service_Code, 99);
    db.FavTable.post();
    addService("Current", sat, 0, 1);
    const std::int32_t current = db.ServiceTable.asInt(SvcField::Code);

    db.FavTable.first();
    db.FavTable.remove();

    EXPECT_TRUE(db.FavTable.isEmpty());
    EXPECT_EQ(db.ServiceTable.asInt(SvcField::Code), current);
    EXPECT_EQ(favIdxOf(service), 1);
}

// The expected list follows the calls in order. Each added transponder gives an insert and a
// current-row report, then first and next give one report each, then the filter and the new group
// follow.
TEST_F(TableRulesTest, EachTableReportsItsNewRowsAfterItsRuleAndItsCurrentRowMoves) {
    addTransponder(0, 11000);
    addTransponder(0, 12000);
    db.TrTable.first();
    db.TrTable.next();
    // No transponder has Code 7, so the view becomes empty and the current row is reported with an
    // empty number.
    db.TrTable.setFilterText("Code=7");
    db.GroupFavTable.append();

    // A new row is heard with the number its rule gave, before any field is set, and then as
    // the current row.
    const std::vector<std::tuple<bool, std::string, std::string>> expected{
        {true, "TrTable", "1"},  {false, "TrTable", "1"},      {true, "TrTable", "2"},
        {false, "TrTable", "2"}, {false, "TrTable", "1"},      {false, "TrTable", "2"},
        {false, "TrTable", ""},  {true, "GroupFavTable", "1"}, {false, "GroupFavTable", "1"}};
    std::vector<std::tuple<bool, std::string, std::string>> heard;
    for (const RecordingEvents::Heard& h : events.calls)
        heard.emplace_back(h.inserted, h.table, h.number);
    EXPECT_EQ(heard, expected);
    // Without a journal each posted row is a change of its own; the pending group is none yet.
    ASSERT_EQ(events.steps.size(), 2u);
    // Codes are drawn from 0 in the order of posting, so the step's index is also the Code it must
    // list as inserted.
    for (std::int32_t code = 0; code < 2; ++code) {
        const TableChanges* changes = events.steps[static_cast<std::size_t>(code)].of(db.TrTable);
        ASSERT_NE(changes, nullptr);
        EXPECT_EQ(changes->inserted, std::vector<std::int32_t>{code});
    }
}

// Uses a bare database instead of the fixture, so no listener is registered. The tables are filled
// in the order of their links, each new row finding the rows it refers to already posted.
TEST(TableRulesWithoutListenerTest, RulesRunWithNoOneListening) {
    TDM_7xx db;
    db.GroupFavTable.append();
    db.GroupFavTable.post();
    db.SatelliteTable.append();
    db.SatelliteTable.post();
    db.TrTable.append();
    db.TrTable.post();
    db.ServiceTable.append();
    // Sets bit 0 to agree with the favourite added next, which links to the only group, Code 0.
    db.ServiceTable.setInt(SvcField::FavIdx, 1);
    db.ServiceTable.post();
    db.FavTable.append();
    db.FavTable.post();
    db.SatelliteTable.first();
    db.TrTable.first();
    db.ServiceTable.first();
    // Runs the longest chain of rules, the service's delete cascading to its favourite, with
    // nobody to report to.
    db.ServiceTable.remove();
    EXPECT_TRUE(db.ServiceTable.isEmpty());
    LiftFilters(db);
    EXPECT_TRUE(db.FavTable.isEmpty());
}

}  // namespace
}  // namespace zalvon::channeldb::testing
