#pragma once

// What every Windows layer of Zalvon needs of the system: UTF-8 texts (the paths and
// arguments of the rest of the program) as the UTF-16 that the wide system calls take, and
// the system's errors as std::system_error with the system's own text. Built on Windows only.

#include <string>
#include <string_view>
#include <system_error>

namespace zalvon::text {

// Invalid UTF-8 throws std::system_error (no Unicode translation).
std::wstring WideFromUtf8(std::string_view utf8);
// An unpaired surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view wide);

// Win32 error codes (GetLastError) with the text FormatMessage gives, in UTF-8 on one line.
const std::error_category& WindowsCategory();
[[noreturn]] void ThrowWindowsError(unsigned long error, const std::string& what);
[[noreturn]] void ThrowLastError(const std::string& what);

}  // namespace zalvon::text
