#include <filesystem>
#include <fstream>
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
        dir =
            fs::temp_directory_path() / ("zalvon-editor-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string pathOf(const std::string& name) const { return (dir / name).string(); }

    void fillContent() {
        addGroup("Kids");
        addGroup("News");
        const auto astra = addSatellite("Astra", 255);
        const auto tp = addTransponder(astra, 11000, "ASTRA");
        addService(astra, tp, 1, "One", 0x0002);
        addService(astra, tp, 0, "Radio", 0x0001);
        addService(astra, tp, 1, "Two");
    }

    void saveTo(const std::string& path) {
        rir.FileName = path;
        logic.SaveItemClick();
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

    void expectCleanView() {
        EXPECT_EQ(window.page, ServicePage::TV);
        EXPECT_FALSE(window.filter);
        expectAllFiltersEmpty();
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
    addSatellite("Leftover");
    disturbTheWindow();

    logic.OpenSettingsFile(pathOf("a.rir"));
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
    window.openAnswer.reset();
    logic.TBXItem1Click();
    EXPECT_EQ(window.caption, kWindowCaption);
    EXPECT_FALSE(window.allDocumentControlsEnabled());

    window.openAnswer = pathOf("a.rir");
    logic.TBXItem1Click();
    EXPECT_EQ(window.caption, captionFor(pathOf("a.rir")));
}

TEST_F(DocumentTest, RefusedFileLeavesEmptyTablesThePreviousNameAndEnabledCommands) {
    const std::string refused = pathOf("refused.rir");
    std::ofstream(refused, std::ios::binary) << std::string(2000, '\0');

    fillContent();
    logic.OpenSettingsFile(refused);
    EXPECT_EQ(window.caption, captionFor(""));
    EXPECT_EQ(window.messages, (Texts{" Error"}));
    EXPECT_TRUE(serviceNames().empty());
    EXPECT_TRUE(window.allDocumentControlsEnabled());

    fillContent();
    saveTo(pathOf("good.rir"));
    logic.OpenSettingsFile(pathOf("good.rir"));
    logic.OpenSettingsFile(refused);
    EXPECT_EQ(window.caption, captionFor(pathOf("good.rir")));
    EXPECT_EQ(rir.FileName, pathOf("good.rir"));
    EXPECT_TRUE(serviceNames().empty());
    expectCleanView();
}

TEST_F(DocumentTest, OpenOfAMissingFileReportsTheSystemErrorWithViewsAttached) {
    fillContent();
    saveTo(pathOf("good.rir"));
    disturbTheWindow();
    EXPECT_THROW(logic.OpenSettingsFile(pathOf("missing.rir")), std::system_error);
    expectCleanView();
    EXPECT_EQ(rir.FileName, pathOf("good.rir"));
    EXPECT_EQ(window.caption, kWindowCaption);
    EXPECT_FALSE(window.allDocumentControlsEnabled());
}

TEST_F(DocumentTest, OpenOfADamagedChunkReportsTheErrorWithViewsAttached) {
    fillContent();
    saveTo(pathOf("good.rir"));
    logic.OpenSettingsFile(pathOf("good.rir"));
    {
        // Overwrite the start of the first chunk's zlib stream, right after its header.
        std::fstream file(pathOf("good.rir"), std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(6936 + 16);
        file.write("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8);
    }
    try {
        logic.OpenSettingsFile(pathOf("good.rir"));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "error");
    }
    expectCleanView();
    EXPECT_EQ(window.caption, captionFor(pathOf("good.rir")));
}

TEST_F(DocumentTest, SaveAsWritesTheChosenFileAndLaterSavesGoThere) {
    fillContent();
    saveTo(pathOf("a.rir"));
    window.saveAnswer = pathOf("backup.rir");
    logic.SaveAsItemClick();
    EXPECT_TRUE(fs::exists(pathOf("backup.rir")));
    EXPECT_EQ(rir.FileName, pathOf("backup.rir"));
    EXPECT_EQ(window.caption, captionFor(pathOf("backup.rir")));

    fs::remove(pathOf("backup.rir"));
    logic.SaveItemClick();
    EXPECT_TRUE(fs::exists(pathOf("backup.rir")));
}

TEST_F(DocumentTest, SaveAsCancelledWritesNothing) {
    rir.FileName = pathOf("a.rir");
    window.saveAnswer.reset();
    logic.SaveAsItemClick();
    EXPECT_FALSE(fs::exists(pathOf("a.rir")));
    EXPECT_EQ(rir.FileName, pathOf("a.rir"));
}

TEST_F(DocumentTest, FailedSaveAsKeepsTheNameAndTheCaption) {
    fillContent();
    saveTo(pathOf("a.rir"));
    disturbTheWindow();
    window.saveAnswer = pathOf("no-such-folder/b.rir");
    EXPECT_THROW(logic.SaveAsItemClick(), std::system_error);
    EXPECT_EQ(rir.FileName, pathOf("a.rir"));
    EXPECT_EQ(window.caption, kWindowCaption);
    expectCleanView();
}

TEST_F(DocumentTest, SaveToDriveWritesTheDatedFileAndKeepsTheName) {
    fillContent();
    saveTo(pathOf("a.rir"));
    const std::string drive = dir.string() + "/";
    logic.SaveInFleshItemClick(drive);
    EXPECT_TRUE(fs::exists(drive + "RIR_271207.rir"));
    EXPECT_EQ(window.messages, (Texts{"File is saved in " + drive + "RIR_271207.rir"}));
    EXPECT_EQ(rir.FileName, pathOf("a.rir"));
    EXPECT_EQ(window.caption, kWindowCaption);
}

TEST_F(DocumentTest, FailedSaveToDriveKeepsTheNameAndClaimsNothing) {
    fillContent();
    saveTo(pathOf("a.rir"));
    disturbTheWindow();
    EXPECT_THROW(logic.SaveInFleshItemClick(dir.string() + "/no-medium/"), std::system_error);
    EXPECT_EQ(rir.FileName, pathOf("a.rir"));
    EXPECT_TRUE(window.messages.empty());
    expectCleanView();
}

TEST_F(DocumentTest, SaveZeroesTheFavouriteCounters) {
    fillContent();
    saveTo(pathOf("a.rir"));
    ASSERT_TRUE(db.ServiceTable.locate(channeldb::SvcField::Code, 2));
    logic.GrFavItemClick(0);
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
    EXPECT_EQ(RemovableDriveCaptions(roots), (Texts{"B:\\", "E:\\", "/media/usb/"}));
    EXPECT_TRUE(RemovableDriveCaptions({{"A:\\", DriveType::Removable}}).empty());
}

TEST(DriveList, DatedNameIsDayMonthYearInTwoDigits) {
    EXPECT_EQ(DatedFileName({2007, 12, 27}), "RIR_271207.rir");
    EXPECT_EQ(DatedFileName({2008, 3, 5}), "RIR_050308.rir");
    EXPECT_EQ(DatedFileName({2000, 1, 1}), "RIR_010100.rir");
}

TEST_F(DocumentTest, DriveSubmenuComesFromTheWindowsDriveRoots) {
    window.drives = {{"A:\\", DriveType::Removable}, {"F:\\", DriveType::Removable}};
    EXPECT_EQ(logic.TBXSubmenuItem3Popup(), (Texts{"F:\\"}));
}

}  // namespace
}  // namespace zalvon::editor::testing
