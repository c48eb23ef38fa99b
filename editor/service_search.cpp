/*
 * Turns the typed text and two toggles into one search on the service table. Each setter stores
 * its value and calls apply(), which builds the wanted search and touches the table only when
 * something has to change. When the list is kept whole, the text is matched here row by row
 * instead, for the count and for the jump to the next match.
 */
#include "editor/service_search.h"

#include <algorithm>

#include "channeldb/row_search.h"
#include "editor/duplicates.h"

namespace zalvon::editor {
namespace {

using channeldb::SvcField::N;
using channeldb::SvcField::Name;
using channeldb::SvcField::SvcId;

// Here row is an index among the visible rows. The number fields must equal the text as a whole,
// the name need only contain it, and a null field matches nothing.
bool Matches(const channeldb::Table& services, const channeldb::SearchMatcher& matcher, int row) {
    for (const channeldb::FieldIndex field : {N, SvcId}) {
        const auto value = services.valueAt(row, field);
        if (value && matcher.equals(std::get<std::int32_t>(*value))) return true;
    }
    const auto name = services.valueAt(row, Name);
    return name && matcher.containedIn(std::get<std::string>(*name));
}

// The codes of every service that has a duplicate, in ascending order.
std::vector<std::int32_t> DuplicateCodes(const channeldb::TDM_7xx& db) {
    std::vector<std::int32_t> codes;
    for (const DuplicateGroup& group : FindDuplicates(db))
        codes.insert(codes.end(), group.serviceCodes.begin(), group.serviceCodes.end());
    std::ranges::sort(codes);
    return codes;
}

}  // namespace

void ServiceSearch::setText(std::string text) {
    text_ = std::move(text);
    apply();
}

void ServiceSearch::setKeepListWhole(bool keep) {
    keepWhole_ = keep;
    apply();
}

void ServiceSearch::setDuplicatesOnly(bool only) {
    duplicatesOnly_ = only;
    apply();
}

bool ServiceSearch::onServicePage() const { return view_.activePage() != ServicePage::Favourites; }

bool ServiceSearch::searching() const { return !text_.empty() && onServicePage(); }

// The duplicates are found afresh each time, so that an edit or a delete shows at once.
channeldb::RowSearch ServiceSearch::search() const {
    channeldb::RowSearch wanted;
    // A list kept whole leaves the text out, yet the duplicates below still narrow it.
    if (searching() && !keepWhole_) wanted = {text_, {Name}, {N, SvcId}, std::nullopt};
    if (duplicatesOnly_ && onServicePage()) wanted.codes = DuplicateCodes(db_);
    return wanted;
}

void ServiceSearch::apply() {
    channeldb::Table& services = db_.ServiceTable;
    // A row being edited keeps the filter as it is; the next composition lays the search.
    if (services.state() != channeldb::Table::State::Browse) return;
    channeldb::RowSearch wanted = search();
    // Codes that are present but empty still count as hiding, so Duplicates without a single
    // duplicate does not end up in the branch that lifts the search.
    const bool hides = !wanted.text.empty() || wanted.codes.has_value();
    // A new filter text ends the search the table had, whatever was laid before.
    if (hides && (!services.searchHides() || laid_ != wanted)) {
        // Reached when the table no longer hides by a search or the wanted one differs from laid_;
        // an unchanged search is not laid twice.
        services.setSearch(wanted);
        laid_ = std::move(wanted);
    } else if (!hides && services.searchHides()) {
        services.setSearch({});
        laid_ = {};
    }
}

int ServiceSearch::matchCount() const {
    const channeldb::Table& services = db_.ServiceTable;
    // Without a text only the Duplicates view has something to count, and there every shown row is
    // a match.
    if (!searching()) return duplicatesOnly_ && onServicePage() ? services.visibleCount() : 0;
    if (!keepWhole_) return services.visibleCount();
    const channeldb::SearchMatcher matcher(text_);
    int count = 0;
    for (int row = 0; row < services.visibleCount(); ++row)
        if (Matches(services, matcher, row)) ++count;
    return count;
}

bool ServiceSearch::goToNextMatch() {
    channeldb::Table& services = db_.ServiceTable;
    const int shown = services.visibleCount();
    if (!searching() || shown == 0) return false;
    const channeldb::SearchMatcher matcher(text_);
    const int from = services.currentVisibleIndex();
    // The current row is tried last, so a lone match finds itself again. With 5 rows shown and row
    // 3 current the order is 4, 0, 1, 2, 3; an index of -1 starts at row 0.
    for (int step = 1; step <= shown; ++step) {
        const int row = (from + step) % shown;
        if (Matches(services, matcher, row)) {
            services.goToVisible(row);
            return true;
        }
    }
    return false;
}

}  // namespace zalvon::editor
