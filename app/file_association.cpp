#include "app/file_association.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include "app/app_icon.h"

namespace zalvon::app {

namespace {

const QString kDefaultsSection = QStringLiteral("[Default Applications]");
// The desktop's database is rebuilt only when our type changed; a slow rebuild is not waited for.
constexpr int kUpdateTimeoutMs = 3000;

QString mimePackage() {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"%1\">\n"
               "    <comment>Zalvon Settings file</comment>\n"
               "    <glob pattern=\"*.rir\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n")
        .arg(QLatin1String(kRirMimeType));
}

QString desktopEntry(const QString& executablePath) {
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Zalvon\n"
               "Comment=Zalvon for OpenBox 7X0\n"
               "Exec=%1\n"
               "Icon=zalvon\n"
               "MimeType=%2;\n"
               "Terminal=false\n"
               "Categories=Utility;\n")
        .arg(desktopExecLine(executablePath), QLatin1String(kRirMimeType));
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

void registerWithDesktop(const QString& executablePath) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (data.isEmpty() || config.isEmpty()) return;
    const QString mimeFolder = data + QStringLiteral("/mime");
    if (writeIfChanged(mimeFolder + QStringLiteral("/packages/zalvon-rir.xml"),
                       mimePackage().toUtf8())) {
        QProcess update;
        update.start(QStringLiteral("update-mime-database"), {mimeFolder});
        update.waitForFinished(kUpdateTimeoutMs);
    }
    writeIfChanged(data + QStringLiteral("/applications/") + QLatin1String(kDesktopEntryName),
                   desktopEntry(executablePath).toUtf8());
    writeIfChanged(data + QStringLiteral("/icons/hicolor/64x64/apps/zalvon.png"),
                   applicationIconPng());
    const QString mimeapps = config + QStringLiteral("/mimeapps.list");
    writeIfChanged(mimeapps, withDefaultApplication(readText(mimeapps)).toUtf8());
}

#ifdef Q_OS_WIN
void registerInRegistry(const QString& executablePath) {
    QSettings classes(QStringLiteral("HKEY_CLASSES_ROOT"), QSettings::NativeFormat);
    classes.setValue(QStringLiteral(".rir/Default"), QStringLiteral("rir.File"));
    const QString type = classes.value(QStringLiteral(".rir/Default")).toString();
    if (type.isEmpty()) return;
    const QString exe = QDir::toNativeSeparators(executablePath);
    classes.setValue(type + QStringLiteral("/Default"), QStringLiteral("Zalvon Settings file"));
    classes.setValue(type + QStringLiteral("/DefaultIcon/Default"), exe + QStringLiteral(",1"));
    classes.setValue(type + QStringLiteral("/shell/open/command/Default"),
                     QStringLiteral("\"%1\" \"%2\"").arg(exe, QStringLiteral("%1")));
}
#endif

}  // namespace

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

void RegisterFileType(const QString& executablePath) {
#ifdef Q_OS_WIN
    registerInRegistry(executablePath);
#else
    registerWithDesktop(executablePath);
#endif
}

}  // namespace zalvon::app
