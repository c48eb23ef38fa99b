/*
 * Makes the toolbar rows, number boxes and sortable grids that pages are put together from, and
 * connects them to the logic. User input goes from a widget's signal through guarded into a
 * MainFormLogic method. Sort marks come back the other way: showSortMarks reads them from GridSort
 * by field and gives them to the grid's header by column.
 */
#include "app/page_layout.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/bound_controls.h"
#include "app/grid_view.h"
#include "app/language.h"
#include "app/sort_header.h"
#include "app/table_model.h"
#include "app/window_context.h"

namespace zalvon::app {

QToolBar* panelToolbar(QWidget* parent) {
    auto* bar = new QToolBar(parent);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return bar;
}

void addLabel(QToolBar* bar, const char* text) {
    auto* label = new QLabel(bar);
    // The callback keeps the pointer, not a copy of the text, so `text` must outlive the label, as
    // a string literal does.
    keepTranslated(label, [label, text] { label->setText(windowText(text)); });
    bar->addWidget(label);
}

void addNameSelector(QToolBar* bar, const char* label, editor::Document& document,
                     channeldb::DataSource& target, channeldb::FieldIndex field,
                     channeldb::DataSource& options, const channeldb::Table& optionsTable) {
    addLabel(bar, label);
    bar->addWidget(new LookupSelector(document, target, field, options, optionsTable,
                                      {{channeldb::LookupField::Name}}, bar));
}

NumberBox* addNumberBox(QToolBar* bar, const char* label, int minimum, int maximum, int start,
                        const WindowContext& context,
                        void (editor::MainFormLogic::*handler)(const std::string&)) {
    addLabel(bar, label);
    auto* box = new NumberBox(minimum, maximum, start, bar);
    bar->addWidget(box);
    // Captures the logic by reference and not `context`, so the logic must outlive the box while
    // the context need not.
    QObject::connect(box, &NumberBox::userChanged, box,
                     [&logic = context.logic, handler](const QString& text) {
                         guarded([&] { (logic.*handler)(text.toStdString()); });
                     });
    return box;
}

QWidget* stackedPage(std::initializer_list<QWidget*> rows, QWidget* page) {
    if (!page) page = new QWidget;
    // A widget can have only one layout, so a `page` passed in must not have one yet. addWidget
    // makes the rows children of the page, which then deletes them with itself.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget* row : rows) layout->addWidget(row);
    return page;
}

void showMovedRows(NumberBox* box, GridView* grid) {
    // Slots run in the order they were connected. For a box from addNumberBox the handler has
    // therefore run before the grid looks for the rows.
    QObject::connect(box, &NumberBox::userChanged, grid, &GridView::showSelectedBlock);
}

GridView* sortableGrid(const WindowContext& context, editor::SortableGrid grid, TableModel* model) {
    // Made without a parent, so it belongs to the caller until a layout or another widget takes
    // it.
    auto* view = new GridView(context.dialogs);
    view->setTableModel(model);
    view->setRowSelectionKept(true);
    QObject::connect(view, &GridView::titleClicked, view,
                     [&logic = context.logic, grid, model](int column) {
                         // The clicked column is turned into its field, because the logic sorts by
                         // field and knows nothing of column positions.
                         guarded([&] { logic.sortByTitle(grid, model->fieldAt(column)); });
                     });
    return view;
}

void showSortMarks(GridView& grid, editor::SortableGrid id, const editor::GridSort& sort) {
    std::vector<ColumnSortMark> marks;
    for (const channeldb::FieldIndex field : sort.markedColumns(id)) {
        const int column = grid.tableModel()->columnOfField(field);
        // A negative column means that this grid does not show the field, so its mark is left out.
        if (column >= 0) marks.push_back({column, sort.sortMark(id, field)});
    }
    grid.sortHeader()->setMarks(std::move(marks));
}

}  // namespace zalvon::app
