// What the tables tell of each step: the rows that came, went and changed, by `Code`, once the
// step is done.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "channel_db_fixture.h"

namespace zalvon::channeldb::testing {
namespace {

using Codes = std::vector<std::int32_t>;

// Sets one bit per field, at the field's index, which is the form in which an edited row reports
// its changed fields. Naming a field twice makes no difference.
FieldSet Fields(std::initializer_list<FieldIndex> fields) {
    FieldSet set;
    for (const FieldIndex field : fields) set.set(static_cast<std::size_t>(field));
    return set;
}

// Adds a journal to the shared fixture, with helpers that fill the list and run a step. The step
// lambdas are not members of the fixture, so whatever they use has to be public.
class StoreChangesTest : public ChannelDbTest {
public:
    // What the table of steps below uses.
    using ChannelDbTest::addSatellite;
    using ChannelDbTest::db;
    // Codes of the rows addList makes, kept so that a step can find them with locate. They stay 0
    // until addList has run.
    std::int32_t sat = 0, tp = 0, member = 0, other = 0;

protected:
    void SetUp() override {
        ChannelDbTest::SetUp();
        db.setJournal(&journal);
    }
    // The journal belongs to this class and is destroyed before the base class with its db, so the
    // db must let go of it first.
    void TearDown() override { db.setJournal(nullptr); }

    // Two satellites, a transponder, two services (the first in groups 0 and 1), two groups.
    void addList() {
        addGroups(2);
        sat = addSatellite("Astra");
        addSatellite("Hot Bird");
        tp = addTransponder(sat, 11000);
        member = addService("Member", sat, tp, 1, {0, 1});
        other = addService("Other", sat, tp, 1);
        // Whatever was reported while the list was built is dropped, so a test sees just the
        // reports of its own step.
        events.steps.clear();
    }

    // The JournalStep lives until this function returns, so the action runs inside an open step
    // and the report is there only once inStep is over.
    void inStep(const std::function<void()>& action) {
        JournalStep step(journal, MarkedText::Plain("Step"));
        action();
    }

