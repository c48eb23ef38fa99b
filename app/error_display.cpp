/*
 * Turns an exception into text in the window's language and hands it to a replacement sink or,
 * without one, to a modal message box. Exceptions arrive from event delivery through notify() or
 * straight from callers of showError(), and both take the same path.
 */
#include "app/error_display.h"

#include <QMessageBox>

#include "app/core_texts.h"
#include "editor/command_refused.h"
#include "editor/document.h"

namespace zalvon::app {

namespace {

// The static inside the function is built on first use, so a sink can be set at any time.
std::function<void(const QString&)>& errorSink() {
    static std::function<void(const QString&)> sink;
    return sink;
}

// The core's refusals and failed saves in the window's language; anything else as it came.
QString shownText(const std::exception& error) {
    if (const auto* refused = dynamic_cast<const editor::CommandRefused*>(&error))
        return Translated(refused->why());
    if (const auto* table = dynamic_cast<const channeldb::TableError*>(&error))
        return Translated(table->why());
    // The translated reason is followed by a colon and the message of the error code.
    if (const auto* failed = dynamic_cast<const editor::SaveFailed*>(&error))
        return Translated(failed->why()) + QStringLiteral(": ") +
               QString::fromStdString(failed->code().message());
    return QString::fromUtf8(error.what());
}

}  // namespace

bool ErrorDisplayApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showError(error);
        // A throwing handler counts as not having handled the event.
        return false;
    }
}

void showError(const std::exception& error) {
    const QString text = shownText(error);
    if (errorSink()) {
        errorSink()(text);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                          text, QMessageBox::Ok);
}

void setErrorSink(std::function<void(const QString&)> sink) { errorSink() = std::move(sink); }

}  // namespace zalvon::app
