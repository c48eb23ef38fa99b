#pragma once

// One open settings file: the channel database, the settings-file object, the file name,
// the modified state and the change journal. The window, rirtool and the tests open, edit
// and save files only through it. Every command that changes data is one journal step with
// a readable name ("Delete satellite"), so the rules' cascades are undone with it; load and
// save run with the journal paused. Nothing here shows anything: loads return their result
// and errors propagate to the caller (std::system_error from the file system,
// std::runtime_error("error") from zlib, channeldb::TableError from the table facility).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "channeldb/channel_tables.h"
#include "editor/action_messages.h"
#include "editor/block_moves.h"
#include "editor/command_refused.h"
#include "editor/favourites_commands.h"
#include "editor/list_merge.h"
#include "editor/row_selection.h"
#include "editor/view_state.h"
#include "exchange/order_like.h"
#include "exchange/transponder_import.h"
#include "settingsfile/rir.h"

namespace zalvon::channeldb {
class ChangeJournal;
}

namespace zalvon::editor {

class ViewFilters;

// A save that did not write its file; the file is as it was. what() names the file, says that
// it was not saved (and whether its backup was written) and gives the system's reason.
class SaveFailed : public std::system_error {
public:
    SaveFailed(std::error_code code, channeldb::MarkedText why)
        : std::system_error(code, why.English()), why_(std::move(why)) {}

    // Without the system's reason.
    const channeldb::MarkedText& why() const { return why_; }

private:
    channeldb::MarkedText why_;
};

// A save stopped before it began because the file could not first be copied to its backup.
class BackupFailed : public SaveFailed {
public:
    using SaveFailed::SaveFailed;
};

class Document {
public:
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // The tables and the settings-file object, for the views to show and the commands to name
    // their rows by; every change goes through the commands below or fill, so that the journal
    // sees it.
    channeldb::TDM_7xx& db();
    settingsfile::CRir& rir();
    channeldb::ChangeJournal& journal();

    // The view whose page, inner tab and "Фильтр" the commands compose filters for; nullptr
    // (the start) is the window as Open leaves it. `view` must outlive its use here.
    void setView(const ViewState* view);
    // The filter compositions of the views, for the window's clicks and tab changes.
    ViewFilters& filters();
    // Runs after every step, undo, redo, open and save: the window updates its caption
    // marker and its Undo and Redo items.
    void setOnChange(std::function<void()> onChange);

    // The current file name: empty until a file is opened or saved under a name.
    const std::string& fileName() const;
    // True while the data differs from what was last opened or saved under the file name;
    // undoing back to that state makes it false again.
    bool modified() const;

    // Every filter lifted, DetachAllViews, EmptyAllTables, Reset, LoadFile, AttachAllViews; the
    // history is cleared. The file name is the path only when the file was read whole (unknown
    // chunk kinds aside): after a refusal, an error or a skipped chunk of the lists the
    // document has no file name, and what could be read stays.
    settingsfile::LoadResult open(const std::string& path);
    // Content that is no edit anyone would undo (made-up rows, a dump read back) in place of the
    // document's, as an open puts a file's: the tables are emptied and the settings-file object
    // reset, then `content` fills them with the journal paused and every view detached; the
    // history is cleared and the document has no file name. Errors propagate; what `content`
    // filled stays.
    using Filler = std::function<void(channeldb::TDM_7xx& db, settingsfile::CRir& rir)>;
    void fill(const Filler& content);

    // Writes the tables to fileName(), to `path` (which then becomes the file name), or to a
    // copy elsewhere that leaves the name and the modified state alone (a removable drive).
    // The writers read every stored row and leave each view's filter, search and current row as
    // they were. The first save over an existing file in the
    // document's life first copies that file to `<path>.bak`. False when the working buffer
    // could not be had and nothing was written; errors throw and leave the file as it was.
    bool save();
    bool saveAs(const std::string& path);
    bool saveCopy(const std::string& path);

    // The rows selected in each grid beside its current row. The deletes, "Добавить в группу
    // фаворитов", setField and the moves act on the selected rows that are shown, as one
    // step; with one row selected each does exactly what it does for the current row.
    RowSelection& selection();

    // Commands of the panels' and grids' menus.
    void addSatellite();
    void addTransponder();
    void addChannel();  // of the current tab's type
    void clearLnb();
    void deleteChannel();
    void deleteTransponder();  // with its channels
    void deleteSatellite();    // with its transponders and channels
    void deleteChannelsOfSatellite();
    void deleteChannelsOfTransponder();

    // Favourites.
    std::vector<FavouriteGroupItem> favouriteGroupItems();
    void addToGroup(std::int32_t groupCode);
    void deleteFavourite();
    void moveFavouriteUp();
    void moveFavouriteDown();

