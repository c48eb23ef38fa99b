// The window's system services on freedesktop systems.

#include "app/drive_roots.h"
#include "app/file_association.h"
#include "app/system_shell.h"

namespace zalvon::app {

void RegisterFileType(const std::string& executablePath) {
    registerWithDesktop(QString::fromStdString(executablePath));
}

std::vector<editor::DriveRoot> systemDriveRoots() { return mountedDriveRoots(); }

}  // namespace zalvon::app
