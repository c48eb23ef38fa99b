/*
 * Turns a finding's table and row code into steps from the outside in: first the page, then the
 * satellite, the transponder and the service. Each step makes its row current and applies the
 * filter that depends on it, so the next lookup runs against the narrowed view. `show` is the
 * shared fallback that lifts the filter when a lookup fails.
 */
#include "editor/go_to_finding.h"

#include <optional>

#include "channeldb/field_value.h"
#include "editor/current_row.h"
#include "editor/view_filters.h"

namespace zalvon::editor {
namespace {

using channeldb::FieldIndex;
using channeldb::Table;

constexpr std::int32_t kTv = 1;

// A field of the row with `code`, whatever the filter hides; none when there is no such row.
std::optional<std::int32_t> FieldOfCode(const Table& table, std::int32_t code, FieldIndex field) {
    for (int p = 1; p <= table.rowCount(); ++p)
        if (channeldb::valueAsInt(table.valueAtPosition(p, kCodeField)) == code)
            return channeldb::valueAsInt(table.valueAtPosition(p, field));
    return std::nullopt;
}

class FindingNavigation {
public:
    FindingNavigation(Document& document, WindowPort& window)
        : db_(document.db()), filters_(document.filters()), window_(window) {}

    void satellite(std::int32_t code) {
        if (show(db_.SatelliteTable, code)) filters_.ApplySatelliteFilter();
    }

    // The satellite goes first because its filter decides which transponders are shown. A missing
    // satellite does not stop the walk: `show` lifts the filter, and the transponder is still
    // looked up.
    void transponder(std::int32_t code) {
        const auto satelliteCode = FieldOfCode(db_.TrTable, code, channeldb::TpField::SatIdx);
        if (!satelliteCode) return;
        satellite(*satelliteCode);
        if (show(db_.TrTable, code)) filters_.ApplyTransponderFilter();
    }

    // The page is chosen before the row is looked up, since the tab filter follows it; any `TypCh`
    // other than 1 goes to the radio page. The second `FieldOfCode` can be dereferenced because
    // the first has proved that the row exists.
    void service(std::int32_t code) {
        const Table& services = db_.ServiceTable;
        const auto typCh = FieldOfCode(services, code, channeldb::SvcField::TypCh);
        if (!typCh) return;
        showPage(*typCh == kTv ? ServicePage::TV : ServicePage::Radio);
        if (window_.filterChecked())
            transponder(*FieldOfCode(services, code, channeldb::SvcField::TpIdx));
        show(db_.ServiceTable, code);
    }

    void group(std::int32_t code) {
        showPage(ServicePage::Favourites);
        if (db_.GroupFavTable.locate(kCodeField, code)) filters_.ApplyFavouritesFilter();
    }

private:
    // Staying on the same page returns early, so the tab filter is not applied again.
    void showPage(ServicePage page) {
        if (window_.activePage() == page) return;
        window_.setActivePage(page);
        filters_.applyTabFilter();
    }

    // Makes the row current; when "Фильтр" hides it, the filter is lifted first.
    bool show(Table& table, std::int32_t code) {
        // With the filter already off, a failed lookup is final and gives false; otherwise there
        // is one retry after lifting it.
        if (table.locate(kCodeField, code)) return true;
        if (!window_.filterChecked()) return false;
        window_.setFilterChecked(false);
        filters_.applyFilterCheck();
        return table.locate(kCodeField, code);
    }

    channeldb::TDM_7xx& db_;
    ViewFilters& filters_;
    WindowPort& window_;
};

}  // namespace

void GoToFinding(Document& document, WindowPort& window, const Finding& finding) {
    FindingNavigation navigation(document, window);
    switch (finding.table) {
        case CheckedTable::Satellite:
            return navigation.satellite(finding.code);
        case CheckedTable::Transponder:
            return navigation.transponder(finding.code);
        case CheckedTable::TvService:
        case CheckedTable::RadioService:
            // Both service kinds share one path, because the page comes from the row's current
            // `TypCh`, not from the finding.
            return navigation.service(finding.code);
        case CheckedTable::FavouriteGroup:
            return navigation.group(finding.code);
    }
}

}  // namespace zalvon::editor
