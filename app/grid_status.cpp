/*
 * Keeps the status panels in step with the grid in use. Signals from watched grids and focus
 * changes end in refreshSoon(), which gathers them into one refresh() on the next pass of the
 * event loop. refresh() asks current() for the grid only then, so it reports the state after all
 * the changes.
 */
#include "app/grid_status.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/grid_view.h"
#include "app/status_panels.h"
#include "app/table_model.h"

namespace zalvon::app {

namespace {

GridView* gridAround(QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (auto* grid = qobject_cast<GridView*>(widget)) return grid;
    }
    return nullptr;
}

// Rows, not cells: the ranges of a row selection may overlap after Ctrl+clicks.
int selectedRowCount(const QItemSelectionModel& model) {
    // Sorted ranges are counted once each by remembering the last row covered. Rows 2–5 and 4–8
    // give 4, then 8 - 6 + 1 = 3, together 7.
    std::vector<std::pair<int, int>> ranges;
    for (const QItemSelectionRange& range : model.selection())
        ranges.emplace_back(range.top(), range.bottom());
    std::ranges::sort(ranges);
    int count = 0;
    int coveredTo = -1;
    for (const auto& [top, bottom] : ranges) {
        if (bottom <= coveredTo) continue;
        count += bottom - std::max(top, coveredTo + 1) + 1;
        coveredTo = bottom;
    }
    return count;
}

}  // namespace

GridStatus::GridStatus(StatusPanels& panels, std::function<GridView*()> pageGrid, QObject* parent)
    : QObject(parent), panels_(panels), pageGrid_(std::move(pageGrid)) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Focus moving outside any grid, or to nothing, leaves the remembered grid as it was, so a
        // click on a button does not change the figures' source.
        if (GridView* grid = gridAround(now); grid && grid != focused_) {
            focused_ = grid;
            refreshSoon();
        }
    });
}

// The grid must have its model already, since both the model and its selection model are connected
// here.
void GridStatus::watch(GridView* grid) {
    QAbstractItemModel* model = grid->model();
    connect(model, &QAbstractItemModel::modelReset, this, &GridStatus::refreshSoon);
    connect(model, &QAbstractItemModel::layoutChanged, this, &GridStatus::refreshSoon);
    connect(model, &QAbstractItemModel::rowsInserted, this, &GridStatus::refreshSoon);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &GridStatus::refreshSoon);
    connect(model, &QAbstractItemModel::rowsMoved, this, &GridStatus::refreshSoon);
    connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &GridStatus::refreshSoon);
}

GridView* GridStatus::current() const {
    // The QPointer turns null when the grid is destroyed, and a grid on a hidden page is passed
    // over for the page's own.
    if (focused_ && focused_->isVisible()) return focused_;
    return pageGrid_();
}

void GridStatus::refresh() {
    pending_ = false;
    const GridView* grid = current();
    if (!grid || !grid->tableModel()) return;
    const channeldb::Table* table = grid->tableModel()->table();
    panels_.showRows(grid->model()->rowCount(), table ? table->rowCount() : 0,
                     selectedRowCount(*grid->selectionModel()));
}

void GridStatus::refreshSoon() {
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        // A direct refresh() in the meantime clears the flag, and the timer then has nothing left
        // to do.
        if (pending_) refresh();
    });
}

}  // namespace zalvon::app
