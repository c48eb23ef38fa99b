/*
 * Registers a file type for the current user in the registry: the extension key names the type,
 * and the type's key and those below it hold the description, the icon and the open command.
 * RegisterFileType writes them in that order through RegistryKey, which leaves a value alone when
 * it already matches. One `changed` flag is passed through the writes and decides whether the
 * shell is told. A path that is not UTF-8 and a failed write both give false.
 */
#include "win32/file_association.h"

#include <shlobj.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "text/windows_system.h"

namespace zalvon::win32 {
namespace {

// An open registry key, closed when it goes.
class RegistryKey {
public:
    // Opens `path` below HKEY_CURRENT_USER, creating it if missing; `open()` says whether
    // that worked.
    static RegistryKey Create(const std::wstring& path) {
        RegistryKey key;
        // Query access is needed as well, since setDefaultValue reads the value before writing.
        if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0,
                            KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key.key_,
                            nullptr) != ERROR_SUCCESS)
            key.key_ = nullptr;
        return key;
    }
    static RegistryKey Open(const std::wstring& path) {
        RegistryKey key;
        // Creates nothing, so looking up a missing key leaves no trace.
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE, &key.key_) !=
            ERROR_SUCCESS)
            key.key_ = nullptr;
        return key;
    }
    RegistryKey(RegistryKey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}
    ~RegistryKey() {
        if (key_) RegCloseKey(key_);
    }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    bool open() const { return key_ != nullptr; }

    std::optional<std::wstring> defaultValue() const {
        DWORD type = 0;
        DWORD bytes = 0;
        // A closed key, a missing value and a value of another type all give nullopt; an empty
        // string still counts as a value.
        if (!key_ ||
            RegQueryValueExW(key_, nullptr, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
            type != REG_SZ)
            return std::nullopt;
        // Room for one character more than reported. For "ab" stored with its null the first call
        // gives 6 bytes, so the buffer holds 4 characters; the second call gives 6 again, which
        // leaves 3, and the null is stripped.
        std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
        bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
        if (RegQueryValueExW(key_, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value.data()),
                             &bytes) != ERROR_SUCCESS ||
            type != REG_SZ)
            return std::nullopt;
        value.resize(bytes / sizeof(wchar_t));
        while (!value.empty() && value.back() == L'\0') value.pop_back();
        return value;
    }

    // Writes the default value unless it already holds `value`; false when the write failed.
    bool setDefaultValue(const std::wstring& value, bool& changed) const {
        // A nullopt never equals `value`, so a missing value or one of another type is written.
        if (defaultValue() == value) return true;
        const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
        if (RegSetValueExW(key_, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                           bytes) != ERROR_SUCCESS)
            return false;
        changed = true;
        return true;
    }

private:
    RegistryKey() = default;
    HKEY key_ = nullptr;
};

// Opens or creates `path` and puts `value` there; false when either fails.
bool SetDefaultValue(const std::wstring& path, const std::wstring& value, bool& changed) {
    const RegistryKey key = RegistryKey::Create(path);
    return key.open() && key.setDefaultValue(value, changed);
}

}  // namespace

std::wstring OpenCommandFor(const std::wstring& executable) {
    // The quotes keep a path with spaces together as one argument; the shell puts the file's path
    // in place of %1.
    return L"\"" + executable + L"\" \"%1\"";
}

std::optional<std::wstring> ReadDefaultValue(const std::wstring& key) {
    return RegistryKey::Open(key).defaultValue();
}

bool RegisterFileType(const std::string& executablePath, const std::wstring& classes) {
    std::wstring executable;
    try {
        executable = text::WideFromUtf8(executablePath);
    } catch (const std::system_error&) {
        return false;  // no path to register; the program starts all the same
    }
    std::replace(executable.begin(), executable.end(), L'/', L'\\');
    bool changed = false;
    bool complete = false;
    const RegistryKey extension = RegistryKey::Create(classes + L"\\" + kRirExtensionKey);
    if (extension.open() && extension.setDefaultValue(kRirFileType, changed)) {
        // The type is the one read back, as the shell will read it.
        const std::wstring type = extension.defaultValue().value_or(L"");
        if (!type.empty()) {
            const std::wstring typeKey = classes + L"\\" + type;
            if (SetDefaultValue(typeKey, kRirDescription, changed)) {
                // Both writes are attempted, so a failed icon does not cost the open command.
                const bool icon =
                    SetDefaultValue(typeKey + L"\\DefaultIcon", executable + L",1", changed);
                const bool command = SetDefaultValue(typeKey + L"\\shell\\open\\command",
                                                     OpenCommandFor(executable), changed);
                complete = icon && command;
            }
        }
    }
    // Also sent after a partial registration, since some values have changed by then.
    if (changed) SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
    return complete;
}

}  // namespace zalvon::win32
