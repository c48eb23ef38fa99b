#pragma once

// The layout file "Zalvon.ini": the grids' column order and widths, the window placement,
// the panels' dock state, the stored values Doc1..Doc3 with their floating positions, and the
// recent files.
// A missing or unreadable file leaves the design layout; a file that cannot be written is
// passed over without a message.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "app/language.h"

class QMainWindow;

namespace zalvon::app {

class GridView;

// Doc1 (satellites), Doc2 (LNBs), Doc3 (transponders) and their positions Docn_X, Docn_Y.
struct PanelFloat {
    bool floating = false;
    int x = 0;
    int y = 0;
};
using StoredValues = std::array<PanelFloat, 3>;

class LayoutStore {
public:
    explicit LayoutStore(QString path) : path_(std::move(path)) {}

    // The executable's folder, or the user's configuration folder when the program is
    // installed where it may not write; `preferred`, when set, wins.
    static QString folderFor(const QString& applicationFolder, const QString& preferred);

    const QString& path() const { return path_; }

    // False when the file holds no placement (a first start): the window keeps its own.
    bool restoreWindow(QMainWindow& window) const;
    void saveWindow(const QMainWindow& window) const;
    void restoreColumns(const QString& section, GridView& grid) const;
    void saveColumns(const QString& section, const GridView& grid) const;
    StoredValues readStoredValues() const;
    void writeStoredValues(const StoredValues& values) const;
    // The files last opened or saved, the latest first.
    QStringList readRecentFiles() const;
    void writeRecentFiles(const QStringList& paths) const;
    // The language chosen in "Вид"; none when the user has not chosen one.
    std::optional<Language> readLanguage() const;
    void writeLanguage(Language language) const;

private:
    QString path_;
};

}  // namespace zalvon::app
