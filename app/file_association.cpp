#include "app/file_association.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/app_icon.h"

namespace zalvon::app {

namespace {

const QString kDefaultsSection = QStringLiteral("[Default Applications]");
// The desktop's database is rebuilt only when our type changed; a slow rebuild is not waited for.
constexpr int kUpdateTimeoutMs = 3000;

// The MIME package and the desktop entry are the files the package installs (app/desktop/),
// built into the program so that the user's own copies say the same.
QByteArray desktopFile(const QString& name) {
    QFile file(QStringLiteral(":/desktop/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The installed entry starts the program by name; the user's own copy names this executable.
QByteArray desktopEntry(const QString& executablePath) {
    QStringList lines =
        QString::fromUtf8(desktopFile(QStringLiteral("zalvon.desktop"))).split(u'\n');
    for (QString& line : lines)
        if (line.startsWith(QStringLiteral("Exec=")))
            line = QStringLiteral("Exec=") + desktopExecLine(executablePath);
    return lines.join(u'\n').toUtf8();
}

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Writes only what differs, so an unchanged association costs one read per file.
bool writeIfChanged(const QString& path, const QByteArray& content) {
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content) return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(content);
    return file.commit();
}

}  // namespace

void registerWithDesktop(const QString& executablePath) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (data.isEmpty() || config.isEmpty()) return;
    const QString mimeFolder = data + QStringLiteral("/mime");
    if (writeIfChanged(mimeFolder + QStringLiteral("/packages/zalvon-rir.xml"),
                       desktopFile(QStringLiteral("zalvon-rir.xml")))) {
        QProcess update;
        update.start(QStringLiteral("update-mime-database"), {mimeFolder});
        update.waitForFinished(kUpdateTimeoutMs);
    }
    writeIfChanged(data + QStringLiteral("/applications/") + QLatin1String(kDesktopEntryName),
                   desktopEntry(executablePath));
    writeIfChanged(data + QStringLiteral("/icons/hicolor/64x64/apps/zalvon.png"),
                   applicationIconPng());
    const QString mimeapps = config + QStringLiteral("/mimeapps.list");
    writeIfChanged(mimeapps, withDefaultApplication(readText(mimeapps)).toUtf8());
}

QString desktopExecLine(const QString& executablePath) {
    QString quoted;
    for (const QChar c : executablePath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        quoted += c;
    }
    // Inside a desktop entry's value the backslash itself is escaped once more.
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return QStringLiteral("\"%1\" %f").arg(quoted);
}

QString withDefaultApplication(const QString& mimeapps) {
    const QString entry = QLatin1String(kRirMimeType) + u'=' + QLatin1String(kDesktopEntryName);
    QStringList lines = mimeapps.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    qsizetype section = lines.indexOf(kDefaultsSection);
    if (section < 0) {
        lines << kDefaultsSection;
        section = lines.size() - 1;
    }
    qsizetype end = section + 1;
    while (end < lines.size() && !lines[end].trimmed().startsWith(u'[')) ++end;
    const QString key = QLatin1String(kRirMimeType) + u'=';
    for (qsizetype i = section + 1; i < end; ++i) {
        if (lines[i].trimmed().startsWith(key)) {
            lines[i] = entry;
            return lines.join(u'\n') + u'\n';
        }
    }
    lines.insert(end, entry);
    return lines.join(u'\n') + u'\n';
}

}  // namespace zalvon::app
