/*
 * Draws a header in the usual way, then a small arrow at the right edge of a marked title.
 * setMarks replaces the whole list and asks for a repaint; paintSection gets each section's text
 * from markText.
 */
#include "app/sort_header.h"

#include <QPainter>

namespace zalvon::app {

SortHeader::SortHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setSectionsMovable(true);
    setHighlightSections(false);
}

void SortHeader::setMarks(std::vector<ColumnSortMark> marks) {
    marks_ = std::move(marks);
    // Sections are painted on the viewport, so that is the widget to update.
    viewport()->update();
}

QString SortHeader::markText(int column) const {
    // The order number is the entry's place in the list: with column 4 Up and then column 2 Down,
    // column 2 reads "▼2".
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        if (marks_[i].column != column || marks_[i].mark == editor::SortMark::None) continue;
        const QChar arrow = marks_[i].mark == editor::SortMark::Up ? QChar(0x25B2) : QChar(0x25BC);
        // A single sort column needs no order number.
        return marks_.size() == 1 ? QString(arrow) : arrow + QString::number(i + 1);
    }
    return {};
}

void SortHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    const QString mark = markText(logicalIndex);
    if (mark.isEmpty()) return;
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    painter->save();
    painter->setFont(small);
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(rect.adjusted(0, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, mark);
    painter->restore();
}

QSize SortHeader::sectionSizeFromContents(int logicalIndex) const {
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // Room for an arrow and one digit is kept in unmarked columns too, so the width hint stays the
    // same as marks come and go.
    size.rwidth() += fontMetrics().horizontalAdvance(QStringLiteral("▲9"));
    return size;
}

}  // namespace zalvon::app
