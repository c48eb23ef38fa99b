#pragma once

// The search box above the service lists. On the TV and radio pages the list shows only the
// services whose name contains the typed text (Latin and Cyrillic letters of either case), or
// whose channel number or SvcId equals it when it is a whole number, on top of the satellite,
// transponder and type filters; the search is laid again over every filter that the views
// compose. With the list kept whole nothing is hidden, and the next match is found instead.
// The "Duplicates" view, on the same pages, shows only services that share `SvcId` on one
// transponder; a typed text then searches among them.

#include <string>

#include "channeldb/channel_tables.h"
#include "editor/view_state.h"

namespace zalvon::editor {

class ServiceSearch {
public:
    ServiceSearch(channeldb::TDM_7xx& db, const ViewState& view) : db_(db), view_(view) {}

    // The user typed: `text` is Windows-1251, empty when the box was cleared (Esc).
    void setText(std::string text);
    const std::string& text() const { return text_; }
    // The toggle that keeps the list whole.
    void setKeepListWhole(bool keep);
    bool keepListWhole() const { return keepWhole_; }
    // The "Duplicates" view.
    void setDuplicatesOnly(bool only);
    bool duplicatesOnly() const { return duplicatesOnly_; }

    // Lays the search over the service filter as it now stands; on the favourites page the
    // services are not searched.
    void apply();
    // The services shown that match; with the list kept whole, those among the shown rows.
    int matchCount() const;
    // Enter: makes the next shown match after the current row current, from the top again
    // after the last; false when nothing matches.
    bool goToNextMatch();

private:
    bool onServicePage() const;
    bool searching() const;
    channeldb::RowSearch search() const;

    channeldb::TDM_7xx& db_;
    const ViewState& view_;
    std::string text_;
    bool keepWhole_ = false;
    bool duplicatesOnly_ = false;
    channeldb::RowSearch laid_;  // what apply() last laid over the service filter
};

}  // namespace zalvon::editor
