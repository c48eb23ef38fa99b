#pragma once

// The status bar TBXStatusBar1: "Sat:", value, "Tp:", value, "Ch:", value.

#include <QLabel>

#include "channeldb/channel_tables.h"

class QStatusBar;

namespace zalvon::app {

class StatusPanels {
public:
    explicit StatusPanels(QStatusBar& bar);
    void show(channeldb::StatusSlot slot, const QString& text);
    QString text(channeldb::StatusSlot slot) const;

private:
    QLabel* valueOf(channeldb::StatusSlot slot) const;

    QLabel* sat_;
    QLabel* tp_;
    QLabel* ch_;
};

}  // namespace zalvon::app
