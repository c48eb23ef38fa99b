/*
 * Builds the menu on every desktop but the icon only where a notification area exists, so both
 * actions can be used either way and a null icon_ means there is no tray. Minimising then hides
 * the window through a zero-length timer, and restoreWindow, reached from the menu or a double
 * click, shows it again and brings it to the front.
 */
#include "app/tray.h"

#include <QMainWindow>
#include <QTimer>

#include "app/app_icon.h"
#include "app/language.h"
#include "editor/document_commands.h"

namespace zalvon::app {

Tray::Tray(QMainWindow& window) : QObject(&window), window_(window) {
    TBXItem8 = menu_.addAction(QString());
    menu_.addSeparator();
    TBXItem10 = menu_.addAction(QString());
    keepTranslated(this, [this] { setTexts(); });
    connect(TBXItem8, &QAction::triggered, this, &Tray::restoreWindow);
    connect(TBXItem10, &QAction::triggered, &window_, &QWidget::close);
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;

    icon_ = new QSystemTrayIcon(applicationIcon(), this);
    // setTexts skips the tooltip while icon_ is null, so it has to run here, once the icon exists.
    setTexts();
    icon_->setContextMenu(&menu_);
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick) restoreWindow();
            });
    icon_->show();
}

void Tray::setTexts() {
    TBXItem8->setText(tr("Открыть"));
    TBXItem10->setText(tr("Закрыть"));
    if (icon_)
        icon_->setToolTip(QString::fromLatin1(editor::kWindowCaption) + u'\n' +
                          tr("(c) 2026 the Zalvon developers"));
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
