// "Проверить список": each check of the table on a list that is clean but for one fault, and
// the double click that goes to the row a finding names.

#include "editor/list_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixture.h"

namespace zalvon::editor::testing {
namespace {

using namespace channeldb;

// Builds a list on which CheckList reports nothing, so that a case can add one fault and expect
// just its findings. Rows get their codes in the order they are added, and the expected lines rely
// on it: low, high and c are transponders 0, 1 and 2, tv and radio are services 0 and 1.
class CheckFixture : public EditorTest {
public:
    // The faults of the cases below reach the tables as the fixture does.
    using EditorTest::addGroup;
    using EditorTest::db;

    // The order follows the links: LNBs before the satellites that take their codes, satellites
    // before transponders, transponders before services.
    void SetUp() override {
        // The two bands have their own oscillators: 12500 - 10600 = 1900 for the high transponder
        // is accepted, 12800 - 10600 = 2200 in a case below is reported.
        universal = addLnb(1, 0, 9750, 10600);
        // One oscillator above the band: 5150 - 3800 = 1350 is accepted for the C-band
        // transponder, 5150 - 4500 = 650 is reported in a case below.
        single = addLnb(0, 5150, 0, 0);
        group = addGroup("Fav");
        astra = addSatellite("Astra", universal);
        // The two satellites need different positions, or the clean list would already hold a
        // "Same position" finding.
        setFloat(db.SatelliteTable, astra, SatField::USALS, 19.2);
        cband = addSatellite("C-band", single);
        setFloat(db.SatelliteTable, cband, SatField::USALS, 40.0);
        low = addTransponder(astra, 11727, "", 0);
        set(db.TrTable, low, TpField::Sr, 27500);
        high = addTransponder(astra, 12500, "", 1);
        set(db.TrTable, high, TpField::Sr, 27500);
        c = addTransponder(cband, 3800, "", 1);
        set(db.TrTable, c, TpField::Sr, 30000);
        // The last argument is the mask of favourite groups; for group 0 it is 1, which keeps
        // "Fav" from being reported as empty.
        tv = addService(astra, low, 1, "TV", 1u << group);
        // PCR and video share PID 101, which a clean list may do. Without the video PID this TV
        // channel would be reported.
        for (const auto& [field, pid] : {std::pair{SvcField::PmtPid, 100},
                                         {SvcField::PcrPid, 101},
                                         {SvcField::VideoPid, 101},
                                         {SvcField::AudioPid, 102}})
            set(db.ServiceTable, tv, field, pid);
        set(db.ServiceTable, tv, SvcField::SvcId, 1);
        // Radio is given no PIDs here, and the clean list has to stay without a finding all the
        // same.
        radio = addService(astra, low, 0, "Radio");
        set(db.ServiceTable, radio, SvcField::SvcId, 2);
    }

    // Appends an LNB and returns its code, read while the new row is still current.
    std::int32_t addLnb(std::int32_t type, std::int32_t freq, std::int32_t lowFreq,
                        std::int32_t highFreq) {
        Table& t = db.LnbTable;
        t.append();
        t.setInt(LnbField::Type, type);
        t.setInt(LnbField::Freq, freq);
        t.setInt(LnbField::LowFreq, lowFreq);
        t.setInt(LnbField::HighFreq, highFreq);
        t.post();
        return t.asInt(LnbField::Code);
    }
    // Changes one field of the row with this code and leaves that row current. A failed ASSERT
    // returns from this helper only, so the test body still goes on to its comparison.
    void set(Table& table, std::int32_t code, FieldIndex field, std::int32_t value) {
        ASSERT_TRUE(table.locate(kCodeField, code));
        table.edit();
        table.setInt(field, value);
        table.post();
    }
    void setFloat(Table& table, std::int32_t code, FieldIndex field, double value) {
        ASSERT_TRUE(table.locate(kCodeField, code));
        table.edit();
        table.setFloat(field, value);
        table.post();
    }

    // "check table code" per finding.
    std::vector<std::string> found() {
        std::vector<std::string> lines;
        // The code identifies the row, not its position. Two findings on one row give two lines,
        // as nothing is merged.
        for (const Finding& f : CheckList(db))
            lines.push_back(std::string(f.check.text) + " " +
                            std::string(CheckedTableName(f.table).text) + " " +
                            std::to_string(f.code));
        return lines;
    }

