#pragma once

// Small layout helpers shared by the panels and tabs: a toolbar row over a grid.

#include <QString>
#include <QToolBar>
#include <initializer_list>

#include "channeldb/channel_tables.h"
#include "editor/grid_sort.h"
#include "editor/main_form_logic.h"

namespace zalvon::app {

class GridView;
class NumberBox;
class TableModel;
struct WindowContext;

QToolBar* panelToolbar(QWidget* parent);
// `text` is marked with QT_TRANSLATE_NOOP("Window", ...) and follows the language.
void addLabel(QToolBar* bar, const char* text);
// A label and a selector that stores the `Code` of one of `options`' rows, shown by `Name`.
void addNameSelector(QToolBar* bar, const char* label, editor::Document& document,
                     channeldb::DataSource& target, channeldb::FieldIndex field,
                     channeldb::DataSource& options, const channeldb::Table& optionsTable);
// A label and a number box whose user changes go to `handler`.
NumberBox* addNumberBox(QToolBar* bar, const char* label, int minimum, int maximum, int start,
                        const WindowContext& context,
                        void (editor::MainFormLogic::*handler)(const std::string&));
// Lays the rows out from top to bottom, without margins, on `page` (a new widget if null).
QWidget* stackedPage(std::initializer_list<QWidget*> rows, QWidget* page = nullptr);
// After the number box moved the selected rows, the grid shows them.
void showMovedRows(NumberBox* box, GridView* grid);
// A grid whose title clicks sort its table through the logic.
GridView* sortableGrid(const WindowContext& context, editor::SortableGrid grid, TableModel* model);
// Draws the marks that the logic keeps for `id` in the titles of `grid`.
void showSortMarks(GridView& grid, editor::SortableGrid id, const editor::GridSort& sort);

}  // namespace zalvon::app
