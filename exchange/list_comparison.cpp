/*
 * Compares two channel lists and reports the rows found in one list only, the rows whose fields
 * differ and the services whose order changed. Both databases are first read into plain row
 * vectors, then rows are paired from the top down: satellites, transponders, services, favourites.
 * The order is fixed, because each level builds its keys from the pairing of the level above. The
 * pairings then drive the field comparison, the search for moved services and the grouping, where
 * B's rows are listed under their counterparts in A. The differences are sorted by table,
 * satellite and transponder and returned together with the code pairs of the matched rows.
 */
#include "exchange/list_comparison.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <unordered_map>

#include "channeldb/field_value.h"
#include "exchange/service_listing.h"

namespace zalvon::exchange {
namespace {

using namespace channeldb;

// A transponder is the same one when its frequency moved by at most this (MHz): lists from
// different scans round the frequency differently.
constexpr std::int32_t kFreqTolerance = 2;
// Key ids of rows that cannot match: their parent is in one list only.
constexpr int kUnmatchable = -2;
// Rows whose parent is missing from their own list match each other.
constexpr int kOrphan = -1;
// The order given to the "-" group, for rows whose satellite or transponder is missing. It is the
// largest value, so no real row index can reach it.
constexpr std::int64_t kOrphanOrder = std::numeric_limits<std::int64_t>::max();

// What is compared: data the receiver keeps. `Lnb_Index` names the dish's own LNB set-up and
// stays with the list it belongs to; `Used` and `CaSystem` are derived when a file is read;
// keys and links are compared through the matching itself.
constexpr FieldIndex kSatelliteFields[] = {SatField::Name, SatField::USALS, SatField::Position};
// `Polar` is absent because it is part of the matching key: a transponder with another
// polarisation is a different row, reported once per list. `Freq` is present although matching
// tolerates a small shift, so 11727 against 11728 matches and is then reported as a changed field.
constexpr FieldIndex kTransponderFields[] = {TpField::NetName,  TpField::Freq,  TpField::Sr,
                                             TpField::OrgNetId, TpField::TsId,  TpField::EchoEit,
                                             TpField::BellEit,  TpField::ResBit};
// `TypCh` is absent because matched services share it by their key. The links to transponder and
// satellite are absent because they hold codes that mean something only inside their own list.
constexpr FieldIndex kServiceFields[] = {
    SvcField::LogicalChNum, SvcField::CodePage,  SvcField::Name,       SvcField::SvcId,
    SvcField::PmtPid,       SvcField::PcrPid,    SvcField::VideoPid,   SvcField::AudioPid,
    SvcField::IsAc3,        SvcField::AudioAuto, SvcField::AudioRes,   SvcField::CaSystemId,
    SvcField::CurCaSystem,  SvcField::TunerNum,  SvcField::IsSkip,     SvcField::IsCas,
    SvcField::IsLock,       SvcField::IsRenamed, SvcField::IsEitAvail, SvcField::SoundMode,
    SvcField::SoundLevel,   SvcField::MarkBit,   SvcField::DelCheck,   SvcField::ResBit};

// `position` counts from 1, as table positions do here, while the row vectors count from 0. That
// is the reason for each `p - 1` and `i + 1` below.
std::int32_t Int(const Table& table, int position, FieldIndex field) {
    return valueAsInt(table.valueAtPosition(position, field));
}

std::string Text(const Table& table, int position, FieldIndex field) {
    return valueAsText(table.valueAtPosition(position, field));
}

// Turns a position into a whole number of tenths, so that it can be an exact map key: 13.0 and
// 13.04 both give 130, and -0.8 gives -8.
std::int32_t PositionTenths(double usals) {
    const double tenths = std::round(usals * 10);
    // Converting a double outside the range of int32 is undefined, so infinities, NaN and huge
    // values are caught before the cast. They get 0 and so share a key with satellites at position
    // 0.
    if (!std::isfinite(tenths) || std::abs(tenths) > 1e9) return 0;
    return static_cast<std::int32_t>(tenths);
}

struct SatelliteRow {
    std::int32_t code = 0;
    // The matching key, rounded; the exact `USALS` value is still compared as a field.
    std::int32_t tenths = 0;
    std::string name;
    std::string label;
};

struct TransponderRow {
    std::int32_t code = 0;
    std::int32_t satellite = 0;  // `Code`
    std::int32_t polar = 0;
    std::int32_t freq = 0;
    std::string label;
};

struct ServiceRow {
    std::int32_t code = 0;
    std::int32_t transponder = 0;  // `Code`
    std::int32_t satellite = 0;    // `Code`, for a service whose transponder is missing
    std::int32_t typCh = 0;
    std::int32_t svcId = 0;
    std::string name;
    int place = 0;  // in its type's list
};

// The group is kept by name, not by code, so that favourites can be matched between lists that
// number their groups differently.
struct FavouriteRow {
    std::int32_t code = 0;
    std::string group;
    std::int32_t service = 0;  // `Code`
};

// One list, read once.
struct ListSide {
    explicit ListSide(const TDM_7xx& db);

