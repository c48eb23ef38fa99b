/*
 * Shows a table in a Qt table view and keeps the view's current index, the table's current row
 * and, where the selection is kept, the document's selected rows in step. The user's moves go out
 * through currentChanged() and keepSelection(); the table's come in through followTableRow() and
 * showDocumentSelection(). following_ and movingTable_ tell which side began a change, so that it
 * is not sent back. Block moves and drops change the document, and the view then scrolls to the
 * moved rows. setTableModel() must come before the methods that size columns or follow rows.
 */
#include "app/grid_view.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QItemSelection>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <vector>

#include "app/dialogs.h"
#include "app/error_display.h"
#include "app/lookup_delegate.h"
#include "app/sort_header.h"
#include "app/table_model.h"
#include "app/widest_text.h"
#include "editor/current_row.h"

namespace zalvon::app {

namespace {

// Stands in for the width of a field that defines none.
constexpr int kUnsetWidthChars = 10;
constexpr int kCellPadding = 8;
constexpr int kDropLineWidth = 2;
const QString kRowsMimeType = QStringLiteral("application/x-zalvon-rows");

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
    // When the current row has moved, following it also restores a kept selection. When it has
    // not, the selection alone is restored and the view does not scroll.
    connect(model, &TableModel::rowsSettled, this, [this](int visibleIndex) {
        if (currentIndex().row() != visibleIndex) {
            followTableRow(visibleIndex);
        } else if (selectionKept_) {
            showDocumentSelection();
        }
    });
    // setModel() gives the view a new selection model, so this connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &GridView::keepSelection);
    applyFieldWidths();
    if (model->table()) followTableRow(model->table()->currentVisibleIndex());
}

// The title stays readable even where the field's width is narrower.
void GridView::applyFieldWidths() {
    const int charWidth = fontMetrics().averageCharWidth();
    QFont bold = font();
    bold.setBold(true);
    // Channel numbers run to five digits, and bold rows draw them wider.
    const int numberWidth =
        QFontMetrics(bold).horizontalAdvance(QStringLiteral("00000")) + kCellPadding;
    for (int column = 0; column < model_->columnCount(); ++column) {
        const channeldb::FieldDef& def = model_->fieldDef(column);
        const int chars = def.width;
        // A field without a width and characters 7 pixels wide give 10 * 7 + 8 = 78 pixels, unless
        // the title needs more.
        int fieldWidth = (chars > 0 ? chars : kUnsetWidthChars) * charWidth + kCellPadding;
        if (def.name == "N") fieldWidth = std::max(fieldWidth, numberWidth);
        setColumnWidth(column, std::max(fieldWidth, header_->sectionSizeHint(column)));
    }
}

void GridView::fitColumnsToContents() {
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (int column = 0; column < model_->columnCount(); ++column) {
        // Texts are measured in bold, so a row fits whether or not it is drawn bold.
        const double widest = WidestText(
            model_->rowCount(),
            [&](int row) { return model_->index(row, column).data(Qt::DisplayRole).toString(); },
            [&](const QString& text) { return metrics.horizontalAdvance(text) + kCellPadding; });
        // The present width is among the candidates, so a column can grow here but not shrink.
        setColumnWidth(column, std::max({columnWidth(column), header_->sectionSizeHint(column),
                                         static_cast<int>(widest)}));
    }
}

void GridView::widenColumn(int field, int chars) {
    const int column = model_->columnOfField(field);
    // A field that this grid does not show has no column to widen.
    if (column < 0) return;
    const int width = chars * fontMetrics().averageCharWidth() + kCellPadding;
    setColumnWidth(column, std::max(columnWidth(column), width));
}

void GridView::setRowSelectionKept(bool kept) {
    selectionKept_ = kept;
    setSelectionMode(kept ? QAbstractItemView::ExtendedSelection
                          : QAbstractItemView::SingleSelection);
}

void GridView::followTableRow(int visibleIndex) {
    // The view's own move of the table comes back here; Qt is selecting that row itself.
    if (movingTable_) return;
    // While this is set, currentChanged() and keepSelection() ignore the signals caused by the
    // calls below.
    following_ = true;
    // A row outside the model means there is none to follow, and the current index is cleared with
    // the selection.
    if (visibleIndex < 0 || visibleIndex >= model_->rowCount()) {
        selectionModel()->clear();
    } else {
        // The user's column is kept; with no current index its column is -1 and the first is used.
        const int column = std::max(currentIndex().column(), 0);
        const QModelIndex target = model_->index(visibleIndex, column);
        // Where the selection is kept, only the index moves here, and the selected rows then come
        // from the document. Otherwise the row becomes the whole selection.
        selectionModel()->setCurrentIndex(
            target, selectionKept_
                        ? QItemSelectionModel::NoUpdate
                        : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (selectionKept_) showDocumentSelection();
        scrollTo(target);
    }
    following_ = false;
}

void GridView::showSelectedBlock() {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    // The block grows outwards from the current row. With row 5 current, ranges 3–5 and 6–7 give
    // rows 3 to 7, while a range 9–9 is passed over because row 8 lies between.
    int first = current.row();
    int last = first;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        // Only the selected rows joined to the current one make the moved block.
        if (range.top() > last + 1 || range.bottom() < first - 1) continue;
        first = std::min(first, range.top());
        last = std::max(last, range.bottom());
    }
    // The height runs from the top of the first row to the bottom of the last: three rows of 20
    // pixels give 40 + 20 = 60.
    const bool fits = rowViewportPosition(last) - rowViewportPosition(first) + rowHeight(last) <=
                      viewport()->height();
    if (fits) {
        // Going to the last row and then the first brings both ends of a fitting block into view.
        // A taller block is not scrolled this way, and only the current row is sure to show.
        scrollTo(model_->index(last, current.column()));
        scrollTo(model_->index(first, current.column()));
    }
    scrollTo(current);
}

// Restores a scroll bar value. If the current row is no longer `currentRow`, showing it takes
// precedence over the old place.
void GridView::showScrollPlace(int place, int currentRow) {
    // The scroll range follows the rows once the delayed layout has run.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(place);
    if (currentIndex().isValid() && currentIndex().row() != currentRow) scrollTo(currentIndex());
}

void GridView::showDocumentSelection() {
    const channeldb::Table* table = model_->table();
    editor::Document* document = model_->document();
    if (!table || !document) return;
    std::vector<int> rows;
    for (const std::int32_t code : document->selection().shownCodes(*table)) {
        // A selected code with no visible row, such as one filtered out, is left out of the view's
        // selection.
        const int row = table->visibleIndexOfCode(code);
        if (row >= 0 && row < model_->rowCount()) rows.push_back(row);
    }
    std::ranges::sort(rows);
    const int lastColumn = model_->columnCount() - 1;
    QItemSelection selection;
    // Neighbouring rows are joined into one range, which needs the sorted order. Rows 2, 3, 4 and
    // 7 become the ranges 2–4 and 7–7.
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t end = i + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] + 1) ++end;
        selection.select(model_->index(rows[i], 0), model_->index(rows[end - 1], lastColumn));
        i = end;
    }
    // followTableRow() calls this with the flag already set, so the earlier value is put back;
    // plain false would end its protection too soon.
    const bool wasFollowing = following_;
    following_ = true;
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    following_ = wasFollowing;
}

