/*
 * Composes the filter texts that decide which transponders, services and favourites show. Tab
 * changes go through applyTabFilter, clicks on a satellite or transponder through the two Apply
 * methods that need the check mark, and a changed check mark through applyFilterCheck.
 * composedPage_ and pageCurrentRows_ carry the current service of each page from one tab change to
 * the next.
 */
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
    // view_ already names the new page here, so the row is filed under composedPage_, the page
    // being left. It must be read before the filters below change which row is current. On the
    // first call, or after forgetPagesCurrentRows, there is no such page and nothing is stored.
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
    // Laying the filter again on the same page must not jump back to the row stored at an earlier
    // visit.
    if (!pageChanged) return;
    if (const auto left = pageCurrentRows_.find(page); left != pageCurrentRows_.end())
        ReturnToShownRow(db_.ServiceTable, left->second);
}

void ViewFilters::forgetPagesCurrentRows() {
    composedPage_.reset();
    pageCurrentRows_.clear();
}

void ViewFilters::liftAll() {
    for (channeldb::Table* table : db_.dataTables()) table->setFilterText("");
}

void ViewFilters::showWholePage() {
    // The grids redraw once, when the composition is done.
    NotificationsStopped quietTransponders(db_.TrTable);
    NotificationsStopped quietServices(db_.ServiceTable);
    NotificationsStopped quietFavourites(db_.FavTable);
    // Declared after the three brackets and so destroyed before them: its work at the end of the
    // scope runs while the grids are still quiet.
    CurrentRowsKept kept(db_);
    liftAll();
    applyTabFilter();
}

void ViewFilters::applyFilterCheck() {
    if (view_.filterChecked()) {
        ApplySatelliteFilter();
    } else {
        liftAll();
        search_.apply();
    }
}

// The leading " and " lets the result be appended straight to a condition, as in "SatIdx=5 and
// TypCh = 1".
std::string ViewFilters::pageType() const {
    switch (view_.activePage()) {
        case ServicePage::TV:
            return " and TypCh = 1";
        case ServicePage::Radio:
            return " and TypCh = 0";
        case ServicePage::Favourites:
            break;
    }
    return {};
}

std::string ViewFilters::servicesOfSatellite() const {
    if (view_.activePage() == ServicePage::Favourites) return {};
    return "SatIdx=" + CurrentCodeText(db_.SatelliteTable) + pageType();
}

void ViewFilters::ApplySatelliteFilter(SameFilter same) {
    if (!view_.filterChecked() || db_.SatelliteTable.isEmpty()) return;
    const std::string transponders = "SatIdx=" + CurrentCodeText(db_.SatelliteTable);
    const std::string services = servicesOfSatellite();
    // Both texts must be unchanged; if either differs, both filters are laid again.
    if (same == SameFilter::Kept && db_.TrTable.filterText() == transponders &&
        db_.ServiceTable.filterText() == services)
        return search_.apply();
    NotificationsStopped quietTransponders(db_.TrTable);
    NotificationsStopped quietServices(db_.ServiceTable);
    db_.TrTable.setFilterText(transponders);
    db_.ServiceTable.setFilterText(services);
    search_.apply();
}

void ViewFilters::ApplyTransponderFilter(SameFilter same) {
    if (!view_.filterChecked() || db_.TrTable.isEmpty()) return;
    if (view_.activePage() == ServicePage::Favourites) {
        // No service restriction applies on the favourites page. Under Kept an already empty text
        // is left alone, which spares the view a reset.
        if (same == SameFilter::LaidAgain || !db_.ServiceTable.filterText().empty())
            db_.ServiceTable.setFilterText("");
        return;
    }
    const std::string services = "TpIdx=" + CurrentCodeText(db_.TrTable) + pageType();
    // The satellite's whole list holds the transponder's services too.
    const std::string& shown = db_.ServiceTable.filterText();
    if (same == SameFilter::Kept && (shown == services || shown == servicesOfSatellite()))
        return search_.apply();
    NotificationsStopped quietServices(db_.ServiceTable);
    db_.ServiceTable.setFilterText(services);
    search_.apply();
}

void ViewFilters::ApplyFavouritesFilter() {
    // Group 3 on the inner radio tab gives "GroupFav_Code=3 and TypCh=0".
    const std::int32_t group =
        db_.GroupFavTable.isEmpty() ? kNoGroup : CurrentCode(db_.GroupFavTable);
    const char* type =
        view_.activeFavouritesTab() == FavouritesTab::TV ? " and TypCh=1" : " and TypCh=0";
    db_.FavTable.setFilterText("GroupFav_Code=" + std::to_string(group) + type);
}

}  // namespace zalvon::editor
