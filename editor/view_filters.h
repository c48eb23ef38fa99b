#pragma once

// The filter texts of the transponder, service and favourites views, composed from the
// current rows, the active page, the inner favourites tab and the "Фильтр" check mark.

#include <string>

#include "channeldb/channel_tables.h"
#include "editor/window_port.h"

namespace zalvon::editor {

class ViewFilters {
  public:
    ViewFilters(channeldb::TDM_7xx& db, WindowPort& window) : db_(db), window_(window) {}

    // The tab-change rule: the service type of the page, or the favourites view.
    void PageControl1Change();
    // "Фильтр" has already toggled its check mark.
    void FilterItemClick();
    void ApplySatelliteFilter();
    void ApplyTransponderFilter();
    void ApplyFavouritesFilter();

  private:
    channeldb::TDM_7xx& db_;
    WindowPort& window_;
};

}  // namespace zalvon::editor
