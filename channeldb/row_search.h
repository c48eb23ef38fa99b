#pragma once

// Matching the text of a RowSearch (table.h) against a row's fields.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zalvon::channeldb {

// The typed text prepared once for many rows.
class SearchMatcher {
public:
    explicit SearchMatcher(std::string_view text);
    bool empty() const { return folded_.empty(); }
    bool containedIn(std::string_view text) const;
    bool equals(std::int32_t number) const { return number_ && *number_ == number; }

private:
    std::string folded_;
    std::optional<std::int32_t> number_;
};

}  // namespace zalvon::channeldb
