#include "app/grid_view.h"

#include <QKeyEvent>

#include "app/dialogs.h"
#include "app/error_display.h"
#include "app/lookup_delegate.h"
#include "app/sort_header.h"
#include "app/table_model.h"

namespace zalvon::app {

namespace {

constexpr int kUnsetWidthChars = 10;
constexpr int kCellPadding = 8;

}  // namespace

GridView::GridView(Dialogs& dialogs, QWidget* parent)
    : QTableView(parent), dialogs_(dialogs), header_(new SortHeader(this)) {
    setHorizontalHeader(header_);
    setItemDelegate(new LookupDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing searches the current column, so only a double click or F2 starts editing.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setWordWrap(false);
    setAlternatingRowColors(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    connect(header_, &QHeaderView::sectionClicked, this, &GridView::titleClicked);
}

void GridView::setTableModel(TableModel* model) {
    model_ = model;
    setModel(model);
    connect(model, &TableModel::currentRowMoved, this, &GridView::followTableRow);
    connect(model, &TableModel::rowsSettled, this, [this](int visibleIndex) {
        if (currentIndex().row() != visibleIndex) followTableRow(visibleIndex);
    });
    applyFieldWidths();
    if (model->table()) followTableRow(model->table()->currentVisibleIndex());
}

// The title stays readable even where the field's width is narrower.
void GridView::applyFieldWidths() {
    const int charWidth = fontMetrics().averageCharWidth();
    for (int column = 0; column < model_->columnCount(); ++column) {
        const int chars = model_->fieldDef(column).width;
        const int fieldWidth = (chars > 0 ? chars : kUnsetWidthChars) * charWidth + kCellPadding;
        setColumnWidth(column, std::max(fieldWidth, header_->sectionSizeHint(column)));
    }
}

void GridView::followTableRow(int visibleIndex) {
    following_ = true;
    if (visibleIndex < 0 || visibleIndex >= model_->rowCount()) {
        selectionModel()->clear();
    } else {
        const int column = std::max(currentIndex().column(), 0);
        const QModelIndex target = model_->index(visibleIndex, column);
        selectionModel()->setCurrentIndex(
            target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(target);
    }
    following_ = false;
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (following_ || !current.isValid() || !model_ || !model_->table() || model_->changingRows())
        return;
    if (current.row() == model_->table()->currentVisibleIndex()) return;
    guarded([&] { model_->table()->goToVisible(current.row()); });
}

void GridView::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    emit rowPressed();
}

void GridView::keyPressEvent(QKeyEvent* event) {
    const bool plain = event->modifiers() == Qt::NoModifier;
    if (deleteAllowed_ && event->key() == Qt::Key_Delete &&
        event->modifiers() == Qt::ControlModifier) {
        deleteCurrentRow();
        return;
    }
    if (appendAllowed_ && plain && event->key() == Qt::Key_Down && state() != EditingState &&
        (model_->rowCount() == 0 || currentIndex().row() == model_->rowCount() - 1)) {
        appendRow();
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridView::keyReleaseEvent(QKeyEvent* event) {
    QTableView::keyReleaseEvent(event);
    emit keyReleased();
}

void GridView::deleteCurrentRow() {
    channeldb::Table* table = model_->table();
    editor::Document* document = model_->document();
    if (!table || !document || model_->rowCount() == 0 || !dialogs_.confirmDelete(this)) return;
    guarded([&] {
        if (currentIndex().isValid()) table->goToVisible(currentIndex().row());
        document->deleteRow(*table);
    });
}

// The new row is posted at once with the insert rule's defaults, so that it shows.
void GridView::appendRow() {
    channeldb::Table* table = model_->table();
    editor::Document* document = model_->document();
    if (!table || !document) return;
    guarded([&] { document->appendRow(*table); });
}

}  // namespace zalvon::app
