#pragma once

// What the window asks of the system around it. Freedesktop systems answer with Qt
// (system_shell_desktop.cpp); Windows with the Win32 layer (win32/window_shell.cpp), chosen
// by the build, so the window's code is the same on both.

#include <string>
#include <vector>

#include "editor/window_port.h"

namespace zalvon::app {

// Makes this program the one that opens ".rir" files, at every start and without a word.
// `executablePath` is UTF-8.
void RegisterFileType(const std::string& executablePath);

// The roots offered for "Записать на флешку", each with its type, in the system's order.
std::vector<editor::DriveRoot> systemDriveRoots();

}  // namespace zalvon::app
