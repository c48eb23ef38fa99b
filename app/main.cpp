/*
 * Builds the window from the command line and runs the event loop, whose result becomes the exit
 * code.
 */
#include <QCoreApplication>

#include "app/dialogs.h"
#include "app/error_display.h"
#include "app/program.h"

int main(int argc, char** argv) {
    using namespace zalvon::app;
    ErrorDisplayApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zalvon"));
    try {
        QtDialogs dialogs;
        WindowOptions options;
        // Drops the program's own name, which Qt puts first.
        options.arguments = QCoreApplication::arguments().mid(1);
        options.executablePath = QCoreApplication::applicationFilePath();
        Program program(std::move(options), dialogs);
        // Runs before show, so the window first appears in the stored language.
        program.window().applyStoredLanguage();
        program.window().show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        // An error during start-up is shown like any other and ends the program.
        showError(error);
        return 1;
    }
}
