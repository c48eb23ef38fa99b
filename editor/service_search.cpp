#include "editor/service_search.h"

#include "channeldb/row_search.h"

namespace zalvon::editor {
namespace {

using channeldb::SvcField::N;
using channeldb::SvcField::Name;
using channeldb::SvcField::SvcId;

bool Matches(const channeldb::Table& services, const channeldb::SearchMatcher& matcher, int row) {
    for (const channeldb::FieldIndex field : {N, SvcId}) {
        const auto value = services.valueAt(row, field);
        if (value && matcher.equals(std::get<std::int32_t>(*value))) return true;
    }
    const auto name = services.valueAt(row, Name);
    return name && matcher.containedIn(std::get<std::string>(*name));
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

bool ServiceSearch::searching() const {
    return !text_.empty() && view_.activePage() != ServicePage::Favourites;
}

channeldb::RowSearch ServiceSearch::search() const { return {text_, {Name}, {N, SvcId}}; }

void ServiceSearch::apply() {
    channeldb::Table& services = db_.ServiceTable;
    // A row being edited keeps the filter as it is; the next composition lays the search.
    if (services.state() != channeldb::Table::State::Browse) return;
    const bool hides = searching() && !keepWhole_;
    if (hides) {
        if (services.searchText() != text_) services.setSearch(search());
    } else if (!services.searchText().empty()) {
        services.setSearch({});
    }
}

int ServiceSearch::matchCount() const {
    const channeldb::Table& services = db_.ServiceTable;
    if (!searching()) return 0;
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
