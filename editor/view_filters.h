#pragma once

// The filter texts of the transponder, service and favourites views, composed from the
// current rows, the active page, the inner favourites tab and the "Фильтр" check mark.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "channeldb/channel_tables.h"
#include "editor/service_search.h"
#include "editor/view_state.h"

namespace zalvon::editor {

class ViewFilters {
public:
    ViewFilters(channeldb::TDM_7xx& db, const ViewState& view)
        : db_(db), view_(view), search_(db, view) {}

    // The search box of the service lists, laid over every service filter composed here.
    ServiceSearch& search() { return search_; }

    // The tab-change rule: the service type of the page, or the favourites view. Each page
    // keeps its own current service: coming back to a page makes the service current that was
    // current when the user left it, when the page still shows it.
    void applyTabFilter();
    // The rows a file held are gone: no page has a current service to come back to.
    void forgetPagesCurrentRows();
    // The views as Open and Save leave them with "Фильтр" unchecked: no satellite restriction
    // and the services of the active page; each table keeps its current row where it is shown.
    void showWholePage();
    // "Фильтр" has just toggled its check mark: restrict to the satellite, or lift every filter.
    void applyFilterCheck();
    void ApplySatelliteFilter();
    void ApplyTransponderFilter();
    void ApplyFavouritesFilter();

private:
    channeldb::TDM_7xx& db_;
    const ViewState& view_;
    ServiceSearch search_;
    std::optional<ServicePage> composedPage_;  // the page the service filter was composed for
    std::map<ServicePage, std::int32_t> pageCurrentRows_;  // by page, the `Code` left current
};

}  // namespace zalvon::editor
