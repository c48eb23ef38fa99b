#pragma once

// The one place that maps the main window's events onto the editor. The logic offers each
// command under the name of what it does; the menus, the command-line scripts and the tests
// call those. The members named after a control and its event (the window's own names) are
// one-line forwarders, kept together at the end as the map of the window's events. Errors
// raised by a command (file system, zlib, the table facility, a number box text that is not a
// whole number) propagate to the window, which shows e.what() in its standard error display;
// every view is re-attached and notifying again by then.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "channeldb/channel_tables.h"
#include "editor/bold_rows.h"
#include "editor/document.h"
#include "editor/document_commands.h"
#include "editor/favourites_commands.h"
#include "editor/go_to_finding.h"
#include "editor/grid_sort.h"
#include "editor/list_check.h"
#include "editor/row_moves.h"
#include "editor/shown_numbers.h"
#include "editor/view_filters.h"
#include "editor/window_port.h"

namespace zalvon::editor {

class MainFormLogic {
public:
    // Makes `window` the document's view and where the rows' numbers show, and keeps
    // its caption marker and Undo and Redo items in step, for the logic's lifetime.
    MainFormLogic(Document& document, WindowPort& window);
    ~MainFormLogic();
    MainFormLogic(const MainFormLogic&) = delete;
    MainFormLogic& operator=(const MainFormLogic&) = delete;

    Document& document() { return document_; }

    // Document commands.
    // Opens `path` without asking about unsaved changes (the file named on the command line).
    void openFile(const std::string& path) { documents_.OpenSettingsFile(path); }
    // Asks about unsaved changes, then for the file to open.
    void open() { documents_.open(); }
    // Asks about unsaved changes, then opens `path` (a recent file).
    void openPath(const std::string& path) { documents_.openPath(path); }
    void save() { documents_.save(); }
    void saveAs() { documents_.saveAs(); }
    // The captions of "Записать на флешку"'s drive items, in order.
    std::vector<std::string> driveCaptions() { return documents_.driveCaptions(); }
    void saveToDrive(const std::string& caption) { documents_.saveToDrive(caption); }
    // Closing the window or the tray's "Закрыть": false keeps the window open.
    bool mayDiscardChanges() { return documents_.mayDiscardChanges(); }
    void undo() { historyStep(&Document::undo); }
    void redo() { historyStep(&Document::redo); }

    // Views and navigation: the filters follow the active page, "Фильтр" and the current rows.
    void applyTabFilter() { filters().applyTabFilter(); }
    void applyFilterCheck() { filters().applyFilterCheck(); }
    void applySatelliteFilter() { filters().ApplySatelliteFilter(); }
    void applyTransponderFilter() { filters().ApplyTransponderFilter(); }
    void applyFavouritesFilter() { filters().ApplyFavouritesFilter(); }

    // A click on the title of `column` (its field index in the grid's table).
    void sortByTitle(SortableGrid grid, channeldb::FieldIndex column) {
        sort_.clickTitle(grid, column);
    }
    const GridSort& sortState() const { return sort_; }
    // "Order like…": the plan laid over the services in one step; the sort it clears takes
    // the service grids' marks with it.
    void orderLike(const exchange::OrderPlan& plan) {
        document().orderLike(plan);
        sort_.clearServiceMarks();
    }

    // "Применить" of "Сравнить с…": the checked differences in one step; the sort it clears
    // takes the service grids' marks with it.
    MergeCounts mergeFrom(const channeldb::TDM_7xx& other,
                          const exchange::ListComparison& comparison,
                          const std::vector<bool>& chosen, std::string_view fileLabel) {
        const MergeCounts counts = document().mergeFrom(other, comparison, chosen, fileLabel);
        sort_.clearServiceMarks();
        return counts;
    }

    // "Импорт транспондеров…": the plan of a published list laid over the satellites and
    // transponders in one step.
    void importTransponders(const exchange::ImportPlan& plan) {
        document_.importTransponders(plan);
    }
    // "Проверить список", and a double click on one of its findings.
    std::vector<Finding> checkList() const { return CheckList(document_.db()); }
    void goToFinding(const Finding& finding) { GoToFinding(document_, window_, finding); }

    // The number boxes: `text` is what the user typed.
    void moveChannelTo(const std::string& text) { numbers_.moveChannelTo(text); }
    void moveSatelliteTo(const std::string& text) { numbers_.moveSatelliteTo(text); }
    void moveTransponderTo(const std::string& text) { numbers_.moveTransponderTo(text); }

