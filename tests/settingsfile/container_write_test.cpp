/*
 * Saves settings through the fixture and checks the resulting bytes against offsets spelled out by
 * hand, then checks what a failed save leaves in the target folder. The layout tests work on the
 * bytes that Save returns, while the replacement tests call SaveFile on a path in the fixture's
 * temporary folder and compare both the file and the folder listing afterwards. Failures are
 * provoked by oversized content, by impossible targets, by a writer that runs out of room and by a
 * file size limit. The scoped writer or limit has to end before the next test saves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "../file_size_limit.h"
#include "demo/demo_content.h"
#include "image_builder.h"
#include "rir_fixture.h"
#include "settingsfile/chunk_container.h"
#include "settingsfile/chunk_io.h"
#include "settingsfile/file_io.h"

namespace zalvon::settingsfile::testing {
namespace {

bool AllBytes(std::span<const std::uint8_t> bytes, std::uint8_t value) {
    return std::all_of(bytes.begin(), bytes.end(), [value](std::uint8_t b) { return b == value; });
}

class ContainerWrite : public RirFixture {};

// Walks the directory and the chunks side by side. Entry offsets count from the directory body at
// 1040, which is the 1024-byte lead area plus a 16-byte chunk header, so 1040 is added wherever an
// entry's offset is turned into a file offset.
TEST_F(ContainerWrite, SavedFileHasTheFixedLayout) {
    const Bytes file = Save();
    const std::span<const std::uint8_t> bytes(file);
    EXPECT_TRUE(AllBytes(bytes.first(1024), 0)) << "lead area";
    EXPECT_EQ(GetU32(file, 1024), tags::kDirectory);
    EXPECT_EQ(GetU32(file, 1032), 0u) << "directory CRC";
    EXPECT_EQ(file[1036], 0) << "directory is stored";
    EXPECT_EQ(file[1040] | file[1041] << 8, 11);

    const std::uint32_t order[] = {tags::kVersion,         tags::kLnbs,       tags::kSatellites,
                                   tags::kTransponders,    tags::kTvServices, tags::kRadioServices,
                                   tags::kServiceNamePool, tags::kTpNamePool, tags::kKeptBlock,
                                   tags::kKeptRecords,     tags::kFavGroups};
    // 5896 is 8 + 64 * 92: the chunks start behind the 8 bytes that open the directory body and
    // the full table of 64 entries, however few of those are in use.
    std::uint32_t pos = 5896;
    for (std::size_t i = 0; i < 11; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const std::size_t entry = EntryAt(i);
        EXPECT_EQ(GetU32(file, entry), order[i]);
        // An assertion, because the reads below are placed by pos and would land in the wrong
        // bytes once it is off.
        ASSERT_EQ(GetU32(file, entry + 4), pos);
        const std::size_t header = 1040 + pos;
        EXPECT_EQ(header % 4, 0u);
        EXPECT_EQ(GetU32(file, header), order[i]);
        EXPECT_EQ(file[header + 12], 1) << "compressed";
        EXPECT_TRUE(AllBytes(bytes.subspan(header + 13, 3), 0)) << "reserved";
        // The entry's size covers the 16-byte chunk header, while the header's own size field
        // counts the data alone.
        const std::uint32_t size = GetU32(file, header + 4) + 16;
        EXPECT_EQ(GetU32(file, entry + 8), size);
        EXPECT_TRUE(AllBytes(bytes.subspan(entry + 12, 80), 0xFF)) << "filler";
        // Rounds the end of the chunk up to a multiple of 4. A chunk of 35 bytes at 5896 ends at
        // 5931, so the next one starts at 5932 and the gap is one zero byte. The entry's size
        // leaves this gap out.
        const std::uint32_t next = (pos + size + 3) / 4 * 4;
        EXPECT_TRUE(AllBytes(bytes.subspan(1040 + pos + size, next - pos - size), 0)) << "gap";
        pos = next;
    }
    for (std::size_t i = 11; i < 64; ++i)
        EXPECT_TRUE(AllBytes(bytes.subspan(EntryAt(i), 92), 0xFF)) << "unused entry " << i;
    // After the loop pos is the end of the last chunk with its gap, so the directory's size
    // includes the final padding.
    EXPECT_EQ(GetU32(file, 1028), pos) << "directory DataSize";
    EXPECT_EQ(file.size(), 1040u + pos) << "nothing loaded: the file is as long as its content";

    const Bytes version = InflatedChunks(file).at(tags::kVersion);
    Bytes expected{'R', 'I', 'R', ' ', 'v', '1', '.', '1'};
    // The eight characters are followed by eleven zeros to make the 19-byte body.
    expected.resize(19, 0);
    EXPECT_EQ(version, expected) << Hex(version);
}

// The length expected is the larger of LoadedSize and the content's own length, and the bytes
// added after the content are zeros.
TEST_F(ContainerWrite, KeepsTheLengthOfTheFileLastReadWithoutCuttingTheContent) {
    const Bytes content = Save();
    const struct {
        std::uint32_t loadedSize;
        std::size_t expectedLength;
    } cases[] = {
        {300000, 300000},
        {2000, content.size()},  // shorter than the content: the content wins
        {1500000, 1500000},      // beyond the 1 MiB image: zeros past it
    };
    for (const auto& c : cases) {
        const Bytes file = Save(c.loadedSize);
        // Stops here on a wrong length, since the comparisons below read content.size() bytes of
        // the file and take a subspan from there.
        ASSERT_EQ(file.size(), c.expectedLength) << "LoadedSize " << c.loadedSize;
        EXPECT_TRUE(std::equal(content.begin(), content.end(), file.begin()));
        EXPECT_TRUE(AllBytes(std::span(file).subspan(content.size()), 0));
    }
}

TEST_F(ContainerWrite, SaveLeavesFileNameAndLoadedSizeAlone) {
    rir.FileName = "name.rir";
    Save(300000);
    EXPECT_EQ(rir.FileName, "name.rir");
    EXPECT_EQ(rir.LoadedSize, 300000u);
}

TEST_F(ContainerWrite, SavedFileReadsBackAndSavesToTheSameBytes) {
    // A value other than zero, so that a block lost on the way would show up in the second save.
    rir.stores.KeptBlock.fill(0x5A);
    const Bytes first = Save(300000);
    LoadBytes(first);
    EXPECT_TRUE(loaded.accepted()) << loaded.reason.English();
    EXPECT_EQ(rir.LoadedSize, 300000u);
    EXPECT_EQ(Save(rir.LoadedSize), first);
}

TEST_F(ContainerWrite, ContentThatDoesNotFitTheImageIsAnError) {
    // Room for the whole entry table and 100 bytes more. The headers of eleven chunks alone take
    // 11 * 16 = 176 bytes, so the content cannot fit however well it compresses.
    Bytes image(kDirectoryBodyOffset + kFirstChunkOffset + 100, 0);
    EXPECT_THROW(WriteImage(rir, image), std::length_error);
}

TEST_F(ContainerWrite, ContentBeyondTheImageWritesNothingAndKeepsTheOldFile) {
    // 30,000 TV services make a body of 1.2 MB, more than the whole image.
    demo::FillDemoContent(db, rir, {2, 2, 10, 40000, 0});
    const std::string target = folder.file("old.rir");
    const Bytes old = Filled(5000, 0x21);
    WriteBytes(target, old);
    rir.Reset();
    // The exception type tells content that is too large from a failure of the disk, which the
    // tests below expect as std::system_error.
    EXPECT_THROW(rir.SaveFile(target), std::length_error);
    EXPECT_EQ(ReadBytes(target), old);
}

// --- replacing the target ------------------------------------------------------------------

std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no particular order, so they are sorted to be
    // comparable with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(ContainerWrite, TargetInAMissingFolderRaisesTheSystemError) {
    EXPECT_THROW(rir.SaveFile(folder.file("no-such-folder/out.rir")), std::system_error);
    EXPECT_TRUE(FolderEntries(folder.path()).empty());
}

// The listing is compared as a whole, so a temporary file left beside the folder would fail the
// test as surely as a lost folder.
TEST_F(ContainerWrite, TargetThatIsAFolderStaysAndNothingIsLeftBehind) {
    const std::string target = folder.file("a-folder.rir");
    std::filesystem::create_directory(target);
    EXPECT_THROW(rir.SaveFile(target), std::system_error);
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"a-folder.rir"});
}

// A writer that lets `limit` bytes through and then fails, as a full disk does.
class FullDiskWriter : public FileWriter {
public:
    explicit FullDiskWriter(std::uint64_t limit) : left_(limit) {}
    void write(ReplacementFile& file, std::span<const std::uint8_t> bytes) override {
        // The limit runs over all calls together, because left_ shrinks with each one. With 700
        // left, a call with 5000 bytes writes 700 and throws. The minimum is taken in 64 bits
        // before narrowing, so a large limit is not cut on the way to size_t.
        const auto part = static_cast<std::size_t>(std::min<std::uint64_t>(left_, bytes.size()));
        file.write(bytes.first(part));
        left_ -= part;
        // An exact fit does not throw; the next call that brings at least one byte does.
        if (part < bytes.size())
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "full");
    }

private:
    std::uint64_t left_;
};

// How many bytes of a 300,000-byte save reach the disk before it is full: none, part of the
// content, all of the content but none of the padding, part of the padding, all but one.
class FailedWrite : public ContainerWrite, public ::testing::WithParamInterface<std::uint64_t> {};

// 299999 is the closest miss: a save that lacks just its last byte must still count as failed.
INSTANTIATE_TEST_SUITE_P(Places, FailedWrite, ::testing::Values(0, 700, 10000, 150000, 299999));

TEST_P(FailedWrite, LeavesTheOldFileByteForByte) {
    const std::string target = folder.file("old.rir");
    const Bytes old = Filled(5000, 0x21);
    WriteBytes(target, old);
    rir.LoadedSize = 300000;
    {
        // The writer is declared before the scope that installs it, so it is destroyed after it.
        // The block ends before the checks, which then run without the failing writer.
        FullDiskWriter writer(GetParam());
        ScopedFileWriter scoped(writer);
        EXPECT_THROW(rir.SaveFile(target), std::system_error);
    }
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"old.rir"});
}

TEST_P(FailedWrite, LeavesNoFileWhereThereWasNone) {
    rir.LoadedSize = 300000;
    {
        FullDiskWriter writer(GetParam());
        ScopedFileWriter scoped(writer);
        EXPECT_THROW(rir.SaveFile(folder.file("new.rir")), std::system_error);
    }
    EXPECT_TRUE(FolderEntries(folder.path()).empty());
}

using zalvon::testing::FileSizeLimit;

// The same promise as in FailedWrite, but here the error comes from a real write call: the limit
// of 100000 lies below the 300000 bytes the save needs.
TEST_F(ContainerWrite, WriteRefusedByTheSystemLeavesTheOldFileByteForByte) {
    const std::string target = folder.file("old.rir");
    const Bytes old = Filled(5000, 0x21);
    WriteBytes(target, old);
    rir.LoadedSize = 300000;
    {
        FileSizeLimit limit(100000);
        EXPECT_THROW(rir.SaveFile(target), std::system_error);
    }
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"old.rir"});
}

TEST_F(ContainerWrite, ReplacesAnExistingFile) {
    const std::string target = folder.file("old.rir");
    // The old file is longer than the new content, so writing over it without replacing it would
    // leave a tail of old bytes.
    WriteBytes(target, Filled(500000, 0x21));
    ASSERT_EQ(rir.SaveFile(target), 0);
    EXPECT_EQ(ReadBytes(target), Save());
}

}  // namespace
}  // namespace zalvon::settingsfile::testing
