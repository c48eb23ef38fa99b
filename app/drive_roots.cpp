/*
 * Lists the ready mounted volumes as root paths, each with a drive type judged from its file
 * system, its mount point and, last, the kernel's removable flag.
 */
#include "app/drive_roots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace zalvon::app {

namespace {

bool kernelSaysRemovable(const QByteArray& device) {
    const QString name = QFileInfo(QString::fromLocal8Bit(device)).fileName();
    // Resolves the link to the real device folder. For sdb1 that ends in sdb/sdb1, and the step up
    // below gives sdb. Devices without an entry, such as network shares, give an empty path.
    QString disk = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (disk.isEmpty()) return false;
    // A partition's removable flag lives with its disk, one folder up.
    if (QFile::exists(disk + QStringLiteral("/partition"))) disk = QFileInfo(disk).path();
    QFile flag(disk + QStringLiteral("/removable"));
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}

editor::DriveType typeOf(const QStorageInfo& volume) {
    const QByteArray type = volume.fileSystemType();
    if (type.startsWith("nfs") || type == "cifs" || type == "smb3" || type.startsWith("fuse.sshfs"))
        return editor::DriveType::Remote;
    // Tested before the mount point, so a disc under /media/ counts as CdRom, not Removable.
    if (type == "iso9660" || type == "udf") return editor::DriveType::CdRom;
    if (type == "tmpfs" || type == "ramfs") return editor::DriveType::RamDisk;
    const QString root = volume.rootPath();
    if (root.startsWith(QStringLiteral("/media/")) ||
        root.startsWith(QStringLiteral("/run/media/")) || kernelSaysRemovable(volume.device()))
        return editor::DriveType::Removable;
    return editor::DriveType::Fixed;
}

}  // namespace

std::vector<editor::DriveRoot> mountedDriveRoots() {
    std::vector<editor::DriveRoot> roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady()) continue;
        QString root = QDir::toNativeSeparators(volume.rootPath());
        // "/" already ends with the separator and stays as it is, while "/mnt/a" becomes
        // "/mnt/a/".
        if (!root.endsWith(QDir::separator())) root += QDir::separator();
        roots.push_back({root.toStdString(), typeOf(volume)});
    }
    return roots;
}

}  // namespace zalvon::app
