/*
 * Checks which rows of the four tables are to be shown bold. Each test fills the fixture's tables,
 * then asks the matching predicate about rows by index, so the order of adding fixes which row
 * answers for which case. The last test changes a service through the editor logic instead of
 * setting its bits directly.
 */
#include "editor_fixture.h"

namespace zalvon::editor::testing {
namespace {

class BoldRowsTest : public EditorTest {};

TEST_F(BoldRowsTest, ServicesInAnyGroupAreBold) {
    const auto sat = addSatellite();
    const auto tp = addTransponder(sat, 11000);
    struct Case {
        std::uint32_t favIdx;
        bool bold;
    };
    // Bits 16 to 31 kept from a file name no group.
    const Case cases[] = {
        {0, false}, {0x0001, true}, {0x8000, true}, {0x10000, false}, {0x80000001, true}};
    // Only bits 0 to 15 count: 0x10000 stays normal, while 0x80000001 is bold for its bit 0.
    for (const auto& c : cases) addService(sat, tp, 1, "S", c.favIdx);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(IsBoldServiceRow(db.ServiceTable, i), cases[i].bold)
            << "FavIdx 0x" << std::hex << cases[i].favIdx;
    }
}

TEST_F(BoldRowsTest, SatellitesWithAnLnbAreBold) {
    struct Case {
        std::int32_t lnbIndex;
        bool bold;
    };
    // The limit lies between 66 and 67, and 0 is an LNB too.
    const Case cases[] = {{0, true}, {66, true}, {67, false}, {255, false}};
    for (const auto& c : cases) addSatellite("S", c.lnbIndex);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(IsBoldSatelliteRow(db.SatelliteTable, i), cases[i].bold)
            << "Lnb_Index " << cases[i].lnbIndex;
    }
}

TEST_F(BoldRowsTest, UsedLnbsAndTranspondersAreBold) {
    for (bool used : {false, true}) {
        db.LnbTable.append();
        db.LnbTable.setBool(channeldb::LnbField::Used, used);
        db.LnbTable.post();
        db.TrTable.append();
        db.TrTable.setBool(channeldb::TpField::Used, used);
        db.TrTable.post();
    }
    EXPECT_FALSE(IsBoldLnbRow(db.LnbTable, 0));
    EXPECT_TRUE(IsBoldLnbRow(db.LnbTable, 1));
    EXPECT_FALSE(IsBoldTransponderRow(db.TrTable, 0));
    EXPECT_TRUE(IsBoldTransponderRow(db.TrTable, 1));
}

TEST_F(BoldRowsTest, LeavingTheLastGroupMakesTheServiceNormal) {
    addGroup("G0");
    const auto sat = addSatellite();
    const auto tp = addTransponder(sat, 11000);
    addService(sat, tp, 1, "S", 0x0001);
    window.page = ServicePage::Favourites;
    logic.applyTabFilter();
    logic.deleteFavourite();
    // Group 0, bit 0 of FavIdx, was the only membership. The page's filter is cleared so that row
    // 0 is the service whatever group it is in.
    db.ServiceTable.setFilterText("");
    EXPECT_FALSE(IsBoldServiceRow(db.ServiceTable, 0));
}

}  // namespace
}  // namespace zalvon::editor::testing
