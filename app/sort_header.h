#pragma once

// A grid header whose titles act as buttons and carry multi-column sort marks:
// an arrow for the direction and the column's place in the sort order.

#include <QHeaderView>
#include <vector>

#include "editor/grid_sort.h"

namespace zalvon::app {

struct ColumnSortMark {
    int column;  // the model's column
    editor::SortMark mark;
};

class SortHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit SortHeader(QWidget* parent = nullptr);

    // Marked columns in the order they were marked.
    void setMarks(std::vector<ColumnSortMark> marks);
    const std::vector<ColumnSortMark>& marks() const { return marks_; }
    // The mark text drawn in a column's title ("▲1"), empty when unmarked.
    QString markText(int column) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    std::vector<ColumnSortMark> marks_;
};

}  // namespace zalvon::app
