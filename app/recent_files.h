#pragma once

// "Последние файлы": the last eight files opened or saved, the latest first, kept in the
// layout file; choosing one opens it as "Открыть" would, after the question about unsaved
// changes.

#include <QMenu>
#include <QStringList>
#include <functional>

namespace zalvon::app {

class LayoutStore;

class RecentFiles {
public:
    static constexpr int kKept = 8;

    RecentFiles(QMenu* menu, std::function<void(const QString&)> open);
    // Reads the list from `store` and writes every change back to it.
    void keepIn(const LayoutStore& store);
    void add(const QString& path);
    const QStringList& paths() const { return paths_; }

private:
    void fillMenu();

    QMenu* menu_;
    std::function<void(const QString&)> open_;
    const LayoutStore* store_ = nullptr;
    QStringList paths_;
};

}  // namespace zalvon::app
