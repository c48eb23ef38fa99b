/*
 * Runs the document commands (open, save, save as, save to a removable drive) on real files in a
 * temporary folder and checks what they leave behind. The fixture's window plays the user: a test
 * sets openAnswer, saveAnswer or yesAnswer before a command and afterwards reads messages,
 * questions and caption. The tests share the tables and rir.FileName, which decides where the next
 * save goes. Several disturb the view first, since a command has to restore it even when it fails.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <system_error>

#include "editor_fixture.h"

namespace zalvon::editor::testing {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

class DocumentTest : public EditorTest {
protected:
    void SetUp() override {
        // The random number keeps test processes that run at the same time out of each other's
        // folders.
        dir =
            fs::temp_directory_path() / ("zalvon-editor-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string pathOf(const std::string& name) const { return (dir / name).string(); }

    // Radio is added between the two TV services so that the order in a saved file can be told
    // from the order of adding. The last argument holds one bit for each group: One (0x0002) is in
    // group 1, Radio (0x0001) in group 0 and Two in none, which makes two favourites.
    void fillContent() {
        addGroup("Kids");
        addGroup("News");
        const auto astra = addSatellite("Astra", 255);
        const auto tp = addTransponder(astra, 11000, "ASTRA");
        addService(astra, tp, 1, "One", 0x0002);
        addService(astra, tp, 0, "Radio", 0x0001);
        addService(astra, tp, 1, "Two");
    }

    // Sets the name first because a save without one asks for it. The name stays set, so later
    // saves in a test go to the same file.
    void saveTo(const std::string& path) {
        rir.FileName = path;
        logic.save();
    }

    // What a user may have left behind before a command: another page, "Фильтр" checked,
    // filtered lists.
    void disturbTheWindow() {
        window.page = ServicePage::Radio;
        window.filter = true;
        db.TrTable.setFilterText("SatIdx=0");
        db.ServiceTable.setFilterText("TypCh=0");
        db.FavTable.setFilterText("GroupFav_Code=1 and TypCh=1");
    }

    // The TV page with "Фильтр" unchecked: every transponder, and the TV services only.
    void expectCleanView() {
        EXPECT_EQ(window.page, ServicePage::TV);
        EXPECT_FALSE(window.filter);
        EXPECT_EQ(db.TrTable.visibleCount(), db.TrTable.rowCount());
        // allRows reads past the filter and column only what it lets through, so the visible types
        // must be exactly as many "1" as the whole table holds. With no TV services both lists are
        // empty, which suits a failed open too.
        const Texts types = allRows(db.ServiceTable, channeldb::SvcField::TypCh);
        const auto tvCount = static_cast<std::size_t>(std::ranges::count(types, "1"));
        EXPECT_EQ(column(db.ServiceTable, channeldb::SvcField::TypCh), Texts(tvCount, "1"));
        expectViewsAttachedAndNotifying();
    }

    static std::string captionFor(const std::string& path) {
        return std::string(kWindowCaption) + " [" + path + "]";
    }

    Texts serviceNames() { return allRows(db.ServiceTable, channeldb::SvcField::Name); }

    fs::path dir;
};

TEST_F(DocumentTest, SaveShowsTheTvPageUnfilteredAndKeepsTheCaption) {
    fillContent();
    disturbTheWindow();
    saveTo(pathOf("a.rir"));
    EXPECT_TRUE(fs::exists(pathOf("a.rir")));
    expectCleanView();
    EXPECT_EQ(window.caption, kWindowCaption);
    EXPECT_EQ(rir.FileName, pathOf("a.rir"));
    EXPECT_TRUE(window.messages.empty());
}

TEST_F(DocumentTest, OpenShowsTheFileOnTheTvPageUnfilteredWithEveryCommandEnabled) {
    fillContent();
    saveTo(pathOf("a.rir"));
    db.EmptyAllTables();
    // The open has to replace the tables, not add to them, so this satellite must be gone
    // afterwards.
    addSatellite("Leftover");
    disturbTheWindow();

    logic.openFile(pathOf("a.rir"));
    expectCleanView();
    EXPECT_EQ(window.caption, captionFor(pathOf("a.rir")));
    EXPECT_TRUE(window.allDocumentControlsEnabled());
    // The file keeps the TV services before the radio services.
    EXPECT_EQ(serviceNames(), (Texts{"One", "Two", "Radio"}));
    EXPECT_EQ(allRows(db.SatelliteTable, channeldb::SatField::Name), (Texts{"Astra"}));
    EXPECT_EQ(allRows(db.FavTable, channeldb::FavField::Code).size(), 2u);
}

TEST_F(DocumentTest, OpenCommandAsksForTheFileAndDoesNothingOnCancel) {
    fillContent();
    saveTo(pathOf("a.rir"));
    // An empty answer stands for a cancelled file dialog.
    window.openAnswer.reset();
    logic.open();
    EXPECT_EQ(window.caption, kWindowCaption);
    EXPECT_FALSE(window.allDocumentControlsEnabled());

    window.openAnswer = pathOf("a.rir");
    logic.open();
    EXPECT_EQ(window.caption, captionFor(pathOf("a.rir")));
}

TEST_F(DocumentTest, RefusedFileLeavesEmptyTablesNoFileNameAndEnabledCommands) {
    const std::string refused = pathOf("refused.rir");
    std::ofstream(refused, std::ios::binary) << std::string(2000, '\0');

    fillContent();
    saveTo(pathOf("good.rir"));
    logic.openFile(pathOf("good.rir"));
    logic.openFile(refused);
    // The message names the file and why; the first line is the one the editor always showed.
    EXPECT_EQ(window.messages,
              (Texts{" Error\n" + refused +
                     "\nthe file has the wrong directory tag: it is not a settings file"}));
    EXPECT_EQ(window.caption, kWindowCaption);
    EXPECT_EQ(rir.FileName, "");
    EXPECT_TRUE(serviceNames().empty());
    EXPECT_TRUE(window.allDocumentControlsEnabled());
    expectCleanView();
}

// After an Open that emptied the tables and failed, the good file must not be overwritten with
// the empty list: Save asks for a name, as Save As does.
TEST_F(DocumentTest, SaveAfterAFailedOpenAsksForANameAndKeepsThePreviousFile) {
    fillContent();
    saveTo(pathOf("good.rir"));
    logic.openFile(pathOf("good.rir"));
    const auto goodSize = fs::file_size(pathOf("good.rir"));
    const std::string refused = pathOf("refused.rir");
    std::ofstream(refused, std::ios::binary) << "short";

    // The two failures differ: a refused file returns after a message, a missing one throws. Each
    // round opens the good file again, so that there is a name to be lost, and removes
    // elsewhere.rir at the end, so that finding it in the next round proves a new save.
    for (const auto& failedOpen : std::vector<std::function<void()>>{
             [&] { logic.openFile(refused); },
             [&] { EXPECT_THROW(logic.openFile(pathOf("missing.rir")), std::system_error); }}) {
        logic.openFile(pathOf("good.rir"));
        failedOpen();
        EXPECT_EQ(window.caption, kWindowCaption);
        window.saveAnswer.reset();
        logic.save();
        EXPECT_EQ(fs::file_size(pathOf("good.rir")), goodSize);
        window.saveAnswer = pathOf("elsewhere.rir");
        logic.save();
        EXPECT_TRUE(fs::exists(pathOf("elsewhere.rir")));
        EXPECT_EQ(rir.FileName, pathOf("elsewhere.rir"));
        fs::remove(pathOf("elsewhere.rir"));
    }
}

TEST_F(DocumentTest, OpenOfAMissingFileReportsTheSystemErrorWithViewsAttached) {
    fillContent();
    saveTo(pathOf("good.rir"));
    disturbTheWindow();
    // The exception reaches the caller, but only after the view has been restored and the name
    // cleared.
    EXPECT_THROW(logic.openFile(pathOf("missing.rir")), std::system_error);
    expectCleanView();
    EXPECT_EQ(rir.FileName, "");
    EXPECT_EQ(window.caption, kWindowCaption);
    EXPECT_FALSE(window.allDocumentControlsEnabled());
}

TEST_F(DocumentTest, DamagedChunkIsReportedAndTheDamagedFileIsNeverSavedOver) {
    fillContent();
    saveTo(pathOf("good.rir"));
    logic.openFile(pathOf("good.rir"));
    const std::string damaged = pathOf("damaged.rir");
    fs::copy_file(pathOf("good.rir"), damaged);
    {
        // Flip bytes inside the TV services' zlib stream (the fifth entry of the directory).
        std::fstream file(damaged, std::ios::binary | std::ios::in | std::ios::out);
        std::uint32_t offset = 0;
        // 1040 + 8 + 4 * 92 + 4 = 1420: past four entries of 92 bytes to the offset field of the
        // fifth. That offset counts from 1040 as well, so the write below lands 20 bytes into the
        // chunk.
        file.seekg(1040 + 8 + 4 * 92 + 4);
        file.read(reinterpret_cast<char*>(&offset), 4);
        // A file stream needs a seek between reading and writing, which this also provides.
        file.seekp(1040 + offset + 16 + 4);
        file.write("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8);
    }
    // The stream went out of scope above, so the changed bytes are in the file before it is
    // measured and read.
    const auto damagedBytes = fs::file_size(damaged);
    const auto contentOf = [](const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string damagedContent = contentOf(damaged);
    logic.openFile(damaged);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_NE(window.messages[0].find(damaged), std::string::npos) << window.messages[0];
    EXPECT_NE(window.messages[0].find("0xFD030100 TV services (damaged compressed data)"),
              std::string::npos)
        << window.messages[0];
    // What could be read stays: the radio service lies in a chunk of its own.
    EXPECT_EQ(serviceNames(), (Texts{"Radio"}));
    EXPECT_EQ(window.caption, kWindowCaption);
    EXPECT_EQ(rir.FileName, "");
    expectCleanView();

    window.saveAnswer.reset();
    logic.save();
    EXPECT_EQ(fs::file_size(damaged), damagedBytes);
    EXPECT_EQ(rir.FileName, "");

    // Save As onto the damaged file asks first, and No leaves it alone.
    window.saveAnswer = pathOf("./damaged.rir");
    // The ./ spells the same file differently, so comparing the path strings alone would miss it.
    // yesAnswer has not been set yet, and the window answers No.
    logic.saveAs();
    ASSERT_EQ(window.questions.size(), 1u);
    EXPECT_NE(window.questions[0].find("lost for good"), std::string::npos) << window.questions[0];
    EXPECT_EQ(contentOf(damaged), damagedContent);
    EXPECT_EQ(rir.FileName, "");
    // Another file is written without a question.
    window.saveAnswer = pathOf("other.rir");
    logic.saveAs();
    EXPECT_EQ(window.questions.size(), 1u);
    EXPECT_TRUE(fs::exists(pathOf("other.rir")));
    // Yes replaces the damaged file.
    window.yesAnswer = true;
    window.saveAnswer = damaged;
    logic.saveAs();
    EXPECT_EQ(window.questions.size(), 2u);
    EXPECT_NE(contentOf(damaged), damagedContent);
    EXPECT_EQ(rir.FileName, damaged);
}

TEST_F(DocumentTest, TheStatusBarIsToldWhatEachActionDid) {
    fillContent();
    saveTo(pathOf("list.rir"));
    logic.openFile(pathOf("list.rir"));
    db.ServiceTable.goToVisible(0);
    document.selection().select(db.ServiceTable, {0, 1});
    // Three channels were opened and the two visible TV services are deleted, which leaves Radio.
    // Undo and redo end in that same state, and the added channel makes the second save count 2.
    logic.deleteChannel();
    logic.undo();
    logic.redo();
    logic.addChannel();
    logic.save();
    // A move that moves nothing is no action: the new channel stands second, after the radio
    // service.
    db.ServiceTable.goToVisible(0);
    logic.moveChannelTo("2");
    EXPECT_EQ(window.actionMessages,
              (Texts{"Saved 3 channels to list.rir", "Opened 3 channels from list.rir",
                     "Deleted 2 channels", "Undo: Delete 2 channels", "Redo: Delete 2 channels",
                     "Added channel", "Saved 2 channels to list.rir"}));
}

TEST(ActionMessages, NumbersHaveThousandsSeparators) {
    // Deduction turns the literals into const char*, so pairs with texts of different lengths
    // still share one type, as the list needs.
    for (const auto& [number, text] :
         {std::pair{0, "0"}, std::pair{999, "999"}, std::pair{1600, "1,600"},
          std::pair{20000, "20,000"}, std::pair{1234567, "1,234,567"}})
        EXPECT_EQ(WithThousands(number), text);
    // Only the leading verb changes to its past form; the rest of the text is kept.
    for (const auto& [step, done] :
         {std::pair{ZALVON_TR_NOOP("CoreText", "Clear LNB"), "Cleared LNB"},
          std::pair{ZALVON_TR_NOOP("CoreText", "Order like"), "Ordered like"}})
        EXPECT_EQ(DoneMessage(channeldb::MarkedText(step)).text.English(), done);
}

TEST_F(DocumentTest, SaveAsWritesTheChosenFileAndLaterSavesGoThere) {
    fillContent();
    saveTo(pathOf("a.rir"));
    window.saveAnswer = pathOf("backup.rir");
    logic.saveAs();
    EXPECT_TRUE(fs::exists(pathOf("backup.rir")));
    EXPECT_EQ(rir.FileName, pathOf("backup.rir"));
    EXPECT_EQ(window.caption, captionFor(pathOf("backup.rir")));

    // With the file gone, its return shows that the plain save wrote to the new name.
    fs::remove(pathOf("backup.rir"));
    logic.save();
    EXPECT_TRUE(fs::exists(pathOf("backup.rir")));
}

TEST_F(DocumentTest, SaveAsCancelledWritesNothing) {
    // The name is set without saving, so the file can exist afterwards only if the cancelled
    // command wrote it.
    rir.FileName = pathOf("a.rir");
    window.saveAnswer.reset();
    logic.saveAs();
    EXPECT_FALSE(fs::exists(pathOf("a.rir")));
    EXPECT_EQ(rir.FileName, pathOf("a.rir"));
}

TEST_F(DocumentTest, FailedSaveAsKeepsTheNameAndTheCaption) {
    fillContent();
    saveTo(pathOf("a.rir"));
    disturbTheWindow();
    // The folder does not exist, so writing fails after the name has been chosen. The old name
    // must survive, or the next plain save would aim at a file that cannot be written.
    window.saveAnswer = pathOf("no-such-folder/b.rir");
    EXPECT_THROW(logic.saveAs(), std::system_error);
    EXPECT_EQ(rir.FileName, pathOf("a.rir"));
    EXPECT_EQ(window.caption, kWindowCaption);
    expectCleanView();
}

TEST_F(DocumentTest, SaveToDriveWritesTheDatedFileAndKeepsTheName) {
    fillContent();
    saveTo(pathOf("a.rir"));
    // The drive text is joined to the file name as it is, so it has to end with a separator.
    const std::string drive = dir.string() + "/";
    logic.saveToDrive(drive);
    // This is what DatedFileName gives for 27 December 2007, so the date comes from the test setup
    // and not from the day of the run.
    EXPECT_TRUE(fs::exists(drive + "RIR_271207.rir"));
    EXPECT_EQ(window.messages, (Texts{"File is saved in " + drive + "RIR_271207.rir"}));
    EXPECT_EQ(rir.FileName, pathOf("a.rir"));
    EXPECT_EQ(window.caption, kWindowCaption);
}

TEST_F(DocumentTest, FailedSaveToDriveKeepsTheNameAndClaimsNothing) {
    fillContent();
    saveTo(pathOf("a.rir"));
    disturbTheWindow();
    EXPECT_THROW(logic.saveToDrive(dir.string() + "/no-medium/"), std::system_error);
    EXPECT_EQ(rir.FileName, pathOf("a.rir"));
    EXPECT_TRUE(window.messages.empty());
    expectCleanView();
}

TEST_F(DocumentTest, SaveZeroesTheFavouriteCounters) {
    fillContent();
    saveTo(pathOf("a.rir"));
    ASSERT_TRUE(db.ServiceTable.locate(channeldb::SvcField::Code, 2));
    logic.addToGroup(0);
    // Radio is in group 0 already, so TypCh=1 singles out the favourite just added. Its number is
    // 1 because counting starts afresh after the save.
    db.FavTable.setFilterText("GroupFav_Code=0 and TypCh=1");
    EXPECT_EQ(column(db.FavTable, channeldb::FavField::N), (Texts{"1"}));
}

TEST(DriveList, OnlyRemovableDrivesOtherThanA) {
    const std::vector<DriveRoot> roots = {
        {"A:\\", DriveType::Removable}, {"B:\\", DriveType::Removable},
        {"C:\\", DriveType::Fixed},     {"D:\\", DriveType::CdRom},
        {"E:\\", DriveType::Removable}, {"Z:\\", DriveType::Remote},
        {"R:\\", DriveType::RamDisk},   {"/media/usb/", DriveType::Removable},
    };
    // Being removable is not enough: A: is left out while B: stays. A root without a drive letter
    // passes too, and the order is kept.
    EXPECT_EQ(RemovableDriveCaptions(roots), (Texts{"B:\\", "E:\\", "/media/usb/"}));
    EXPECT_TRUE(RemovableDriveCaptions({{"A:\\", DriveType::Removable}}).empty());
}

TEST(DriveList, DatedNameIsDayMonthYearInTwoDigits) {
    EXPECT_EQ(DatedFileName({2007, 12, 27}), "RIR_271207.rir");
    // Day and month are padded and the year is cut to two digits: 5 March 2008 gives 050308.
    EXPECT_EQ(DatedFileName({2008, 3, 5}), "RIR_050308.rir");
    EXPECT_EQ(DatedFileName({2000, 1, 1}), "RIR_010100.rir");
}

TEST_F(DocumentTest, DriveSubmenuComesFromTheWindowsDriveRoots) {
    window.drives = {{"A:\\", DriveType::Removable}, {"F:\\", DriveType::Removable}};
    EXPECT_EQ(logic.driveCaptions(), (Texts{"F:\\"}));
}

}  // namespace
}  // namespace zalvon::editor::testing
