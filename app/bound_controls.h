#pragma once

// The controls on the toolbars above the grids: selectors and check boxes that edit a field
// of their table's current row, and the number boxes that move a row.

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <functional>

#include "app/table_model.h"
#include "channeldb/data_source.h"
#include "editor/document.h"

namespace zalvon::app {

// Hears every change of a data source's table and runs one callback.
class RowWatcher : public channeldb::TableListener {
public:
    RowWatcher(channeldb::DataSource& source, std::function<void()> onChange);
    ~RowWatcher() override;
    RowWatcher(const RowWatcher&) = delete;
    RowWatcher& operator=(const RowWatcher&) = delete;

    void tableReset() override { onChange_(); }
    void rowChanged(int) override { onChange_(); }
    void currentRowChanged(int) override { onChange_(); }

private:
    channeldb::DataSource& source_;
    std::function<void()> onChange_;
};

// A field of the current row, named by the rows of another table: shows the row whose
// `Code` equals the field and stores, through the document, the `Code` of the row the user
// picks.
class LookupSelector : public QComboBox {
    Q_OBJECT
public:
    LookupSelector(editor::Document& document, channeldb::DataSource& target,
                   channeldb::FieldIndex field, channeldb::DataSource& options,
                   const channeldb::Table& optionsDefinition,
                   std::vector<TableModel::Column> optionColumns, QWidget* parent = nullptr);

    // Drops the rows down as a grid with titles, for selectors with several columns.
    void showOptionsAsGrid(int popupWidth);
    void refresh();

private:
    void store(int row);

    editor::Document& document_;
    channeldb::DataSource& target_;
    channeldb::FieldIndex field_;
    TableModel* options_;
    RowWatcher watcher_;
};

class BoundCheckBox : public QCheckBox {
    Q_OBJECT
public:
    BoundCheckBox(const QString& caption, editor::Document& document, channeldb::DataSource& target,
                  channeldb::FieldIndex field, QWidget* parent = nullptr);
    void refresh();

private:
    editor::Document& document_;
    channeldb::DataSource& target_;
    channeldb::FieldIndex field_;
    RowWatcher watcher_;
};

// A number box: a number shown by the program raises nothing; a number the user enters
// (Enter, leaving the box, or a step) raises userChanged with the box's text.
class NumberBox : public QSpinBox {
    Q_OBJECT
public:
    NumberBox(int minimum, int maximum, int start, QWidget* parent = nullptr);
    void showNumber(const QString& text);
    // Typing then accepts numbers up to `rows()` as well, the rows the box counts; the
    // arrows keep to the range given at construction.
    void allowTypingUpTo(std::function<int()> rows);
    void stepBy(int steps) override;

signals:
    void userChanged(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    StepEnabled stepEnabled() const override;

private:
    void widenForTyping();

    int stepMaximum_;
    std::function<int()> rows_;
};

}  // namespace zalvon::app
