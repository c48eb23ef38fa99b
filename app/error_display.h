#pragma once

// The standard error display: an error that escapes a handler is shown in a message box
// and the event loop goes on.

#include <QApplication>
#include <exception>
#include <functional>

namespace zalvon::app {

class ErrorDisplayApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

void showError(const std::exception& error);
// Replaces the message box, for the window tests; an empty sink restores it.
void setErrorSink(std::function<void(const QString&)> sink);

// Runs one handler; its error is shown here instead of unwinding through the toolkit.
template <typename Handler>
void guarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        showError(error);
    }
}

}  // namespace zalvon::app
