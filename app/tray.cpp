#include "app/tray.h"

#include <QMainWindow>
#include <QTimer>

#include "app/app_icon.h"
#include "editor/document_commands.h"

namespace zalvon::app {

Tray::Tray(QMainWindow& window) : QObject(&window), window_(window) {
    TBXItem8 = menu_.addAction(QStringLiteral("Открыть"));
    menu_.addSeparator();
    TBXItem10 = menu_.addAction(QStringLiteral("Закрыть"));
    connect(TBXItem8, &QAction::triggered, this, &Tray::restoreWindow);
    connect(TBXItem10, &QAction::triggered, &window_, &QWidget::close);
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;

    icon_ = new QSystemTrayIcon(applicationIcon(), this);
    icon_->setToolTip(QString::fromLatin1(editor::kWindowCaption) +
                      QStringLiteral("\n(c) 2026 the Zalvon developers"));
    icon_->setContextMenu(&menu_);
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick) restoreWindow();
            });
    icon_->show();
}

void Tray::windowMinimised() {
    // Hiding inside the state change itself would be undone by the window manager.
    if (present()) QTimer::singleShot(0, &window_, &QWidget::hide);
}

void Tray::restoreWindow() {
    window_.showNormal();
    window_.raise();
    window_.activateWindow();
}

}  // namespace zalvon::app
