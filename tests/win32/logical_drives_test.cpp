// The drive list from the system's answers, and from the system itself.

#include "win32/logical_drives.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "editor/document_commands.h"

namespace zalvon::win32 {
namespace {

using editor::DriveType;

struct SplitCase {
    std::string answer;  // as GetLogicalDriveStringsA fills its buffer
    std::vector<std::string> roots;
};

class SplitAnswer : public ::testing::TestWithParam<SplitCase> {};

INSTANTIATE_TEST_SUITE_P(
    Answers, SplitAnswer,
    ::testing::Values(SplitCase{std::string("C:\\\0D:\\\0E:\\\0\0", 13), {"C:\\", "D:\\", "E:\\"}},
                      SplitCase{std::string("\0", 1), {}}, SplitCase{"", {}},
                      // an answer cut short of its final terminators still gives its roots
                      SplitCase{std::string("A:\\\0F:\\", 7), {"A:\\", "F:\\"}}));

TEST_P(SplitAnswer, GivesEveryRootInOrder) {
    EXPECT_EQ(SplitDriveStrings(GetParam().answer), GetParam().roots);
}

TEST(DriveTypes, EverySystemTypeHasItsOwn) {
    const std::pair<UINT, DriveType> cases[] = {
        {DRIVE_UNKNOWN, DriveType::Unknown},     {DRIVE_NO_ROOT_DIR, DriveType::NoRootDir},
        {DRIVE_REMOVABLE, DriveType::Removable}, {DRIVE_FIXED, DriveType::Fixed},
        {DRIVE_REMOTE, DriveType::Remote},       {DRIVE_CDROM, DriveType::CdRom},
        {DRIVE_RAMDISK, DriveType::RamDisk},     {99, DriveType::Unknown}};
    for (const auto& [system, type] : cases) EXPECT_EQ(DriveTypeFromSystem(system), type) << system;
}

TEST(SystemDrives, AreLetterRootsWithTheTypesTheSystemGives) {
    const std::vector<editor::DriveRoot> roots = LogicalDriveRoots();
    ASSERT_FALSE(roots.empty());
    bool sawC = false;
    for (const editor::DriveRoot& root : roots) {
        ASSERT_EQ(root.path.size(), 3u) << root.path;
        EXPECT_TRUE(root.path[0] >= 'A' && root.path[0] <= 'Z') << root.path;
        EXPECT_EQ(root.path.substr(1), ":\\");
        EXPECT_EQ(root.type, DriveTypeFromSystem(GetDriveTypeA(root.path.c_str()))) << root.path;
        if (root.path == "C:\\") {
            sawC = true;
            EXPECT_EQ(root.type, DriveType::Fixed);
        }
    }
    EXPECT_TRUE(sawC);
}

// The test script maps a folder as a removable drive and names it here; the drive then
// reaches the submenu's list, while the fixed C: does not.
TEST(SystemDrives, AMappedRemovableDriveIsOfferedForSaving) {
    const char* removable = std::getenv("ZALVON_TEST_REMOVABLE_DRIVE");
    if (removable == nullptr) GTEST_SKIP() << "no removable drive mapped";
    const std::vector<std::string> offered = editor::RemovableDriveCaptions(LogicalDriveRoots());
    EXPECT_EQ(offered, std::vector<std::string>{removable});
}

}  // namespace
}  // namespace zalvon::win32