    // The three lookups turn a `Code` into an index in the vectors below, or -1 when this list has
    // no such row. The -1 is passed on as it is: the matching reads it as an orphan and the report
    // as the "-" group.
    int satelliteIndex(std::int32_t code) const { return Find(satelliteAt, code); }
    int transponderIndex(std::int32_t code) const { return Find(transponderAt, code); }
    int serviceIndex(std::int32_t code) const { return Find(serviceAt, code); }
    // The satellite a service is listed under: its transponder's, else its own.
    int satelliteOfService(const ServiceRow& service) const {
        // The service's own satellite counts only when its transponder is missing. If the
        // transponder exists but its satellite does not, the result is -1, with no second try
        // through the service.
        const int transponder = transponderIndex(service.transponder);
        return satelliteIndex(transponder >= 0 ? transponders[transponder].satellite
                                               : service.satellite);
    }

    // Held by reference and read again when fields are compared, so the database must outlive this
    // object and keep its row order meanwhile.
    const TDM_7xx& db;
    std::vector<SatelliteRow> satellites;  // index = place in the row order - 1
    std::vector<TransponderRow> transponders;
    std::vector<ServiceRow> services;
    std::vector<FavouriteRow> favourites;

private:
    static int Find(const std::unordered_map<std::int32_t, int>& at, std::int32_t code) {
        const auto found = at.find(code);
        return found == at.end() ? -1 : found->second;
    }
    // From `Code` to vector index. When a code occurs twice the first row keeps it: the later row
    // is still in its vector and is compared, but children that name the code resolve to the
    // first.
    std::unordered_map<std::int32_t, int> satelliteAt, transponderAt, serviceAt;
};

ListSide::ListSide(const TDM_7xx& source) : db(source) {
    const Table& sats = db.SatelliteTable;
    for (int p = 1; p <= sats.rowCount(); ++p) {
        const double usals = valueAsFloat(sats.valueAtPosition(p, SatField::USALS));
        std::string name = Text(sats, p, SatField::Name);
        std::string label = name + " (" + ValueText(usals) + ")";
        satellites.push_back({Int(sats, p, SatField::Code), PositionTenths(usals), std::move(name),
                              std::move(label)});
        // The code is read back from the stored row, and `p - 1` is that row's index. Every
        // satellite is pushed, with no row skipped, which keeps index and position in step; the
        // field comparison relies on it, for transponders and services too.
        satelliteAt.try_emplace(satellites.back().code, p - 1);
    }
    const Table& tps = db.TrTable;
    for (int p = 1; p <= tps.rowCount(); ++p) {
        // The values come back in the order of the fields asked for, so the `row[n]` below must
        // follow this list. `Sr` is read for the label alone.
        const auto row = tps.valuesAtPosition(
            p, {TpField::Code, TpField::SatIdx, TpField::Polar, TpField::Freq, TpField::Sr});
        TransponderRow tp{
            valueAsInt(row[0]), valueAsInt(row[1]), valueAsInt(row[2]), valueAsInt(row[3]), {}};
        tp.label = std::to_string(tp.freq) + " " + PolarLetter(tp.polar) + " " +
                   std::to_string(valueAsInt(row[4]));
        transponders.push_back(std::move(tp));
        transponderAt.try_emplace(transponders.back().code, p - 1);
    }
    const Table& svcs = db.ServiceTable;
    // A new entry starts at 0 and is raised before use, so places start at 1. Services of types 1,
    // 0, 1 get the places 1, 1, 2.
    std::map<std::int32_t, int> places;  // per type
    const std::vector<FieldIndex> fields{SvcField::Code,  SvcField::TpIdx, SvcField::SatIdx,
                                         SvcField::TypCh, SvcField::SvcId, SvcField::Name};
    services.reserve(static_cast<std::size_t>(svcs.rowCount()));
    for (int p = 1; p <= svcs.rowCount(); ++p) {
        const auto row = svcs.valuesAtPosition(p, fields);
        const std::int32_t typCh = valueAsInt(row[3]);
        services.push_back({valueAsInt(row[0]), valueAsInt(row[1]), valueAsInt(row[2]), typCh,
                            valueAsInt(row[4]), valueAsText(row[5]), ++places[typCh]});
        serviceAt.try_emplace(services.back().code, p - 1);
    }
    // Favourites name their group by code, so the names are gathered before the favourites are
    // read. For a repeated code the first name is kept.
    std::unordered_map<std::int32_t, std::string> groupNames;
    for (int p = 1; p <= db.GroupFavTable.rowCount(); ++p)
        groupNames.try_emplace(Int(db.GroupFavTable, p, GroupField::Code),
                               Text(db.GroupFavTable, p, GroupField::Name));
    const Table& favs = db.FavTable;
    for (int p = 1; p <= favs.rowCount(); ++p) {
        const auto group = groupNames.find(Int(favs, p, FavField::GroupFav_Code));
        // Without its group or its service the row is no membership the file keeps.
        if (group == groupNames.end() || serviceIndex(Int(favs, p, FavField::Service_Code)) < 0)
            continue;
        // Rows were skipped above, so an index in `favourites` is not the table position less one,
        // unlike in the other three vectors. It must not be used to read `FavTable`.
        favourites.push_back(
            {Int(favs, p, FavField::Code), group->second, Int(favs, p, FavField::Service_Code)});
    }
}

// Which row of the other list each row matches; -1 for none.
struct Matching {
    Matching(std::size_t a, std::size_t b) : bOfA(a, -1), aOfB(b, -1) {}
    // Writes both directions together, so `bOfA[a] == b` holds exactly when `aOfB[b] == a`.
    // Callers must pass two rows that are still free: matching one again would leave its former
    // partner pointing at it.
    void match(int a, int b) {
        bOfA[static_cast<std::size_t>(a)] = b;
        aOfB[static_cast<std::size_t>(b)] = a;
    }
    bool matchedA(int a) const { return bOfA[static_cast<std::size_t>(a)] >= 0; }
    bool matchedB(int b) const { return aOfB[static_cast<std::size_t>(b)] >= 0; }
    // The id a child row keys on: the parent's index in A, kOrphan or kUnmatchable.
    int parentIdOfA(int a) const { return a < 0 ? kOrphan : matchedA(a) ? a : kUnmatchable; }
    // Gives A's index for a row of B, which puts the keys of both lists in one numbering. If B's
    // satellite 3 matches A's satellite 0, the transponders under either one are keyed on 0.
    int parentIdOfB(int b) const {
        return b < 0 ? kOrphan : matchedB(b) ? aOfB[static_cast<std::size_t>(b)] : kUnmatchable;
    }

