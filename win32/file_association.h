#pragma once

// The ".rir" association in the Windows registry, written per user below
// HKEY_CURRENT_USER\Software\Classes: no administrator rights are needed and no other user
// is affected, and Windows shows these keys through HKEY_CLASSES_ROOT as if written there.

#include <windows.h>

#include <optional>
#include <string>

namespace zalvon::win32 {

inline constexpr wchar_t kUserClasses[] = L"Software\\Classes";
inline constexpr wchar_t kRirExtensionKey[] = L".rir";
inline constexpr wchar_t kRirFileType[] = L"rir.File";
inline constexpr wchar_t kRirDescription[] = L"Zalvon Settings file";

// The values below `classes` that make `executablePath` (UTF-8; either slash) open ".rir"
// files: ".rir" -> "rir.File"; that type's description; its icon, the executable's with
// index 1; its open command, the executable and the file each in double quotes. Silent, as
// at every start: a key that cannot be opened or written ends that branch. Writes only
// values that differ and tells the shell only when something changed. True when every value
// is in place afterwards.
bool RegisterFileType(const std::string& executablePath,
                      const std::wstring& classes = kUserClasses);

// The unnamed default value of HKEY_CURRENT_USER\`key` when it is a string.
std::optional<std::wstring> ReadDefaultValue(const std::wstring& key);

// The open command registered for `executable`: "E" "%1".
std::wstring OpenCommandFor(const std::wstring& executable);

}  // namespace zalvon::win32
