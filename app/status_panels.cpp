/*
 * Fills a status bar with captioned values, row counts and a message that fades out.
 * showActionMessage shows the text at full opacity and starts a one-shot timer, whose timeout
 * starts the fade; the end of the fade clears the text. The widgets are children of the bar, and
 * the effect, animation and timer hang on the message label, so Qt deletes them. The callbacks
 * capture `this`, so the object must stay alive as long as they can fire.
 */
#include "app/status_panels.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QStatusBar>

#include "editor/action_messages.h"

namespace zalvon::app {

namespace {

constexpr int kValueWidth = 70;
// How long the last action's message stays before it fades, and how long the fade takes.
constexpr int kMessageShownMs = 4000;
constexpr int kMessageFadeMs = 800;

// Creates the label without placing it in the bar; the caller adds it where it belongs.
QLabel* sunkenLabel(QStatusBar& bar) {
    auto* value = new QLabel(&bar);
    value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    value->setMinimumWidth(kValueWidth);
    return value;
}

QLabel* addPanel(QStatusBar& bar, const QString& caption, int captionWidth) {
    auto* title = new QLabel(caption, &bar);
    title->setFixedWidth(captionWidth);
    bar.addWidget(title);
    QLabel* value = sunkenLabel(bar);
    bar.addWidget(value);
    return value;
}

QString thousands(int number) { return QString::fromStdString(editor::WithThousands(number)); }

}  // namespace

// The initialisers run in the order of the members' declaration. The addPanel calls thereby set
// the left-to-right order, and message_ exists before the effect, animation and timer that need
// it.
StatusPanels::StatusPanels(QStatusBar& bar)
    : sat_(addPanel(bar, QStringLiteral("Sat:"), 25)),
      tp_(addPanel(bar, QStringLiteral("Tp:"), 30)),
      ch_(addPanel(bar, QStringLiteral("Ch:"), 30)),
      rows_(sunkenLabel(bar)),
      selected_(sunkenLabel(bar)),
      message_(new QLabel(&bar)),
      opacity_(new QGraphicsOpacityEffect(message_)),
      fading_(new QPropertyAnimation(opacity_, "opacity", message_)),
      shown_(new QTimer(message_)) {
    bar.setObjectName(QStringLiteral("TBXStatusBar1"));
    rows_->setObjectName(QStringLiteral("rowsPanel"));
    selected_->setObjectName(QStringLiteral("selectedPanel"));
    message_->setObjectName(QStringLiteral("actionMessage"));
    bar.addWidget(rows_);
    bar.addWidget(selected_);
    bar.addWidget(message_, 1);
    message_->setGraphicsEffect(opacity_);
    shown_->setSingleShot(true);
    shown_->setInterval(kMessageShownMs);
    QObject::connect(shown_, &QTimer::timeout, fading_, [this] { fading_->start(); });
    fading_->setDuration(kMessageFadeMs);
    fading_->setStartValue(1.0);
    fading_->setEndValue(0.0);
    // The text goes first and the opacity is restored after it, so the faded message does not
    // flash up again.
    QObject::connect(fading_, &QPropertyAnimation::finished, message_, [this] {
        message_->clear();
        opacity_->setOpacity(1.0);
    });
}

QLabel* StatusPanels::valueOf(editor::StatusSlot slot) const {
    switch (slot) {
        case editor::StatusSlot::Sat:
            return sat_;
        case editor::StatusSlot::Tp:
            return tp_;
        case editor::StatusSlot::Ch:
            break;
    }
    // Ch leaves the switch to end here, so that the function returns a label on every path.
    return ch_;
}

void StatusPanels::show(editor::StatusSlot slot, const QString& text) {
    valueOf(slot)->setText(text);
}

QString StatusPanels::text(editor::StatusSlot slot) const { return valueOf(slot)->text(); }

void StatusPanels::showRows(int shown, int total, int selected) {
    rows_->setText(QCoreApplication::translate("StatusPanels", "Rows: %1 of %2")
                       .arg(thousands(shown), thousands(total)));
    selected_->setText(
        QCoreApplication::translate("StatusPanels", "Selected: %1").arg(thousands(selected)));
}

// A running timer or fade goes on unchanged. Once the message has been cleared nothing would take
// the new text away, so call this while actionMessage() is not empty.
void StatusPanels::replaceActionMessage(const QString& text) { message_->setText(text); }

void StatusPanels::showActionMessage(const QString& text) {
    // A fade left from the previous message would go on dimming this one and clear it at the end.
    // Stopped midway, the animation does not emit finished. Starting the timer again gives the new
    // message its full 4000 ms.
    fading_->stop();
    opacity_->setOpacity(1.0);
    message_->setText(text);
    shown_->start();
}

}  // namespace zalvon::app