    std::vector<int> bOfA, aOfB;
};

// Satellites are grouped by position in tenths, so those at different tenths never match, even
// under the same name.
Matching MatchSatellites(const ListSide& a, const ListSide& b) {
    Matching m(a.satellites.size(), b.satellites.size());
    std::map<std::int32_t, std::pair<std::vector<int>, std::vector<int>>> byPosition;
    for (int i = 0; i < static_cast<int>(a.satellites.size()); ++i)
        byPosition[a.satellites[i].tenths].first.push_back(i);
    for (int j = 0; j < static_cast<int>(b.satellites.size()); ++j)
        byPosition[b.satellites[j].tenths].second.push_back(j);
    for (const auto& [position, rows] : byPosition) {
        const auto& [inA, inB] = rows;
        // A lone satellite on each side matches whatever its name, so a renamed one is reported as
        // a changed name and its transponders can still be paired.
        if (inA.size() == 1 && inB.size() == 1) {
            m.match(inA[0], inB[0]);
            continue;
        }
        // Two satellites at one position (a dish's own entries, "Hot Bird 13E" and "Eutelsat
        // 13E"): told apart by name.
        for (const int j : inB)
            for (const int i : inA)
                if (!m.matchedA(i) && a.satellites[i].name == b.satellites[j].name) {
                    // The first free row of A with that name is taken, so repeated names pair in
                    // order. A row that finds no equal name stays unmatched, and with it
                    // everything below it.
                    m.match(i, j);
                    break;
                }
    }
    return m;
}

Matching MatchTransponders(const ListSide& a, const ListSide& b, const Matching& satellites) {
    Matching m(a.transponders.size(), b.transponders.size());
    // Per satellite and polarisation, A's transponders by frequency.
    std::map<std::pair<int, std::int32_t>, std::vector<std::pair<std::int32_t, int>>> byPlace;
    for (int i = 0; i < static_cast<int>(a.transponders.size()); ++i) {
        const TransponderRow& tp = a.transponders[i];
        const int satellite = satellites.parentIdOfA(a.satelliteIndex(tp.satellite));
        // Transponders of an unmatched satellite are left out and end up as found in one list
        // only. Orphans stay in, keyed on -1, and can match B's orphans.
        if (satellite != kUnmatchable) byPlace[{satellite, tp.polar}].push_back({tp.freq, i});
    }
    // The binary search below needs each vector sorted by frequency.
    for (auto& [place, rows] : byPlace) std::sort(rows.begin(), rows.end());
    // Every pair within the tolerance; the nearest pairs are taken first.
    std::vector<std::tuple<std::int64_t, int, int>> candidates;
    for (int j = 0; j < static_cast<int>(b.transponders.size()); ++j) {
        const TransponderRow& tp = b.transponders[j];
        const int satellite = satellites.parentIdOfB(b.satelliteIndex(tp.satellite));
        const auto rows = byPlace.find({satellite, tp.polar});
        if (satellite == kUnmatchable || rows == byPlace.end()) continue;
        // Widened to 64 bits so that adding or subtracting the tolerance cannot overflow for a
        // frequency at the limits of int32.
        const std::int64_t freq = tp.freq;
        // Finds the first row at or above the lower bound. The -1 sorts before any real index, so
        // rows exactly at the bound are included: for 11728 the search starts at 11726 and the
        // loop stops after 11730.
        auto it = std::lower_bound(
            rows->second.begin(), rows->second.end(),
            std::pair(static_cast<std::int32_t>(std::max<std::int64_t>(
                          freq - kFreqTolerance, std::numeric_limits<std::int32_t>::min())),
                      -1));
        for (; it != rows->second.end() && it->first <= freq + kFreqTolerance; ++it)
            candidates.emplace_back(std::abs(it->first - freq), j, it->second);
    }
    // Sorts by distance, then by index in B, then by index in A, so ties are settled the same way
    // on each run.
    std::sort(candidates.begin(), candidates.end());
    // A pair is taken only while both rows are free. With 11727 in A and 11726 and 11727 in B, the
    // exact pair comes first and 11726 remains only in B; going through B in row order would have
    // given 11726 the match.
    for (const auto& [distance, j, i] : candidates)
        if (!m.matchedA(i) && !m.matchedB(j)) m.match(i, j);
    return m;
}

// A service is its transponder, its type and its `SvcId`; services without one are told apart
// by name. Services sharing a key match in their order of appearance.
struct ServiceKey {
    // The parent id from the matching: an index in A, or `kOrphan`.
    int transponder = 0;
    std::int32_t typCh = 0;
    std::int32_t svcId = 0;
    // A view into the `ServiceRow`, so keys are valid only while the services vector is neither
    // changed nor destroyed.
    std::string_view name;
    bool operator==(const ServiceKey&) const = default;
};

struct ServiceKeyHash {
    std::size_t operator()(const ServiceKey& key) const {
        std::size_t hash = std::hash<std::string_view>()(key.name);
        // Multiplying between the steps makes the order of the parts count, so swapping `typCh`
        // and `svcId` normally gives another hash. The arithmetic is unsigned and wraps without
        // harm.
        for (const std::int64_t part :
             {std::int64_t{key.transponder}, std::int64_t{key.typCh}, std::int64_t{key.svcId}})
            hash = hash * 1000003u ^ std::hash<std::int64_t>()(part);
        return hash;
    }
};

// The name enters the key only when `svcId` is 0. With any other id it is left empty, so a renamed
// service still matches and its new name is reported as a changed field.
ServiceKey KeyOfService(const ServiceRow& service, int transponderId) {
    return {transponderId, service.typCh, service.svcId,
            service.svcId == 0 ? std::string_view(service.name) : std::string_view()};
}

Matching MatchServices(const ListSide& a, const ListSide& b, const Matching& transponders) {
    Matching m(a.services.size(), b.services.size());
    // The services of A sharing a key, as a chain in A's order: its first and last, and each
    // one's next.
    struct Chain {
        int first = -1, last = -1;
    };
    // Both lists are passed once, with one hash lookup per service, so repeated keys do not cause
    // rescans of A.
    std::unordered_map<ServiceKey, Chain, ServiceKeyHash> byKey(a.services.size());
    std::vector<int> next(a.services.size(), -1);
    for (int i = 0; i < static_cast<int>(a.services.size()); ++i) {
        const ServiceRow& service = a.services[static_cast<std::size_t>(i)];
        const int tp = transponders.parentIdOfA(a.transponderIndex(service.transponder));
        if (tp == kUnmatchable) continue;
        Chain& chain = byKey[KeyOfService(service, tp)];
        // Appends to the end of the chain, which keeps A's order.
        if (chain.last >= 0) {
            next[static_cast<std::size_t>(chain.last)] = i;
        } else {
            chain.first = i;
        }
        chain.last = i;
    }
    for (int j = 0; j < static_cast<int>(b.services.size()); ++j) {
        const ServiceRow& service = b.services[static_cast<std::size_t>(j)];
        const int tp = transponders.parentIdOfB(b.transponderIndex(service.transponder));
        if (tp == kUnmatchable) continue;
        const auto found = byKey.find(KeyOfService(service, tp));
        // A negative `first` means that every service of A with this key has been taken, so this
        // one stays only in B.
        if (found == byKey.end() || found->second.first < 0) continue;
        const int i = found->second.first;
        m.match(i, j);
        // Takes the head off the chain. If A has a key at 4 and 9 and B has it at 2, 5 and 7, then
        // 2 matches 4, 5 matches 9 and 7 finds the chain empty.
        found->second.first = next[static_cast<std::size_t>(i)];
    }
    return m;
}

// A favourite is keyed on its group's name and A's index of its service, so it can match only if
// its service did. When a list repeats a membership, only the first one is matched.
Matching MatchFavourites(const ListSide& a, const ListSide& b, const Matching& services) {
    Matching m(a.favourites.size(), b.favourites.size());
    std::map<std::pair<std::string, int>, int> byKey;
    for (int i = 0; i < static_cast<int>(a.favourites.size()); ++i) {
        const int service = a.serviceIndex(a.favourites[i].service);
        if (service >= 0 && services.matchedA(service))
            byKey.try_emplace({a.favourites[i].group, service}, i);
    }
    for (int j = 0; j < static_cast<int>(b.favourites.size()); ++j) {
        const int service = services.parentIdOfB(b.serviceIndex(b.favourites[j].service));
        // Covers both negative ids: no favourite matches through a missing or an unmatched
        // service.
        if (service < 0) continue;
        const auto found = byKey.find({b.favourites[j].group, service});
        if (found != byKey.end() && !m.matchedA(found->second)) m.match(found->second, j);
    }
    return m;
}

// The groups of the report: A's rows in A's order, then the rows only in B in B's order.
class Groups {
public:
    // Keeps references only, so both sides and both matchings must outlive this object; in `run()`
    // they do.
    Groups(const ListSide& a, const ListSide& b, const Matching& satellites,
           const Matching& transponders)
        : a_(a), b_(b), satellites_(satellites), transponders_(transponders) {}

