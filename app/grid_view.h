#pragma once

// A data grid over one TableModel: follows the table's current row both ways, deletes the
// current row on Ctrl+Delete after the standard confirmation, can append a row when the
// user moves down past the last one, searches incrementally in the current column, and
// reports mouse presses, key releases and title clicks to the window. A grid with row
// selection keeps its extended selection (click, Shift, Ctrl, Ctrl+A) in the document's
// selection of its table and shows that selection back; one with block moves moves the
// selection with Ctrl+Up, Ctrl+Down, Ctrl+Home and Ctrl+End, and by dragging it within the
// grid, a line showing where it will land.

#include <QPoint>
#include <QTableView>
#include <optional>

class QMimeData;

namespace zalvon::app {

class Dialogs;
class SortHeader;
class TableModel;

class GridView : public QTableView {
    Q_OBJECT
public:
    GridView(Dialogs& dialogs, QWidget* parent = nullptr);

    void setTableModel(TableModel* model);
    TableModel* tableModel() const { return model_; }
    SortHeader* sortHeader() const { return header_; }

    void setDeleteAllowed(bool allowed) { deleteAllowed_ = allowed; }
    void setAppendAllowed(bool allowed) { appendAllowed_ = allowed; }
    void setRowSelectionKept(bool kept);
    void setBlockMovesAllowed(bool allowed);
    // What a drag of the selected rows carries: the name of the grid's table.
    QMimeData* selectionDragData() const;
    // Where a drop at `position` (in the viewport) puts the rows: in front of that shown row,
    // the row count meaning below the last; -1 while nothing is dragged over the grid.
    int dropRowAt(const QPoint& position) const;
    int shownDropRow() const { return dropRow_; }
    // Column widths from the fields' display widths in characters; an `N` column takes five
    // digits drawn bold.
    void applyFieldWidths();
    // Makes the column of `field` show at least `chars` characters.
    void widenColumn(int field, int chars);
    // Widens every column to its title and its widest value, drawn bold.
    void fitColumnsToContents();
    // After a move: the selected block around the current row in view, or as much of it
    // around the current row as the view holds.
    void showSelectedBlock();
    // Scrolls to `place` (a vertical scroll bar value) as far as the rows shown now reach; when
    // `currentRow` is not the current row it held there, then as little as it takes to show
    // the current row.
    void showScrollPlace(int place, int currentRow);

signals:
    // A mouse button went down, after the grid moved to the pressed row.
    void rowPressed();
    void keyReleased();
    void titleClicked(int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void followTableRow(int visibleIndex);
    // The document's selection of the table, shown; the current index is left alone.
    void showDocumentSelection();

    void keepSelection();
    bool moveBlock(int key);
    bool carriesOwnRows(const QMimeData* data) const;
    void showDropRow(int row);
    void deleteCurrentRow();
    void appendRow();

    Dialogs& dialogs_;
    SortHeader* header_;
    TableModel* model_ = nullptr;
    bool deleteAllowed_ = false;
    bool appendAllowed_ = false;
    bool selectionKept_ = false;
    bool blockMovesAllowed_ = false;
    bool following_ = false;    // the view is moving because the table moved
    bool movingTable_ = false;  // the table is moving because the view moved
    // A press on a selected row that may become a drag of the selection.
    std::optional<QPoint> dragStart_;
    int dropRow_ = -1;
};

}  // namespace zalvon::app
