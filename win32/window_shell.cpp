// The window's system services on Windows: the registry association and the drive letters.

#include "app/system_shell.h"
#include "win32/file_association.h"
#include "win32/logical_drives.h"

namespace zalvon::app {

void RegisterFileType(const std::string& executablePath) {
    win32::RegisterFileType(executablePath);
}

std::vector<editor::DriveRoot> systemDriveRoots() { return win32::LogicalDriveRoots(); }

}  // namespace zalvon::app
