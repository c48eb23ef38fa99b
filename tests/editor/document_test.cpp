// The Document through the window's logic: the modified state and the caption marker, the
// question before unsaved changes are lost, the backup before a file is replaced, and the
// grids' current rows across a save and a bulk delete.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "../file_size_limit.h"
#include "editor_fixture.h"

namespace zalvon::editor::testing {
namespace {

namespace fs = std::filesystem;
using channeldb::SatField::Code;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DocumentStateTest : public EditorTest {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("zalvon-document-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        addGroup("News");
        const auto astra = addSatellite("Astra");
        const auto hotBird = addSatellite("Hot Bird");
        const auto tp1 = addTransponder(astra, 11000);
        const auto tp2 = addTransponder(hotBird, 12000);
        addService(astra, tp1, 1, "One", 0x0001);
        addService(astra, tp1, 1, "Two");
        addService(hotBird, tp2, 1, "Three");
        addService(hotBird, tp2, 0, "Radio");
        document.saveAs(pathOf("a.rir"));
        logic.OpenSettingsFile(pathOf("a.rir"));
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string pathOf(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

TEST_F(DocumentStateTest, OpenedFileIsUnmodifiedAndACommandMarksIt) {
    EXPECT_FALSE(document.modified());
    EXPECT_FALSE(window.modifiedMarker);
    logic.TBXItem16Click();
    EXPECT_TRUE(document.modified());
    EXPECT_TRUE(window.modifiedMarker);
    logic.SaveItemClick();
    EXPECT_FALSE(document.modified());
    EXPECT_FALSE(window.modifiedMarker);
}

TEST_F(DocumentStateTest, SaveToADriveLeavesTheDocumentModified) {
    logic.TBXItem16Click();
    fs::create_directories(pathOf("usb"));
    logic.SaveInFleshItemClick(pathOf("usb") + "/");
    EXPECT_TRUE(fs::exists(pathOf("usb/RIR_271207.rir")));
    EXPECT_TRUE(document.modified());
    EXPECT_TRUE(window.modifiedMarker);
    EXPECT_EQ(document.fileName(), pathOf("a.rir"));
}

TEST_F(DocumentStateTest, SaveAsMarksTheNewFileSaved) {
    logic.TBXItem16Click();
    window.saveAnswer = pathOf("b.rir");
    logic.SaveAsItemClick();
    EXPECT_FALSE(document.modified());
    EXPECT_EQ(document.fileName(), pathOf("b.rir"));
}

// What Open does with unsaved changes, by the answer to the question.
struct UnsavedCase {
    const char* what;
    std::vector<UnsavedChoice> answers;
    bool savePossible;  // the current file can be written
    bool opened;        // the other file was opened
    bool saved;         // the changes reached the current file
};

class UnsavedChangesOnOpen : public DocumentStateTest,
                             public ::testing::WithParamInterface<UnsavedCase> {};

TEST_P(UnsavedChangesOnOpen, AskFirstAndOpenOnlyWhenTheChangesAreSafeOrDiscarded) {
    const UnsavedCase& c = GetParam();
    document.saveAs(pathOf("other.rir"));
    logic.OpenSettingsFile(pathOf("a.rir"));
    logic.TBXItem16Click();  // a fourth satellite, unsaved
    if (!c.savePossible) {
        // A folder in the file's place: neither the backup nor the save can be written.
        fs::remove(dir / "a.rir");
        fs::create_directory(dir / "a.rir");
    }
    window.unsavedAnswers = c.answers;
    window.openAnswer = pathOf("other.rir");
    if (c.savePossible) {
        logic.TBXItem1Click();
    } else {
        EXPECT_THROW(logic.TBXItem1Click(), std::system_error);
    }
    EXPECT_EQ(window.unsavedQuestions, 1);
    EXPECT_EQ(document.fileName(), pathOf(c.opened ? "other.rir" : "a.rir"));
    EXPECT_EQ(document.modified(), !c.opened && !c.saved);
    if (c.savePossible) {
        Document reread;
        reread.open(pathOf("a.rir"));
        EXPECT_EQ(reread.db().SatelliteTable.recordCount(), c.saved ? 3 : 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UnsavedChangesOnOpen,
    ::testing::Values(UnsavedCase{"cancel", {UnsavedChoice::Cancel}, true, false, false},
                      UnsavedCase{"discard", {UnsavedChoice::Discard}, true, true, false},
                      UnsavedCase{"save", {UnsavedChoice::Save}, true, true, true},
                      UnsavedCase{"failed save", {UnsavedChoice::Save}, false, false, false}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(DocumentStateTest, OpenAsksNothingWithoutChanges) {
    window.openAnswer = pathOf("a.rir");
    logic.TBXItem1Click();
    EXPECT_EQ(window.unsavedQuestions, 0);
}

TEST_F(DocumentStateTest, ClosingAsksAndACancelledSaveAsKeepsTheWindow) {
    EXPECT_TRUE(logic.FormCloseQuery());
    EXPECT_EQ(window.unsavedQuestions, 0);

    // Changes made before any file has a name go through Save As.
    Document fresh;
    FakeWindow freshWindow;
    MainFormLogic freshLogic(fresh, freshWindow);
    freshLogic.TBXItem16Click();
    freshWindow.unsavedAnswers = {UnsavedChoice::Save, UnsavedChoice::Save};
    freshWindow.saveAnswer.reset();
    EXPECT_FALSE(freshLogic.FormCloseQuery());
    freshWindow.saveAnswer = pathOf("new.rir");
    EXPECT_TRUE(freshLogic.FormCloseQuery());
    EXPECT_TRUE(fs::exists(pathOf("new.rir")));
    EXPECT_FALSE(fresh.modified());
}

TEST_F(DocumentStateTest, FirstSaveOverAFileKeepsItAsABackupOnce) {
    const std::string original = ReadFile(pathOf("a.rir"));
    std::ofstream(pathOf("a.rir.bak")) << "an older backup";
    logic.TBXItem16Click();
    logic.SaveItemClick();
    EXPECT_EQ(ReadFile(pathOf("a.rir.bak")), original);
    const std::string firstSave = ReadFile(pathOf("a.rir"));
    EXPECT_NE(firstSave, original);

    logic.TBXItem16Click();
    logic.SaveItemClick();
    EXPECT_EQ(ReadFile(pathOf("a.rir.bak")), original);

    // A new file has nothing to keep.
    window.saveAnswer = pathOf("c.rir");
    logic.SaveAsItemClick();
    EXPECT_FALSE(fs::exists(pathOf("c.rir.bak")));
}

TEST_F(DocumentStateTest, BackupThatCannotBeWrittenStopsTheSaveAndLeavesTheFile) {
    // Pad the file so that its backup cannot be written under the limit below, while the
    // save itself could.
    {
        std::ofstream grow(pathOf("a.rir"), std::ios::binary | std::ios::app);
        grow << std::string(400000, '\0');
    }
    const std::string before = ReadFile(pathOf("a.rir"));
    logic.TBXItem16Click();
    try {
        zalvon::testing::FileSizeLimit limit(300000);
        logic.SaveItemClick();
        ADD_FAILURE() << "the save went on without its backup";
    } catch (const BackupFailed& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find(pathOf("a.rir.bak")), std::string::npos) << text;
        EXPECT_NE(text.find("was not saved"), std::string::npos) << text;
    }
    EXPECT_EQ(ReadFile(pathOf("a.rir")), before);
    EXPECT_FALSE(fs::exists(pathOf("a.rir.bak")));
    EXPECT_TRUE(document.modified());
    expectViewsAttachedAndNotifying();

    // Without the limit the next save writes the backup and the file.
    logic.SaveItemClick();
    EXPECT_EQ(ReadFile(pathOf("a.rir.bak")), before);
    EXPECT_FALSE(document.modified());
}

TEST_F(DocumentStateTest, SaveKeepsEachTablesCurrentRow) {
    ASSERT_TRUE(db.SatelliteTable.locate(Code, 1));
    ASSERT_TRUE(db.TrTable.locate(Code, 0));
    ASSERT_TRUE(db.ServiceTable.locate(Code, 1));
    logic.SaveItemClick();
    EXPECT_EQ(CurrentCode(db.SatelliteTable), 1);
    EXPECT_EQ(CurrentCode(db.TrTable), 0);
    EXPECT_EQ(CurrentCode(db.ServiceTable), 1);
}

TEST_F(DocumentStateTest, BulkDeleteKeepsTheCurrentRowsThatRemain) {
    // The channels of Hot Bird go; the current channel "One" of Astra stays current.
    ASSERT_TRUE(db.SatelliteTable.locate(Code, 1));
    ASSERT_TRUE(db.ServiceTable.locate(Code, 0));
    logic.TBXItem4Click();
    EXPECT_EQ(CurrentCode(db.SatelliteTable), 1);
    EXPECT_EQ(CurrentCode(db.ServiceTable), 0);
    EXPECT_EQ(allRows(db.ServiceTable, channeldb::SvcField::Name),
              (std::vector<std::string>{"One", "Two"}));
}

}  // namespace
}  // namespace zalvon::editor::testing
