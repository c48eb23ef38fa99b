// Reading the reference of "Order like…" from a file: the name decides whether it is a CSV
// export or a settings file, and what cannot serve as a reference is refused with the reason.

#include "exchange/reference_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "exchange/csv_export.h"
#include "exchange/service_listing.h"
#include "order_like_fixture.h"
#include "rir_fixture.h"
#include "text/cp1251.h"

namespace zalvon::exchange {
namespace {

using settingsfile::testing::TempFolder;
using testing::Names;
using text::Cp1251ToUtf8;

class ReferenceFileTest : public testing::OrderLikeTest {
protected:
    // The base comes first, because add needs the satellite and transponder codes it stores. The
    // Cyrillic name shows whether the text is converted properly on the way in.
    void SetUp() override {
        OrderLikeTest::SetUp();
        add(text::Utf8ToCp1251("Культура"), true, 1);
        add("Radio 1", false, 2);
    }

    // The file as its writer leaves it.
    std::string write(const std::string& name, const std::string& bytes) const {
        const std::string path = folder.file(name);
        settingsfile::testing::WriteBytes(path, {bytes.begin(), bytes.end()});
        return path;
    }
    // The services' CSV export as rirtool and the window write it.
    std::string exportedCsv() {
        // ServicesCsv gives CP1251, so the text is converted to UTF-8 and marked as such; reading
        // it has to undo both.
        return std::string(kUtf8ByteOrderMark) + Cp1251ToUtf8(ServicesCsv(ListServices(db)));
    }

    TempFolder folder;
};

// Entries hold CP1251 names; turned back into UTF-8 they can be compared with the literals here.
Names NamesOf(const Reference& reference) {
    Names names;
    for (const ReferenceEntry& entry : reference.entries) names.push_back(Cp1251ToUtf8(entry.name));
    return names;
}

TEST_F(ReferenceFileTest, TheNameSaysHowTheFileIsRead) {
    struct Case {
        const char* name;
        std::string bytes;
        ReferenceKind kind;
        Names names;  // none: refused
        bool byName = false;
    };
    const std::string exported = exportedCsv();
    const Names both = {"Культура", "Radio 1"};
    // The extension alone picks the reader, whatever its case: the same bytes are a CSV under
    // export.csv but are taken for a settings file, and refused, under export.txt. The content
    // matters after that: a CSV without a Name column, an empty one and settings files full of x
    // bytes are refused.
    const std::vector<Case> cases = {
        {"export.csv", exported, ReferenceKind::Csv, both},
        {"EXPORT.CSV", exported, ReferenceKind::Csv, both},
        {"names.csv",
         "\xEF\xBB\xBFName\r\nRadio 1\r\n\"Культура\"\r\n",
         ReferenceKind::Csv,
         {"Radio 1", "Культура"},
         true},
        {"untitled.csv", "N,Title\r\n1,x\r\n", ReferenceKind::Csv, {}},
        {"empty.csv", "", ReferenceKind::Csv, {}},
        {"export.txt", exported, ReferenceKind::SettingsFile, {}},
        {"short.rir", std::string(100, 'x'), ReferenceKind::SettingsFile, {}},
        {"wrong-tag.rir", std::string(2000, 'x'), ReferenceKind::SettingsFile, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReferenceFile read = ReadReferenceFile(write(c.name, c.bytes));
        EXPECT_EQ(read.kind, c.kind);
        // A refusal is an ordinary result and no exception: kind is still set, reference is empty
        // and refusal says why. The continue keeps the empty reference from being read below.
        if (c.names.empty()) {
            EXPECT_FALSE(read.reference);
            EXPECT_NE(read.refusal.English(), "");
            continue;
        }
        ASSERT_TRUE(read.reference) << read.refusal.English();
        EXPECT_EQ(NamesOf(*read.reference), c.names);
        EXPECT_EQ(read.reference->byName, c.byName);
    }
}

TEST_F(ReferenceFileTest, ASettingsFileGivesItsServicesAsItsExportListsThem) {
    const std::string path = folder.file("list.rir");
    ASSERT_TRUE(document.saveAs(path));
    const ReferenceFile read = ReadReferenceFile(path);
    EXPECT_EQ(read.kind, ReferenceKind::SettingsFile);
    ASSERT_TRUE(read.reference) << read.refusal.English();
    // The expected reference comes straight from the open list, the one just saved, so a
    // difference in a key, a name or the order must have arisen in saving or reading.
    const Reference expected = ReferenceFromListing(ListServices(db));
    // Asserted, because the loop uses one index for both lists.
    ASSERT_EQ(read.reference->entries.size(), expected.entries.size());
    for (std::size_t i = 0; i < expected.entries.size(); ++i) {
        EXPECT_EQ(read.reference->entries[i].key, expected.entries[i].key) << i;
        EXPECT_EQ(read.reference->entries[i].name, expected.entries[i].name) << i;
    }
}

TEST_F(ReferenceFileTest, AFileThatCannotBeOpenedThrowsTheSystemsError) {
    // A directory exists under a CSV name yet cannot be read as a file, which makes it a different
    // failure from a missing one.
    std::filesystem::create_directory(folder.file("folder.csv"));
    for (const char* name : {"missing.csv", "missing.rir", "folder.csv"}) {
        SCOPED_TRACE(name);
        // Failing to open is told apart from unusable content: it throws, whereas content that
        // will not do comes back as a refusal.
        EXPECT_THROW(ReadReferenceFile(folder.file(name)), std::system_error);
    }
}

}  // namespace
}  // namespace zalvon::exchange
