#pragma once

// The ".rir" association on freedesktop systems: a shared-mime-info type, a desktop entry and
// the default in mimeapps.list, all in the user's own folders. (Windows: win32/.)

#include <QString>

namespace zalvon::app {

// The type that app/desktop/zalvon-rir.xml defines.
inline constexpr char kRirMimeType[] = "application/x-zalvon-rir";
inline constexpr char kDesktopEntryName[] = "zalvon.desktop";

// Writes what differs of the three, without a word.
void registerWithDesktop(const QString& executablePath);

// The desktop entry's Exec line: the path quoted as desktop entries quote it, then " %f".
QString desktopExecLine(const QString& executablePath);
// `mimeapps` with this program made the default for .rir in [Default Applications];
// every other line is kept.
QString withDefaultApplication(const QString& mimeapps);

}  // namespace zalvon::app
