#pragma once

// Makes this program the one that opens ".rir" files, at every start and without a word:
// on Linux a shared-mime-info type, a desktop entry and the default in mimeapps.list, all in
// the user's own folders; on Windows the keys below HKEY_CLASSES_ROOT.

#include <QString>

namespace zalvon::app {

inline constexpr char kRirMimeType[] = "application/x-zalvon-rir";
inline constexpr char kDesktopEntryName[] = "zalvon.desktop";

void RegisterFileType(const QString& executablePath);

// The desktop entry's Exec line: the path quoted as desktop entries quote it, then " %f".
QString desktopExecLine(const QString& executablePath);
// `mimeapps` with this program made the default for .rir in [Default Applications];
// every other line is kept.
QString withDefaultApplication(const QString& mimeapps);

}  // namespace zalvon::app
