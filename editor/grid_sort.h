#pragma once

// Title-click sorting of the four sortable grids. Marks and the order of marking belong to
// each grid; the direction belongs to the table, so both service grids share one direction
// while each keeps its own marks.

#include <array>
#include <vector>

#include "channeldb/channel_tables.h"
#include "editor/window_port.h"

namespace zalvon::editor {

enum class SortMark { None, Up, Down };

class GridSort {
public:
    GridSort(channeldb::TDM_7xx& db, WindowPort& window);

    // `column` is the field index of the clicked column in the grid's table.
    void clickTitle(SortableGrid grid, channeldb::FieldIndex column);
    // Forgets the marks of both service grids once their table's sort is gone.
    void clearServiceMarks();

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

    channeldb::TDM_7xx& db_;
    WindowPort& window_;
    std::array<GridMarks, 4> grids_;
    std::array<bool, TableSlotCount> descending_{};
};

}  // namespace zalvon::editor
