#pragma once

// Paints a grid's plain text cells from texts laid out once. A grid repaints every shown cell
// whenever a row comes or goes, and the style lays out each cell's text several times per
// paint (size, elision, drawing); with the laid-out text kept, a repaint only places glyphs.
// Cells with a check box, an icon or several lines are painted by the style as before.

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace zalvon::app {

class CachedTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    struct Key {
        QString text;
        QFont font;
        int width;
        Qt::TextElideMode elide;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0) {
            return qHashMulti(seed, key.text, key.font, key.width, int(key.elide));
        }
    };

    static bool plainText(const QStyleOptionViewItem& option);
    const QStaticText& laidOut(const Key& key) const;
    void paintText(QPainter* painter, const QStyleOptionViewItem& option) const;

    mutable QHash<Key, QStaticText> texts_;
};

}  // namespace zalvon::app
