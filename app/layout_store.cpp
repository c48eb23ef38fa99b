/*
 * Reads and writes the layout as an INI file. Each method opens its own QSettings on `path_`,
 * whose destructor writes the changes out, so the methods share nothing but the file. Window
 * placement, dock state and the panels' stored values lie in one section, while each grid has the
 * section its caller names. The restore and read methods depend on the keys and list order that
 * their save and write counterparts use.
 */
#include "app/layout_store.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMainWindow>
#include <QSettings>
#include <QStandardPaths>

#include "app/grid_view.h"
#include "app/table_model.h"

namespace zalvon::app {

namespace {

const QString kWindowSection = QStringLiteral("TfrmMain");
const QString kRecentFilesKey = QStringLiteral("RecentFiles/Files");
const QString kLanguageKey = QStringLiteral("Options/Language");
constexpr int kWidestColumn = 4000;

// Panels count from zero and keys from one: panel 0 with "_X" gives "Doc1_X".
QString docKey(std::size_t panel, const char* suffix) {
    return QStringLiteral("Doc%1%2").arg(panel + 1).arg(QLatin1String(suffix));
}

}  // namespace

QString LayoutStore::folderFor(const QString& applicationFolder, const QString& preferred) {
    if (!preferred.isEmpty()) return preferred;
    if (QFileInfo(applicationFolder).isWritable()) return applicationFolder;
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // writableLocation only names a folder, which may not exist before the first start.
    QDir().mkpath(userFolder);
    return userFolder;
}

bool LayoutStore::restoreWindow(QMainWindow& window) const {
    QSettings settings(path_, QSettings::IniFormat);
    settings.beginGroup(kWindowSection);
    const QByteArray placement = settings.value(QStringLiteral("Placement")).toByteArray();
    if (!placement.isEmpty()) window.restoreGeometry(placement);
    const QByteArray panels = settings.value(QStringLiteral("Panels")).toByteArray();
    if (!panels.isEmpty()) window.restoreState(panels);
    // Reports the placement alone; the dock state above is restored even when there is no
    // placement.
    return !placement.isEmpty();
}

void LayoutStore::saveWindow(const QMainWindow& window) const {
    QSettings settings(path_, QSettings::IniFormat);
    settings.beginGroup(kWindowSection);
    settings.setValue(QStringLiteral("Placement"), window.saveGeometry());
    settings.setValue(QStringLiteral("Panels"), window.saveState());
}

// Columns are named by their fields, so a layout survives a change of the column list.
void LayoutStore::restoreColumns(const QString& section, GridView& grid) const {
    QSettings settings(path_, QSettings::IniFormat);
    settings.beginGroup(section);
    const QStringList names = settings.value(QStringLiteral("Columns")).toStringList();
    const QStringList widths = settings.value(QStringLiteral("Widths")).toStringList();
    const TableModel& model = *grid.tableModel();
    QHeaderView& header = *grid.horizontalHeader();
    int visual = 0;
    // Puts the stored columns at the left in stored order. With columns A, B, C and stored names
    // C, A, the first pass moves C to place 0 (C, A, B), the second finds A already at place 1,
    // and B, which is not stored, ends up last. A name without a column is skipped and takes no
    // place, while `i` still counts it, so names and widths stay paired.
    for (int i = 0; i < names.size(); ++i) {
        const int column =
            model.columnOfField(model.definition().fieldIndex(names[i].toStdString()));
        if (column < 0) continue;
        header.moveSection(header.visualIndex(column), visual++);
        // A missing or unreadable width becomes 0 and, like one above kWidestColumn, leaves the
        // column's present width.
        const int width = i < widths.size() ? widths[i].toInt() : 0;
        if (width > 0 && width <= kWidestColumn) header.resizeSection(column, width);
    }
}

void LayoutStore::saveColumns(const QString& section, const GridView& grid) const {
    QSettings settings(path_, QSettings::IniFormat);
    // Drops the section's old keys before writing. This must come before beginGroup, after which
    // the name would be taken relative to the group.
    settings.remove(section);
    settings.beginGroup(section);
    const TableModel& model = *grid.tableModel();
    const QHeaderView& header = *grid.horizontalHeader();
    QStringList names;
    QStringList widths;
    // Walks the columns as shown from left to right, since restoreColumns takes the list order as
    // the visual order.
    for (int visual = 0; visual < header.count(); ++visual) {
        const int column = header.logicalIndex(visual);
        names << QString::fromLatin1(model.fieldDef(column).name.data(),
                                     static_cast<qsizetype>(model.fieldDef(column).name.size()));
        widths << QString::number(header.sectionSize(column));
    }
    settings.setValue(QStringLiteral("Columns"), names);
    settings.setValue(QStringLiteral("Widths"), widths);
}

StoredValues LayoutStore::readStoredValues() const {
    QSettings settings(path_, QSettings::IniFormat);
    settings.beginGroup(kWindowSection);
    StoredValues values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Only a clear yes floats a panel; anything else keeps the design layout.
        const QString floating = settings.value(docKey(i, "")).toString();
        // The comparison is case-sensitive, so "True" or "yes" does not float the panel.
        values[i].floating = floating == QLatin1String("true") || floating == QLatin1String("1");
        values[i].x = settings.value(docKey(i, "_X"), 0).toInt();
        values[i].y = settings.value(docKey(i, "_Y"), 0).toInt();
    }
    return values;
}

void LayoutStore::writeStoredValues(const StoredValues& values) const {
    QSettings settings(path_, QSettings::IniFormat);
    settings.beginGroup(kWindowSection);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A bool is stored in the INI file as "true" or "false", the spelling readStoredValues
        // compares with.
        settings.setValue(docKey(i, ""), values[i].floating);
        settings.setValue(docKey(i, "_X"), values[i].x);
        settings.setValue(docKey(i, "_Y"), values[i].y);
    }
}

QStringList LayoutStore::readRecentFiles() const {
    QSettings settings(path_, QSettings::IniFormat);
    return settings.value(kRecentFilesKey).toStringList();
}

void LayoutStore::writeRecentFiles(const QStringList& paths) const {
    QSettings settings(path_, QSettings::IniFormat);
    settings.setValue(kRecentFilesKey, paths);
}

std::optional<Language> LayoutStore::readLanguage() const {
    // A missing key gives an empty string, which matches no code, so the result is empty just as
    // for an unknown code.
    return LanguageFromCode(QSettings(path_, QSettings::IniFormat).value(kLanguageKey).toString());
}

void LayoutStore::writeLanguage(Language language) const {
    QSettings(path_, QSettings::IniFormat).setValue(kLanguageKey, LanguageCode(language));
}

}  // namespace zalvon::app
