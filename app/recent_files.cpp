/*
 * Keeps a list of paths, newest first, and rebuilds the menu from it after each change. Until
 * keepIn supplies a store, the list lives in memory only.
 */
#include "app/recent_files.h"

#include <QDir>
#include <QFileInfo>

#include "app/layout_store.h"

namespace zalvon::app {

RecentFiles::RecentFiles(QMenu* menu, std::function<void(const QString&)> open)
    : menu_(menu), open_(std::move(open)) {
    fillMenu();
}

void RecentFiles::keepIn(const LayoutStore& store) {
    // Only the address is kept, so the store must outlive this object's use of it.
    store_ = &store;
    paths_ = store.readRecentFiles().mid(0, kKept);
    fillMenu();
}

void RecentFiles::add(const QString& path) {
    // Made absolute so that a file named in two ways is found by removeAll and listed once.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    paths_.removeAll(absolute);
    paths_.prepend(absolute);
    paths_ = paths_.mid(0, kKept);
    if (store_) store_->writeRecentFiles(paths_);
    fillMenu();
}

void RecentFiles::fillMenu() {
    menu_->clear();
    for (int i = 0; i < paths_.size(); ++i) {
        const QString path = paths_[i];
        QAction* item = menu_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        // Each item holds its own copy of the path, so later changes to paths_ do not alter what
        // it opens.
        QObject::connect(item, &QAction::triggered, menu_, [this, path] { open_(path); });
    }
    menu_->setEnabled(!paths_.isEmpty());
}

}  // namespace zalvon::app