// The user changed the selection: the table's current row first follows the view's current
// index (Qt moves the index before it tells of it), then the document takes the rows.
void GridView::keepSelection() {
    channeldb::Table* table = model_ ? model_->table() : nullptr;
    editor::Document* document = model_ ? model_->document() : nullptr;
    // Only a change made by the user may reach the document. Changes this view makes itself, and
    // those that come while the model is changing its rows, are passed over.
    if (!selectionKept_ || following_ || !table || !document || model_->changingRows()) return;
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.row() != table->currentVisibleIndex()) {
        // Stops followTableRow() from replacing the selection being made with the one the document
        // still holds.
        movingTable_ = true;
        guarded([&] { table->goToVisible(current.row()); });
        movingTable_ = false;
    }
    // By ranges: asking row by row whether it is selected asks every cell of a long list.
    std::vector<std::int32_t> codes;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            // Rows are handed over by their codes, which showDocumentSelection() later turns back
            // into visible rows. A row without a code is skipped.
            const auto code = table->valueAt(row, editor::kCodeField);
            if (code) codes.push_back(std::get<std::int32_t>(*code));
        }
    }
    document->selection().select(*table, std::move(codes));
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (following_ || !current.isValid() || !model_ || !model_->table() || model_->changingRows())
        return;
    if (current.row() != model_->table()->currentVisibleIndex()) {
        // With a kept selection the table's answer must be held back, as it would restore the
        // document's older selection. With a single selection it may come back and select the row.
        movingTable_ = selectionKept_;
        guarded([&] { model_->table()->goToVisible(current.row()); });
        movingTable_ = false;
    }
    // A press on a selected row moves the current row but keeps the selection (it may be
    // dragged), so the document hears the selection again around the new current row.
    keepSelection();
}

void GridView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex pressed = indexAt(event->position().toPoint());
    dragStart_.reset();
    // Asked before Qt handles the press, which may change the selection. Only a plain left press
    // on a row already selected can begin a drag.
    if (blockMovesAllowed_ && event->button() == Qt::LeftButton &&
        event->modifiers() == Qt::NoModifier && pressed.isValid() &&
        selectionModel()->isRowSelected(pressed.row(), {}))
        dragStart_ = event->position().toPoint();
    QTableView::mousePressEvent(event);
    // Sent after Qt has handled the press, so that receivers find the new current row.
    emit rowPressed();
}

