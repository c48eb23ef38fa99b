// Files through Win32 handles and wide paths, so names in any script open. The replacement
// is written through to the disk and then takes the target's place with ReplaceFileW, which
// keeps the replaced file's attributes and security, or MoveFileExW for a new target.

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "settingsfile/file_io.h"
#include "text/windows_system.h"

namespace zalvon::settingsfile {
namespace {

using text::ThrowLastError;
using text::ThrowWindowsError;
using text::WideFromUtf8;

HANDLE Handle(std::intptr_t file) { return reinterpret_cast<HANDLE>(file); }

std::intptr_t Stored(HANDLE handle) {
    return handle == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<std::intptr_t>(handle);
}

// One ReadFile or WriteFile moves at most this much.
constexpr DWORD kMostPerCall = 1u << 30;

// Temporary names never repeat within a run; with the process id they do not meet another
// run's either.
std::string TemporaryNameFor(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    return target + "." + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++) +
           ".tmp";
}

bool IsExistingFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

// Links on Windows need rights few users have; a save writes the path it is given.
std::string LinkTarget(const std::string& path) { return path; }

bool NothingAt(const std::string& path) {
    if (GetFileAttributesW(WideFromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

InputFile::InputFile(const std::string& path) {
    const HANDLE handle = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) ThrowLastError(path);
    file_ = Stored(handle);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle, &size)) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        ThrowWindowsError(error, path);
    }
    length_ = static_cast<std::uint64_t>(size.QuadPart);
}

InputFile::~InputFile() { CloseHandle(Handle(file_)); }

std::size_t InputFile::readAll(std::span<std::uint8_t> into) {
    std::size_t total = 0;
    while (total < into.size()) {
        const auto ask =
            static_cast<DWORD>(std::min<std::size_t>(into.size() - total, kMostPerCall));
        DWORD got = 0;
        if (!ReadFile(Handle(file_), into.data() + total, ask, &got, nullptr) || got == 0) break;
        total += got;
    }
    return total;
}

ReplacementFile::ReplacementFile(const std::string& target) : target_(target) {
    for (;;) {
        path_ = TemporaryNameFor(target);
        const HANDLE handle =
            CreateFileW(WideFromUtf8(path_).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            file_ = Stored(handle);
            return;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) ThrowLastError(target_);
    }
}

ReplacementFile::~ReplacementFile() {
    if (file_ != -1) CloseHandle(Handle(file_));
    if (!replaced_) DeleteFileW(WideFromUtf8(path_).c_str());
}

void ReplacementFile::write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const auto ask = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), kMostPerCall));
        DWORD written = 0;
        if (!WriteFile(Handle(file_), bytes.data(), ask, &written, nullptr))
            ThrowLastError(target_);
        bytes = bytes.subspan(written);
        size_ += written;
    }
}

void ReplacementFile::replaceTarget() {
    const HANDLE handle = Handle(file_);
    if (!FlushFileBuffers(handle)) ThrowLastError(target_);
    file_ = -1;
    if (!CloseHandle(handle)) ThrowLastError(target_);
    const std::wstring target = WideFromUtf8(target_);
    const std::wstring replacement = WideFromUtf8(path_);
    if (IsExistingFile(target)) {
        if (ReplaceFileW(target.c_str(), replacement.c_str(), nullptr,
                         REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
            replaced_ = true;
            return;
        }
        // This failure has already removed the old file; the new one must take its place.
        if (GetLastError() != ERROR_UNABLE_TO_MOVE_REPLACEMENT) ThrowLastError(target_);
    }
    if (!MoveFileExW(replacement.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        ThrowLastError(target_);
    replaced_ = true;
}

}  // namespace zalvon::settingsfile