    std::int32_t universal = 0, single = 0, group = 0, astra = 0, cband = 0;
    std::int32_t low = 0, high = 0, c = 0, tv = 0, radio = 0;
};

// The cases below depend on this one: a finding here would get into their results as well.
TEST_F(CheckFixture, TheCleanListHasNoFinding) { EXPECT_EQ(found(), std::vector<std::string>{}); }

struct Case {
    const char* title;
    // A plain function pointer is enough because the lambdas capture nothing and reach the tables
    // through the fixture passed in.
    void (*fault)(CheckFixture&);
    // Compared in full and in order, so an extra finding fails the case as much as a missing one.
    std::vector<std::string> found;
};

// GoogleTest prints the parameter with this, so a failure shows the title.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.title; }

class ListChecks : public CheckFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(ListChecks, ReportTheRowAndOnlyIt) {
    GetParam().fault(*this);
    EXPECT_EQ(found(), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    EachCheck, ListChecks,
    ::testing::Values(
        Case{"Universal high band out of the input",
             [](CheckFixture& f) { f.set(f.db.TrTable, f.high, TpField::Freq, 12800); },
             {"LNB range TrTable 1"}},
        Case{"Universal low band below the input",
             [](CheckFixture& f) { f.set(f.db.TrTable, f.low, TpField::Freq, 10650); },
             {"LNB range TrTable 0"}},
        Case{"Single LNB too far",
             [](CheckFixture& f) { f.set(f.db.TrTable, f.c, TpField::Freq, 4500); },
             {"LNB range TrTable 2"}},
        Case{"no LNB (255) and other LNB types are not checked",
             [](CheckFixture& f) {
                 // Both frequencies are ones that other cases report; index 255 and LNB type 2 are
                 // what silences them here.
                 f.set(f.db.SatelliteTable, f.astra, SatField::Lnb_Index, 255);
                 f.set(f.db.TrTable, f.high, TpField::Freq, 12800);
                 f.set(f.db.LnbTable, f.single, LnbField::Type, 2);
                 f.set(f.db.TrTable, f.c, TpField::Freq, 4500);
             },
             {}},
        Case{"symbol rate below and above",
             [](CheckFixture& f) {
                 f.set(f.db.TrTable, f.low, TpField::Sr, 999);
                 f.set(f.db.TrTable, f.high, TpField::Sr, 45001);
             },
             {"Symbol rate TrTable 0", "Symbol rate TrTable 1"}},
        Case{"frequency 0 (no LNB range for it)",
             [](CheckFixture& f) { f.set(f.db.TrTable, f.high, TpField::Freq, 0); },
             {"Frequency 0 TrTable 1"}},
        Case{"two transponders within 2 MHz, same polarisation",
             [](CheckFixture& f) {
                 // 11729 - 11727 is exactly 2, so the limit itself counts as too close. The
                 // polarisation has to change too, since high starts with 1 and low has 0. The
                 // later row is the one named.
                 f.set(f.db.TrTable, f.high, TpField::Freq, 11729);
                 f.set(f.db.TrTable, f.high, TpField::Polar, 0);
             },
             {"Transponders too close TrTable 1"}},
        Case{"within 2 MHz but the other polarisation",
             [](CheckFixture& f) { f.set(f.db.TrTable, f.high, TpField::Freq, 11728); },
             {}},
        Case{"a channel's transponder and satellite missing",
             [](CheckFixture& f) {
                 // Both links break on one row and each gets its own finding, hence the same line
                 // twice.
                 f.set(f.db.ServiceTable, f.radio, SvcField::TpIdx, 77);
                 f.set(f.db.ServiceTable, f.radio, SvcField::SatIdx, 77);
             },
             {"Missing link ServiceTable (radio) 1", "Missing link ServiceTable (radio) 1"}},
        Case{"a PID above 8191",
             [](CheckFixture& f) { f.set(f.db.ServiceTable, f.tv, SvcField::AudioPid, 8192); },
             {"PID range ServiceTable (TV) 0"}},
        Case{"a TV channel without video; a radio one is fine",
             [](CheckFixture& f) { f.set(f.db.ServiceTable, f.tv, SvcField::VideoPid, 0); },
             {"No video ServiceTable (TV) 0"}},
        Case{"the same SvcId on the transponder",
             [](CheckFixture& f) { f.set(f.db.ServiceTable, f.radio, SvcField::SvcId, 1); },
             {"Duplicate ServiceTable (radio) 1"}},
        Case{"a position outside -180..180",
             [](CheckFixture& f) {
                 f.setFloat(f.db.SatelliteTable, f.cband, SatField::USALS, -180.5);
             },
             {"Position range SatelliteTable 1"}},
        Case{"two satellites at one position",
             [](CheckFixture& f) {
                 // This is Astra's position; the finding names the later satellite.
                 f.setFloat(f.db.SatelliteTable, f.cband, SatField::USALS, 19.2);
             },
             {"Same position SatelliteTable 1"}},
        Case{"an empty favourite group",
             [](CheckFixture& f) { f.addGroup("Empty"); },
             {"Empty group GroupFavTable 1"}}));

}  // namespace
}  // namespace zalvon::editor::testing
