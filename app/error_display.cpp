#include "app/error_display.h"

#include <QMessageBox>

#include "app/core_texts.h"
#include "app/text.h"
#include "editor/command_refused.h"

namespace zalvon::app {

namespace {

std::function<void(const QString&)>& errorSink() {
    static std::function<void(const QString&)> sink;
    return sink;
}

}  // namespace

bool ErrorDisplayApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showError(error);
        return false;
    }
}

void showError(const std::exception& error) {
    // The editor's refusals speak the core's Windows-1251; everything else is UTF-8.
    const bool refused = dynamic_cast<const editor::CommandRefused*>(&error) != nullptr;
    const QString text =
        TranslatedCoreText(refused ? fromCp1251(error.what()) : QString::fromUtf8(error.what()));
    if (errorSink()) {
        errorSink()(text);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                          text, QMessageBox::Ok);
}

void setErrorSink(std::function<void(const QString&)> sink) { errorSink() = std::move(sink); }

}  // namespace zalvon::app
