#pragma once

// The one place that maps the main window's events onto the editor: the window holds a
// MainFormLogic and forwards its events to the handlers below, named after the control and
// the event; each is a one-line forwarder to a command named for what it does. Errors raised
// by a handler (file system, zlib, the table facility, a number box text that is not a whole
// number) propagate to the window, which shows e.what() in its standard error display; every
// view is re-attached and notifying again by then.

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
    void OpenSettingsFile(const std::string& path) { documents_.OpenSettingsFile(path); }
    void TBXItem1Click() { documents_.open(); }
    void RecentFileClick(const std::string& path) { documents_.openPath(path); }
    void SaveItemClick() { documents_.save(); }
    void SaveAsItemClick() { documents_.saveAs(); }
    std::vector<std::string> TBXSubmenuItem3Popup() { return documents_.driveCaptions(); }
    void SaveInFleshItemClick(const std::string& caption) { documents_.saveToDrive(caption); }
    // Closing the window or the tray's "Закрыть": false keeps the window open.
    bool FormCloseQuery() { return documents_.mayDiscardChanges(); }
    void UndoItemClick() { historyStep(&Document::undo); }
    void RedoItemClick() { historyStep(&Document::redo); }

    // Views and navigation.
    void PageControl1Change() { filters().applyTabFilter(); }
    void FilterItemClick() { filters().applyFilterCheck(); }
    void SatDBGridMouseDown() { filters().ApplySatelliteFilter(); }
    void SatDBGridKeyDown() { filters().ApplySatelliteFilter(); }
    void TpDBGridMouseDown() { filters().ApplyTransponderFilter(); }
    void TpDBGridKeyDown() { filters().ApplyTransponderFilter(); }
    void DBGridEh6MouseDown() { filters().ApplyFavouritesFilter(); }
    void DBGridEh6KeyUp() { filters().ApplyFavouritesFilter(); }
    void glPageControl2Change() { filters().ApplyFavouritesFilter(); }

    void TpDBGridTitleClick(SortableGrid grid, channeldb::FieldIndex column) {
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

    void TBXSpinEditItem1Change(const std::string& text) { numbers_.moveChannelTo(text); }
    void TBXSpinEditItem3Change(const std::string& text) { numbers_.moveSatelliteTo(text); }
    void TBXSpinEditItem4Change(const std::string& text) { numbers_.moveTransponderTo(text); }

    // Bold rows: see bold_rows.h (IsBoldServiceRow, IsBoldSatelliteRow, IsBoldLnbRow,
    // IsBoldTransponderRow), pure functions of the row being drawn.

    // Editing commands.
    void TBXItem16Click() { document_.addSatellite(); }
    void TBXItem7Click() { document_.addTransponder(); }
    void TBXItem12Click() { document_.addChannel(); }
    void TBXItem18Click() { document_.clearLnb(); }
    void TBXItem2Click() { document_.deleteChannel(); }
    void TBXItem5Click() { document_.deleteTransponder(); }
    void TBXItem17Click() { document_.deleteSatellite(); }
    void TBXItem4Click() { document_.deleteChannelsOfSatellite(); }
    void TBXItem19Click() { document_.deleteChannelsOfTransponder(); }

    // Favourites.
    std::vector<FavouriteGroupItem> TBXSubmenuItem2Popup() {
        return document_.favouriteGroupItems();
    }
    void GrFavItemClick(std::int32_t groupCode) { document_.addToGroup(groupCode); }
    void TBXItem6Click() { document_.deleteFavourite(); }
    void UPItemClick() { document_.moveFavouriteUp(); }
    void DownItemClick() { document_.moveFavouriteDown(); }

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
