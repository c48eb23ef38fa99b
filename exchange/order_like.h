#pragma once

// Ordering the services like a reference list: another settings file's services, or a CSV
// export. A service matches an entry of the reference on its key (TV or radio, `SvcId`, and its
// transponder's frequency and polarisation and its satellite's position), or, when the reference
// is a CSV without those columns, on its name (exact, but for case). Services sharing a key
// match the reference's entries in their order of appearance. Matched services take the
// reference's relative order; the unmatched follow in their current order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "channeldb/marked_text.h"
#include "exchange/service_listing.h"

namespace zalvon::exchange {

struct ServiceKey {
    bool tv = false;
    std::int32_t svcId = 0;
    std::int32_t freq = 0;
    std::int32_t polar = 0;
    std::int32_t positionTenths = 0;  // the satellite's USALS in tenths of a degree
    auto operator<=>(const ServiceKey&) const = default;
};

// A service's key; none when its transponder or satellite is missing.
std::optional<ServiceKey> KeyOf(const ListedService& service);

struct ReferenceEntry {
    std::optional<ServiceKey> key;
    std::string name;                 // Windows-1251
    std::vector<std::string> groups;  // the names of its favourite groups
};

struct Reference {
    bool byName = false;                  // a CSV without the key columns
    bool hasGroups = false;               // it says which groups its services are in
    std::vector<ReferenceEntry> entries;  // in the reference's order
};

Reference ReferenceFromListing(const ServiceListing& listing);
// A CSV export (Windows-1251 text, without a byte-order mark). nullopt with `why` when it has
// neither the key columns nor a Name column.
std::optional<Reference> ReferenceFromCsv(std::string_view csv, channeldb::MarkedText& why);

struct OrderPlan {
    // Every service's place in the row order (1-based), in the new row order.
    std::vector<int> order;
    int matched = 0;
    int unmatched = 0;
    // With favourites taken over: the matched services whose `FavIdx` changes (place, new
    // value): the bits of the groups the services have as the reference has them, groups
    // mapped by name; the bits of slots without a group, and bits 16-31, kept.
    std::vector<std::pair<int, std::uint32_t>> favourites;
};

OrderPlan PlanOrderLike(const ServiceListing& services, const Reference& reference,
                        bool takeFavourites);

// Windows-1251 text folded for a comparison that ignores case (Latin and Cyrillic).
std::string FoldCase(std::string_view text);

}  // namespace zalvon::exchange
