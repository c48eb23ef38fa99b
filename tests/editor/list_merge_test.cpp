// Taking another list's differences into the open one: everything chosen leaves no row only
// in one list and no changed field, new services land beside their neighbours, the open
// list's own rows stay unless chosen, and the whole merge is one undo step.

#include "editor/list_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channeldb/change_journal.h"
#include "editor_fixture.h"
#include "list_builder.h"

namespace zalvon::editor {
namespace {

using exchange::CompareLists;
using exchange::DifferenceKind;
using exchange::ListComparison;
using exchange::testing::ListBuilder;
using exchange::testing::Summary;
using Lines = std::vector<std::string>;

class ListMergeTest : public testing::EditorTest {
protected:
    // The open list and a newer one that differs in every way a merge takes over.
    void SetUp() override {
        ListBuilder a{db};
        const std::int32_t astra = a.satellite("Astra", 19.2);
        a.satellite("Sirius", 5);  // only here
        const std::int32_t tp = a.transponder(astra, 11766);
        const std::int32_t old = a.transponder(astra, 12000);  // only here
        a.service(tp, 1, "One");
        const std::int32_t two = a.service(tp, 2, "Two");
        a.service(old, 9, "Gone");
        const std::int32_t news = a.group("News");
        a.group("Sport");
        a.favourite(news, two);  // only here

        ListBuilder b{other};
        const std::int32_t astraB = b.satellite("Astra", 19.2);
        const std::int32_t hotBird = b.satellite("Hot Bird", 13);  // only there
        const std::int32_t tpB = b.transponder(astraB, 11767);     // moved by a megahertz
        b.service(tpB, 1, "One HD");
        const std::int32_t newB = b.service(tpB, 3, "Three");  // after One, before Two
        b.service(tpB, 2, "Two");
        b.service(b.transponder(hotBird, 10992), 4, "Four");
        b.group("News");
        const std::int32_t sportB = b.group("Sport");
        b.favourite(sportB, newB);
        document.journal().clear();
    }

    MergeCounts merge(const std::vector<bool>& chosen) {
        return document.mergeFrom(other, comparison(), chosen, "newer.rir");
    }
    ListComparison comparison() const { return CompareLists(db, other); }
    Lines servicesInRowOrder() { return allRows(db.ServiceTable, channeldb::SvcField::Name); }

    channeldb::TDM_7xx other;
};

TEST_F(ListMergeTest, EverythingTakenLeavesNoOneSidedRowAndNoChangedField) {
    const ListComparison before = comparison();
    const MergeCounts counts = merge(ChosenByKind(before, true, true, true));
    EXPECT_EQ(Summary(db, comparison()), Lines{});
    // Hot Bird, its transponder, Three, Four, Three's favourite; Astra's transponder, One;
    // Sirius, the old transponder, Gone, Two's favourite.
    EXPECT_EQ(counts.added, 5);
    EXPECT_EQ(counts.updated, 2);
    EXPECT_EQ(counts.deleted, 4);
    EXPECT_EQ(servicesInRowOrder(), (Lines{"One HD", "Three", "Two", "Four"}));
}

// The merge names its rows by `Code`: what the user composed stays, though the filter hides
// most of the rows it reaches.
TEST_F(ListMergeTest, TheViewsKeepTheirFiltersAndSearch) {
    window.filter = true;
    ASSERT_TRUE(db.SatelliteTable.locate(channeldb::kCodeField, 0));
    logic.applySatelliteFilter();  // Astra
    document.filters().search().setText("o");
    const std::string transponders = db.TrTable.filterText();
    const std::string services = db.ServiceTable.filterText();

    const MergeCounts counts = merge(ChosenByKind(comparison(), true, true, true));
    EXPECT_EQ(Summary(db, comparison()), Lines{});
    EXPECT_EQ(counts.added + counts.updated + counts.deleted, 5 + 2 + 4);
    EXPECT_EQ(db.TrTable.filterText(), transponders);
    EXPECT_EQ(db.ServiceTable.filterText(), services);
    EXPECT_EQ(db.ServiceTable.searchText(), "o");
}

TEST_F(ListMergeTest, TheMergeIsOneUndoStepThatTakesEverythingBack) {
    const Lines before = Summary(db, comparison());
    const bool modifiedBefore = document.modified();
    merge(ChosenByKind(comparison(), true, true, true));
    EXPECT_EQ(document.undoName(), "Merge from newer.rir");
    document.undo();
    EXPECT_FALSE(document.canUndo());
    EXPECT_EQ(Summary(db, comparison()), before);
    EXPECT_EQ(document.modified(), modifiedBefore);
    document.redo();
    EXPECT_EQ(Summary(db, comparison()), Lines{});
}

TEST_F(ListMergeTest, ByDefaultTheOpenListKeepsItsOwnRowsAndNames) {
    const ListComparison before = comparison();
    const MergeCounts counts = merge(ChosenByDefault(before));
    EXPECT_EQ(counts.deleted, 0);
    EXPECT_EQ(
        Summary(db, comparison()),
        (Lines{"only in A satellite Sirius (5)", "only in A transponder 12000 V 27500",
               "differs service TV One (SvcId 1) [Name]", "only in A service TV Gone (SvcId 9)",
               "only in A favourite News: TV Two (SvcId 2)"}));
}

TEST_F(ListMergeTest, OnlyTheChosenDifferencesAreTaken) {
    const ListComparison before = comparison();
    std::vector<bool> chosen(before.differences.size(), false);
    // Four alone: its satellite and transponder come with it; it follows Two, its neighbour
    // there.
    for (std::size_t k = 0; k < chosen.size(); ++k)
        chosen[k] = before.differences[k].row.English() == "TV Four (SvcId 4)";
    const MergeCounts counts = merge(chosen);
    EXPECT_EQ(counts.added, 3);
    EXPECT_EQ(servicesInRowOrder(), (Lines{"One", "Two", "Four", "Gone"}));
    EXPECT_EQ(allRows(db.SatelliteTable, channeldb::SatField::Name),
              (Lines{"Astra", "Sirius", "Hot Bird"}));
}

TEST_F(ListMergeTest, AChosenMoveTakesTheOtherListsPlace) {
    ListBuilder{db}.service(0, 5, "Five");
    ListBuilder b{other};
    const std::int32_t five = b.service(0, 5, "Five");
    other.ServiceTable.moveRow(other.ServiceTable.positionOfCode(five), 1);
    document.journal().clear();
    const ListComparison before = comparison();
    std::vector<bool> chosen(before.differences.size(), false);
    for (std::size_t k = 0; k < chosen.size(); ++k)
        chosen[k] = before.differences[k].kind == DifferenceKind::Moved;
    merge(chosen);
    EXPECT_EQ(servicesInRowOrder(), (Lines{"Five", "One", "Two", "Gone"}));
}

}  // namespace
}  // namespace zalvon::editor