    DifferenceGroup satelliteOf(bool inA, int index) const {
        return groupOf(inA, index, satellites_, &ListSide::satellites);
    }
    DifferenceGroup transponderOf(bool inA, int index) const {
        return groupOf(inA, index, transponders_, &ListSide::transponders);
    }
    // A missing transponder and a transponder whose satellite is missing both end in the "-"
    // group.
    DifferenceGroup satelliteOfTransponder(bool inA, int index) const {
        const ListSide& side = inA ? a_ : b_;
        if (index < 0) return {kOrphanOrder, "-"};
        return satelliteOf(
            inA, side.satelliteIndex(side.transponders[static_cast<std::size_t>(index)].satellite));
    }

private:
    // A row of B found in A is listed under A's row.
    template <typename Row>
    DifferenceGroup groupOf(bool inA, int index, const Matching& m,
                            std::vector<Row> ListSide::*rows) const {
        if (index < 0) return {kOrphanOrder, "-"};
        // Calls itself once at most: the second call has `inA` set and goes on to the lines below.
        // It gives matched rows of both lists the same order and A's label, so their differences
        // come together.
        if (!inA && m.matchedB(index)) return groupOf(true, Counterpart(m, index), m, rows);
        const ListSide& side = inA ? a_ : b_;
        return {Order(inA, index, (a_.*rows).size()),
                (side.*rows)[static_cast<std::size_t>(index)].label};
    }
    static int Counterpart(const Matching& m, int b) { return m.aOfB[static_cast<std::size_t>(b)]; }
    // Rows found only in B are numbered after all of A's. With 3 satellites in A, B's unmatched
    // index 1 gets order 4.
    static std::int64_t Order(bool inA, int index, std::size_t countInA) {
        return inA ? index : static_cast<std::int64_t>(countInA) + index;
    }
    const ListSide& a_;
    const ListSide& b_;
    const Matching& satellites_;
    const Matching& transponders_;
};

// The type matters as well as the value: variants holding different types are unequal, so an
// integer 0 would not equal a Float field's 0.0.
FieldValue DefaultOf(FieldType type) {
    switch (type) {
        case FieldType::Integer:
            return std::int32_t{0};
        case FieldType::Boolean:
            return false;
        case FieldType::Float:
            return 0.0;
        case FieldType::Text:
            break;
    }
    return std::string();
}

// The compared fields of one table, each with what a save writes for it when never set.
class FieldComparer {
public:
    // Calling `ComparedFields` twice is sound because both spans view the same constant array, so
    // the two iterators belong together.
    FieldComparer(const Table& a, const Table& b, ComparedTable table)
        : a_(a), b_(b), fields_(ComparedFields(table).begin(), ComparedFields(table).end()) {
        for (const FieldIndex field : fields_)
            unset_.push_back(DefaultOf(a.fields()[static_cast<std::size_t>(field)].type));
    }

