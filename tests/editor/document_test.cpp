// The Document through the window's logic: the modified state and the caption marker, the
// question before unsaved changes are lost, the backup before a file is replaced, and the
// grids' current rows across a save and a bulk delete.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <system_error>

#include "../file_size_limit.h"
#include "editor_fixture.h"

namespace zalvon::editor::testing {
namespace {

namespace fs = std::filesystem;
using channeldb::FieldIndex;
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
        const auto hotBird = addSatellite("Hot Bird", 0);
        const auto tp1 = addTransponder(astra, 11000);
        const auto tp2 = addTransponder(hotBird, 12000);
        addService(astra, tp1, 1, "One", 0x0001);
        addService(astra, tp1, 1, "Two");
        addService(hotBird, tp2, 1, "Three");
        addService(hotBird, tp2, 0, "Radio");
        document.saveAs(pathOf("a.rir"));
        logic.openFile(pathOf("a.rir"));
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string pathOf(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

TEST_F(DocumentStateTest, OpenedFileIsUnmodifiedAndACommandMarksIt) {
    EXPECT_FALSE(document.modified());
    EXPECT_FALSE(window.modifiedMarker);
    logic.addSatellite();
    EXPECT_TRUE(document.modified());
    EXPECT_TRUE(window.modifiedMarker);
    logic.save();
    EXPECT_FALSE(document.modified());
    EXPECT_FALSE(window.modifiedMarker);
}

TEST_F(DocumentStateTest, SaveToADriveLeavesTheDocumentModified) {
    logic.addSatellite();
    fs::create_directories(pathOf("usb"));
    logic.saveToDrive(pathOf("usb") + "/");
    EXPECT_TRUE(fs::exists(pathOf("usb/RIR_271207.rir")));
    EXPECT_TRUE(document.modified());
    EXPECT_TRUE(window.modifiedMarker);
    EXPECT_EQ(document.fileName(), pathOf("a.rir"));
}

TEST_F(DocumentStateTest, SaveAsMarksTheNewFileSaved) {
    logic.addSatellite();
    window.saveAnswer = pathOf("b.rir");
    logic.saveAs();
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
    logic.openFile(pathOf("a.rir"));
    logic.addSatellite();  // a fourth satellite, unsaved
    if (!c.savePossible) {
        // A folder in the file's place: neither the backup nor the save can be written.
        fs::remove(dir / "a.rir");
        fs::create_directory(dir / "a.rir");
    }
    window.unsavedAnswers = c.answers;
    window.openAnswer = pathOf("other.rir");
    if (c.savePossible) {
        logic.open();
    } else {
        EXPECT_THROW(logic.open(), std::system_error);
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

TEST_F(DocumentStateTest, FillPutsContentInPlaceOfTheFileAndStartsTheHistoryAfresh) {
    logic.addSatellite();
    ASSERT_TRUE(document.canUndo());
    const auto madeUp = [](channeldb::TDM_7xx& tables, settingsfile::CRir&) {
        tables.SatelliteTable.append();
        tables.SatelliteTable.setText(channeldb::SatField::Name, "Made up");
        tables.SatelliteTable.post();
    };
    document.fill(madeUp);
    EXPECT_EQ(column(db.SatelliteTable, channeldb::SatField::Name),
              (std::vector<std::string>{"Made up"}));
    EXPECT_EQ(db.ServiceTable.rowCount(), 0);
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.modified());
    EXPECT_EQ(window.undoName, "");
    // No save may replace the opened file with content that did not come from it.
    EXPECT_EQ(document.fileName(), "");

    // Content that fails half-way stays as far as it came, with no history either.
    EXPECT_THROW(document.fill([&madeUp](channeldb::TDM_7xx& tables, settingsfile::CRir& rir) {
        madeUp(tables, rir);
        throw std::runtime_error("damaged");
    }),
                 std::runtime_error);
    EXPECT_EQ(db.SatelliteTable.rowCount(), 1);
    EXPECT_FALSE(document.canUndo());
}

TEST_F(DocumentStateTest, OpenAsksNothingWithoutChanges) {
    window.openAnswer = pathOf("a.rir");
    logic.open();
    EXPECT_EQ(window.unsavedQuestions, 0);
}

TEST_F(DocumentStateTest, ClosingAsksAndACancelledSaveAsKeepsTheWindow) {
    EXPECT_TRUE(logic.mayDiscardChanges());
    EXPECT_EQ(window.unsavedQuestions, 0);

    // Changes made before any file has a name go through Save As.
    Document fresh;
    FakeWindow freshWindow;
    MainFormLogic freshLogic(fresh, freshWindow);
    freshLogic.addSatellite();
    freshWindow.unsavedAnswers = {UnsavedChoice::Save, UnsavedChoice::Save};
    freshWindow.saveAnswer.reset();
    EXPECT_FALSE(freshLogic.mayDiscardChanges());
    freshWindow.saveAnswer = pathOf("new.rir");
    EXPECT_TRUE(freshLogic.mayDiscardChanges());
    EXPECT_TRUE(fs::exists(pathOf("new.rir")));
    EXPECT_FALSE(fresh.modified());
}

TEST_F(DocumentStateTest, FirstSaveOverAFileKeepsItAsABackupOnce) {
    const std::string original = ReadFile(pathOf("a.rir"));
    std::ofstream(pathOf("a.rir.bak")) << "an older backup";
    logic.addSatellite();
    logic.save();
    EXPECT_EQ(ReadFile(pathOf("a.rir.bak")), original);
    const std::string firstSave = ReadFile(pathOf("a.rir"));
    EXPECT_NE(firstSave, original);

    logic.addSatellite();
    logic.save();
    EXPECT_EQ(ReadFile(pathOf("a.rir.bak")), original);

    // A new file has nothing to keep.
    window.saveAnswer = pathOf("c.rir");
    logic.saveAs();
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
    logic.addSatellite();
    try {
        zalvon::testing::FileSizeLimit limit(300000);
        logic.save();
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
    logic.save();
    EXPECT_EQ(ReadFile(pathOf("a.rir.bak")), before);
    EXPECT_FALSE(document.modified());
}

TEST_F(DocumentStateTest, SaveKeepsEachTablesCurrentRow) {
    ASSERT_TRUE(db.SatelliteTable.locate(Code, 1));
    ASSERT_TRUE(db.TrTable.locate(Code, 0));
    ASSERT_TRUE(db.ServiceTable.locate(Code, 1));
    logic.save();
    EXPECT_EQ(CurrentCode(db.SatelliteTable), 1);
    EXPECT_EQ(CurrentCode(db.TrTable), 0);
    EXPECT_EQ(CurrentCode(db.ServiceTable), 1);
}

TEST_F(DocumentStateTest, BulkDeleteKeepsTheCurrentRowsThatRemain) {
    // The channels of Hot Bird go; the current channel "One" of Astra stays current.
    ASSERT_TRUE(db.SatelliteTable.locate(Code, 1));
    ASSERT_TRUE(db.ServiceTable.locate(Code, 0));
    logic.deleteChannelsOfSatellite();
    EXPECT_EQ(CurrentCode(db.SatelliteTable), 1);
    EXPECT_EQ(CurrentCode(db.ServiceTable), 0);
    EXPECT_EQ(allRows(db.ServiceTable, channeldb::SvcField::Name),
              (std::vector<std::string>{"One", "Two"}));
}

// Every stored field of every row of the six data tables, in row order, filters lifted, and
// the favourite counters: what an undo must give back exactly.
std::string Picture(Document& document) {
    std::string picture;
    for (channeldb::Table* table : document.db().dataTables()) {
        // Lifting the filter must not move the current row the command will act on.
        const std::string filter = table->filterText();
        const bool hadRow = table->hasCurrentRow();
        const std::int32_t current = hadRow ? CurrentCode(*table) : 0;
        table->setFilterText("");
        picture += table->name() + ":\n";
        for (int row = 0; row < table->visibleCount(); ++row) {
            const auto& fields = table->fields();
            for (std::size_t f = 0; f < fields.size(); ++f) {
                if (fields[f].kind != channeldb::FieldKind::Stored) continue;
                const auto value = table->valueAt(row, static_cast<FieldIndex>(f));
                picture +=
                    value ? table->displayTextAt(row, static_cast<FieldIndex>(f)) : "<never>";
                picture += '|';
            }
            picture += '\n';
        }
        table->setFilterText(filter);
        if (hadRow) table->locate(kCodeField, current);
    }
    for (int counter : document.rir().FavCounters) picture += std::to_string(counter) + ' ';
    return picture;
}

struct CommandCase {
    const char* step;  // the journal's name for it
    std::function<void(Document&)> run;
    std::function<void(Document&)> prepare = [](Document&) {};  // before the picture
};

class UndoRedo : public DocumentStateTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(UndoRedo, UndoGivesBackTheTablesAndRedoTheCommandsResult) {
    // The second satellite, transponder and channel are current, as a user would pick them.
    ASSERT_TRUE(db.SatelliteTable.locate(Code, 1));
    ASSERT_TRUE(db.TrTable.locate(Code, 1));
    ASSERT_TRUE(db.ServiceTable.locate(Code, 1));
    GetParam().prepare(document);
    const std::string before = Picture(document);
    const bool modifiedBefore = document.modified();
    const std::string undoBefore = window.undoName;

    GetParam().run(document);
    const std::string after = Picture(document);
    ASSERT_NE(after, before) << "the command changed nothing";
    EXPECT_TRUE(document.modified());
    EXPECT_EQ(window.undoName, GetParam().step);

    logic.undo();
    EXPECT_EQ(Picture(document), before);
    EXPECT_EQ(document.modified(), modifiedBefore);
    EXPECT_EQ(window.modifiedMarker, modifiedBefore);
    EXPECT_EQ(window.undoName, undoBefore);
    EXPECT_EQ(window.redoName, GetParam().step);

    logic.redo();
    EXPECT_EQ(Picture(document), after);
    EXPECT_TRUE(document.modified());
    expectViewsAttachedAndNotifying();
}

INSTANTIATE_TEST_SUITE_P(
    EveryCommand, UndoRedo,
    ::testing::Values(CommandCase{"Add satellite", [](Document& d) { d.addSatellite(); }},
                      CommandCase{"Add transponder", [](Document& d) { d.addTransponder(); }},
                      CommandCase{"Add channel", [](Document& d) { d.addChannel(); }},
                      CommandCase{"Clear LNB", [](Document& d) { d.clearLnb(); }},
                      CommandCase{"Delete channel", [](Document& d) { d.deleteChannel(); }},
                      CommandCase{"Delete transponder", [](Document& d) { d.deleteTransponder(); }},
                      CommandCase{"Delete satellite", [](Document& d) { d.deleteSatellite(); }},
                      CommandCase{"Delete channels of satellite",
                                  [](Document& d) { d.deleteChannelsOfSatellite(); }},
                      CommandCase{"Delete channels of transponder",
                                  [](Document& d) { d.deleteChannelsOfTransponder(); }},
                      CommandCase{"Add to favourite group", [](Document& d) { d.addToGroup(0); }},
                      CommandCase{"Delete favourite", [](Document& d) { d.deleteFavourite(); }},
                      CommandCase{"Move favourite down", [](Document& d) { d.moveFavouriteDown(); },
                                  [](Document& d) {
                                      d.addToGroup(0);  // "One" and "Two" in group 0, in that order
                                      d.db().FavTable.setFilterText("GroupFav_Code=0 and TypCh=1");
                                      d.db().FavTable.goToVisible(0);
                                  }},
                      CommandCase{"Move channel",
                                  [](Document& d) { d.moveRowToPosition(d.db().ServiceTable, 4); }},
                      CommandCase{"Edit Name",
                                  [](Document& d) {
                                      d.setCell(d.db().ServiceTable, 0, channeldb::SvcField::Name,
                                                std::string("Renamed"));
                                  }},
                      CommandCase{"Delete row",
                                  [](Document& d) { d.deleteRow(d.db().SatelliteTable); }},
                      CommandCase{"Add row", [](Document& d) { d.appendRow(d.db().TrTable); }}),
    [](const auto& info) {
        std::string name = info.param.step;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The history keeps the newest 1,000 steps. Once the step after the file as opened is dropped,
// no undo brings that state back, so the marker stays.
TEST_F(DocumentStateTest, UndoAfterTheOpenedStateWasDroppedNeverClearsTheMarker) {
    for (int k = 0; k < 1001; ++k)
        document.setField(db.SatelliteTable, channeldb::SatField::Name, "Sat " + std::to_string(k));
    int undone = 0;
    for (; document.canUndo(); ++undone) logic.undo();
    EXPECT_EQ(undone, 1000);
    EXPECT_EQ(db.SatelliteTable.asText(channeldb::SatField::Name), "Sat 0");
    EXPECT_TRUE(window.modifiedMarker);
    EXPECT_TRUE(document.modified());
}

TEST_F(DocumentStateTest, UndoBackToTheSavedStateClearsTheMarkerAndSaveKeepsTheHistory) {
    logic.addSatellite();
    logic.save();
    EXPECT_FALSE(document.modified());
    EXPECT_EQ(window.undoName, "Add satellite");  // Save keeps the history
    logic.addTransponder();
    EXPECT_TRUE(window.modifiedMarker);
    logic.undo();
    EXPECT_FALSE(window.modifiedMarker);
    logic.undo();  // back past the save: unsaved again
    EXPECT_TRUE(window.modifiedMarker);
    EXPECT_EQ(db.SatelliteTable.recordCount(), 2);

    logic.openFile(pathOf("a.rir"));  // Open clears it
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.canRedo());
    EXPECT_EQ(window.undoName, "");
    EXPECT_EQ(db.SatelliteTable.recordCount(), 3);
}

TEST_F(DocumentStateTest, AfterUndoTheFiltersFollowTheRestoredSatellite) {
    window.filter = true;
    ASSERT_TRUE(db.SatelliteTable.locate(Code, 1));
    logic.applySatelliteFilter();
    logic.deleteSatellite();  // Hot Bird goes; Astra becomes current and filters the lists
    EXPECT_EQ(db.TrTable.filterText(), "SatIdx=0");

    logic.undo();
    EXPECT_EQ(CurrentCode(db.SatelliteTable), 1);
    EXPECT_EQ(db.TrTable.filterText(), "SatIdx=1");
    EXPECT_EQ(db.ServiceTable.filterText(), "TpIdx=1 and TypCh = 1");
    EXPECT_EQ(column(db.ServiceTable, channeldb::SvcField::Name),
              (std::vector<std::string>{"Three"}));
    EXPECT_EQ(CurrentCode(db.ServiceTable), 2);
}

// The user edits a channel, clicks another satellite and takes the edit back: the lists go
// back to the channel's satellite and transponder and show the channel.
TEST_F(DocumentStateTest, AfterUndoTheListsShowTheChannelTheStepChanged) {
    window.filter = true;
    ASSERT_TRUE(db.SatelliteTable.locate(Code, 1));
    logic.applySatelliteFilter();
    ASSERT_EQ(CurrentCode(db.ServiceTable), 2);
    document.setCell(db.ServiceTable, 0, channeldb::SvcField::Name, std::string("Renamed"));
    ASSERT_TRUE(db.SatelliteTable.locate(Code, 0));
    logic.applySatelliteFilter();

    logic.undo();
    EXPECT_EQ(CurrentCode(db.SatelliteTable), 1);
    EXPECT_EQ(CurrentCode(db.TrTable), 1);
    EXPECT_EQ(column(db.ServiceTable, channeldb::SvcField::Name),
              (std::vector<std::string>{"Three"}));
    EXPECT_EQ(CurrentCode(db.ServiceTable), 2);
}

// An undo leaves each view's filter and search as they are and the grid re-reads only the row
// that changed.
TEST_F(DocumentStateTest, AnUndoOfAnEditKeepsTheViewAndTellsTheGridOneRow) {
    window.filter = true;
    logic.applySatelliteFilter();  // Astra: "One" and "Two"
    document.filters().search().setText("o");
    const std::string filter = db.ServiceTable.filterText();
    document.setCell(db.ServiceTable, 1, channeldb::SvcField::Name, std::string("Twos"));
    HeardByGrid grid(db.ServiceTable_DataSource);

    logic.undo();
    EXPECT_EQ(grid.resets, 0);
    EXPECT_EQ(grid.rowChanges, 1);
    EXPECT_EQ(db.ServiceTable.filterText(), filter);
    EXPECT_EQ(db.ServiceTable.searchText(), "o");
    EXPECT_EQ(column(db.ServiceTable, channeldb::SvcField::Name),
              (std::vector<std::string>{"One", "Two"}));
}

// A title-click sort puts the rows in the order a save writes: one step with the modified
// marker, saved in that order, undone back to the old order shown without the sort.
struct TitleSortCase {
    const char* what;
    SortableGrid grid;
    channeldb::Table channeldb::TDM_7xx::*table;
    FieldIndex column;
    int clicks;
    const char* stepName;
    std::vector<std::string> before, sorted;
    std::vector<std::string> saved;  // read back: a file keeps TV services before radio
};

class TitleSort : public DocumentStateTest, public ::testing::WithParamInterface<TitleSortCase> {};

TEST_P(TitleSort, IsOneStepThatSaveWritesAndUndoTakesBack) {
    const TitleSortCase& c = GetParam();
    channeldb::Table& table = db.*c.table;
    for (int i = 0; i < c.clicks; ++i) logic.sortByTitle(c.grid, c.column);
    EXPECT_TRUE(window.modifiedMarker);
    EXPECT_EQ(window.undoName, c.stepName);
    EXPECT_EQ(allRows(table, c.column), c.sorted);

    logic.save();
    Document reread;
    reread.open(pathOf("a.rir"));
    EXPECT_EQ(allRows(reread.db().*c.table, c.column), c.saved);
    // Each transponder still names its own satellite.
    EXPECT_EQ(allRows(reread.db().TrTable, channeldb::TpField::SatName),
              allRows(db.TrTable, channeldb::TpField::SatName));

    logic.undo();
    EXPECT_TRUE(window.modifiedMarker);  // the saved file holds the sorted order
    EXPECT_FALSE(table.isSorted());
    EXPECT_EQ(logic.sortState().sortMark(c.grid, c.column), SortMark::None);
    EXPECT_EQ(allRows(table, c.column), c.before);
    logic.redo();
    EXPECT_FALSE(window.modifiedMarker);
    EXPECT_EQ(allRows(table, c.column), c.sorted);
}

INSTANTIATE_TEST_SUITE_P(Grids, TitleSort,
                         ::testing::Values(TitleSortCase{"satellites_by_name_descending",
                                                         SortableGrid::SatDBGrid,
                                                         &channeldb::TDM_7xx::SatelliteTable,
                                                         channeldb::SatField::Name,
                                                         2,
                                                         "Sort by Name",
                                                         {"Astra", "Hot Bird"},
                                                         {"Hot Bird", "Astra"},
                                                         {"Hot Bird", "Astra"}},
                                           TitleSortCase{"transponders_by_frequency_descending",
                                                         SortableGrid::TpDBGrid,
                                                         &channeldb::TDM_7xx::TrTable,
                                                         channeldb::TpField::Freq,
                                                         2,
                                                         "Sort by Freq",
                                                         {"11000", "12000"},
                                                         {"12000", "11000"},
                                                         {"12000", "11000"}},
                                           // Both service grids show one table: the radio grid's
                                           // sort orders the TV services too.
                                           TitleSortCase{"services_by_name_from_the_radio_grid",
                                                         SortableGrid::SVC_Rd_Grid,
                                                         &channeldb::TDM_7xx::ServiceTable,
                                                         channeldb::SvcField::Name,
                                                         1,
                                                         "Sort by Name",
                                                         {"One", "Two", "Three", "Radio"},
                                                         {"One", "Radio", "Three", "Two"},
                                                         {"One", "Three", "Two", "Radio"}}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zalvon::editor::testing
