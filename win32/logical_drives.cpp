/*
 * Asks Windows for the drive roots and pairs them with the editor's drive types. LogicalDriveRoots
 * fetches one zero-separated buffer, SplitDriveStrings cuts it up, and DriveTypeFromSystem
 * translates the type queried per root. Nothing is cached between calls.
 */
#include "win32/logical_drives.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace zalvon::win32 {
namespace {

// The buffer the list is first asked into; a longer list (26 drives need 105 characters)
// is asked for again at the length the system names, so no drive is left out.
constexpr DWORD kFirstBufferLength = 100;

}  // namespace

std::vector<std::string> SplitDriveStrings(std::span<const char> answer) {
    std::vector<std::string> roots;
    while (!answer.empty() && answer.front() != '\0') {
        const auto end = std::find(answer.begin(), answer.end(), '\0');
        roots.emplace_back(answer.begin(), end);
        // Steps past the root and its zero; the clamp matters when the last zero is absent: "C:\"
        // alone would give 4 of 3 characters.
        answer = answer.subspan(std::min<std::size_t>(end - answer.begin() + 1, answer.size()));
    }
    return roots;
}

editor::DriveType DriveTypeFromSystem(unsigned systemType) {
    switch (systemType) {
        case DRIVE_NO_ROOT_DIR:
            return editor::DriveType::NoRootDir;
        case DRIVE_REMOVABLE:
            return editor::DriveType::Removable;
        case DRIVE_FIXED:
            return editor::DriveType::Fixed;
        case DRIVE_REMOTE:
            return editor::DriveType::Remote;
        case DRIVE_CDROM:
            return editor::DriveType::CdRom;
        case DRIVE_RAMDISK:
            return editor::DriveType::RamDisk;
        // DRIVE_UNKNOWN lands here too.
        default:
            return editor::DriveType::Unknown;
    }
}

std::vector<editor::DriveRoot> LogicalDriveRoots() {
    std::vector<char> answer(kFirstBufferLength);
    DWORD length = GetLogicalDriveStringsA(static_cast<DWORD>(answer.size()), answer.data());
    // A too-small buffer yields the needed size including the final zero, so 25 drives return 101.
    if (length > answer.size()) {
        answer.resize(length);
        length = GetLogicalDriveStringsA(static_cast<DWORD>(answer.size()), answer.data());
    }
    // Zero means failure; a still larger length means the list grew between the calls.
    if (length == 0 || length > answer.size()) return {};
    std::vector<editor::DriveRoot> roots;
    for (std::string& root : SplitDriveStrings(std::span(answer).first(length))) {
        // Must precede the move below, which empties root.
        const editor::DriveType type = DriveTypeFromSystem(GetDriveTypeA(root.c_str()));
        roots.push_back({std::move(root), type});
    }
    return roots;
}

}  // namespace zalvon::win32