    bool any() const { return !fields_.empty(); }

    // Takes table positions, counted from 1. The values are compared exactly: satellites at 13.0
    // and 13.04 match by tenths, yet their `USALS` is reported.
    std::vector<FieldDifference> changed(int positionA, int positionB) const {
        const auto inA = a_.valuesAtPosition(positionA, fields_);
        const auto inB = b_.valuesAtPosition(positionB, fields_);
        std::vector<FieldDifference> changed;
        for (std::size_t k = 0; k < fields_.size(); ++k) {
            // A null entry is a value that was never set. It is replaced by the default, so an
            // unset flag in one list and a stored false in the other are no difference.
            const FieldValue& valueA = inA[k] ? *inA[k] : unset_[k];
            const FieldValue& valueB = inB[k] ? *inB[k] : unset_[k];
            if (valueA != valueB) changed.push_back({fields_[k], valueA, valueB});
        }
        return changed;
    }

private:
    const Table& a_;
    const Table& b_;
    std::vector<FieldIndex> fields_;
    std::vector<FieldValue> unset_;
};

MarkedText ServiceLabel(const ServiceRow& service) {
    const TextMark pattern = service.typCh == 1 ? ZALVON_TR_NOOP("CoreText", "TV %1 (SvcId %2)")
                             : service.typCh == 0
                                 ? ZALVON_TR_NOOP("CoreText", "Radio %1 (SvcId %2)")
                                 : ZALVON_TR_NOOP("CoreText", "%1 (SvcId %2)");
    return channeldb::Filled(pattern, {service.name, std::to_string(service.svcId)});
}

// The matched services whose order differs: those outside a longest common subsequence of the
// two orders, per type. The pairs are a permutation, so the subsequence is a longest
// increasing one, found in n log n.
std::vector<std::pair<int, int>> MovedServices(const ListSide& b, const Matching& services) {
    // Only matched services take part, so a service added or removed does not make those after it
    // count as moved, even though their places shift. B's index rises along each vector, so the A
    // indices alone show the change of order.
    std::map<std::int32_t, std::vector<std::pair<int, int>>> byType;  // (b index, a index)
    for (int j = 0; j < static_cast<int>(b.services.size()); ++j)
        if (services.matchedB(j))
            byType[b.services[j].typCh].push_back({j, services.aOfB[static_cast<std::size_t>(j)]});
    // These pairs are (A index, B index), the reverse of those in `byType`.
    std::vector<std::pair<int, int>> moved;
    for (const auto& typeAndPairs : byType) {
        const auto& pairs = typeAndPairs.second;
        // tails[k]: index into pairs of the smallest A index ending an increasing run of k+1.
        std::vector<int> tails, previous(pairs.size(), -1);
        // For the A indices 3, 0, 1, 2 the tails end on those holding 0, 1 and 2, a run of three.
        // Only the service with A index 3 is reported, not all four.
        for (int k = 0; k < static_cast<int>(pairs.size()); ++k) {
            const auto at =
                std::lower_bound(tails.begin(), tails.end(), pairs[k].second,
                                 [&](int tail, int value) { return pairs[tail].second < value; });
            // Links to the end of the best run one shorter, so that the run can be walked back
            // afterwards; `tails` alone mixes ends of different runs.
            if (at != tails.begin()) previous[k] = *(at - 1);
            if (at == tails.end()) {
                tails.push_back(k);
            } else {
                *at = k;
            }
        }
        std::vector<bool> kept(pairs.size(), false);
        // Walks the longest run from its last element to its first; whatever it does not touch has
        // moved.
        for (int k = tails.empty() ? -1 : tails.back(); k >= 0; k = previous[k]) kept[k] = true;
        for (std::size_t k = 0; k < pairs.size(); ++k)
            if (!kept[k]) moved.push_back({pairs[k].second, pairs[k].first});
    }
    return moved;
}

class Comparison {
public:
    Comparison(const TDM_7xx& dbA, const TDM_7xx& dbB) : a(dbA), b(dbB) {}

