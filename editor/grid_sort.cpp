/*
 * Keeps the sort marks of four grids and turns title clicks into a sort of the table behind the
 * grid. Marks and the order of marked columns belong to a grid, while the direction belongs to a
 * table, so the TV and radio grids share one direction. A click updates the marks first, then
 * builds the sort fields from them, hands these to the document and refreshes the titles.
 */
#include "editor/grid_sort.h"

#include <algorithm>
#include <string>

#include "editor/sort_order.h"

namespace zalvon::editor {
namespace {

std::size_t gridIndex(SortableGrid grid) { return static_cast<std::size_t>(grid); }

constexpr std::array kSortableGrids{SortableGrid::SatDBGrid, SortableGrid::TpDBGrid,
                                    SortableGrid::SVC_TVGridEh, SortableGrid::SVC_Rd_Grid};

}  // namespace

// Marks are indexed by field, so each grid gets one per field of its table; the tables must have
// their fields defined by now.
GridSort::GridSort(Document& document, WindowPort& window) : document_(document), window_(window) {
    for (auto grid : kSortableGrids) {
        grids_[gridIndex(grid)].marks.assign(tableOf(grid).fields().size(), SortMark::None);
    }
}

// Clears the marks alone: the table's sort and the stored direction stay as they are.
void GridSort::clearMarks(SortableGrid grid) {
    GridMarks& marks = grids_[gridIndex(grid)];
    marks.columns.clear();
    std::fill(marks.marks.begin(), marks.marks.end(), SortMark::None);
    window_.refreshSortMarks(grid);
}

void GridSort::clearServiceMarks() {
    for (auto grid : {SortableGrid::SVC_TVGridEh, SortableGrid::SVC_Rd_Grid}) clearMarks(grid);
}

// A table already in row order keeps its marks. For a sorted service table, the TV grid's turn
// clears the marks of both service grids, as both resolve to the same table address.
void GridSort::liftSortsOffSavedOrder() {
    for (auto grid : kSortableGrids) {
        channeldb::Table& table = tableOf(grid);
        if (ShowsRowOrder(table)) continue;
        table.clearSort();
        // The other service grid shares the table: its marks go at its own turn.
        for (auto shown : kSortableGrids)
            if (&tableOf(shown) == &table) clearMarks(shown);
    }
}

GridSort::TableSlot GridSort::slotOf(SortableGrid grid) {
    switch (grid) {
        case SortableGrid::SatDBGrid:
            return Satellites;
        case SortableGrid::TpDBGrid:
            return Transponders;
        case SortableGrid::SVC_TVGridEh:
        case SortableGrid::SVC_Rd_Grid:
            return Services;
    }
    return Services;
}

channeldb::Table& GridSort::tableOf(SortableGrid grid) const {
    switch (slotOf(grid)) {
        case Satellites:
            return document_.db().SatelliteTable;
        case Transponders:
            return document_.db().TrTable;
        case Services:
        case TableSlotCount:
            break;
    }
    return document_.db().ServiceTable;
}

// Clicks cycle a column through none, up, down and none. Columns sort in the order they were
// marked, all in one direction: clicking 2 and then 5 gives {2, 5} ascending, a second click on 5
// turns both descending, and a third leaves {2}, still descending.
void GridSort::clickTitle(SortableGrid grid, channeldb::FieldIndex column) {
    GridMarks& marks = grids_[gridIndex(grid)];
    if (column < 0 || static_cast<std::size_t>(column) >= marks.marks.size()) return;
    bool& descending = descending_[slotOf(grid)];
    SortMark& mark = marks.marks[static_cast<std::size_t>(column)];
    switch (mark) {
        case SortMark::None:
            mark = SortMark::Up;
            descending = false;
            marks.columns.push_back(column);
            break;
        case SortMark::Up:
            mark = SortMark::Down;
            descending = true;
            break;
        case SortMark::Down:
            mark = SortMark::None;
            std::erase(marks.columns, column);
            break;
    }
    // Removing a mark leaves the direction of the remaining columns alone; a new or flipped mark
    // imposes its own on them.
    if (mark != SortMark::None) {
        for (auto marked : marks.columns) marks.marks[static_cast<std::size_t>(marked)] = mark;
    }

    channeldb::Table& table = tableOf(grid);
    std::vector<channeldb::FieldIndex> sortFields;
    for (auto marked : marks.columns) {
        const channeldb::FieldDef& def = table.fields()[static_cast<std::size_t>(marked)];
        // A lookup column sorts by the code it shows a name for.
        sortFields.push_back(
            def.kind == channeldb::FieldKind::Lookup ? table.fieldIndex(def.keyField) : marked);
    }
    // The step is named for the clicked column, as its title shows it.
    const std::string field(table.fields()[static_cast<std::size_t>(column)].name);
    // Also called when the last mark has gone, then with an empty field list.
    document_.sortBy(table, sortFields, descending,
                     channeldb::Filled(ZALVON_TR_NOOP("CoreText", "Sort by %1"), {field}));
    window_.refreshSortMarks(grid);
}

// A column outside the grid's fields reads as unmarked.
SortMark GridSort::sortMark(SortableGrid grid, channeldb::FieldIndex column) const {
    const auto& marks = grids_[gridIndex(grid)].marks;
    return column >= 0 && static_cast<std::size_t>(column) < marks.size()
               ? marks[static_cast<std::size_t>(column)]
               : SortMark::None;
}

const std::vector<channeldb::FieldIndex>& GridSort::markedColumns(SortableGrid grid) const {
    return grids_[gridIndex(grid)].columns;
}

bool GridSort::descending(SortableGrid grid) const { return descending_[slotOf(grid)]; }

}  // namespace zalvon::editor
