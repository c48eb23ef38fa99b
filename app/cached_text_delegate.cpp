#include "app/cached_text_delegate.h"

#include <QApplication>
#include <QPainter>

namespace zalvon::app {

namespace {

// Enough for every cell a few screens of a grid show; past it the texts are laid out afresh.
constexpr qsizetype kTextsKept = 4096;

QStyle* styleOf(const QStyleOptionViewItem& option) {
    return option.widget ? option.widget->style() : QApplication::style();
}

}  // namespace

// Check boxes, icons, several lines, the focus frame and a cell being edited keep the style's
// own painting; they are a cell or two of a grid.
bool CachedTextDelegate::plainText(const QStyleOptionViewItem& option) {
    constexpr auto kOwnFeatures = QStyleOptionViewItem::HasCheckIndicator |
                                  QStyleOptionViewItem::HasDecoration |
                                  QStyleOptionViewItem::WrapText;
    return !(option.features & kOwnFeatures) &&
           !(option.state & (QStyle::State_HasFocus | QStyle::State_Editing)) &&
           !option.text.contains(QChar::LineSeparator) && !option.text.contains(u'\n');
}

void CachedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (!plainText(cell)) return QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setClipRect(cell.rect, Qt::IntersectClip);
    styleOf(cell)->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
    if (!cell.text.isEmpty()) paintText(painter, cell);
    painter->restore();
}

// As the style draws an item's text: inside the focus frame's margin, in the text colour of
// the cell's state, cut with the elide mode where it is too wide, placed by its alignment.
void CachedTextDelegate::paintText(QPainter* painter, const QStyleOptionViewItem& cell) const {
    const int margin =
        styleOf(cell)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
    QPalette::ColorGroup group = QPalette::Disabled;
    if (cell.state & QStyle::State_Enabled)
        group = cell.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
    painter->setPen(cell.palette.color(
        group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(cell.font);
    const QStaticText& text = laidOut({cell.text, cell.font, area.width(), cell.textElideMode});
    // Across, the text is placed to the fraction of a pixel, as a laid-out line is.
    const QSizeF size = text.size();
    const Qt::Alignment alignment = QStyle::visualAlignment(cell.direction, cell.displayAlignment);
    qreal x = area.x();
    if (alignment & Qt::AlignRight)
        x += area.width() - size.width();
    else if (alignment & Qt::AlignHCenter)
        x += (area.width() - size.width()) / 2;
    const int y =
        QStyle::alignedRect(cell.direction, alignment & Qt::AlignVertical_Mask, size.toSize(), area)
            .top();
    painter->drawStaticText(QPointF(x, y), text);
}

const QStaticText& CachedTextDelegate::laidOut(const Key& key) const {
    const auto found = texts_.constFind(key);
    if (found != texts_.constEnd()) return *found;
    if (texts_.size() >= kTextsKept) texts_.clear();
    QStaticText text(QFontMetrics(key.font).elidedText(key.text, key.elide, key.width));
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), key.font);
    return *texts_.insert(key, text);
}

}  // namespace zalvon::app
