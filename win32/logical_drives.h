#pragma once

// The drive list for "Записать на флешку" from the system: GetLogicalDriveStringsA for the
// roots ("E:\"), GetDriveTypeA for each one's type.

#include <span>
#include <string>
#include <vector>

#include "editor/window_port.h"

namespace zalvon::win32 {

// Every root in the system's order with its type.
std::vector<editor::DriveRoot> LogicalDriveRoots();

// The roots in an answer of GetLogicalDriveStringsA: zero-terminated paths, ended by an
// empty one or by the end of the answer.
std::vector<std::string> SplitDriveStrings(std::span<const char> answer);

// A type that GetDriveTypeA reports, in the editor's terms.
editor::DriveType DriveTypeFromSystem(unsigned systemType);

}  // namespace zalvon::win32
