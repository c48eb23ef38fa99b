/*
 * Works out a new row order for a service list from a reference and, on request, the favourite
 * bits to take over from it. The reference comes from another listing or from CSV text; either way
 * it becomes a row of entries with an optional key, a name and group names. PlanOrderLike indexes
 * these entries, lets each service claim the next free one that matches, then sorts the claims by
 * entry. It returns a plan of places and new values and changes no table itself. Key and name
 * matching never mix within one plan, since `byName` is fixed per reference.
 */
#include "exchange/order_like.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <variant>

#include "exchange/csv.h"
#include "exchange/csv_export.h"

namespace zalvon::exchange {
namespace {

// Gives the names in slot order. A bit set for a slot that has no group row yields nothing, as
// there is no name to match on.
std::vector<std::string> GroupNames(const ServiceListing& listing, const ListedService& service) {
    std::vector<std::string> names;
    for (std::size_t g = 0; g < kFavouriteGroups; ++g)
        if (listing.inGroup(service, g) && listing.groups[g]) names.push_back(*listing.groups[g]);
    return names;
}

// "; " joins the names in the Favourites column.
std::vector<std::string> SplitGroups(std::string_view text) {
    std::vector<std::string> names;
    while (!text.empty()) {
        const std::size_t end = text.find("; ");
        // With no separator left, `end` is npos and substr takes the rest as the last name. "News;
        // Sport" gives "News" and "Sport"; an empty cell gives no names.
        names.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 2);
    }
    return names;
}

// The whole text must be the number: from_chars takes no leading blank or plus sign, and the
// pointer check turns away a tail as in "12a". Empty text and values beyond 32 bits give nullopt
// too.
std::optional<std::int32_t> Number(std::string_view text) {
    std::int32_t value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::int32_t> Tenths(std::string_view text) {
    double value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    // Rounds instead of cutting because 19.2 has no exact binary form. "19.2" gives 192 and "-0.8"
    // gives -8, the same unit that KeyOf produces.
    return static_cast<std::int32_t>(std::lround(value * 10));
}

// The entry's key from a CSV record; none when a cell does not read.
std::optional<ServiceKey> CsvKey(const CsvRecord& record, const std::vector<std::size_t>& at) {
    // The index follows the order in which ReferenceFromCsv collects the key columns: type, SvcId,
    // Freq, Polar, Position. A record shorter than the header reads as empty cells, and an empty
    // cell fails one of the checks below.
    const auto cell = [&](std::size_t i) -> std::string_view {
        return at[i] < record.size() ? std::string_view(record[at[i]]) : std::string_view();
    };
    using namespace service_columns;
    const std::string_view type = cell(0), polar = cell(3);
    if ((type != kTv && type != kRadio) || (polar != "H" && polar != "V")) return std::nullopt;
    const auto svcId = Number(cell(1)), freq = Number(cell(2));
    const auto tenths = Tenths(cell(4));
    if (!svcId || !freq || !tenths) return std::nullopt;
    return ServiceKey{type == kTv, *svcId, *freq, polar == "H" ? 1 : 0, *tenths};
}

// Entries waiting to be matched, by key or by folded name, each list in reference order.
using MatchKey = std::variant<ServiceKey, std::string>;

}  // namespace

std::optional<ServiceKey> KeyOf(const ListedService& service) {
    if (!service.transponder || !service.satellite) return std::nullopt;
    return ServiceKey{service.tv, service.svcId, service.transponder->freq,
                      service.transponder->polar,
                      static_cast<std::int32_t>(std::lround(service.satellite->usals * 10))};
}

std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        const auto b = static_cast<unsigned char>(c);
        unsigned char lower = b;
        // In both runs the lower-case letter lies 0x20 above the upper-case one: 0x41 becomes
        // 0x61, and 0xC0 becomes 0xE0.
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDF)) {
            lower = static_cast<unsigned char>(b + 0x20);
        } else {
            // The letters of Windows-1251 outside the two alphabets' runs: Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ
            // Ё Є Ї І Ѕ.
            static constexpr unsigned char kUpper[] = {0x80, 0x81, 0x8A, 0x8C, 0x8D,
                                                       0x8E, 0x8F, 0xA1, 0xA3, 0xA5,
                                                       0xA8, 0xAA, 0xAF, 0xB2, 0xBD};
            // Pairs with kUpper by index, so both arrays must keep the same length and order.
            static constexpr unsigned char kLower[] = {0x90, 0x83, 0x9A, 0x9C, 0x9D,
                                                       0x9E, 0x9F, 0xA2, 0xBC, 0xB4,
                                                       0xB8, 0xBA, 0xBF, 0xB3, 0xBE};
            // The test is against `b`, the byte as read, so a byte already replaced is not
            // replaced a second time.
            for (std::size_t i = 0; i < std::size(kUpper); ++i)
                if (kUpper[i] == b) lower = kLower[i];
        }
        c = static_cast<char>(lower);
    }
    return folded;
}

Reference ReferenceFromListing(const ServiceListing& listing) {
    Reference reference;
    // A listing knows its groups even when a service is in none, so an entry with no group names
    // means "no favourites" and can clear bits in PlanOrderLike.
    reference.hasGroups = true;
    reference.entries.reserve(listing.services.size());
    for (const ListedService& service : listing.services)
        reference.entries.push_back({KeyOf(service), service.name, GroupNames(listing, service)});
    return reference;
}

