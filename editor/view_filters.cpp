#include "editor/view_filters.h"

#include "editor/current_row.h"
#include "editor/current_rows_kept.h"
#include "editor/view_brackets.h"

namespace zalvon::editor {
namespace {

// No favourite row has this group, so the favourites view shows nothing.
constexpr std::int32_t kNoGroup = -1;

}  // namespace

void ViewFilters::applyTabFilter() {
    const ServicePage page = view_.activePage();
    const bool pageChanged = composedPage_ != page;
    if (pageChanged && composedPage_ && db_.ServiceTable.hasCurrentRow())
        pageCurrentRows_[*composedPage_] = CurrentCode(db_.ServiceTable);
    composedPage_ = page;
    switch (page) {
        case ServicePage::TV:
            db_.ServiceTable.setFilterText("TypCh=1");
            break;
        case ServicePage::Radio:
            db_.ServiceTable.setFilterText("TypCh=0");
            break;
        case ServicePage::Favourites:
            db_.ServiceTable.setFilterText("");
            ApplyFavouritesFilter();
            break;
    }
    search_.apply();
    if (!pageChanged) return;
    if (const auto left = pageCurrentRows_.find(page); left != pageCurrentRows_.end())
        ReturnToShownRow(db_.ServiceTable, left->second);
}

void ViewFilters::forgetPagesCurrentRows() {
    composedPage_.reset();
    pageCurrentRows_.clear();
}

void ViewFilters::showWholePage() {
    // The grids redraw once, when the composition is done.
    NotificationsStopped quietTransponders(db_.TrTable);
    NotificationsStopped quietServices(db_.ServiceTable);
    NotificationsStopped quietFavourites(db_.FavTable);
    CurrentRowsKept kept(db_);
    db_.ClearAllFilters();
    applyTabFilter();
}

void ViewFilters::applyFilterCheck() {
    if (view_.filterChecked()) {
        ApplySatelliteFilter();
    } else {
        db_.ClearAllFilters();
        search_.apply();
    }
}

void ViewFilters::ApplySatelliteFilter() {
    if (!view_.filterChecked() || db_.SatelliteTable.isEmpty()) return;
    NotificationsStopped quietTransponders(db_.TrTable);
    NotificationsStopped quietServices(db_.ServiceTable);
    const std::string satellite = CurrentCodeText(db_.SatelliteTable);
    db_.TrTable.setFilterText("SatIdx=" + satellite);
    switch (view_.activePage()) {
        case ServicePage::Favourites:
            db_.ServiceTable.setFilterText("");
            break;
        case ServicePage::TV:
            db_.ServiceTable.setFilterText("SatIdx=" + satellite + " and TypCh = 1");
            break;
        case ServicePage::Radio:
            db_.ServiceTable.setFilterText("SatIdx=" + satellite + " and TypCh = 0");
            break;
    }
    search_.apply();
}

void ViewFilters::ApplyTransponderFilter() {
    if (!view_.filterChecked() || db_.TrTable.isEmpty()) return;
    const ServicePage page = view_.activePage();
    if (page == ServicePage::Favourites) {
        db_.ServiceTable.setFilterText("");
        return;
    }
    NotificationsStopped quietServices(db_.ServiceTable);
    const std::string type = page == ServicePage::TV ? " and TypCh = 1" : " and TypCh = 0";
    db_.ServiceTable.setFilterText("TpIdx=" + CurrentCodeText(db_.TrTable) + type);
    search_.apply();
}

void ViewFilters::ApplyFavouritesFilter() {
    const std::int32_t group =
        db_.GroupFavTable.isEmpty() ? kNoGroup : CurrentCode(db_.GroupFavTable);
    const char* type =
        view_.activeFavouritesTab() == FavouritesTab::TV ? " and TypCh=1" : " and TypCh=0";
    db_.FavTable.setFilterText("GroupFav_Code=" + std::to_string(group) + type);
}

}  // namespace zalvon::editor