    // "Order like…": the services take the order (and, when the plan says so, the favourite
    // groups) of a reference, in one step; any sort and every filter are cleared first, and the
    // views show the active page's rows again afterwards.
    void orderLike(const exchange::OrderPlan& plan);
    // "Сравнить с…" and `rirtool merge`: the chosen differences of `other`, which `comparison`
    // compared with this list, taken over in one step "Merge from <fileLabel>"; any sort of
    // the services and every filter are cleared first, and the views show the active page's
    // rows again afterwards.
    MergeCounts mergeFrom(const channeldb::TDM_7xx& other,
                          const exchange::ListComparison& comparison,
                          const std::vector<bool>& chosen, std::string_view fileLabel);
    // "Импорт транспондеров…": a published list's satellites and transponders laid over the
    // tables as the plan says, in one step; every filter is cleared first, and the views show
    // the active page's rows again afterwards.
    void importTransponders(const exchange::ImportPlan& plan);

    // A title-click sort of `table` by `fields`, which a save writes: the rows take the sorted
    // order as their row order in one step named `name` ("Sort by Name"), and the table shows
    // the sort. A table that already stands in that order takes no step. No fields: the table
    // shows its row order again.
    void sortBy(channeldb::Table& table, const std::vector<channeldb::FieldIndex>& fields,
                bool descending, const channeldb::MarkedText& name);
    // A number box: moves the selected rows of `table` as one block, in row order, to start at
    // position n of the row order. While the table is sorted the moves move nothing and the
    // status bar says why.
    void moveRowToPosition(channeldb::Table& table, int n);
    // The selection keys and a drop between the shown rows (0..shown count) of a grid; in
    // FavTable the favourites move with their services, as Up and Down do.
    void moveSelection(channeldb::Table& table, BlockStep step);
    void dropSelection(channeldb::Table& table, int dropIndex);

    // In-place edits of the grids, selectors and check boxes: `value` (text in Windows-1251)
    // goes into `field` of the current row, or of the row shown at `visibleIndex`, and the
    // row is posted. A value that a save would cut or change, or the receiver would show
    // otherwise, is refused with CommandRefused and nothing changes.
    void setField(channeldb::Table& table, channeldb::FieldIndex field,
                  const channeldb::FieldValue& value);
    void setCell(channeldb::Table& table, int visibleIndex, channeldb::FieldIndex field,
                 const channeldb::FieldValue& value);
    // The characters that `field` of the row shown at `visibleIndex` keeps in the file, so that
    // an editor stops there; 0 where the file sets no limit.
    std::size_t textWidth(const channeldb::Table& table, int visibleIndex,
                          channeldb::FieldIndex field);
    // A grid's own row delete (Ctrl+Delete) and append (down past the last row): the table's
    // rules only, no command around them.
    void deleteRow(channeldb::Table& table);
    void appendRow(channeldb::Table& table);

    // The change journal. The names are the steps' own ("Delete satellite"), empty when
    // there is nothing to undo or redo. After an undo or redo the filters are composed as a
    // click on the current satellite and transponder would; a current row that the filter
    // hides gives way to the first shown row.
    bool canUndo() const;
    bool canRedo() const;
    std::string undoName() const;
    std::string redoName() const;
    channeldb::MarkedText undoStep() const;
    channeldb::MarkedText redoStep() const;
    void undo();
    void redo();

    // What the last step, undo, redo, save or open did, for the status bar ("Deleted 4
    // channels"); empty once taken, and after work that changed nothing.
    ActionMessage takeLastAction();

private:
    struct Parts;
    // Empties the document, runs `fill` and starts the history afresh: what open and fill share.
    template <typename Fill>
    auto replaceContent(Fill&& fill);
    template <typename Command>
    void step(const channeldb::MarkedText& name, Command&& command);
    // A bulk delete: one step, after which each grid goes back to its current row if it lives.
    template <typename Command>
    void bulkStep(const channeldb::MarkedText& name, Command&& command);
    // One step running `command` on each selected shown row of `table` made current in turn;
    // with several rows `bulk` ones run with every view detached. With one row or none it is
    // `command` once, as the single-row command always was. `nameFor` names the step for the
    // count of rows ("Delete channel", "Delete 4 channels").
    template <typename Name, typename Command>
    void selectionStep(Name&& nameFor, channeldb::Table& table, bool bulk, Command&& command);
    std::int32_t codePageOf(const channeldb::Table& table, int visibleIndex);
    void refuseUnstorable(const channeldb::Table& table, int visibleIndex,
                          channeldb::FieldIndex field, const channeldb::FieldValue& value);
    void refuseUnstorableInSelection(channeldb::Table& table, channeldb::FieldIndex field,
                                     const channeldb::FieldValue& value);
    // True, with the status bar told why, when `table` is sorted and so cannot be reordered.
    bool refuseMoveWhileSorted(const channeldb::Table& table);
    bool backUpBeforeReplacing(const std::string& path);
    bool writeTo(const std::string& path);
    // The filters composed again as clicks on the current satellite and transponder would, after
    // an undo or redo around the rows the step comes back to, keeping each filter whose text
    // stays: after a step that may have taken the rows they stand on.
    void recomposeFilters();
    void changed();

    std::unique_ptr<Parts> parts_;
};

}  // namespace zalvon::editor
