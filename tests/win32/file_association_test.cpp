// The registry association written, read back and written again, in a classes key of the
// test's own below HKEY_CURRENT_USER so that no association of the user's is touched.

#include "win32/file_association.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace zalvon::win32 {
namespace {

constexpr wchar_t kTestRoot[] = L"Software\\Zalvon tests";

class FileAssociation : public ::testing::Test {
protected:
    // Deletes first as well, so that keys left by an interrupted run cannot affect a test; on a
    // missing key the call fails and the result is ignored.
    FileAssociation() { RegDeleteTreeW(HKEY_CURRENT_USER, kTestRoot); }
    ~FileAssociation() override { RegDeleteTreeW(HKEY_CURRENT_USER, kTestRoot); }

    std::wstring read(const std::wstring& key) const {
        // The placeholder tells a missing value from an empty one and shows up in the failure
        // message.
        return ReadDefaultValue(classes + L"\\" + key).value_or(L"<missing>");
    }
    void setValue(const std::wstring& key, const std::wstring& value) const {
        // The size is in bytes and includes the terminating null, as REG_SZ data requires.
        RegSetKeyValueW(HKEY_CURRENT_USER, (classes + L"\\" + key).c_str(), nullptr, REG_SZ,
                        value.c_str(), static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }
    void expectRegisteredFor(const std::wstring& exe) const {
        EXPECT_EQ(read(L".rir"), L"rir.File");
        EXPECT_EQ(read(L"rir.File"), L"Zalvon Settings file");
        EXPECT_EQ(read(L"rir.File\\DefaultIcon"), exe + L",1");
        EXPECT_EQ(read(L"rir.File\\shell\\open\\command"), L"\"" + exe + L"\" \"%1\"");
    }

    const std::wstring classes = std::wstring(kTestRoot) + L"\\Classes";
};

struct Case {
    const char* given;       // UTF-8, as the window passes it
    const wchar_t* written;  // what the registry holds
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring.
class RegisteredPath : public FileAssociation, public ::testing::WithParamInterface<Case> {};

INSTANTIATE_TEST_SUITE_P(Paths, RegisteredPath,
                         ::testing::Values(Case{"C:\\Zalvon\\zalvon.exe",
                                                L"C:\\Zalvon\\zalvon.exe"},
                                           Case{"C:/Program Files/Zalvon/zalvon.exe",
                                                L"C:\\Program Files\\Zalvon\\zalvon.exe"},
                                           Case{"D:/Программы/Зальвон 7X0/zalvon.exe",
                                                L"D:\\Программы\\Зальвон 7X0\\zalvon.exe"}));

// Forward slashes must arrive as backslashes and the UTF-8 letters as UTF-16; the values are read
// back through ReadDefaultValue.
TEST_P(RegisteredPath, WritesTheFourValuesAndReadsThemBack) {
    EXPECT_TRUE(RegisterFileType(GetParam().given, classes));
    expectRegisteredFor(GetParam().written);
}

// The second call finds the values in place and must still report success: true means registered,
// not changed.
TEST_F(FileAssociation, WritingAgainChangesNothing) {
    ASSERT_TRUE(RegisterFileType("C:\\Zalvon\\zalvon.exe", classes));
    ASSERT_TRUE(RegisterFileType("C:\\Zalvon\\zalvon.exe", classes));
    expectRegisteredFor(L"C:\\Zalvon\\zalvon.exe");
}

TEST_F(FileAssociation, TakesOverFromAnotherProgramAndFollowsAMovedExecutable) {
    setValue(L".rir", L"Other.Document");
    setValue(L"rir.File\\shell\\open\\command", L"\"C:\\Other\\other.exe\" \"%1\"");
    ASSERT_TRUE(RegisterFileType("C:\\Old\\zalvon.exe", classes));
    expectRegisteredFor(L"C:\\Old\\zalvon.exe");
    // The type name and the description already match by now; the icon and the command carry the
    // path and have to be rewritten.
    ASSERT_TRUE(RegisterFileType("E:\\New\\zalvon.exe", classes));
    expectRegisteredFor(L"E:\\New\\zalvon.exe");
}

TEST_F(FileAssociation, AKeyThatCannotBeMadeIsPassedOverSilently) {
    // Key names longer than 255 characters are refused by the registry.
    const std::wstring unusable = classes + L"\\" + std::wstring(300, L'x');
    // The failure comes back as false, not as an exception, and the key cannot be read afterwards
    // either.
    EXPECT_FALSE(RegisterFileType("C:\\Zalvon\\zalvon.exe", unusable));
    EXPECT_FALSE(ReadDefaultValue(unusable + L"\\.rir").has_value());
}

TEST_F(FileAssociation, AnExecutablePathThatIsNotUtf8RegistersNothing) {
    // 0xFF cannot occur in UTF-8. The path is converted before a key is created, so not even the
    // extension is left behind.
    EXPECT_FALSE(RegisterFileType("C:\\\xff\xfe\\zalvon.exe", classes));
    EXPECT_FALSE(ReadDefaultValue(classes + L"\\.rir").has_value());
}

}  // namespace
}  // namespace zalvon::win32
