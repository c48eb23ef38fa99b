// Undo and redo through the change journal: every kind of stored change, cascades of the
// rules included, restores the exact tables; redo gives the exact state after the action.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>

#include "tests/channeldb/journal_fixture.h"

namespace zalvon::channeldb::testing {
namespace {

// The satellite's services first (their favourites with them), then its transponders.
void deleteSatellite(TDM_7xx& db, std::int32_t code) {
    // Each delete picks its rows by the satellite's index, and the satellite row itself goes last,
    // through the cursor: `locate` makes it current and `remove` takes the current row.
    db.DeleteServicesWhere(FieldEquals{SvcField::SatIdx, code});
    db.DeleteTranspondersWhere(FieldEquals{TpField::SatIdx, code});
    // A failed assertion returns from this helper only, so `remove` cannot take some other row,
    // but the calling test carries on.
    ASSERT_TRUE(db.SatelliteTable.locate(SatField::Code, code));
    db.SatelliteTable.remove();
}

// Makes the service with this `Code` the current row, which the callers then edit or remove. The
// filter is cleared first, so a filter left by an earlier step does not narrow the table.
void locateService(TDM_7xx& db, std::int32_t code) {
    db.ServiceTable.setFilterText("");
    ASSERT_TRUE(db.ServiceTable.locate(SvcField::Code, code));
}

// One action for the parameterised test. The name has three uses: the suffix of the test's name,
// the name of the journal step, and the text expected from `undoName` and `redoName`. It must
// therefore be unique in the list and made of characters that gtest accepts in a test name.
struct JournalCase {
    const char* name;
    // Runs inside an open step, so whatever it does, over however many tables, must come back with
    // a single undo. It has to leave the tables different, or the test stops at its first
    // assertion.
    std::function<void(TDM_7xx&)> action;
};

class JournalCaseTest : public JournalTest, public ::testing::WithParamInterface<JournalCase> {};

TEST_P(JournalCaseTest, UndoRestoresRedoRepeatsExactly) {
    const std::string before = picture(db);
    {
        // The inner braces matter: the step is closed by its destructor, and the picture and the
        // questions to the journal below need a finished step.
        JournalStep step(journal, MarkedText::Plain(GetParam().name));
        GetParam().action(db);
    }
    const std::string after = picture(db);
    // Without this check, an action that did nothing would pass the comparisons below, as both
    // pictures would be the same.
    ASSERT_NE(before, after) << "the action changed nothing";
    ASSERT_TRUE(journal.canUndo());
    EXPECT_EQ(journal.undoName(), GetParam().name);

    journal.undo();
    EXPECT_EQ(picture(db), before);
    // One undo must empty the history, which shows that the action and its cascade were kept as
    // one step and not as several.
    EXPECT_FALSE(journal.canUndo());
    EXPECT_EQ(journal.redoName(), GetParam().name);

    journal.redo();
    EXPECT_EQ(picture(db), after);
    // The redo has put the rows in again, so this checks that the step can still be undone after a
    // full round trip.
    journal.undo();
    EXPECT_EQ(picture(db), before) << "a second undo";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JournalCaseTest,
    ::testing::Values(JournalCase{"DeleteSatelliteWithTranspondersServicesFavourites",
                                  [](TDM_7xx& db) { deleteSatellite(db, 0); }},
                      JournalCase{"DeleteLastSatellite",
                                  [](TDM_7xx& db) { deleteSatellite(db, 1); }},
                      JournalCase{"DeleteServiceWithFavourites",
                                  [](TDM_7xx& db) {
                                      // Service 0 has two favourites, so this removal reaches a
                                      // second table.
                                      locateService(db, 0);
                                      db.ServiceTable.remove();
                                  }},
                      JournalCase{"DeleteFavouriteClearsGroupBit",
                                  [](TDM_7xx& db) {
                                      // The second favourite of group 3.
                                      db.FavTable.locate(FavField::Code, 2);
                                      db.FavTable.remove();
                                  }},
                      JournalCase{"BulkDeleteServicesWhere",
                                  [](TDM_7xx& db) {
                                      db.DeleteServicesWhere(FieldEquals{SvcField::TypCh, 0});
                                  }},
                      JournalCase{"DeleteTranspondersWhere",
                                  [](TDM_7xx& db) {
                                      db.DeleteTranspondersWhere(FieldEquals{TpField::SatIdx, 1});
                                  }},
                      JournalCase{"EditServiceName",
                                  [](TDM_7xx& db) {
                                      locateService(db, 4);
                                      // The text belongs to the row being edited until `post`
                                      // stores it.
                                      db.ServiceTable.setText(SvcField::Name, "Renamed");
                                      db.ServiceTable.post();
                                  }},
                      JournalCase{"SetNeverSetField",
                                  [](TDM_7xx& db) {
                                      locateService(db, 12);
                                      db.ServiceTable.setInt(SvcField::TypCh, 1);
                                      db.ServiceTable.setBool(SvcField::IsLock, true);
                                      db.ServiceTable.post();
                                  }},
                      JournalCase{"RenameSatelliteChangesSideTable",
                                  [](TDM_7xx& db) {
                                      db.SatelliteTable.locate(SatField::Code, 1);
                                      // `SatNameByCode` keeps satellite names by `Code`, so a
                                      // rename touches more than the row, and undo has to bring
                                      // both back.
                                      db.SatelliteTable.setText(SatField::Name, "Hot Bird");
                                      db.SatelliteTable.post();
                                  }},
                      JournalCase{"TransponderFrequencyChangesSideTable",
                                  [](TDM_7xx& db) {
                                      db.TrTable.locate(TpField::Code, 2);
                                      // `TpFreqByCode` keeps frequencies by transponder `Code` in
                                      // the same way, so this edit also has two places to restore.
                                      db.TrTable.setInt(TpField::Freq, 12000);
                                      db.TrTable.post();
                                  }},
                      JournalCase{"ChangeCode",
                                  [](TDM_7xx& db) {
                                      locateService(db, 3);
                                      // The step changes the very field that rows are looked up
                                      // by: 3 becomes 77, and undo has to find the row under its
                                      // new `Code` to give it the old one.
                                      db.ServiceTable.setInt(SvcField::Code, 77);
                                      db.ServiceTable.post();
                                  }},
                      JournalCase{"AppendSatelliteTransponderServiceFavourite",
                                  [](TDM_7xx& db) {
                                      // Four appends in four tables share the step, so one undo
                                      // has to remove a row from each.
                                      for (Table* table : {&db.SatelliteTable, &db.TrTable,
                                                           &db.ServiceTable, &db.FavTable}) {
                                          table->append();
                                          table->post();
                                      }
                                  }},
                      JournalCase{"AppendThenDeleteInOneStep",
                                  [](TDM_7xx& db) {
                                      // One row is added, the first and the last are removed, and
                                      // another is added. The number of services ends where it
                                      // began, so only a comparison of the contents can tell
                                      // whether undo worked.
                                      db.ServiceTable.setFilterText("");
                                      db.ServiceTable.append();
                                      db.ServiceTable.post();
                                      db.ServiceTable.first();
                                      db.ServiceTable.remove();
                                      db.ServiceTable.last();
                                      db.ServiceTable.remove();
                                      db.ServiceTable.append();
                                      db.ServiceTable.post();
                                  }},
                      JournalCase{"MoveRow", [](TDM_7xx& db) { db.ServiceTable.moveRow(2, 9); }},
                      JournalCase{"MoveBlock",
                                  [](TDM_7xx& db) {
                                      // The rows are listed out of order and lie on both sides of
                                      // the target: row 1 is before position 3, rows 5 and 9 are
                                      // after it.
                                      db.ServiceTable.moveRowsTo({9, 1, 5}, 3);
                                  }},
                      JournalCase{"MoveThenDeleteThenMove",
                                  [](TDM_7xx& db) {
                                      // Each change shifts the rows that the next one works on. A
                                      // row position has meaning only in the order that held when
                                      // it was used, so undo must go through the changes
                                      // backwards.
                                      db.ServiceTable.moveRowsTo({12, 13}, 1);
                                      locateService(db, 11);
                                      db.ServiceTable.remove();
                                      db.ServiceTable.moveRow(1, 11);
                                  }},
                      JournalCase{"DeleteConsecutiveRowsFromTheBack",
                                  [](TDM_7xx& db) {
                                      // This case and the next remove the same four services in
                                      // opposite orders. Each removal shifts the rows behind it,
                                      // so the two cases differ in the positions at which the rows
                                      // must be put back.
                                      for (std::int32_t code : {5, 6, 7, 8}) {
                                          locateService(db, code);
                                          db.ServiceTable.remove();
                                      }
                                  }},
                      JournalCase{"DeleteConsecutiveRowsFromTheFront",
                                  [](TDM_7xx& db) {
                                      for (std::int32_t code : {8, 7, 6, 5}) {
                                          locateService(db, code);
                                          db.ServiceTable.remove();
                                      }
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows an undo brings back are found by the next bulk delete, as they were by the first.
TEST_F(JournalTest, ABulkDeleteAfterAnUndoFindsTheRowsItBroughtBack) {
    const std::string before = picture(db);
    {
        JournalStep step(journal, MarkedText::Plain("Delete satellite"));
        deleteSatellite(db, 0);
    }
    const std::string after = picture(db);
    journal.undo();
    // The second delete can be compared with the first only if both start from the same tables, so
    // a difference here ends the test.
    ASSERT_EQ(picture(db), before);
    {
        JournalStep step(journal, MarkedText::Plain("Delete satellite"));
        deleteSatellite(db, 0);
    }
    // If the bulk delete missed a row that the undo had put back, that row would still be in this
    // picture.
    EXPECT_EQ(picture(db), after);
}

TEST_F(JournalTest, EachChangeOutsideAStepIsAStepOfItsOwnWithItsCascade) {
    const std::string start = picture(db);
    locateService(db, 0);
    db.ServiceTable.remove();  // two favourites go with it
    locateService(db, 4);
    db.ServiceTable.setText(SvcField::Name, "x");
    db.ServiceTable.post();
    // No step was opened by hand, so the journal names each one after its kind of change.
    EXPECT_EQ(journal.undoName(), "Edit");
    journal.undo();
    EXPECT_EQ(journal.undoName(), "Delete");
    // The service and its two favourites must return together. Had the cascade made steps of its
    // own, `canUndo` would still be true on the next line.
    journal.undo();
    EXPECT_FALSE(journal.canUndo());
    EXPECT_EQ(picture(db), start);
}

TEST_F(JournalTest, NestedStepsJoinTheOutermostAndEmptyStepsAreNotKept) {
    {
        JournalStep outer(journal, MarkedText::Plain("Outer"));
        {
            // The inner step ends before the transponder is appended, yet that append still
            // belongs to the outer step, which stays open. The name "Inner" is not used.
            JournalStep inner(journal, MarkedText::Plain("Inner"));
            db.SatelliteTable.append();
            db.SatelliteTable.post();
        }
        db.TrTable.append();
        db.TrTable.post();
    }
    { JournalStep nothing(journal, MarkedText::Plain("Nothing")); }
    // The empty step came last, so its name would show here if it had been kept.
    EXPECT_EQ(journal.undoName(), "Outer");
    journal.undo();
    EXPECT_FALSE(journal.canUndo());
}

TEST_F(JournalTest, NewStepAfterUndoClearsRedo) {
    db.SatelliteTable.append();
    db.SatelliteTable.post();
    journal.undo();
    ASSERT_TRUE(journal.canRedo());
    // The undone satellite append was waiting to be redone. A new change starts another line of
    // history, and that append can no longer be reached.
    db.TrTable.append();
    db.TrTable.post();
    EXPECT_FALSE(journal.canRedo());
    EXPECT_TRUE(journal.canUndo());
}

// The id names a state and not a depth in the history, so comparing two ids tells whether the
// tables are back at a remembered state, such as the last save.
TEST_F(JournalTest, StateIdComesBackWithUndoAndIsNewAfterADifferentStep) {
    const std::uint64_t opened = journal.stateId();
    db.SatelliteTable.append();
    db.SatelliteTable.post();
    const std::uint64_t added = journal.stateId();
    EXPECT_NE(added, opened);
    journal.undo();
    EXPECT_EQ(journal.stateId(), opened);
    journal.redo();
    EXPECT_EQ(journal.stateId(), added);
    journal.undo();
    // This is again the first step after the opened state, as the satellite append was. A mere
    // count of steps would give 1 both times and take the two states for the same one.
    db.TrTable.append();
    db.TrTable.post();
    EXPECT_NE(journal.stateId(), added);
    EXPECT_NE(journal.stateId(), opened);
    journal.clear();
    EXPECT_FALSE(journal.canUndo());
    EXPECT_NE(journal.stateId(), opened) << "a cleared history is a state of its own";
}

// A `Code` far beyond any the receiver draws, and the last one a field holds: the side tables
// keep its name and frequency without growing to it, a later row is numbered without
// overflowing, and undo and redo come back exactly.
TEST_F(JournalTest, FarCodesTakeNoRoomAndUndoExactly) {
    const std::string before = picture(db);
    const std::size_t names = db.SatNameByCode.size(), frequencies = db.TpFreqByCode.size();
    // The second value is the largest a signed 32-bit integer holds, so counting one past it would
    // overflow.
    for (const std::int32_t code : {1000000, 2147483647}) {
        db.SatelliteTable.append();
        db.SatelliteTable.setInt(SatField::Code, code);
        db.SatelliteTable.setText(SatField::Name, "Far " + std::to_string(code));
        db.SatelliteTable.post();
        db.TrTable.append();
        db.TrTable.setInt(TpField::Code, code);
        // The transponder refers to the satellite just posted, and `SatName` below is answered
        // through that reference. The satellite must therefore be posted first.
        db.TrTable.setInt(TpField::SatIdx, code);
        db.TrTable.setInt(TpField::Freq, 12000);
        db.TrTable.post();
        EXPECT_EQ(db.TrTable.asText(TpField::SatName), "Far " + std::to_string(code));
    }
    // The next row draws the last `Code` again; its number does not go past it.
    db.SatelliteTable.append();
    EXPECT_EQ(db.SatelliteTable.asInt(SatField::N), 2147483647);
    // The row was appended only to read its number. Cancelling it keeps it out of the tables and
    // out of the history.
    db.SatelliteTable.cancel();
    // The sizes are those from before the far codes, although the names and frequencies can be
    // read back: a far `Code` does not stretch the side table up to its own value.
    EXPECT_EQ(db.SatNameByCode.size(), names);
    EXPECT_EQ(db.TpFreqByCode.size(), frequencies);
    const std::string after = picture(db);
    while (journal.canUndo()) journal.undo();
    EXPECT_EQ(picture(db), before);
    // After the undo a far `Code` has no entry left, and asking for it gives an empty name, or a
    // frequency of 0, instead of failing.
    EXPECT_EQ(db.SatNameByCode.at(1000000), "");
    EXPECT_EQ(db.TpFreqByCode.at(2147483647), 0);
    while (journal.canRedo()) journal.redo();
    EXPECT_EQ(picture(db), after);
    EXPECT_EQ(db.SatNameByCode.at(2147483647), "Far 2147483647");
    EXPECT_EQ(db.TpFreqByCode.at(1000000), 12000);
}

// A journal bounded to a few steps or bytes drops its oldest steps. Undoing everything then
// ends in the state after the last dropped step, and the state before them, a save point
// perhaps, never comes back.
class BoundedJournalTest : public JournalTest {
protected:
    // Builds a fresh journal with these limits and attaches it to the tables, so nothing recorded
    // earlier can be undone through it. From here on a test must ask `bounded` and not the
    // fixture's `journal`.
    void bound(HistoryLimits limits) {
        bounded.emplace(limits);
        db.setJournal(&*bounded);
    }

    // Renames one service in a step of its own; gives the picture and the state after it.
    std::pair<std::string, std::uint64_t> rename(int k) {
        {
            JournalStep step(*bounded, MarkedText::Plain("Rename"));
            locateService(db, 4);
            db.ServiceTable.setText(SvcField::Name, "Renamed " + std::to_string(k));
            db.ServiceTable.post();
        }
        return {picture(db), bounded->stateId()};
    }

    // Undoes everything and checks where that ends. `oldestKept` is the state in which the oldest
    // kept step began, which is also the state after the last dropped one. The opened state must
    // not be reported, since its steps are gone.
    void expectUndoneTo(int kept, const std::pair<std::string, std::uint64_t>& oldestKept,
                        std::uint64_t opened) {
        int undone = 0;
        for (; bounded->canUndo(); ++undone) bounded->undo();
        EXPECT_EQ(undone, kept);
        EXPECT_EQ(picture(db), oldestKept.first);
        EXPECT_EQ(bounded->stateId(), oldestKept.second);
        EXPECT_NE(bounded->stateId(), opened);
    }

    // Empty until a test calls `bound`, which may be called again to replace the journal with one
    // of other limits.
    std::optional<ChangeJournal> bounded;
};

TEST_F(BoundedJournalTest, KeepsTheNewestStepsUpToTheirNumber) {
    bound({.steps = 3});
    const std::uint64_t opened = bounded->stateId();
    std::vector<std::pair<std::string, std::uint64_t>> states;
    for (int k = 0; k < 5; ++k) states.push_back(rename(k));
    // Five renames give `states[0]` to `states[4]`. With room for three steps the first two are
    // dropped, so three undos lead from `states[4]` back to `states[1]`.
    expectUndoneTo(3, states[1], opened);
    while (bounded->canRedo()) bounded->redo();
    EXPECT_EQ(picture(db), states[4].first);
}

TEST_F(BoundedJournalTest, KeepsTheNewestStepsUpToTheirBytes) {
    // The default limits serve only to measure one rename, so the test does not depend on a fixed
    // step size.
    bound({});
    rename(0);
    const std::size_t oneStep = bounded->heldBytes();
    // Room for two and a half steps: two fit and a third does not, while the spare half allows for
    // steps that differ slightly in size. A step of 200 bytes would give a limit of 500.
    bound({.bytes = oneStep * 5 / 2});
    const std::uint64_t opened = bounded->stateId();
    std::vector<std::pair<std::string, std::uint64_t>> states;
    for (int k = 0; k < 4; ++k) states.push_back(rename(k + 1));
    EXPECT_LE(bounded->heldBytes(), oneStep * 5 / 2);
    // Four renames end in `states[3]`; with two steps kept, the undos stop at `states[1]`.
    expectUndoneTo(2, states[1], opened);
}

TEST_F(BoundedJournalTest, AStepBeyondTheBytesIsNotKept) {
    bound({.bytes = 16});
    const std::uint64_t opened = bounded->stateId();
    const auto renamed = rename(0);
    EXPECT_FALSE(bounded->canUndo());
    EXPECT_EQ(bounded->stateId(), renamed.second);
    // The rename stays in the tables though it cannot be undone, so the state id must still move
    // on. Otherwise the changed tables would pass for the opened state.
    EXPECT_NE(bounded->stateId(), opened);
}

TEST_F(JournalTest, NothingIsRecordedWhilePaused) {
    {
        JournalPause pause(journal);
        locateService(db, 4);
        db.ServiceTable.setText(SvcField::Name, "Quiet");
        db.ServiceTable.post();
    }
    EXPECT_FALSE(journal.canUndo());
}

TEST_F(JournalTest, RowsAddedWhilePausedDropTheHistoryThatNoLongerFits) {
    db.SatelliteTable.append();
    db.SatelliteTable.post();
    ASSERT_TRUE(journal.canUndo());
    {
        JournalPause pause(journal);
        db.TrTable.append();
        db.TrTable.post();
    }
    // The appended row changed the table behind the journal's back, so the earlier step is given
    // up. The tests below show that field edits made while paused leave the history in place.
    EXPECT_FALSE(journal.canUndo());
}

// The writers renumber `N` and `NameIndex` while paused; an undo after that takes back only
// the fields the action changed, so the renumbered values stay.
TEST_F(JournalTest, UndoAfterASaveKeepsTheRenumberedFields) {
    locateService(db, 4);
    db.ServiceTable.setText(SvcField::Name, "Renamed");
    db.ServiceTable.post();
    {
        // Stands for a save: the same row is edited and posted again, but this post makes no step,
        // so the rename remains the one thing to undo.
        JournalPause save(journal);
        db.ServiceTable.setInt(SvcField::N, 1234);
        db.ServiceTable.setInt(SvcField::NameIndex, 56);
        db.ServiceTable.post();
    }
    journal.undo();
    // The row is looked up again, so the checks do not depend on where the undo left the cursor.
    locateService(db, 4);
    EXPECT_EQ(db.ServiceTable.asText(SvcField::Name), "Svc 011");
    EXPECT_EQ(db.ServiceTable.asInt(SvcField::N), 1234);
    EXPECT_EQ(db.ServiceTable.asInt(SvcField::NameIndex), 56);
    journal.redo();
    locateService(db, 4);
    EXPECT_EQ(db.ServiceTable.asText(SvcField::Name), "Renamed");
    // Redo must also write only the fields of the step; writing back a whole stored row would
    // bring the old number with it.
    EXPECT_EQ(db.ServiceTable.asInt(SvcField::N), 1234);
}

// A step that no longer fits the tables (here a Code taken while paused) is refused whole:
// nothing changes, the step stays to be undone, and the error says why.
TEST_F(JournalTest, UndoThatCannotFitChangesNothingAndThrows) {
    locateService(db, 0);
    db.ServiceTable.remove();
    {
        JournalPause pause(journal);
        locateService(db, 1);
        // Service 1 takes the `Code` of the deleted service 0, so bringing that one back would put
        // two services under the same `Code`.
        db.ServiceTable.setInt(SvcField::Code, 0);
        db.ServiceTable.post();
    }
    // Taken after the paused edit, so it shows the tables exactly as the refused undo finds them.
    const std::string before = picture(db);
    EXPECT_THROW(journal.undo(), TableError);
    EXPECT_EQ(picture(db), before);
    EXPECT_TRUE(journal.canUndo());
}

TEST_F(JournalTest, PendingRowIsPostedBeforeUndo) {
    locateService(db, 4);
    const std::string before = picture(db);
    // The row is left unposted on purpose. Undo first posts it, which makes a step, and then takes
    // that step back, so the typed text is gone and the table is no longer in editing.
    db.ServiceTable.setText(SvcField::Name, "Typed");
    journal.undo();
    EXPECT_EQ(db.ServiceTable.state(), Table::State::Browse);
    EXPECT_EQ(picture(db), before);
}

// A participant whose whole state is one number. The journal handles it only as text, so `restore`
// must read exactly what `snapshot` writes: 5 goes out as "5" and comes back as 5.
struct Counters : JournalParticipant {
    std::string snapshot() const override { return std::to_string(value); }
    void restore(std::string_view image) override { value = std::stoi(std::string(image)); }
    int value = 0;
};

// Where the user stood, rather than data.
struct Place : Counters {
    bool describesPlace() const override { return true; }
};

TEST_F(JournalTest, ParticipantStateComesBackWithTheStepsThatKeepIt) {
    Counters counters;
    Place place;
    journal.addParticipant(counters);
    journal.addParticipant(place);
    {
        JournalStep step(journal, MarkedText::Plain("Walk"));
        place.value = 3;
    }
    EXPECT_FALSE(journal.canUndo()) << "a place alone makes no step";
    {
        JournalStep step(journal, MarkedText::Plain("Count"));
        counters.value = 5;
    }
    ASSERT_TRUE(journal.canUndo()) << "a participant's change alone makes a step";
    // Moved outside any step, so the 7 belongs to no record. The undo below must give 3, the place
    // when "Count" began, and not 7.
    place.value = 7;
    journal.undo();
    EXPECT_EQ(counters.value, 0);
    EXPECT_EQ(place.value, 3) << "the place the step began at, though the step left it";
    journal.redo();
    EXPECT_EQ(counters.value, 5);
    // The step ended with the place still at 3, so redo gives 3 as well.
    EXPECT_EQ(place.value, 3);
    // Both participants are locals of this test while the journal belongs to the fixture and
    // outlives them, so they must be taken out before they are destroyed.
    journal.removeParticipant(place);
    journal.removeParticipant(counters);
}

TEST(JournalWithoutTables, NoJournalAttachedRecordsNothing) {
    // Built without the fixture, so no journal is ever attached, and appending and posting have to
    // work without one.
    TDM_7xx db;
    db.SatelliteTable.append();
    db.SatelliteTable.post();
    EXPECT_EQ(db.journal(), nullptr);
    EXPECT_EQ(db.SatelliteTable.journal(), nullptr);
}

// Random operations and random undo and redo, each compared with the picture taken when the
// state was first reached.
TEST_F(JournalTest, RandomOperationsUndoAndRedoAgainstPictures) {
    // The seed is fixed and the numbers are reduced with a plain remainder, so each run goes
    // through the same operations and a failing round can be repeated.
    std::mt19937 random(20261216);
    // `states[at]` is the picture of the present state: undo moves `at` one down, redo one up, and
    // the entries above `at` are those that redo can still reach.
    std::vector<std::string> states{picture(db)};
    std::size_t at = 0;
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 300; ++round) {
        const int choice = pick(10);
        if (choice < 2 && journal.canUndo()) {
            journal.undo();
            --at;
            ASSERT_EQ(picture(db), states[at]) << "round " << round;
            continue;
        }
        // Reached with 2, and also with 0 or 1 when there was nothing to undo. If there is nothing
        // to redo either, the round goes on to a random change.
        if (choice < 3 && journal.canRedo()) {
            journal.redo();
            ++at;
            ASSERT_EQ(picture(db), states[at]) << "round " << round;
            continue;
        }
        Table& table = *db.dataTables()[static_cast<std::size_t>(pick(6))];
        const std::uint64_t id = journal.stateId();
        {
            JournalStep step(journal, MarkedText::Plain("Random"));
            // Only kept steps may move a current row, or the pictures would differ by path.
            if (!table.filterText().empty()) table.setFilterText("");
            const int rows = table.rowCount();
            const int kind = pick(5);
            // An empty table gets a row whatever the kind, which also keeps `pick` from dividing
            // by zero in the branches below.
            if (kind == 0 || rows == 0) {
                table.append();
                table.post();
            } else if (kind == 1) {
                table.goToVisible(pick(rows));
                table.remove();
            } else if (kind == 2) {
                table.goToVisible(pick(rows));
                // The round number makes the value different each time, from 10000 to 10299.
                table.setInt(1, 10000 + round);
                table.post();
            } else if (kind == 3) {
                // Row positions for moves count from 1, while `goToVisible` above counts from 0.
                // The two picks may be equal, which leaves the order as it was.
                table.moveRow(1 + pick(rows), 1 + pick(rows));
            } else {
                // The three picks may repeat a row or include the target, so this also tries lists
                // with duplicates.
                table.moveRowsTo({1 + pick(rows), 1 + pick(rows), 1 + pick(rows)}, 1 + pick(rows));
            }
        }
        // An unchanged id means that the step was empty and not kept, so no picture may be added,
        // or `states` would no longer match the history.
        if (journal.stateId() == id) continue;
        // A new step ends what could be redone, so those pictures go too. With `at` at 3 and six
        // pictures, the first four stay and the new one becomes `states[4]`.
        states.resize(at + 1);
        states.push_back(picture(db));
        ++at;
    }
    // Walks the whole remaining history back, so states recorded early are compared again after
    // all the later changes have been undone.
    while (journal.canUndo()) {
        journal.undo();
        --at;
        ASSERT_EQ(picture(db), states[at]);
    }
}

}  // namespace
}  // namespace zalvon::channeldb::testing
