#include "app/status_panels.h"

#include <QStatusBar>

namespace zalvon::app {

namespace {

constexpr int kValueWidth = 70;

QLabel* addPanel(QStatusBar& bar, const QString& caption, int captionWidth) {
    auto* title = new QLabel(caption, &bar);
    title->setFixedWidth(captionWidth);
    bar.addWidget(title);
    auto* value = new QLabel(&bar);
    value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    value->setMinimumWidth(kValueWidth);
    bar.addWidget(value);
    return value;
}

}  // namespace

StatusPanels::StatusPanels(QStatusBar& bar)
    : sat_(addPanel(bar, QStringLiteral("Sat:"), 25)),
      tp_(addPanel(bar, QStringLiteral("Tp:"), 30)),
      ch_(addPanel(bar, QStringLiteral("Ch:"), 30)) {
    bar.setObjectName(QStringLiteral("TBXStatusBar1"));
}

QLabel* StatusPanels::valueOf(channeldb::StatusSlot slot) const {
    switch (slot) {
        case channeldb::StatusSlot::Sat:
            return sat_;
        case channeldb::StatusSlot::Tp:
            return tp_;
        case channeldb::StatusSlot::Ch:
            break;
    }
    return ch_;
}

void StatusPanels::show(channeldb::StatusSlot slot, const QString& text) {
    valueOf(slot)->setText(text);
}

QString StatusPanels::text(channeldb::StatusSlot slot) const { return valueOf(slot)->text(); }

}  // namespace zalvon::app
