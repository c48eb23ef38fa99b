#pragma once

// Title-click sorting of the four sortable grids. Marks and the order of marking belong to
// each grid; the direction belongs to the table, so both service grids share one direction
// while each keeps its own marks. A save writes what the sort shows, so a sort is a step of
// the document that puts the rows in that order.

#include <array>
#include <vector>

#include "channeldb/channel_tables.h"
#include "editor/document.h"
#include "editor/window_port.h"

namespace zalvon::editor {

enum class SortMark { None, Up, Down };

class GridSort {
public:
    GridSort(Document& document, WindowPort& window);

    // `column` is the field index of the clicked column in the grid's table.
    void clickTitle(SortableGrid grid, channeldb::FieldIndex column);
    // Forgets the marks of both service grids once their table's sort is gone.
    void clearServiceMarks();
    // After an undo or redo: a sort that no longer shows the saved order is lifted with its
    // marks, so that the grid shows the order a save writes (the one the undo brought back).
    void liftSortsOffSavedOrder();

    SortMark sortMark(SortableGrid grid, channeldb::FieldIndex column) const;
    // The marked columns of `grid` in the order they were marked.
    const std::vector<channeldb::FieldIndex>& markedColumns(SortableGrid grid) const;
    bool descending(SortableGrid grid) const;

    channeldb::Table& tableOf(SortableGrid grid) const;

private:
    struct GridMarks {
        std::vector<channeldb::FieldIndex> columns;  // in marking order
        std::vector<SortMark> marks;                 // by field index
    };
    enum TableSlot { Satellites, Transponders, Services, TableSlotCount };
    static TableSlot slotOf(SortableGrid grid);
    void clearMarks(SortableGrid grid);

    Document& document_;
    WindowPort& window_;
    std::array<GridMarks, 4> grids_;
    std::array<bool, TableSlotCount> descending_{};
};

}  // namespace zalvon::editor
