/*
 * Converts between UTF-8 and UTF-16 in two calls, one for the length and one for the text, and
 * turns Win32 error codes into std::system_error. The two halves depend on each other:
 * WideFromUtf8 reports bad input through ThrowLastError, and an error's message reaches UTF-8
 * through Utf8FromWide. ThrowLastError has to run before another system call replaces the error
 * code.
 */
#include "text/windows_system.h"

#include <windows.h>

namespace zalvon::text {
namespace {

class WindowsErrors : public std::error_category {
public:
    const char* name() const noexcept override { return "windows"; }
    std::string message(int error) const override {
        wchar_t* text = nullptr;
        // The system allocates the buffer and stores its address in `text`, hence the cast and the
        // LocalFree. Inserts are ignored because no arguments are passed for them.
        const DWORD length = FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        if (length == 0 || text == nullptr) return "Windows error " + std::to_string(error);
        std::string message = Utf8FromWide(std::wstring_view(text, length));
        LocalFree(text);
        // The system ends its texts with a line break; the error is shown on one line.
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                    message.back() == ' ' || message.back() == '.'))
            message.pop_back();
        return message;
    }
};

}  // namespace

std::wstring WideFromUtf8(std::string_view utf8) {
    // A size of 0 counts as an error for MultiByteToWideChar, so without this an empty text would
    // throw.
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length == 0) ThrowLastError(std::string(utf8));
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8FromWide(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

const std::error_category& WindowsCategory() {
    // Error categories are compared by address, so there must be a single instance.
    static const WindowsErrors category;
    return category;
}

void ThrowWindowsError(unsigned long error, const std::string& what) {
    throw std::system_error(static_cast<int>(error), WindowsCategory(), what);
}

void ThrowLastError(const std::string& what) { ThrowWindowsError(GetLastError(), what); }

}  // namespace zalvon::text