void GridView::setBlockMovesAllowed(bool allowed) {
    blockMovesAllowed_ = allowed;
    setAcceptDrops(allowed);
    viewport()->setAcceptDrops(allowed);
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragStart_ || !(event->buttons() & Qt::LeftButton))
        return QTableView::mouseMoveEvent(event);
    // Until the pointer has gone far enough the move is swallowed, so Qt does not change the
    // selection with it.
    if ((event->position().toPoint() - *dragStart_).manhattanLength() <
        QApplication::startDragDistance())
        return;
    // Cleared before the drag, so that one press starts one drag at most.
    dragStart_.reset();
    auto* drag = new QDrag(this);
    drag->setMimeData(selectionDragData());
    // exec() returns only after the drop or the cancel, and the view's state is then reset.
    drag->exec(Qt::MoveAction);
    setState(NoState);
}

// The data carries only the table's name. The rows themselves are taken from the document's
// selection when they are dropped.
QMimeData* GridView::selectionDragData() const {
    auto* data = new QMimeData;
    if (model_ && model_->table()) data->setData(kRowsMimeType, model_->table()->name().c_str());
    return data;
}

// Comparing table names lets grids over the same table take each other's rows and turns away those
// of other tables.
bool GridView::carriesOwnRows(const QMimeData* data) const {
    return blockMovesAllowed_ && data && model_ && model_->table() &&
           data->data(kRowsMimeType) == QByteArray(model_->table()->name().c_str());
}

// The result is a gap between rows, from 0 to the row count. The upper half of row 4 gives 4, its
// lower half 5, and the space below the rows gives the row count.
int GridView::dropRowAt(const QPoint& position) const {
    const QModelIndex index = indexAt(position);
    if (!index.isValid()) return model_->rowCount();
    const QRect rect = visualRect(index);
    return index.row() + (position.y() > rect.center().y() ? 1 : 0);
}

void GridView::showDropRow(int row) {
    // -1 stands for no line, and an unchanged gap costs no repaint.
    if (row == dropRow_) return;
    dropRow_ = row;
    viewport()->update();
}

void GridView::dragEnterEvent(QDragEnterEvent* event) {
    if (!carriesOwnRows(event->mimeData())) return event->ignore();
    event->acceptProposedAction();
    showDropRow(dropRowAt(event->position().toPoint()));
}

void GridView::dragMoveEvent(QDragMoveEvent* event) {
    if (!carriesOwnRows(event->mimeData())) return event->ignore();
    event->acceptProposedAction();
    showDropRow(dropRowAt(event->position().toPoint()));
}

void GridView::dragLeaveEvent(QDragLeaveEvent* event) {
    showDropRow(-1);
    event->accept();
}

void GridView::dropEvent(QDropEvent* event) {
    showDropRow(-1);
    if (!carriesOwnRows(event->mimeData())) return event->ignore();
    // The rows move in the table; nothing is to be taken out at the drag's source.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    const int row = dropRowAt(event->position().toPoint());
    guarded([&] { model_->document()->dropSelection(*model_->table(), row); });
    // Runs even if the drop failed, since guarded() has by then shown the error and returned.
    showSelectedBlock();
}

void GridView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    const int rows = model_ ? model_->rowCount() : 0;
    if (dropRow_ < 0) return;
    // A gap after the last row has no row of its own, so the line goes under the last one: with
    // three rows, gap 3 is drawn below row 2. An empty grid has it at the top.
    const int y = dropRow_ < rows ? rowViewportPosition(dropRow_)
                  : rows > 0      ? rowViewportPosition(rows - 1) + rowHeight(rows - 1)
                                  : 0;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), kDropLineWidth));
    painter.drawLine(0, y, viewport()->width(), y);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    const bool plain = event->modifiers() == Qt::NoModifier;
    if (deleteAllowed_ && event->key() == Qt::Key_Delete &&
        event->modifiers() == Qt::ControlModifier) {
        deleteCurrentRow();
        return;
    }
    // A Ctrl key that moves no block goes on to Qt's own handling.
    if (blockMovesAllowed_ && event->modifiers() == Qt::ControlModifier && moveBlock(event->key()))
        return;
    // Down appends a row only from the last row or in an empty grid, and not while a cell is being
    // edited.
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

bool GridView::moveBlock(int key) {
    editor::BlockStep step;
    switch (key) {
        case Qt::Key_Up:
            step = editor::BlockStep::Up;
            break;
        case Qt::Key_Down:
            step = editor::BlockStep::Down;
            break;
        case Qt::Key_Home:
            step = editor::BlockStep::Top;
            break;
        case Qt::Key_End:
            step = editor::BlockStep::Bottom;
            break;
        // False tells keyPressEvent() that the key is still unused.
        default:
            return false;
    }
    channeldb::Table* table = model_->table();
    editor::Document* document = model_->document();
    if (!table || !document || state() == EditingState) return false;
    guarded([&] { document->moveSelection(*table, step); });
    showSelectedBlock();
    // The key counts as used even when the move failed and its error was shown.
    return true;
}

void GridView::deleteCurrentRow() {
    channeldb::Table* table = model_->table();
    editor::Document* document = model_->document();
    // The question comes last in the condition, so the user is not asked when there is nothing to
    // delete.
    if (!table || !document || model_->rowCount() == 0 || !dialogs_.confirmDelete(this)) return;
    guarded([&] {
        // deleteRow() is told the table and no row, so the table is first brought to the row the
        // view shows as current.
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
