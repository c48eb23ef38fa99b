#pragma once

// Small layout helpers shared by the panels and tabs: a toolbar row over a grid.

#include <QString>
#include <QToolBar>
#include <initializer_list>

#include "editor/grid_sort.h"

namespace zalvon::app {

class GridView;
class TableModel;
struct WindowContext;

QToolBar* panelToolbar(QWidget* parent);
void addLabel(QToolBar* bar, const QString& text);
// Lays the rows out from top to bottom, without margins, on `page` (a new widget if null).
QWidget* stackedPage(std::initializer_list<QWidget*> rows, QWidget* page = nullptr);
// A grid whose title clicks sort its table through the logic.
GridView* sortableGrid(const WindowContext& context, editor::SortableGrid grid,
                       TableModel* model);
// Draws the marks that the logic keeps for `id` in the titles of `grid`.
void showSortMarks(GridView& grid, editor::SortableGrid id, const editor::GridSort& sort);

}  // namespace zalvon::app