std::optional<Reference> ReferenceFromCsv(std::string_view csv, channeldb::MarkedText& why) {
    const std::vector<CsvRecord> records = ParseCsv(csv);
    if (records.empty()) {
        why = channeldb::MarkedText(ZALVON_TR_NOOP("CoreText", "the CSV is empty"));
        return std::nullopt;
    }
    const CsvRecord& header = records.front();
    const auto column = [&header](std::string_view title) -> std::optional<std::size_t> {
        const auto found = std::find(header.begin(), header.end(), title);
        if (found == header.end()) return std::nullopt;
        return static_cast<std::size_t>(found - header.begin());
    };
    using namespace service_columns;
    // A missing title leaves no gap, so a place in keyColumns has its meaning only when all five
    // were found. That is why CsvKey is called only when `byName` is false.
    std::vector<std::size_t> keyColumns;
    for (const std::string_view title : {kType, kSvcId, kFreq, kPolar, kPosition})
        if (const auto at = column(title)) keyColumns.push_back(*at);
    const auto name = column(kName), groups = column(kFavourites);

    Reference reference;
    reference.byName = keyColumns.size() < 5;
    if (reference.byName && !name) {
        why = channeldb::MarkedText(ZALVON_TR_NOOP(
            "CoreText",
            "the CSV has neither the columns Type, SvcId, Freq, Polar and Position nor Name"));
        return std::nullopt;
    }
    reference.hasGroups = groups.has_value();
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        ReferenceEntry entry;
        // A record whose key does not read stays in the reference as an entry without a key.
        // PlanOrderLike passes over it, so a bad line costs only its own match.
        if (!reference.byName) entry.key = CsvKey(record, keyColumns);
        if (name && *name < record.size()) entry.name = record[*name];
        if (groups && *groups < record.size()) entry.groups = SplitGroups(record[*groups]);
        reference.entries.push_back(std::move(entry));
    }
    return reference;
}

OrderPlan PlanOrderLike(const ServiceListing& services, const Reference& reference,
                        bool takeFavourites) {
    // Brings services and entries to the same form of key. In key mode nullopt means that the row
    // cannot match at all, even if its name would.
    const auto matchKey = [&reference](const std::optional<ServiceKey>& key,
                                       std::string_view name) -> std::optional<MatchKey> {
        if (reference.byName) return MatchKey(FoldCase(name));
        if (key) return MatchKey(*key);
        return std::nullopt;
    };
    // The reference's entries by key, each list in reference order, with how many are taken.
    std::map<MatchKey, std::pair<std::vector<std::size_t>, std::size_t>> waiting;
    for (std::size_t e = 0; e < reference.entries.size(); ++e)
        if (auto key = matchKey(reference.entries[e].key, reference.entries[e].name))
            waiting[std::move(*key)].first.push_back(e);

    // Group slots by name, for favourites taken over; a slot without a group row keeps its bit.
    std::map<std::string, std::size_t, std::less<>> slotByName;
    std::uint32_t namedSlots = 0;
    // Runs from the highest slot down, so where two groups share a name the lowest slot is written
    // last and wins. The unsigned index is tested before it is decremented, so the body still sees
    // slot 0 and the loop ends there.
    for (std::size_t g = kFavouriteGroups; g-- > 0;) {
        if (!services.groups[g]) continue;
        slotByName[*services.groups[g]] = g;
        namedSlots |= 1u << g;
    }

    OrderPlan plan;
    std::vector<std::pair<std::size_t, int>> matched;  // (reference entry, place)
    std::vector<int> unmatched;
    for (const ListedService& service : services.services) {
        const auto key = matchKey(KeyOf(service), service.name);
        auto found = key ? waiting.find(*key) : waiting.end();
        // Either no entry has this key, or earlier services have claimed those that do. With two
        // entries and three services on one key, the third service ends up unmatched.
        if (found == waiting.end() || found->second.second == found->second.first.size()) {
            unmatched.push_back(service.position);
            continue;
        }
        // The counter moves on with the claim, so an entry is handed out at most once. If entries
        // 3 and 7 share a key, the first service gets 3 and the second gets 7.
        const std::size_t entry = found->second.first[found->second.second++];
        matched.emplace_back(entry, service.position);
        if (!takeFavourites || !reference.hasGroups) continue;
        std::uint32_t groups = 0;
        // Group names that this list does not have are dropped. Unlike service names, they are
        // compared exactly, case included.
        for (const std::string& name : reference.entries[entry].groups)
            if (const auto slot = slotByName.find(name); slot != slotByName.end())
                groups |= 1u << slot->second;
        // The named slots are replaced as a whole and the other bits stay. With groups in slots 0
        // and 1, namedSlots is 0b11; a service with 0b101 whose entry names only the group in slot
        // 1 gets 0b100 | 0b010 = 0b110.
        const std::uint32_t favIdx = (service.favIdx & ~namedSlots) | groups;
        if (favIdx != service.favIdx) plan.favourites.emplace_back(service.position, favIdx);
    }
    // Pairs sort by reference entry first, and as no entry occurs twice the place never decides.
    std::sort(matched.begin(), matched.end());
    // ListServices puts TV before radio, so the places need not arrive in ascending order. Sorting
    // them brings back the current row order.
    std::sort(unmatched.begin(), unmatched.end());
    plan.matched = static_cast<int>(matched.size());
    plan.unmatched = static_cast<int>(unmatched.size());
    plan.order.reserve(matched.size() + unmatched.size());
    for (const auto& [entry, place] : matched) plan.order.push_back(place);
    // Each service went into exactly one of the two lists, so the finished order names each place
    // once.
    plan.order.insert(plan.order.end(), unmatched.begin(), unmatched.end());
    return plan;
}

}  // namespace zalvon::exchange
