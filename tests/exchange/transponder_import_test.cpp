// A published list laid over the open list: which satellites and transponders match, what is
// updated, added and deleted, what is kept, the report, and the one undoable step.

#include "exchange/transponder_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channeldb/change_journal.h"
#include "channeldb/field_value.h"
#include "editor_fixture.h"

namespace zalvon::exchange {
namespace {

using namespace channeldb;

class TransponderImportTest : public editor::testing::EditorTest {
protected:
    // Astra's transponders have a part each: 11727 is left alone, 11758 gets a new symbol rate and
    // 12000 is absent from the imported list. Hotbird is not in that list at all, so its 11000
    // must survive even when deletion is asked for. Astra gets index 0 and Hotbird 1, the numbers
    // that the expected rows begin with.
    void SetUp() override {
        astra = addSatellite("Astra");
        // setUsals and setTransponder edit the current row, so a call has to follow directly on
        // the add whose row it completes.
        setUsals(19.2);
        hotbird = addSatellite("Hotbird");
        setUsals(13.0);
        kept = addTransponder(astra, 11727, "ASTRA", 0);
        setTransponder(27500, 1, 1051);
        slower = addTransponder(astra, 11758, "", 1);
        setTransponder(22000, 1, 1053);
        missing = addTransponder(astra, 12000, "", 1);
        setTransponder(27500, 1, 1099);
        addService(astra, missing, 1, "On the missing one");
        addService(astra, kept, 1, "On the kept one");
        addTransponder(hotbird, 11000, "", 1);
        // Drops the steps of the setup, so that undo and canUndo in the tests concern the import
        // alone.
        document.journal().clear();
    }

    void setUsals(double degrees) {
        db.SatelliteTable.edit();
        db.SatelliteTable.setFloat(SatField::USALS, degrees);
        db.SatelliteTable.post();
    }
    void setTransponder(std::int32_t sr, std::int32_t orgNetId, std::int32_t tsId) {
        db.TrTable.edit();
        db.TrTable.setInt(TpField::Sr, sr);
        db.TrTable.setInt(TpField::OrgNetId, orgNetId);
        db.TrTable.setInt(TpField::TsId, tsId);
        db.TrTable.post();
    }

    // Every transponder as "satellite freq polar sr onid/tsid name", in row order.
    std::vector<std::string> transponders() {
        std::vector<std::string> rows;
        const Table& tr = db.TrTable;
        for (int p = 1; p <= tr.rowCount(); ++p) {
            const auto at = [&](FieldIndex f) {
                return std::to_string(valueAsInt(tr.valueAtPosition(p, f)));
            };
            // With an empty NetName the text ends in a space, as several of the expected rows do.
            rows.push_back(at(TpField::SatIdx) + " " + at(TpField::Freq) + " " +
                           at(TpField::Polar) + " " + at(TpField::Sr) + " " +
                           at(TpField::OrgNetId) + "/" + at(TpField::TsId) + " " +
                           valueAsText(tr.valueAtPosition(p, TpField::NetName)));
        }
        return rows;
    }

    // Astra as the list has it now, and a satellite at 5.0W the open list lacks.
    TransponderList list() {
        TransponderList l;
        l.satellites.push_back({192,
                                "Astra 19.2E",
                                3,
                                {{11728, 27500, 0, 4},     // 11727 V, 1 MHz off: unchanged
                                 {11757, 27500, 1, 5},     // 11758 H: new Sr
                                 {11759, 27500, 1, 6},     // the same one again
                                 {10714, 22000, 1, 7}}});  // new
        l.satellites.push_back({-50, "Amos 4.0W", 9, {{10722, 27500, 1, 10}}});
        l.skipped.push_back(channeldb::MarkedText::Plain("line 8: unknown polarisation"));
        l.circular = 1;
        return l;
    }

