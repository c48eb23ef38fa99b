#pragma once

// The main window's logic in one object: the window holds a MainFormLogic and forwards its
// events to the handlers below, named after the control and the event. Errors raised by a
// handler (file system, zlib, the table facility, a number box text that is not a whole
// number) propagate to the window, which shows e.what() in its standard error display;
// every view is re-attached and notifying again by then.

#include <cstdint>
#include <string>
#include <vector>

#include "channeldb/channel_tables.h"
#include "editor/bold_rows.h"
#include "editor/document_commands.h"
#include "editor/editing_commands.h"
#include "editor/favourites_commands.h"
#include "editor/grid_sort.h"
#include "editor/row_moves.h"
#include "editor/view_filters.h"
#include "editor/window_port.h"
#include "settingsfile/rir.h"

namespace zalvon::editor {

class MainFormLogic {
  public:
    // Makes `window` the observer of the rules' numbers for the logic's lifetime.
    MainFormLogic(channeldb::TDM_7xx& db, settingsfile::CRir& rir, WindowPort& window);
    ~MainFormLogic();
    MainFormLogic(const MainFormLogic&) = delete;
    MainFormLogic& operator=(const MainFormLogic&) = delete;

    // Document commands.
    void OpenSettingsFile(const std::string& path) { documents_.OpenSettingsFile(path); }
    void TBXItem1Click() { documents_.TBXItem1Click(); }
    void SaveItemClick() { documents_.SaveItemClick(); }
    void SaveAsItemClick() { documents_.SaveAsItemClick(); }
    std::vector<std::string> TBXSubmenuItem3Popup() { return documents_.TBXSubmenuItem3Popup(); }
    void SaveInFleshItemClick(const std::string& caption) {
        documents_.SaveInFleshItemClick(caption);
    }

    // Views and navigation.
    void PageControl1Change() { filters_.PageControl1Change(); }
    void FilterItemClick() { filters_.FilterItemClick(); }
    void ApplySatelliteFilter() { filters_.ApplySatelliteFilter(); }
    void ApplyTransponderFilter() { filters_.ApplyTransponderFilter(); }
    void ApplyFavouritesFilter() { filters_.ApplyFavouritesFilter(); }
    void SatDBGridMouseDown() { filters_.ApplySatelliteFilter(); }
    void SatDBGridKeyDown() { filters_.ApplySatelliteFilter(); }
    void TpDBGridMouseDown() { filters_.ApplyTransponderFilter(); }
    void TpDBGridKeyDown() { filters_.ApplyTransponderFilter(); }
    void DBGridEh6MouseDown() { filters_.ApplyFavouritesFilter(); }
    void DBGridEh6KeyUp() { filters_.ApplyFavouritesFilter(); }
    void glPageControl2Change() { filters_.ApplyFavouritesFilter(); }

    void TpDBGridTitleClick(SortableGrid grid, channeldb::FieldIndex column) {
        sort_.TpDBGridTitleClick(grid, column);
    }
    const GridSort& sortState() const { return sort_; }

    void MoveRowToPosition(channeldb::Table& table, int n) { editor::MoveRowToPosition(table, n); }
    void TBXSpinEditItem1Change(const std::string& text) { numbers_.TBXSpinEditItem1Change(text); }
    void TBXSpinEditItem3Change(const std::string& text) { numbers_.TBXSpinEditItem3Change(text); }
    void TBXSpinEditItem4Change(const std::string& text) { numbers_.TBXSpinEditItem4Change(text); }

    // Bold rows: see bold_rows.h (IsBoldServiceRow, IsBoldSatelliteRow, IsBoldLnbRow,
    // IsBoldTransponderRow), pure functions of the row being drawn.

    // Editing commands.
    void TBXItem16Click() { editing_.TBXItem16Click(); }
    void TBXItem7Click() { editing_.TBXItem7Click(); }
    void TBXItem12Click() { editing_.TBXItem12Click(); }
    void TBXItem18Click() { editing_.TBXItem18Click(); }
    void TBXItem2Click() { editing_.TBXItem2Click(); }
    void TBXItem5Click() { editing_.TBXItem5Click(); }
    void TBXItem17Click() { editing_.TBXItem17Click(); }
    void TBXItem4Click() { editing_.TBXItem4Click(); }
    void TBXItem19Click() { editing_.TBXItem19Click(); }

    // Favourites.
    std::vector<FavouriteGroupItem> TBXSubmenuItem2Popup() {
        return favourites_.TBXSubmenuItem2Popup();
    }
    void GrFavItemClick(std::int32_t groupCode) { favourites_.GrFavItemClick(groupCode); }
    void TBXItem6Click() { favourites_.TBXItem6Click(); }
    void UPItemClick() { favourites_.UPItemClick(); }
    void DownItemClick() { favourites_.DownItemClick(); }

  private:
    channeldb::TDM_7xx& db_;
    DocumentCommands documents_;
    ViewFilters filters_;
    GridSort sort_;
    NumberBoxes numbers_;
    EditingCommands editing_;
    FavouritesCommands favourites_;
};

}  // namespace zalvon::editor
