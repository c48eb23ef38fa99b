/*
 * Checks what clicks on column titles do: each goes through sortByTitle, which updates the grid's
 * marks, sorts the table behind the grid and asks the window to redraw the marks. Marks belong to
 * a grid, while the sort direction belongs to the table, so two grids over the services can
 * influence each other. Sorting rearranges the rows themselves, so the order remains when the sort
 * is taken off.
 */
#include "editor_fixture.h"

namespace zalvon::editor::testing {
namespace {

using channeldb::SvcField::Name;
using channeldb::TpField::Freq;
using channeldb::TpField::NetName;
using Texts = std::vector<std::string>;

class GridSortTest : public EditorTest {
protected:
    // Net names and polarities each occur twice and the frequencies are all different, and the
    // rows are added in no sorted order, so every sort used here has to move rows.
    void addTransponders() {
        const auto sat = addSatellite();
        addTransponder(sat, 12000, "B", 1);
        addTransponder(sat, 11000, "A", 0);
        addTransponder(sat, 13000, "B", 0);
        addTransponder(sat, 10000, "A", 1);
    }
    void addServices(const Texts& names) {
        const auto sat = addSatellite();
        const auto tp = addTransponder(sat, 11000);
        for (const auto& name : names) addService(sat, tp, 1, name);
    }
    SortMark mark(SortableGrid grid, channeldb::FieldIndex field) const {
        return logic.sortState().sortMark(grid, field);
    }
};

TEST_F(GridSortTest, ThreeClicksSortAscendingThenDescendingThenReturnToRowOrder) {
    addServices({"b", "c", "a"});
    const auto grid = SortableGrid::SVC_TVGridEh;

    logic.sortByTitle(grid, Name);
    EXPECT_EQ(mark(grid, Name), SortMark::Up);
    EXPECT_EQ(column(db.ServiceTable, Name), (Texts{"a", "b", "c"}));

    logic.sortByTitle(grid, Name);
    EXPECT_EQ(mark(grid, Name), SortMark::Down);
    EXPECT_EQ(column(db.ServiceTable, Name), (Texts{"c", "b", "a"}));

    // Each sort put the rows in its order, so the grid shows the last one's.
    logic.sortByTitle(grid, Name);
    EXPECT_EQ(mark(grid, Name), SortMark::None);
    EXPECT_FALSE(db.ServiceTable.isSorted());
    EXPECT_EQ(column(db.ServiceTable, Name), (Texts{"c", "b", "a"}));
    // One redraw per click, also for the third, which only takes the mark away.
    EXPECT_EQ(window.sortMarkRefreshes, (std::vector<SortableGrid>(3, grid)));
}

TEST_F(GridSortTest, MarkedColumnsShareOneDirection) {
    addTransponders();
    const auto grid = SortableGrid::TpDBGrid;

    logic.sortByTitle(grid, NetName);
    logic.sortByTitle(grid, Freq);
    EXPECT_EQ(mark(grid, NetName), SortMark::Up);
    EXPECT_EQ(mark(grid, Freq), SortMark::Up);
    // Net A has 10000 and 11000, net B has 12000 and 13000, so sorting by net name and then by
    // frequency gives rising frequencies throughout.
    EXPECT_EQ(column(db.TrTable, Freq), (Texts{"10000", "11000", "12000", "13000"}));

    // The second click on Freq turns the direction for the whole grid, so the mark on NetName
    // flips along with it.
    logic.sortByTitle(grid, Freq);
    EXPECT_EQ(mark(grid, NetName), SortMark::Down);
    EXPECT_EQ(mark(grid, Freq), SortMark::Down);
    EXPECT_TRUE(logic.sortState().descending(grid));
    EXPECT_EQ(column(db.TrTable, Freq), (Texts{"13000", "12000", "11000", "10000"}));

    // The third click removes only the Freq mark. NetName keeps its mark and the descending
    // direction, so B still comes before A.
    logic.sortByTitle(grid, Freq);
    EXPECT_EQ(mark(grid, Freq), SortMark::None);
    EXPECT_EQ(mark(grid, NetName), SortMark::Down);
    EXPECT_EQ(logic.sortState().markedColumns(grid), (std::vector<channeldb::FieldIndex>{NetName}));
    EXPECT_EQ(column(db.TrTable, NetName), (Texts{"B", "B", "A", "A"}));
}

TEST_F(GridSortTest, SortingAListAlreadyInThatOrderMakesNoStep) {
    addServices({"a", "b", "c"});
    const std::string lastStep = document.undoName();
    logic.sortByTitle(SortableGrid::SVC_TVGridEh, Name);
    // The table counts as sorted although no row moved; only a real change of order may add an
    // undo step or mark the document as modified.
    EXPECT_TRUE(db.ServiceTable.isSorted());
    EXPECT_EQ(document.undoName(), lastStep);
    EXPECT_FALSE(window.modifiedMarker);
}

TEST_F(GridSortTest, PolarColumnSortsByItsCode) {
    addTransponders();
    logic.sortByTitle(SortableGrid::TpDBGrid, channeldb::TpField::Polar_Lookup);
    // Code 0 is shown as V and code 1 as H, so ascending codes give V, V, H, H. Sorting by the
    // shown letters would put H first.
    EXPECT_EQ(column(db.TrTable, channeldb::TpField::Polar_Lookup), (Texts{"V", "V", "H", "H"}));
}

TEST_F(GridSortTest, CalculatedColumnSortsByItsValue) {
    const auto sat = addSatellite();
    const auto high = addTransponder(sat, 12000);
    const auto low = addTransponder(sat, 10000);
    addService(sat, high, 1, "high");
    addService(sat, low, 1, "low");
    // The service on 12000 was added first, and "high" also comes before "low" by name, so only
    // the transponder's value can bring "low" to the top.
    logic.sortByTitle(SortableGrid::SVC_Rd_Grid, channeldb::SvcField::TpName);
    EXPECT_EQ(column(db.ServiceTable, Name), (Texts{"low", "high"}));
}

TEST_F(GridSortTest, ServiceGridsKeepTheirOwnMarksOverOneTable) {
    addServices({"b", "c", "a"});
    logic.sortByTitle(SortableGrid::SVC_TVGridEh, Name);
    EXPECT_EQ(mark(SortableGrid::SVC_TVGridEh, Name), SortMark::Up);
    EXPECT_EQ(mark(SortableGrid::SVC_Rd_Grid, Name), SortMark::None);

    // The radio grid sorts the same table by its own list; the direction is the table's.
    logic.sortByTitle(SortableGrid::SVC_Rd_Grid, channeldb::SvcField::Code);
    // The second click makes the shared direction descending. Codes rise in the order the services
    // were added, b, c, a, so descending codes show a, c, b.
    logic.sortByTitle(SortableGrid::SVC_Rd_Grid, channeldb::SvcField::Code);
    EXPECT_TRUE(logic.sortState().descending(SortableGrid::SVC_TVGridEh));
    EXPECT_EQ(column(db.ServiceTable, Name), (Texts{"a", "c", "b"}));
    // The TV grid's own mark stays Up even though the direction is now descending: a click in one
    // grid does not rewrite the marks of the other.
    EXPECT_EQ(mark(SortableGrid::SVC_TVGridEh, Name), SortMark::Up);
}

TEST_F(GridSortTest, OpenDropsTheSortButKeepsTheMarks) {
    addServices({"b", "a"});
    logic.sortByTitle(SortableGrid::SVC_TVGridEh, Name);
    // Emptying the tables ends the sort, so the new rows stay in the order they were added. The
    // marks are held by the logic and not by the table, so they survive.
    db.EmptyAllTables();
    EXPECT_FALSE(db.ServiceTable.isSorted());
    addServices({"d", "c"});
    EXPECT_EQ(column(db.ServiceTable, Name), (Texts{"d", "c"}));
    EXPECT_EQ(mark(SortableGrid::SVC_TVGridEh, Name), SortMark::Up);

    // The next click on another column sorts again by every marked column.
    logic.sortByTitle(SortableGrid::SVC_TVGridEh, channeldb::SvcField::SvcId);
    EXPECT_EQ(column(db.ServiceTable, Name), (Texts{"c", "d"}));
}

}  // namespace
}  // namespace zalvon::editor::testing