    // Bold rows: see bold_rows.h (IsBoldServiceRow, IsBoldSatelliteRow, IsBoldLnbRow,
    // IsBoldTransponderRow), pure functions of the row being drawn.

    // Editing commands.
    void addSatellite() { document_.addSatellite(); }
    void addTransponder() { document_.addTransponder(); }
    void addChannel() { document_.addChannel(); }
    void clearLnb() { document_.clearLnb(); }
    void deleteChannel() { document_.deleteChannel(); }
    void deleteTransponder() { document_.deleteTransponder(); }
    void deleteSatellite() { document_.deleteSatellite(); }
    void deleteChannelsOfSatellite() { document_.deleteChannelsOfSatellite(); }
    void deleteChannelsOfTransponder() { document_.deleteChannelsOfTransponder(); }

    // Favourites.
    std::vector<FavouriteGroupItem> favouriteGroupItems() {
        return document_.favouriteGroupItems();
    }
    void addToGroup(std::int32_t groupCode) { document_.addToGroup(groupCode); }
    void deleteFavourite() { document_.deleteFavourite(); }
    void moveFavouriteUp() { document_.moveFavouriteUp(); }
    void moveFavouriteDown() { document_.moveFavouriteDown(); }

    // The window's events, by control and event, and the command each one runs.
    void TBXItem1Click() { open(); }
    void RecentFileClick(const std::string& path) { openPath(path); }
    void SaveItemClick() { save(); }
    void SaveAsItemClick() { saveAs(); }
    std::vector<std::string> TBXSubmenuItem3Popup() { return driveCaptions(); }
    void SaveInFleshItemClick(const std::string& caption) { saveToDrive(caption); }
    bool FormCloseQuery() { return mayDiscardChanges(); }
    void UndoItemClick() { undo(); }
    void RedoItemClick() { redo(); }
    void PageControl1Change() { applyTabFilter(); }
    void FilterItemClick() { applyFilterCheck(); }
    void SatDBGridMouseDown() { applySatelliteFilter(); }
    void SatDBGridKeyDown() { applySatelliteFilter(); }
    void TpDBGridMouseDown() { applyTransponderFilter(); }
    void TpDBGridKeyDown() { applyTransponderFilter(); }
    void DBGridEh6MouseDown() { applyFavouritesFilter(); }
    void DBGridEh6KeyUp() { applyFavouritesFilter(); }
    void glPageControl2Change() { applyFavouritesFilter(); }
    void TpDBGridTitleClick(SortableGrid grid, channeldb::FieldIndex column) {
        sortByTitle(grid, column);
    }
    void TBXSpinEditItem1Change(const std::string& text) { moveChannelTo(text); }
    void TBXSpinEditItem3Change(const std::string& text) { moveSatelliteTo(text); }
    void TBXSpinEditItem4Change(const std::string& text) { moveTransponderTo(text); }
    void TBXItem16Click() { addSatellite(); }
    void TBXItem7Click() { addTransponder(); }
    void TBXItem12Click() { addChannel(); }
    void TBXItem18Click() { clearLnb(); }
    void TBXItem2Click() { deleteChannel(); }
    void TBXItem5Click() { deleteTransponder(); }
    void TBXItem17Click() { deleteSatellite(); }
    void TBXItem4Click() { deleteChannelsOfSatellite(); }
    void TBXItem19Click() { deleteChannelsOfTransponder(); }
    std::vector<FavouriteGroupItem> TBXSubmenuItem2Popup() { return favouriteGroupItems(); }
    void GrFavItemClick(std::int32_t groupCode) { addToGroup(groupCode); }
    void TBXItem6Click() { deleteFavourite(); }
    void UPItemClick() { moveFavouriteUp(); }
    void DownItemClick() { moveFavouriteDown(); }

private:
    ViewFilters& filters() { return document_.filters(); }
    // An undo or redo, after which a sort shows only while it shows the saved order.
    void historyStep(void (Document::*undoOrRedo)()) {
        (document_.*undoOrRedo)();
        sort_.liftSortsOffSavedOrder();
    }

    Document& document_;
    WindowPort& window_;
    DocumentCommands documents_;
    GridSort sort_;
    NumberBoxes numbers_;
    ShownNumbers shownNumbers_;
};

}  // namespace zalvon::editor