    ListComparison run() {
        const Matching sats = MatchSatellites(a, b);
        const Matching tps = MatchTransponders(a, b, sats);
        const Matching svcs = MatchServices(a, b, tps);
        const Matching favs = MatchFavourites(a, b, svcs);
        const Groups groups(a, b, sats, tps);
        ListComparison result;
        // `compareTable` appends through this pointer, so it must be set before the first call. It
        // refers to the local result and has no use once `run()` returns.
        out = &result.differences;

        compareTable(
            ComparedTable::Satellites, sats, a.satellites, b.satellites, [&](bool inA, int index) {
                const auto& side = inA ? a : b;
                return Row(
                    MarkedText::Plain(side.satellites[static_cast<std::size_t>(index)].label),
                    groups.satelliteOf(inA, index), {});
            });
        compareTable(
            ComparedTable::Transponders, tps, a.transponders, b.transponders,
            [&](bool inA, int index) {
                const auto& side = inA ? a : b;
                return Row(
                    MarkedText::Plain(side.transponders[static_cast<std::size_t>(index)].label),
                    groups.satelliteOfTransponder(inA, index), groups.transponderOf(inA, index));
            });
        // Shared by services, moved services and favourites, so that all three are grouped under
        // the satellite and transponder of the service.
        const auto serviceRow = [&](bool inA, int index) {
            const auto& side = inA ? a : b;
            const ServiceRow& service = side.services[static_cast<std::size_t>(index)];
            const int tp = side.transponderIndex(service.transponder);
            return Row(ServiceLabel(service),
                       groups.satelliteOf(inA, side.satelliteOfService(service)),
                       groups.transponderOf(inA, tp));
        };
        compareTable(ComparedTable::Services, svcs, a.services, b.services, serviceRow);
        // A service whose fields also differ gets two rows, one for the change and one for the
        // move.
        for (const auto& [i, j] : MovedServices(b, svcs)) {
            // Described from A's side. This path does not go through `compareTable`, so table,
            // kind and both codes are set here.
            RowDifference moved = serviceRow(true, i);
            moved.table = ComparedTable::Services;
            moved.kind = DifferenceKind::Moved;
            moved.codeA = a.services[static_cast<std::size_t>(i)].code;
            moved.codeB = b.services[static_cast<std::size_t>(j)].code;
            moved.placeA = a.services[static_cast<std::size_t>(i)].place;
            moved.placeB = b.services[static_cast<std::size_t>(j)].place;
            out->push_back(std::move(moved));
        }
        compareTable(ComparedTable::Favourites, favs, a.favourites, b.favourites,
                     [&](bool inA, int index) {
                         const auto& side = inA ? a : b;
                         const FavouriteRow& fav = side.favourites[static_cast<std::size_t>(index)];
                         // Never -1, since `ListSide` drops favourites whose service is missing;
                         // `serviceRow` uses the index without a check.
                         const int service = side.serviceIndex(fav.service);
                         RowDifference row = serviceRow(inA, service);
                         row.row = MarkedText(ZALVON_TR_NOOP("CoreText", "%1: %2"),
                                              {MarkedText::Plain(fav.group), std::move(row.row)});
                         return row;
                     });
        // The sort must be stable: within one group it keeps the order of collection, which is A's
        // rows, then those only in B, then the moved services.
        std::stable_sort(out->begin(), out->end(), [](const auto& x, const auto& y) {
            return std::tie(x.table, x.satellite, x.transponder) <
                   std::tie(y.table, y.satellite, y.transponder);
        });

        // B's code comes first in each pair and A's second. Unmatched rows are left out, and
        // favourites have no such list.
        for (std::size_t j = 0; j < b.satellites.size(); ++j)
            if (sats.aOfB[j] >= 0)
                result.satellites.push_back(
                    {b.satellites[j].code, a.satellites[sats.aOfB[j]].code});
        for (std::size_t j = 0; j < b.transponders.size(); ++j)
            if (tps.aOfB[j] >= 0)
                result.transponders.push_back(
                    {b.transponders[j].code, a.transponders[tps.aOfB[j]].code});
        for (std::size_t j = 0; j < b.services.size(); ++j)
            if (svcs.aOfB[j] >= 0)
                result.services.push_back({b.services[j].code, a.services[svcs.aOfB[j]].code});
        return result;
    }

private:
    // Fills in the label and the groups only; the caller adds table, kind, codes and fields.
    static RowDifference Row(MarkedText label, DifferenceGroup satellite,
                             DifferenceGroup transponder) {
        RowDifference row;
        row.row = std::move(label);
        row.satellite = std::move(satellite);
        row.transponder = std::move(transponder);
        return row;
    }

