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
    // Every view shows every row of its table, before the rows of another file come in.
    void liftAll();
    // The views as Open and Save leave them with "Фильтр" unchecked: no satellite restriction
    // and the services of the active page; each table keeps its current row where it is shown.
    void showWholePage();
    // "Фильтр" has just toggled its check mark: restrict to the satellite, or lift every filter.
    void applyFilterCheck();
    // A click on a satellite or a transponder lays the filters again, which puts each view on
    // its first row and lays the search anew; an undo keeps a filter whose text stays, and with
    // it the view's rows and current row.
    enum class SameFilter { LaidAgain, Kept };
    void ApplySatelliteFilter(SameFilter same = SameFilter::LaidAgain);
    void ApplyTransponderFilter(SameFilter same = SameFilter::LaidAgain);
    void ApplyFavouritesFilter();

private:
    // What a service filter adds for the page's type of service; empty on the favourites page.
    std::string pageType() const;
    // The service filter a click on the current satellite lays: its services of the page's
    // type; empty on the favourites page.
    std::string servicesOfSatellite() const;

    channeldb::TDM_7xx& db_;
    const ViewState& view_;
    ServiceSearch search_;
    std::optional<ServicePage> composedPage_;  // the page the service filter was composed for
    std::map<ServicePage, std::int32_t> pageCurrentRows_;  // by page, the `Code` left current
};

}  // namespace zalvon::editor
