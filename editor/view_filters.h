#pragma once

// The filter texts of the transponder, service and favourites views, composed from the
// current rows, the active page, the inner favourites tab and the "Фильтр" check mark.

#include <string>

#include "channeldb/channel_tables.h"
#include "editor/view_state.h"

namespace zalvon::editor {

class ViewFilters {
public:
    ViewFilters(channeldb::TDM_7xx& db, const ViewState& view) : db_(db), view_(view) {}

    // The tab-change rule: the service type of the page, or the favourites view.
    void applyTabFilter();
    // "Фильтр" has just toggled its check mark: restrict to the satellite, or lift every filter.
    void applyFilterCheck();
    void ApplySatelliteFilter();
    void ApplyTransponderFilter();
    void ApplyFavouritesFilter();

private:
    channeldb::TDM_7xx& db_;
    const ViewState& view_;
};

}  // namespace zalvon::editor
