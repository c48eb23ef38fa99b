#pragma once

// The notification-area icon TrayIcon1: while it exists, minimising the window hides it
// from the taskbar, and a double click or "Открыть" brings it back.

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

class QMainWindow;

namespace zalvon::app {

class Tray : public QObject {
    Q_OBJECT
public:
    explicit Tray(QMainWindow& window);

    // False on desktops without a notification area: the window then minimises as usual.
    bool present() const { return icon_ != nullptr; }
    QSystemTrayIcon* icon() const { return icon_; }
    // Called when the window has just been minimised.
    void windowMinimised();
    void restoreWindow();

    QAction* TBXItem8;   // "Открыть"
    QAction* TBXItem10;  // "Закрыть"

private:
    void setTexts();
    QMainWindow& window_;
    QMenu menu_;
    QSystemTrayIcon* icon_ = nullptr;
};

}  // namespace zalvon::app