    std::int32_t astra = 0, hotbird = 0, kept = 0, slower = 0, missing = 0;
};

TEST_F(TransponderImportTest, UpdatesAddsAndKeepsNamesAndIdentifiersInOneUndoableStep) {
    const std::vector<std::string> before = transponders();
    // The default options neither add satellites nor delete transponders.
    const ImportPlan plan = PlanTransponderImport(db, list(), {});
    logic.importTransponders(plan);

    // Matched rows keep their frequency, name and identifiers: 11728 does not replace 11727, and
    // 11758 takes just the symbol rate 27500 from the entry at 11757. 12000 stays because deletion
    // was not asked for. The new 10714 starts without a name and with identifiers 0/0.
    EXPECT_EQ(transponders(),
              (std::vector<std::string>{"0 11727 0 27500 1/1051 ASTRA", "0 11758 1 27500 1/1053 ",
                                        "0 12000 1 27500 1/1099 ", "1 11000 1 0 0/0 ",
                                        "0 10714 1 22000 0/0 "}));
    EXPECT_EQ(db.SatelliteTable.rowCount(), 2);
    // "Not in the list" counts published satellites that the open list lacks, here Amos, which is
    // left out along with its transponder. The entry at 11759 is near 11758 too, but 11757 has
    // already claimed that row, so it is reported as a repeat and not added.
    EXPECT_EQ(
        channeldb::English(ImportReport(plan)),
        (std::vector<std::string>{"Satellites: matched 1, added 0, not in the list 1",
                                  "Transponders: added 1, updated 1, unchanged 1, deleted 0",
                                  "Circular: 1 kept as linear (L as H, R as V)",
                                  "Skipped: line 8: unknown polarisation",
                                  "Skipped: line 6: the same transponder as another of the list"}));

    EXPECT_EQ(document.undoName(), "Import transponders");
    document.undo();
    EXPECT_EQ(transponders(), before);
    // One undo empties the history, which proves that the import was a single step.
    EXPECT_FALSE(document.canUndo());
    document.redo();
    EXPECT_EQ(transponders().size(), 5u);
}

TEST_F(TransponderImportTest,
       AddsSatellitesAndDeletesMissingTransponderWithItsChannelsOnlyWhenAsked) {
    const ImportPlan plan = PlanTransponderImport(db, list(), {true, true});
    logic.importTransponders(plan);

    // 12000 goes, being absent from Astra's published entries, while 11000 stays because its
    // satellite is not published. Amos gets index 2, and its transponder has to carry that new
    // index.
    EXPECT_EQ(transponders(),
              (std::vector<std::string>{"0 11727 0 27500 1/1051 ASTRA", "0 11758 1 27500 1/1053 ",
                                        "1 11000 1 0 0/0 ", "0 10714 1 22000 0/0 ",
                                        "2 10722 1 27500 0/0 "}));
    ASSERT_EQ(db.SatelliteTable.rowCount(), 3);
    EXPECT_EQ(valueAsText(db.SatelliteTable.valueAtPosition(3, SatField::Name)), "Amos 4.0W");
    // The published -50 tenths have to be stored as -5.0 degrees.
    EXPECT_DOUBLE_EQ(std::get<double>(*db.SatelliteTable.valueAtPosition(3, SatField::USALS)),
                     -5.0);
    EXPECT_EQ(db.ServiceTable.rowCount(), 1);
    const std::vector<std::string> report = channeldb::English(ImportReport(plan));
    EXPECT_EQ(report[0], "Satellites: matched 1, added 1, not in the list 0");
    EXPECT_EQ(report[1], "Transponders: added 2, updated 1, unchanged 1, deleted 1");
    // This line stands at index 3 because it follows the one on circular polarisation. The channel
    // counted is the service on 12000.
    EXPECT_EQ(report[3], "Channels deleted with their transponders: 1");

    // The same single undo has to restore satellites, services and transponders, though the import
    // touched all three tables.
    document.undo();
    EXPECT_EQ(db.SatelliteTable.rowCount(), 2);
    EXPECT_EQ(db.ServiceTable.rowCount(), 2);
    EXPECT_EQ(db.TrTable.rowCount(), 4);
}

TEST_F(TransponderImportTest, SatellitesMatchWithinATenthOfADegreeAndTheClosestWins) {
    struct Case {
        std::int32_t tenths;
        int matched;
    };
    // Astra is at 192 tenths and Hotbird at 130. A distance of 1 matches (191, 193 and 131), one
    // of 2 does not (190), and -192 is the same angle to the west and no match. The names are
    // empty, so the position alone decides.
    for (const Case c : {Case{191, 1}, Case{193, 1}, Case{190, 0}, Case{131, 1}, Case{-192, 0}}) {
        TransponderList l;
        l.satellites.push_back({c.tenths, "", 1, {}});
        EXPECT_EQ(PlanTransponderImport(db, l, {}).counts.satellitesMatched, c.matched) << c.tenths;
    }
}

TEST_F(TransponderImportTest, AListThatChangesNothingLeavesNoStep) {
    TransponderList l;
    // This repeats the frequency, symbol rate and polarisation of the row already there. Astra's
    // other two transponders are absent, but without the option to delete that is no change.
    l.satellites.push_back({192, "", 1, {{11727, 27500, 0, 2}}});
    const ImportPlan plan = PlanTransponderImport(db, l, {});
    EXPECT_TRUE(plan.changesNothing());
    logic.importTransponders(plan);
    // An import with nothing to do must not leave an empty step behind for the user to undo.
    EXPECT_FALSE(document.canUndo());
}

}  // namespace
}  // namespace zalvon::exchange