    // Rows only in A, only in B, and matched rows whose compared fields differ.
    template <typename Rows, typename Describe>
    void compareTable(ComparedTable table, const Matching& m, const Rows& inA, const Rows& inB,
                      Describe describe) {
        const FieldComparer comparer(TableOf(a.db, table), TableOf(b.db, table), table);
        for (int i = 0; i < static_cast<int>(inA.size()); ++i) {
            const int j = m.bOfA[static_cast<std::size_t>(i)];
            std::vector<FieldDifference> fields;
            if (j >= 0) {
                // Matched favourites stop here, having no fields to compare. This also keeps their
                // indices away from the conversion to table positions on the next line, which
                // would not hold for them.
                if (!comparer.any()) continue;
                fields = comparer.changed(i + 1, j + 1);
                if (fields.empty()) continue;
            }
            RowDifference row = describe(true, i);
            row.table = table;
            row.kind = j >= 0 ? DifferenceKind::Changed : DifferenceKind::OnlyInA;
            row.codeA = inA[static_cast<std::size_t>(i)].code;
            // For a row found only in A, `codeB` is left at its initial value.
            if (j >= 0) row.codeB = inB[static_cast<std::size_t>(j)].code;
            row.fields = std::move(fields);
            out->push_back(std::move(row));
        }
        for (int j = 0; j < static_cast<int>(inB.size()); ++j) {
            // Matched rows of B were dealt with from A's side in the loop above.
            if (m.matchedB(j)) continue;
            RowDifference row = describe(false, j);
            row.table = table;
            row.kind = DifferenceKind::OnlyInB;
            row.codeB = inB[static_cast<std::size_t>(j)].code;
            out->push_back(std::move(row));
        }
    }

