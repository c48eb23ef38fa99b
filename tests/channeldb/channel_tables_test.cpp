// The channel tables as created: field layout, filter switches, lookup rows and fields, data
// sources, the table-set operations and the bulk deletes.

#include "channeldb/channel_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channeldb/data_source.h"
#include "tests/channeldb/channel_db_fixture.h"

namespace zalvon::channeldb::testing {
namespace {

// One expected field of one table. The row carries a function rather than a reference to the
// table, because each test builds its own TDM_7xx and the table exists only from then on. The
// members from `name` down are compared one to one with the FieldDef found at `index`.
struct FieldCase {
    const char* table;
    TablePicker pick;
    FieldIndex index;
    std::string_view name;
    FieldType type;
    int size;
    FieldKind kind;
    bool shown;
    std::string_view title;
    int width;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FieldCase. A failing case then prints as "Sat.Code" instead of a dump of the struct's bytes.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.table << '.' << c.name; }

// These functions convert to TablePicker, so the rows of kFieldCases can name their table in one
// word.
Table& satellites(TDM_7xx& db) { return db.SatelliteTable; }
Table& lnbs(TDM_7xx& db) { return db.LnbTable; }
Table& transponders(TDM_7xx& db) { return db.TrTable; }
Table& services(TDM_7xx& db) { return db.ServiceTable; }
Table& groups(TDM_7xx& db) { return db.GroupFavTable; }
Table& favourites(TDM_7xx& db) { return db.FavTable; }

constexpr auto Int = FieldType::Integer;
constexpr auto Bool = FieldType::Boolean;
constexpr auto Float = FieldType::Float;
constexpr auto Text = FieldType::Text;
constexpr auto Stored = FieldKind::Stored;
constexpr auto Lookup = FieldKind::Lookup;
constexpr auto Calculated = FieldKind::Calculated;

// A sample of fields from the six data tables, not the full list; FieldCountsFollowTheIndexEnums
// guards the totals. Texts are compared exactly, so the space at the end of "Diseqc 1.0 " and the
// spelling "SeviceName" are part of the expectation. In C++ source "Freq\\Single" stands for a
// title with a single backslash.
const FieldCase kFieldCases[] = {
    {"Sat", satellites, SatField::Code, "Code", Int, 0, Stored, false, "N", 8},
    {"Sat", satellites, SatField::Name, "Name", Text, 32, Stored, true, "Name", 27},
    {"Sat", satellites, SatField::USALS, "USALS", Float, 0, Stored, true, "USALS", 10},
    {"Sat", satellites, SatField::Lnb_Index, "Lnb_Index", Int, 0, Stored, false, "Lnb_Index", 12},
    {"Lnb", lnbs, LnbField::Type, "Type", Int, 0, Stored, false, "type", 0},
    {"Lnb", lnbs, LnbField::Freq, "Freq", Int, 0, Stored, true, "Freq\\Single", 5},
    {"Lnb", lnbs, LnbField::LowFreq, "LowFreq", Int, 0, Stored, true, "LowFreq\\Universal", 10},
    {"Lnb", lnbs, LnbField::HighFreq, "HighFreq", Int, 0, Stored, true, "HighFreq\\Universal", 4},
    {"Lnb", lnbs, LnbField::Diseqc10Name, "Diseqc10Name", Text, 10, Lookup, true, "Diseqc 1.0 ", 6},
    {"Lnb", lnbs, LnbField::Diseqc11Name, "Diseqc11Name", Text, 10, Lookup, true, "Diseqc 1.1", 6},
    {"Lnb", lnbs, LnbField::LnbPower, "LnbPower", Bool, 0, Stored, true, "LnbPower", 5},
    {"Lnb", lnbs, LnbField::PositionerIdx, "PositionerIdx", Int, 0, Stored, false, "PositionerIdx",
     0},
    {"Tp", transponders, TpField::NetName, "NetName", Text, 32, Stored, true, "NetName", 5},
    {"Tp", transponders, TpField::Polar_Lookup, "Polar_Lookup", Text, 1, Lookup, true, "Polar", 4},
    {"Tp", transponders, TpField::SatName, "SatName", Text, 32, Calculated, true, "SatName", 7},
    {"Tp", transponders, TpField::Used, "Used", Bool, 0, Stored, false, "Used", 0},
    {"Svc", services, SvcField::Code, "Code", Int, 0, Stored, false, "Code", 6},
    {"Svc", services, SvcField::LogicalChNum, "LogicalChNum", Int, 0, Stored, false, "N", 3},
    {"Svc", services, SvcField::SatName, "SatName", Text, 32, Calculated, true, "SatName", 8},
    {"Svc", services, SvcField::TpName, "TpName", Int, 0, Calculated, true, "TpName", 7},
    {"Svc", services, SvcField::IsAc3, "IsAc3", Bool, 0, Stored, false, "Ac3", 3},
    {"Svc", services, SvcField::IsLock, "IsLock", Bool, 0, Stored, false, "Lock", 4},
    {"Svc", services, SvcField::TypCh, "TypCh", Int, 0, Stored, false, "TypCh", 0},
    {"Svc", services, SvcField::CaSystem, "CaSystem", Text, 10, Stored, true, "CaSystem", 7},
    {"Group", groups, GroupField::Name, "Name", Text, 127, Stored, true, "Name", 0},
    {"Fav", favourites, FavField::Code, "Code", Int, 0, Stored, true, "Code", 10},
    {"Fav", favourites, FavField::Service_Code, "Service_Code", Int, 0, Stored, true,
     "Service_Code", 20},
    {"Fav", favourites, FavField::SeviceName, "SeviceName", Text, 32, Lookup, true, "Sevice Name",
     0},
    {"Fav", favourites, FavField::SatName, "SatName", Text, 32, Stored, true, "SatName", 0},
};

class FieldLayoutTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldLayoutTest, FieldHasItsTypeSizeTitleAndWidth) {
    TDM_7xx db;
    const FieldCase& c = GetParam();
    Table& table = c.pick(db);
    // ASSERT leaves the test body on failure, so the indexing below cannot run past the end of
    // fields().
    ASSERT_LT(static_cast<std::size_t>(c.index), table.fields().size());
    const FieldDef& def = table.fields()[static_cast<std::size_t>(c.index)];
    EXPECT_EQ(def.name, c.name);
    // Checks the opposite direction as well: the name must lead back to the index it was read
    // from. A second field of the same name earlier in a table could otherwise go unnoticed.
    EXPECT_EQ(table.fieldIndex(c.name), c.index);
    EXPECT_EQ(def.type, c.type);
    EXPECT_EQ(def.size, c.size);
    EXPECT_EQ(def.kind, c.kind);
    EXPECT_EQ(def.shown, c.shown);
    EXPECT_EQ(def.title(), c.title);
    EXPECT_EQ(def.width, c.width);
}

INSTANTIATE_TEST_SUITE_P(ChannelTables, FieldLayoutTest, ::testing::ValuesIn(kFieldCases));

// Each enumerator named here is taken as the last of its table, and indices count from 0, so the
// field count is that index plus one. A field appended behind it makes the sizes differ until the
// new last index is named here.
TEST(ChannelTablesTest, FieldCountsFollowTheIndexEnums) {
    TDM_7xx db;
    EXPECT_EQ(db.SatelliteTable.fields().size(), SatField::Lnb_Index + 1u);
    EXPECT_EQ(db.LnbTable.fields().size(), LnbField::PositionerIdx + 1u);
    EXPECT_EQ(db.TrTable.fields().size(), TpField::Used + 1u);
    EXPECT_EQ(db.ServiceTable.fields().size(), SvcField::CaSystem + 1u);
    EXPECT_EQ(db.GroupFavTable.fields().size(), GroupField::Name + 1u);
    EXPECT_EQ(db.FavTable.fields().size(), FavField::SatName + 1u);
}

// Each table gets a single row, whose automatic Code in a fresh database is 0. The filter "Code=7"
// therefore matches nothing: a table that applies its filter looks empty, one that ignores it
// still shows its row.
TEST(ChannelTablesTest, OnlyTranspondersServicesAndFavouritesApplyTheirFilter) {
    TDM_7xx db;
    std::vector<std::string> filtered;
    for (Table* table : db.dataTables()) {
        EXPECT_TRUE(table->options().autoKey) << table->name();
        table->append();
        table->post();
        table->setFilterText("Code=7");
        if (table->isEmpty()) filtered.push_back(table->name());
    }
    EXPECT_EQ(filtered, (std::vector<std::string>{"TrTable", "ServiceTable", "FavTable"}));
}

// Comparing whole vectors pins the order as well as the membership, so swapping two tables in
// dataTables() fails here even though the set is the same.
TEST(ChannelTablesTest, DataTablesComeInTheOrderOfTheTableSetOperations) {
    TDM_7xx db;
    std::vector<std::string> names;
    for (Table* table : db.dataTables()) names.push_back(table->name());
    EXPECT_EQ(names, (std::vector<std::string>{"SatelliteTable", "LnbTable", "TrTable",
                                               "ServiceTable", "GroupFavTable", "FavTable"}));
}

// One lookup table and the names it must hold. A name's position in the vector is its expected
// code: in {"V", "H"}, V is 0 and H is 1.
struct LookupCase {
    const char* table;
    TablePicker pick;
    std::vector<std::string> names;  // the rows' Name in order; Code is the place
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.table; }

class LookupRowsTest : public ::testing::TestWithParam<LookupCase> {};

// Walks the table with its own cursor and counts codes up from 0, so a gap, a repeated code or a
// wrong order fails at the row where it occurs. The two option checks set these tables apart from
// the data tables, which have autoKey on.
TEST_P(LookupRowsTest, RowsAreFilledAtCreationInCodeOrder) {
    TDM_7xx db;
    Table& table = GetParam().pick(db);
    EXPECT_FALSE(table.options().autoKey);
    EXPECT_FALSE(table.options().filterSwitch);
    std::vector<std::string> names;
    std::int32_t expectedCode = 0;
    for (table.first(); !table.eof(); table.next()) {
        EXPECT_EQ(table.asInt(LookupField::Code), expectedCode++);
        names.push_back(table.asText(LookupField::Name));
    }
    // Comparing the complete list also catches a row too many or too few, which the loop alone
    // would let pass.
    EXPECT_EQ(names, GetParam().names);
}

// Shared by both DiSEqC tables. The position is the code, so 0 reads "Off" and 3 reads "3/4";
// LnbPortsAreNamedByTheirDiseqcTables relies on the same pairs.
const std::vector<std::string> kDiseqcNames{"Off", "1/4", "2/4", "3/4", "4/4"};

// The lambdas capture nothing, which lets them convert to TablePicker. The explicit `-> Table&` is
// needed because a deduced return type would drop the reference and no longer fit that pointer
// type.
INSTANTIATE_TEST_SUITE_P(
    ChannelTables, LookupRowsTest,
    ::testing::Values(
        LookupCase{"PolarName", [](TDM_7xx& db) -> Table& { return db.PolarName; }, {"V", "H"}},
        LookupCase{"SoundMode",
                   [](TDM_7xx& db) -> Table& { return db.SoundMode; },
                   {"Stereo", "Mono", "Left", "Right"}},
        LookupCase{"ChMode", [](TDM_7xx& db) -> Table& { return db.ChMode; }, {"Radio", "TV"}},
        LookupCase{"PositionerMode",
                   [](TDM_7xx& db) -> Table& { return db.PositionerMode; },
                   {"Off", "DiSEqC 1.2", "USALS"}},
        LookupCase{"DiSEqC_10Mode", [](TDM_7xx& db) -> Table& { return db.DiSEqC_10Mode; },
                   kDiseqcNames},
        LookupCase{"DiSEqC_11Mode", [](TDM_7xx& db) -> Table& { return db.DiSEqC_11Mode; },
                   kDiseqcNames},
        LookupCase{"TypLNBMode",
                   [](TDM_7xx& db) -> Table& { return db.TypLNBMode; },
                   {"Single", "Universal", "OCS-DP", "Legacy Twin 1", "Legacy Twin 2",
                    "Legacy Quad 1", "Legacy Quad 2"}}));

// The lookup knows codes 0 and 1 only. The third transponder gets 2, and its lookup field must
// come out as empty text rather than an error or a neighbour's name.
TEST_F(ChannelDbTest, PolarCodesAreNamedAndAnUnknownCodeShowsNothing) {
    const std::int32_t sat = addSatellite("Astra");
    for (std::int32_t polar : {0, 1, 2}) {
        addTransponder(sat, 11000 + polar);
        // addTransponder leaves the row it posted as the current one, so edit() reopens exactly
        // that row for the polarity.
        db.TrTable.edit();
        db.TrTable.setInt(TpField::Polar, polar);
        db.TrTable.post();
    }
    std::vector<std::string> shown;
    for (int row = 0; row < db.TrTable.visibleCount(); ++row)
        shown.push_back(db.TrTable.displayTextAt(row, TpField::Polar_Lookup));
    EXPECT_EQ(shown, (std::vector<std::string>{"V", "H", ""}));
}

// Gives the two ports different codes, 3 and 4. The two lookup tables hold the same names, so
// equal codes would hide a field that reads the other port's value.
TEST_F(ChannelDbTest, LnbPortsAreNamedByTheirDiseqcTables) {
    db.LnbTable.append();
    db.LnbTable.setInt(LnbField::Diseqc10, 3);
    db.LnbTable.setInt(LnbField::Diseqc11, 4);
    db.LnbTable.post();
    EXPECT_EQ(db.LnbTable.asText(LnbField::Diseqc10Name), "3/4");
    EXPECT_EQ(db.LnbTable.asText(LnbField::Diseqc11Name), "4/4");
}

// The first service has no group and so adds no favourite row; the second adds one for group 0.
// addService never sets Service_Code on the favourite, so the value must come from the append
// itself, which takes the service that is current. With two services, a link to the wrong one
// shows up as another name.
TEST_F(ChannelDbTest, FavouriteShowsItsServiceName) {
    addGroups(1);
    addService("Первый", 0, 0, 1);
    const std::int32_t second = addService("Euronews", 0, 0, 1, {0});
    db.FavTable.first();
    EXPECT_EQ(db.FavTable.asInt(FavField::Service_Code), second);
    EXPECT_EQ(db.FavTable.asText(FavField::SeviceName), "Euronews");
}

// Compares addresses, so a source bound to a different table fails even if the two tables hold
// equal rows. The list covers the six data tables and four of the lookup tables.
TEST(ChannelTablesTest, EveryDataSourceIsAttachedAtCreation) {
    TDM_7xx db;
    const std::vector<std::pair<const DataSource*, const Table*>> bindings{
        {&db.SatelliteTable_DataSource, &db.SatelliteTable},
        {&db.LnbTable_DataSource, &db.LnbTable},
        {&db.TrTable_DataSource, &db.TrTable},
        {&db.ServiceTable_DataSource, &db.ServiceTable},
        {&db.GroupFavTable_DataSource, &db.GroupFavTable},
        {&db.FavTable_DataSource, &db.FavTable},
        {&db.ChMode_DataSource, &db.ChMode},
        {&db.SoundMode_DataSource, &db.SoundMode},
        {&db.TypLNBMode_DataSource, &db.TypLNBMode},
        {&db.PositionerMode_DataSource, &db.PositionerMode},
    };
    for (const auto& [source, table] : bindings) EXPECT_EQ(source->table(), table) << table->name();
}

// Fills all six data tables first, so that restarting the codes is a real change and not just the
// state of a fresh database.
TEST_F(ChannelDbTest, EmptyAllTablesStartsEveryCodeAgainAtZeroButKeepsTheSideTables) {
    addGroups(2);
    const std::int32_t sat = addSatellite("Astra");
    const std::int32_t tp = addTransponder(sat, 11778);
    addService("One", sat, tp, 1, {1});
    db.LnbTable.append();
    db.LnbTable.post();

    db.EmptyAllTables();

    for (Table* table : db.dataTables()) {
        EXPECT_TRUE(table->isEmpty()) << table->name();
        table->append();
        // SatField's positions are used to read every table here, so the test depends on Code and
        // N sitting at the same index throughout. The field at N's position must start at 1,
        // except in FavTable, where it must read 0.
        EXPECT_EQ(table->asInt(SatField::Code), 0) << table->name();
        EXPECT_EQ(table->asInt(SatField::N), table == &db.FavTable ? 0 : 1) << table->name();
        // Drops the pending row, so the tables probed later still meet an emptied database.
        table->cancel();
    }
    // The maps from code to name and frequency outlive the rows they were filled from. `at` throws
    // for a lost key, so a cleared map fails the test too. The lookup table keeps its seven rows
    // because it is not among the data tables.
    EXPECT_EQ(db.SatNameByCode.at(sat), "Astra");
    EXPECT_EQ(db.TpFreqByCode.at(tp), 11778);
    EXPECT_EQ(db.TypLNBMode.recordCount(), 7);
}

// Counts resets apart from the rest because the test expects an exact number of them, while for
// the other notifications it only matters that there are none.
class CountingListener : public TableListener {
public:
    void tableReset() override { ++resets; }
    void rowChanged(int) override { ++others; }
    void currentRowChanged(int) override { ++others; }
    int resets = 0;
    int others = 0;
};

// Follows two listeners through a detach, a batch of changes and an attach. The changes made in
// between must reach the views as one reset, however many there were.
TEST_F(ChannelDbTest, DetachedViewsHearNothingAndAreResetOnceOnAttach) {
    CountingListener services;
    CountingListener satellites;
    db.ServiceTable_DataSource.addListener(&services);
    db.SatelliteTable_DataSource.addListener(&satellites);

    db.DetachAllViews();
    // Detaching empties the views once; after that they hear nothing.
    EXPECT_EQ(services.resets, 1);
    // Clears the reset that detaching caused, so the counts below cover only the silent phase and,
    // later, the attach.
    services.resets = satellites.resets = 0;
    services.others = satellites.others = 0;
    for (Table* table : db.dataTables()) {
        EXPECT_TRUE(table->controlsDisabled()) << table->name();
    }
    EXPECT_EQ(db.ServiceTable_DataSource.table(), nullptr);
    // New rows, posts and two filter changes are all things a view would normally have to follow.
    // The last call removes the filter again, so the attach finds every row visible.
    const std::int32_t sat = addSatellite("Astra");
    addService("One", sat, 0, 1);
    addService("Two", sat, 0, 0);
    db.ServiceTable.setFilterText("TypCh=1");
    db.ServiceTable.setFilterText("");
    EXPECT_EQ(services.resets + services.others, 0);
    EXPECT_EQ(satellites.resets + satellites.others, 0);

    db.AttachAllViews();
    EXPECT_EQ(services.resets, 1);
    EXPECT_EQ(satellites.resets, 1);
    EXPECT_EQ(db.ServiceTable_DataSource.table(), &db.ServiceTable);
    for (Table* table : db.dataTables()) EXPECT_FALSE(table->controlsDisabled()) << table->name();

    // The listeners are locals while db belongs to the fixture and outlives them; without removal
    // the sources would keep pointers to destroyed objects.
    db.ServiceTable_DataSource.removeListener(&services);
    db.SatelliteTable_DataSource.removeListener(&satellites);
}

// Two satellites with rows on both sides of each delete. Astra has two transponders and three
// services, Hotbird one transponder and two services. The group lists give 2 + 2 + 1 = 5 favourite
// rows, which is where the counts 5, 3 and 5 in the tests come from.
class BulkDeleteTest : public ChannelDbTest {
protected:
    void SetUp() override {
        // The override replaces the base version, so it must be called by hand; it connects the
        // event recorder before any row is added.
        ChannelDbTest::SetUp();
        // Four groups cover the numbers 0 to 3 used in the group lists below.
        addGroups(4);
        astra = addSatellite("Astra");
        hotbird = addSatellite("Hotbird");
        astraTp = addTransponder(astra, 11000);
        hotbirdTp = addTransponder(hotbird, 12000);
        addTransponder(astra, 11500);
        keptTv = addService("Kept TV", hotbird, hotbirdTp, 1, {0, 3});
        addService("Gone TV", astra, astraTp, 1, {0, 2});
        addService("Gone radio", astra, astraTp, 0, {1});
        keptRadio = addService("Kept radio", hotbird, hotbirdTp, 0);
        lastGone = addService("Gone plain", astra, astraTp, 1);
        // Set only after all rows are in. The service view now shows three of the five services,
        // and the favourites view only the TV entries of group 0, so a delete that worked on
        // visible rows would miss some.
        db.ServiceTable.setFilterText("TypCh=1");
        db.FavTable.setFilterText("GroupFav_Code=0 and TypCh=1");
    }

