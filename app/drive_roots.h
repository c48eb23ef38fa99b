#pragma once

// The mounted volumes as drive roots for "Записать на флешку", on freedesktop systems.
// (Windows: win32/logical_drives.)

#include <vector>

#include "editor/window_port.h"

namespace zalvon::app {

// Each volume's root folder with a trailing separator; a volume counts as removable when
// the kernel marks its disk removable or the desktop mounted it under /media or /run/media.
std::vector<editor::DriveRoot> mountedDriveRoots();

}  // namespace zalvon::app
