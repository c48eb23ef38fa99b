#pragma once

// A data grid over one TableModel: follows the table's current row both ways, deletes the
// current row on Ctrl+Delete after the standard confirmation, can append a row when the
// user moves down past the last one, searches incrementally in the current column, and
// reports mouse presses, key releases and title clicks to the window.

#include <QTableView>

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
    // Column widths from the fields' display widths in characters.
    void applyFieldWidths();

signals:
    // A mouse button went down, after the grid moved to the pressed row.
    void rowPressed();
    void keyReleased();
    void titleClicked(int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void followTableRow(int visibleIndex);
    void deleteCurrentRow();
    void appendRow();

    Dialogs& dialogs_;
    SortHeader* header_;
    TableModel* model_ = nullptr;
    bool deleteAllowed_ = false;
    bool appendAllowed_ = false;
    bool following_ = false;  // the view is moving because the table moved
};

}  // namespace zalvon::app
