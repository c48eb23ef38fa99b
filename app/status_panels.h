#pragma once

// The status bar TBXStatusBar1: "Sat:", value, "Tp:", value, "Ch:", value; beside them the
// rows the current grid shows of its table's rows, how many of them are selected, and what
// the last action did, which fades after a few seconds.

#include <QLabel>
#include <QTimer>

#include "editor/window_port.h"

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QStatusBar;

namespace zalvon::app {

class StatusPanels {
public:
    explicit StatusPanels(QStatusBar& bar);
    void show(editor::StatusSlot slot, const QString& text);
    QString text(editor::StatusSlot slot) const;

    void showRows(int shown, int total, int selected);
    QString rowsText() const { return rows_->text(); }
    QString selectedText() const { return selected_->text(); }

    void showActionMessage(const QString& text);
    // The same message in other words (another language), neither shown anew nor faded.
    void replaceActionMessage(const QString& text);
    // Empty once the message has faded.
    QString actionMessage() const { return message_->text(); }

private:
    QLabel* valueOf(editor::StatusSlot slot) const;

    QLabel* sat_;
    QLabel* tp_;
    QLabel* ch_;
    QLabel* rows_;
    QLabel* selected_;
    QLabel* message_;
    QGraphicsOpacityEffect* opacity_;
    QPropertyAnimation* fading_;
    QTimer* shown_;
};

}  // namespace zalvon::app