    ChangeJournal journal;
};

// The cases are built before any fixture exists, so a case names its table through a picker, which
// is given the db of the running test.
struct StepCase {
    const char* name;
    std::function<void(StoreChangesTest&)> step;
    // What the step reports of each table; a table missing here did not change.
    std::vector<std::pair<TablePicker, TableChanges>> expected;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class StoreChangesPerStep : public StoreChangesTest,
                            public ::testing::WithParamInterface<StepCase> {};

TEST_P(StoreChangesPerStep, AreToldOnceWhenTheStepIsDone) {
    addList();
    const StepCase& c = GetParam();
    inStep([&] {
        c.step(*this);
        EXPECT_TRUE(events.steps.empty()) << "nothing is told while the step goes on";
    });
    if (c.expected.empty()) {
        EXPECT_TRUE(events.steps.empty()) << "a step that changed nothing tells nothing";
        return;
    }
    ASSERT_EQ(events.steps.size(), 1u);
    const StoreChanges& told = events.steps.front();
    EXPECT_FALSE(told.replayed);
    // The count catches a table that was reported but not expected, and the loop catches the
    // reverse. Lists left out of an expected TableChanges are empty and must match too, so a
    // deleted row that also turned up as edited would fail.
    EXPECT_EQ(told.tables.size(), c.expected.size());
    for (const auto& [pick, changes] : c.expected) {
        const TableChanges* heard = told.of(pick(db));
        ASSERT_NE(heard, nullptr) << pick(db).name();
        EXPECT_EQ(heard->inserted, changes.inserted) << pick(db).name();
        EXPECT_EQ(heard->removed, changes.removed) << pick(db).name();
        EXPECT_EQ(heard->edited, changes.edited) << pick(db).name();
        EXPECT_EQ(heard->moved, changes.moved) << pick(db).name();
    }
}

Table& Satellites(TDM_7xx& db) { return db.SatelliteTable; }
Table& Services(TDM_7xx& db) { return db.ServiceTable; }
Table& Favourites(TDM_7xx& db) { return db.FavTable; }

INSTANTIATE_TEST_SUITE_P(
    Steps, StoreChangesPerStep,
    ::testing::Values(StepCase{"RowsAddedInTheOrderTheyCame",
                               [](StoreChangesTest& t) {
                                   // addList has used the Codes 0 and 1, so these two satellites
                                   // get 2 and 3.
                                   t.addSatellite("Eutelsat");
                                   t.addSatellite("Hispasat");
                               },
                               {{Satellites, {.inserted = {2, 3}}}}},
                      StepCase{"FieldsEditedTwiceAreOneEdit",
                               [](StoreChangesTest& t) {
                                   // Both rounds edit the row with Code 0. The name differs each
                                   // time and the position is 192 in both, yet one entry is
                                   // expected, with both field bits set.
                                   for (const char* name : {"Astra 1", "Astra 2"}) {
                                       t.db.SatelliteTable.first();
                                       t.db.SatelliteTable.edit();
                                       t.db.SatelliteTable.setText(SatField::Name, name);
                                       t.db.SatelliteTable.setInt(SatField::Position, 192);
                                       t.db.SatelliteTable.post();
                                   }
                               },
                               {{Satellites,
                                 {.edited = {{0, Fields({SatField::Name, SatField::Position})}}}}}},
                      StepCase{"ADeletedServiceTakesItsFavouritesAndItsLastEditIsForgotten",
                               [](StoreChangesTest& t) {
                                   // The service has Code 0, and its places in groups 0 and 1 are
                                   // the favourites with Codes 0 and 1. No edited rows are
                                   // expected, so a change made to the service during its own
                                   // delete must not be reported.
                                   t.db.ServiceTable.locate(kCodeField, t.member);
                                   t.db.ServiceTable.remove();
                               },
                               {{Services, {.removed = {0}}}, {Favourites, {.removed = {0, 1}}}}},
                      StepCase{"ARowAddedAndDeletedInOneStepIsNoChange",
                               [](StoreChangesTest& t) {
                                   // The new satellite is still the current row, so remove takes
                                   // that one and the two changes cancel out. The empty list means
                                   // that no report comes at all.
                                   t.addSatellite("Eutelsat");
                                   t.db.SatelliteTable.remove();
                               },
                               {}},
                      StepCase{"AMoveChangesTheOrderOnly",
                               [](StoreChangesTest& t) { t.db.ServiceTable.moveRow(2, 1); },
                               {{Services, {.moved = true}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Undo brings the deleted row back, so the first report shows it as inserted, and redo shows it as
// removed again. The service is in no group, so no favourites go with it and each report names one
// table.
TEST_F(StoreChangesTest, UndoAndRedoTellTheStepTheyPutBack) {
    addList();
    inStep([&] {
        db.ServiceTable.locate(kCodeField, other);
        db.ServiceTable.remove();
    });
    events.steps.clear();

    journal.undo();
    journal.redo();
    ASSERT_EQ(events.steps.size(), 2u);
    for (const StoreChanges& told : events.steps) {
        EXPECT_TRUE(told.replayed);
        ASSERT_EQ(told.tables.size(), 1u);
    }
    EXPECT_EQ(events.steps[0].of(db.ServiceTable)->inserted, Codes{other});
    EXPECT_EQ(events.steps[1].of(db.ServiceTable)->removed, Codes{other});
}

// A load runs paused and empties the tables first: what was there before is gone, and the rows
// read come in their order, told once.
TEST_F(StoreChangesTest, APausedLoadIsToldOnceWhenItResumes) {
    addList();
    {
        // The pause ends when this object is destroyed at the closing brace, so the checks on the
        // report have to stand after the block.
        JournalPause paused(journal);
        db.EmptyAllTables();
        addSatellite("Astra");
        addSatellite("Hot Bird");
        EXPECT_TRUE(events.steps.empty());
    }
    ASSERT_EQ(events.steps.size(), 1u);
    const StoreChanges& told = events.steps.front();
    const TableChanges* satellites = told.of(db.SatelliteTable);
    ASSERT_NE(satellites, nullptr);
    EXPECT_TRUE(satellites->emptied);
    // Codes start again at 0 after emptying, so the satellites read in carry the same Codes as the
    // old ones. The emptied mark is what shows that they are new rows.
    EXPECT_EQ(satellites->inserted, (Codes{0, 1}));
    EXPECT_TRUE(told.of(db.ServiceTable)->emptied);
    EXPECT_TRUE(told.of(db.ServiceTable)->inserted.empty());
}

// Without a journal a table operation is told when it ends, with its rules' cascade, so that the
// listener reads the tables as the operation left them.
TEST(StoreChangesWithoutJournalTest, EachOperationIsToldWithItsCascadeOnceItEnds) {
    // Keeps each report together with the number of services at the moment it arrived, because a
    // look at the table after the call could not show whether the row had already gone.
    class Reader : public StoreListener {
    public:
        explicit Reader(const TDM_7xx& db) : db_(db) {}
        void storeChanged(const StoreChanges& changes) override {
            told.push_back(changes);
            serviceRows.push_back(db_.ServiceTable.rowCount());
        }
        std::vector<StoreChanges> told;
        std::vector<int> serviceRows;

    private:
        const TDM_7xx& db_;
    };
    TDM_7xx db;
    Reader reader(db);
    db.setStoreListener(&reader);
    db.GroupFavTable.append();
    db.GroupFavTable.post();
    db.ServiceTable.append();
    db.ServiceTable.setInt(SvcField::FavIdx, 1);
    db.ServiceTable.post();
    db.FavTable.append();
    db.FavTable.post();
    reader.told.clear();

    // One call deletes the service and, through the delete rules, its favourite. Both tables must
    // come in a single report, not in one each.
    db.ServiceTable.remove();
    ASSERT_EQ(reader.told.size(), 1u);
    EXPECT_EQ(reader.serviceRows.back(), 0) << "told after the row went";
    EXPECT_EQ(reader.told[0].of(db.ServiceTable)->removed, Codes{0});
    EXPECT_EQ(reader.told[0].of(db.FavTable)->removed, Codes{0});
    // The reader is declared after db and so destroyed before it, which is why it is taken off
    // here.
    db.setStoreListener(nullptr);
}

}  // namespace
}  // namespace zalvon::channeldb::testing
