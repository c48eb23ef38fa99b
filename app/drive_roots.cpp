#include "app/drive_roots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zalvon::app {

namespace {

#ifndef Q_OS_WIN
bool kernelSaysRemovable(const QByteArray& device) {
    const QString name = QFileInfo(QString::fromLocal8Bit(device)).fileName();
    QString disk = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (disk.isEmpty()) return false;
    // A partition's removable flag lives with its disk, one folder up.
    if (QFile::exists(disk + QStringLiteral("/partition"))) disk = QFileInfo(disk).path();
    QFile flag(disk + QStringLiteral("/removable"));
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}
#endif

editor::DriveType typeOf(const QStorageInfo& volume) {
#ifdef Q_OS_WIN
    const QString root = QDir::toNativeSeparators(volume.rootPath());
    switch (GetDriveTypeW(reinterpret_cast<LPCWSTR>(root.utf16()))) {
        case DRIVE_REMOVABLE:
            return editor::DriveType::Removable;
        case DRIVE_REMOTE:
            return editor::DriveType::Remote;
        case DRIVE_CDROM:
            return editor::DriveType::CdRom;
        case DRIVE_RAMDISK:
            return editor::DriveType::RamDisk;
        default:
            return editor::DriveType::Fixed;
    }
#else
    const QByteArray type = volume.fileSystemType();
    if (type.startsWith("nfs") || type == "cifs" || type == "smb3" || type.startsWith("fuse.sshfs"))
        return editor::DriveType::Remote;
    if (type == "iso9660" || type == "udf") return editor::DriveType::CdRom;
    if (type == "tmpfs" || type == "ramfs") return editor::DriveType::RamDisk;
    const QString root = volume.rootPath();
    if (root.startsWith(QStringLiteral("/media/")) ||
        root.startsWith(QStringLiteral("/run/media/")) || kernelSaysRemovable(volume.device()))
        return editor::DriveType::Removable;
    return editor::DriveType::Fixed;
#endif
}

}  // namespace

std::vector<editor::DriveRoot> systemDriveRoots() {
    std::vector<editor::DriveRoot> roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady()) continue;
        QString root = QDir::toNativeSeparators(volume.rootPath());
        if (!root.endsWith(QDir::separator())) root += QDir::separator();
        roots.push_back({QFile::encodeName(root).toStdString(), typeOf(volume)});
    }
    return roots;
}

}  // namespace zalvon::app