    // Codes handed out by the tables during SetUp, kept so the tests need not assume their values.
    std::int32_t astra = 0, hotbird = 0, astraTp = 0, hotbirdTp = 0;
    std::int32_t keptTv = 0, keptRadio = 0, lastGone = 0;
};

// A bulk delete picks its rows whatever the views show (the radio service the TV view hides
// goes too) and leaves every view's filter as it was.
TEST_F(BulkDeleteTest, DeleteServicesWhereRemovesTheSelectedServicesAndTheirFavourites) {
    // Matches three services: Gone TV, Gone radio and Gone plain. They take three favourite rows
    // with them, two of Gone TV and one of Gone radio.
    db.DeleteServicesWhere(FieldEquals{SvcField::SatIdx, astra});

    EXPECT_EQ(db.ServiceTable.filterText(), "TypCh=1");
    EXPECT_EQ(visibleInts(db.ServiceTable, SvcField::Code), (std::vector<std::int32_t>{keptTv}));
    EXPECT_EQ(db.FavTable.filterText(), "GroupFav_Code=0 and TypCh=1");

    LiftFilters(db);
    EXPECT_EQ(visibleInts(db.ServiceTable, SvcField::Code),
              (std::vector<std::int32_t>{keptTv, keptRadio}));
    // Kept TV is in groups 0 and 3, so its code appears twice, once per favourite row.
    EXPECT_EQ(visibleInts(db.FavTable, FavField::Service_Code),
              (std::vector<std::int32_t>{keptTv, keptTv}));
    // Groups 0 and 3 give 1 + 8 = 9, the mask set at creation. Removing other services' favourites
    // must not clear bits here, although Gone TV shared group 0.
    EXPECT_EQ(favIdxOf(keptTv), 0b1001);
    // The delete does not reach upwards: Astra's two transponders stay although no service is left
    // on them.
    EXPECT_EQ(db.TrTable.recordCount(), 3);
}

// Removes two of the three transponders. The three Astra services and their favourites stay, even
// though the transponder row they refer to is gone.
TEST_F(BulkDeleteTest, DeleteTranspondersWhereLeavesTheServicesAlone) {
    db.DeleteTranspondersWhere(FieldEquals{TpField::SatIdx, astra});

    EXPECT_EQ(db.TrTable.filterText(), "");
    LiftFilters(db);
    EXPECT_EQ(visibleInts(db.TrTable, TpField::Code), (std::vector<std::int32_t>{hotbirdTp}));
    EXPECT_EQ(db.ServiceTable.recordCount(), 5);
    EXPECT_EQ(db.FavTable.recordCount(), 5);
}

// No satellite has code 77, so neither delete finds a row. The filters are lifted before counting,
// so that hidden rows count as well.
TEST_F(BulkDeleteTest, ADeleteThatSelectsNothingChangesNothing) {
    db.DeleteServicesWhere(FieldEquals{SvcField::SatIdx, 77});
    db.DeleteTranspondersWhere(FieldEquals{TpField::SatIdx, 77});
    LiftFilters(db);
    EXPECT_EQ(db.ServiceTable.recordCount(), 5);
    EXPECT_EQ(db.TrTable.recordCount(), 3);
    EXPECT_EQ(db.FavTable.recordCount(), 5);
}

// The rows are found through the field's index, which must follow later edits of the field.
TEST_F(BulkDeleteTest, ARowWhoseFieldChangedSinceTheLastDeleteIsJudgedByItsNewValue) {
    // Selects nothing, but makes the table search by SatIdx once before the edits, so an index
    // that was built then and not kept up to date would show below.
    db.DeleteServicesWhere(FieldEquals{SvcField::SatIdx, 77});
    // Swaps the roles of two services: Gone plain moves to Hotbird and Kept radio to Astra. The
    // second is hidden by the filter "TypCh=1" at this point, so the edit must find its row by
    // code and not through the view.
    db.ServiceTable.setIntOfCode(lastGone, SvcField::SatIdx, hotbird);
    db.ServiceTable.setIntOfCode(keptRadio, SvcField::SatIdx, astra);
    db.DeleteServicesWhere(FieldEquals{SvcField::SatIdx, astra});
    LiftFilters(db);
    // Kept radio is now deleted along with Gone TV and Gone radio, while Gone plain survives. A
    // stale index would have left Kept radio and removed Gone plain.
    EXPECT_EQ(visibleInts(db.ServiceTable, SvcField::Code),
              (std::vector<std::int32_t>{keptTv, lastGone}));
}

// Covers both ways a field can fail the condition: Name is stored but is text, and SatName is
// calculated, so its rows hold no value of their own.
TEST_F(BulkDeleteTest, AFieldThatIsNoStoredIntegerIsRefused) {
    EXPECT_THROW(db.ServiceTable.removeWhere(FieldEquals{SvcField::Name, 0}),
                 std::invalid_argument);
    EXPECT_THROW(db.ServiceTable.removeWhere(FieldEquals{SvcField::SatName, 0}),
                 std::invalid_argument);
    // A refused call must leave the table whole. The filter from SetUp is still on and lets only
    // three services through, so the 5 includes the hidden rows.
    EXPECT_EQ(db.ServiceTable.rowCount(), 5);
}

}  // namespace
}  // namespace zalvon::channeldb::testing