    ListSide a, b;
    std::vector<RowDifference>* out = nullptr;
};

}  // namespace

// The sides are not interchangeable: A sets the order and the labels of the groups, and the code
// pairs lead from B to A.
ListComparison CompareLists(const TDM_7xx& a, const TDM_7xx& b) { return Comparison(a, b).run(); }

// Returns a reference into `db`, valid as long as the database is.
const Table& TableOf(const TDM_7xx& db, ComparedTable table) {
    switch (table) {
        case ComparedTable::Satellites:
            return db.SatelliteTable;
        case ComparedTable::Transponders:
            return db.TrTable;
        case ComparedTable::Services:
            return db.ServiceTable;
        case ComparedTable::Favourites:
            break;
    }
    return db.FavTable;
}

// The spans view constants, so callers may keep them. Adding a field to an array makes its
// differences show up but does not alter which rows match.
std::span<const FieldIndex> ComparedFields(ComparedTable table) {
    switch (table) {
        case ComparedTable::Satellites:
            return kSatelliteFields;
        case ComparedTable::Transponders:
            return kTransponderFields;
        case ComparedTable::Services:
            return kServiceFields;
        case ComparedTable::Favourites:
            break;
    }
    return {};  // a favourite is its group and its service, nothing more
}

std::string ValueText(const FieldValue& value) { return valueAsText(value); }

// Only the words for a flag are marked for translation; numbers and text are passed through as
// plain text.
MarkedText ShownValue(const FieldValue& value) {
    if (const auto* flag = std::get_if<bool>(&value))
        return MarkedText(*flag ? ZALVON_TR_NOOP("CoreText", "True")
                                : ZALVON_TR_NOOP("CoreText", "False"));
    return MarkedText::Plain(ValueText(value));
}

std::string_view TableName(ComparedTable table) {
    constexpr std::string_view kNames[] = {"satellites", "transponders", "services", "favourites"};
    // Indexed by the enumerator's value, here and in the three functions below. The entries must
    // follow the order of the enum, and a new enumerator needs an entry in each array, or the read
    // goes past its end.
    return kNames[static_cast<int>(table)];
}

std::string_view RowNoun(ComparedTable table) {
    constexpr std::string_view kNouns[] = {"satellite", "transponder", "service", "favourite"};
    return kNouns[static_cast<int>(table)];
}

std::string_view KindName(DifferenceKind kind) {
    constexpr std::string_view kNames[] = {"only in A", "only in B", "differs", "moved"};
    return kNames[static_cast<int>(kind)];
}

// Single words without spaces, unlike the readable phrases of `KindName`, so the two are not
// interchangeable.
std::string_view KindKey(DifferenceKind kind) {
    constexpr std::string_view kKeys[] = {"onlyInA", "onlyInB", "changed", "moved"};
    return kKeys[static_cast<int>(kind)];
}

}  // namespace zalvon::exchange
