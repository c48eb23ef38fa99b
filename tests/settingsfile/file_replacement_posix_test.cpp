// Saves on POSIX systems beside what the user keeps there: a symbolic link stays a link and
// the file it leads to is replaced; a save killed part-way leaves a temporary file that the
// next save of the same file removes, while a save still running keeps its own.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "image_builder.h"
#include "rir_fixture.h"
#include "settingsfile/file_io.h"

namespace zalvon::settingsfile::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FileReplacementTest : public ::testing::Test {
protected:
    const Bytes content = Bytes(3000, 0x5A);
    TempFolder folder;
};

TEST_F(FileReplacementTest, ASaveThroughLinksReplacesTheFileTheyLeadToAndKeepsThem) {
    fs::create_directory(folder.path() / "real");
    const std::string target = folder.file("real/list.rir");
    WriteBytes(target, Bytes(500, 1));
    fs::create_symlink("real/list.rir", folder.path() / "relative.rir");
    fs::create_symlink(folder.path() / "relative.rir", folder.path() / "chained.rir");

    ASSERT_TRUE(BackUpFile(folder.file("chained.rir")));
    WriteFileAtomically(folder.file("chained.rir"), content, 0);

    EXPECT_TRUE(fs::is_symlink(folder.path() / "relative.rir"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "chained.rir"));
    EXPECT_EQ(ReadBytes(target), content);
    EXPECT_EQ(ReadBytes(target + ".bak"), Bytes(500, 1));
    EXPECT_EQ(FolderEntries(folder.path() / "real"),
              (std::vector<std::string>{"list.rir", "list.rir.bak"}));
}

TEST_F(FileReplacementTest, ALinkToAMissingFileLeadsToWhereTheFileIsMade) {
    fs::create_symlink("made.rir", folder.path() / "link.rir");
    WriteFileAtomically(folder.file("link.rir"), content, 0);
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link.rir"));
    EXPECT_EQ(ReadBytes(folder.file("made.rir")), content);
}

// A writer that stops the save part-way: the process then ends as told, or waits for its end.
class StoppingWriter : public FileWriter {
public:
    StoppingWriter(bool killed, int readyPipe) : killed_(killed), readyPipe_(readyPipe) {}
    void write(ReplacementFile& file, std::span<const std::uint8_t> bytes) override {
        file.write(bytes.first(bytes.size() / 2));
        if (killed_) raise(SIGKILL);
        const char ready = 1;
        if (::write(readyPipe_, &ready, 1) != 1) _exit(1);
        pause();
    }

private:
    bool killed_;
    int readyPipe_;
};

// A child process that starts saving `target`; it is killed part-way, or keeps saving until it
// is killed. Gives its id once its temporary file is there.
pid_t StartSave(const std::string& target, const Bytes& content, bool killed) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        StoppingWriter writer(killed, ready[1]);
        ScopedFileWriter scoped(writer);
        WriteFileAtomically(target, content, 0);
        _exit(1);
    }
    close(ready[1]);
    if (killed) {
        waitpid(child, nullptr, 0);
    } else {
        char byte = 0;
        if (read(ready[0], &byte, 1) != 1) ADD_FAILURE() << "the save did not start";
    }
    close(ready[0]);
    return child;
}

TEST_F(FileReplacementTest, TheNextSaveRemovesWhatAKilledSaveLeftButNotARunningSavesFile) {
    const std::string target = folder.file("list.rir");
    WriteBytes(target, Bytes(500, 1));
    WriteBytes(folder.file("list.rir.notes"), Bytes(10, 2));  // the user's, of a like name
    ASSERT_GT(StartSave(target, content, true), 0);
    ASSERT_GT(StartSave(folder.file("other.rir"), content, true), 0);
    const pid_t running = StartSave(target, content, false);
    ASSERT_GT(running, 0);
    ASSERT_EQ(FolderEntries(folder.path()).size(), 5u);

    WriteFileAtomically(target, content, 0);
    // The running save's temporary and the other file's are all that is left of them.
    EXPECT_EQ(FolderEntries(folder.path()).size(), 4u);

    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);
    WriteFileAtomically(target, content, 0);
    const std::vector<std::string> left = FolderEntries(folder.path());
    ASSERT_EQ(left.size(), 3u) << ::testing::PrintToString(left);
    EXPECT_EQ(left[0], "list.rir");
    EXPECT_EQ(left[1], "list.rir.notes");
    EXPECT_TRUE(left[2].starts_with("other.rir.")) << left[2];
    EXPECT_EQ(ReadBytes(target), content);
}

}  // namespace
}  // namespace zalvon::settingsfile::testing
