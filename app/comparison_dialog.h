#pragma once

// "Сравнить с…": the differences between the open list and another settings file as a tree
// (table → satellite → transponder → row), with a check box per difference and per group. The
// rows only in the open list and the moves start unchecked. "Применить" hands the checked
// differences to the logic, which takes them over as one step "Merge from <file>".

#include <QDialog>
#include <memory>
#include <vector>

#include "app/window_context.h"
#include "exchange/list_comparison.h"

class QPushButton;
class QTreeWidget;

namespace zalvon::app {

class ComparisonDialog : public QDialog {
    Q_OBJECT

public:
    // `other` holds the compared file, opened; `fileName` is its name without the folder.
    ComparisonDialog(const WindowContext& context, std::unique_ptr<editor::Document> other,
                     const QString& fileName, QWidget* parent);
    ~ComparisonDialog() override;

    QTreeWidget* tree() const { return tree_; }
    QPushButton* applyButton() const { return apply_; }
    // One flag per difference of the comparison: its box is checked.
    std::vector<bool> checked() const;

private:
    void fillTree();
    void apply();

    WindowContext context_;
    std::unique_ptr<editor::Document> other_;
    QString fileName_;
    exchange::ListComparison comparison_;
    QTreeWidget* tree_;
    QPushButton* apply_;
};

}  // namespace zalvon::app
