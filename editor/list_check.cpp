/*
 * Copies the rows the checks need out of the database tables into plain structs, then runs a fixed
 * array of check functions over that snapshot in one pass. Each check receives the snapshot, its
 * own name and the shared findings vector, and appends to it through Report, so checks depend on
 * neither each other nor their order. Links between rows are stored codes, which the snapshot
 * resolves with hash lookups. The duplicate check also goes back to the database itself, so the
 * database must stay unchanged from the snapshot to the last check.
 */
#include "editor/list_check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "channeldb/field_value.h"
#include "editor/duplicates.h"

namespace zalvon::editor {

using channeldb::valueAsInt;

namespace {

// The receiver's tuner takes 950-2150 MHz from the LNB.
constexpr std::int32_t kLowestInput = 950;
constexpr std::int32_t kHighestInput = 2150;
// A Universal LNB switches to its high band from 11700 MHz.
constexpr std::int32_t kHighBandFrom = 11700;
// The two LNB types whose oscillator can be worked out; a satellite with another type gets no
// range check.
constexpr std::int32_t kSingleLnb = 0;
constexpr std::int32_t kUniversalLnb = 1;
constexpr std::int32_t kLowestSr = 1000;
constexpr std::int32_t kHighestSr = 45000;
// Inclusive: 11000 and 11002 MHz are too close, 11000 and 11003 are not.
constexpr std::int32_t kSameFreqMhz = 2;
// A PID is a 13-bit number in the transport stream, so 8191 is the largest that fits.
constexpr std::int32_t kHighestPid = 8191;
constexpr double kHighestPosition = 180.0;
// The TypCh value of a TV channel; a service with another value is reported as radio.
constexpr std::int32_t kTv = 1;

// The parts fill %1, %2 and %3 of the pattern in the order given, so their order must follow the
// text.
channeldb::MarkedText Reason(channeldb::TextMark pattern,
                             std::vector<channeldb::MarkedText> parts = {}) {
    return channeldb::MarkedText(pattern, std::move(parts));
}

channeldb::MarkedText Number(std::int64_t value) {
    return channeldb::MarkedText::Plain(std::to_string(value));
}

}  // namespace

// The rows the checks read, taken once.
class CheckedList {
public:
    // lnbIndex holds the Code of an LNB row, and usals is the position in degrees.
    struct Satellite {
        std::int32_t code, n, lnbIndex;
        double usals;
    };
    struct Lnb {
        std::int32_t type, freq, lowFreq, highFreq;
    };
    // satIdx is the Code of a satellite, not a row position, so it goes through satelliteByCode.
    struct Transponder {
        std::int32_t code, n, freq, sr, polar, satIdx;
    };
    struct Service {
        std::int32_t code, n, tpIdx, satIdx, typCh;
        // ServiceLinkMissing and the PID checks depend on this layout: kPidNames follows the same
        // order, and index 2 is read as the video PID.
        std::int32_t pids[4];  // PmtPid, PcrPid, VideoPid, AudioPid
    };
    struct Group {
        std::int32_t code, n;
        bool named;
    };

    explicit CheckedList(const channeldb::TDM_7xx& db);

    // Kept for FindDuplicates, which reads the tables directly; the snapshot must not outlive it.
    const channeldb::TDM_7xx& db;
    std::vector<Satellite> satellites;
    // Holds indexes into satellites, which stay valid while that vector grows; pointers would not.
    std::unordered_map<std::int32_t, std::size_t> satelliteByCode;
    std::unordered_map<std::int32_t, Lnb> lnbByCode;
    std::vector<Transponder> transponders;
    std::unordered_set<std::int32_t> transponderCodes;
    std::vector<Service> services;
    std::vector<Group> groups;
    std::unordered_set<std::int32_t> groupsWithMembers;
};

// Row lambdas address fields by their place in the list passed to `each`, so at(2) is the third
// field named there. Adding or reordering a field means renumbering the at() calls beside it.
CheckedList::CheckedList(const channeldb::TDM_7xx& db) : db(db) {
    using namespace channeldb;
    // Row positions run from 1 to rowCount() inclusive. The callback gets an integer reader for
    // the row and also the raw values, for fields that are not integers.
    const auto each = [](const Table& table, const std::vector<FieldIndex>& fields, auto take) {
        for (int p = 1; p <= table.rowCount(); ++p) {
            const auto row = table.valuesAtPosition(p, fields);
            take([&row](std::size_t i) { return valueAsInt(row[i]); }, row);
        }
    };
    each(db.SatelliteTable, {SatField::Code, SatField::N, SatField::Lnb_Index, SatField::USALS},
         [&](auto at, const auto& row) {
             // A null position becomes 0.0, so such a satellite passes the range check and counts
             // as standing at 0 degrees in SamePosition.
             const double usals = row[3] ? std::get<double>(*row[3]) : 0.0;
             // The size before push_back is the index this row is about to get; after it, the map
             // would point one row too far. If a Code occurs twice, emplace keeps the first row.
             satelliteByCode.emplace(at(0), satellites.size());
             satellites.push_back({at(0), at(1), at(2), usals});
         });
    each(db.LnbTable,
         {LnbField::Code, LnbField::Type, LnbField::Freq, LnbField::LowFreq, LnbField::HighFreq},
         [&](auto at, const auto&) {
             lnbByCode.emplace(at(0), Lnb{at(1), at(2), at(3), at(4)});
         });
    each(db.TrTable,
         {TpField::Code, TpField::N, TpField::Freq, TpField::Sr, TpField::Polar, TpField::SatIdx},
         [&](auto at, const auto&) {
             transponderCodes.insert(at(0));
             transponders.push_back({at(0), at(1), at(2), at(3), at(4), at(5)});
         });
    each(db.ServiceTable,
         {SvcField::Code, SvcField::N, SvcField::TpIdx, SvcField::SatIdx, SvcField::TypCh,
          SvcField::PmtPid, SvcField::PcrPid, SvcField::VideoPid, SvcField::AudioPid},
         [&](auto at, const auto&) {
             services.push_back({at(0), at(1), at(2), at(3), at(4), {at(5), at(6), at(7), at(8)}});
         });
    each(db.GroupFavTable, {GroupField::Code, GroupField::N, GroupField::Name},
         [&](auto at, const auto& row) {
             groups.push_back({at(0), at(1), !channeldb::valueAsText(row[2]).empty()});
         });
    // Only the group codes are kept, since EmptyGroup asks just whether a group has at least one
    // favourite.
    each(db.FavTable, {FavField::GroupFav_Code},
         [&](auto at, const auto&) { groupsWithMembers.insert(at(0)); });
}

namespace {

using Findings = std::vector<Finding>;

// Accepts any snapshot row that has code and n; the caller names the table because the row type
// alone does not say which one a service belongs to.
template <typename Row>
void Report(Findings& findings, CheckedTable table, const Row& row, channeldb::TextMark check,
            channeldb::MarkedText reason) {
    findings.push_back({table, row.code, row.n, check, std::move(reason)});
}

// Picks the TV or radio table from the service's type, then calls the five-argument template
// above; the differing argument count keeps it from calling itself.
void Report(Findings& findings, const CheckedList::Service& service, channeldb::TextMark check,
            channeldb::MarkedText reason) {
    Report(findings, service.typCh == kTv ? CheckedTable::TvService : CheckedTable::RadioService,
           service, check, std::move(reason));
}

// The oscillator that brings `freq` down, when the LNB is one the check knows.
std::optional<std::int32_t> Oscillator(const CheckedList::Lnb& lnb, std::int32_t freq) {
    // With lowFreq 9750 and highFreq 10600, 11699 MHz uses 9750 and 11700 MHz already uses 10600.
    // An unknown type gives nullopt, which the caller takes as "cannot be judged" and not as an
    // error.
    if (lnb.type == kSingleLnb) return lnb.freq;
    if (lnb.type == kUniversalLnb) return freq < kHighBandFrom ? lnb.lowFreq : lnb.highFreq;
    return std::nullopt;
}

// Follows transponder to satellite to LNB by code and passes over a transponder as soon as a link
// leads nowhere, since without an oscillator there is nothing to calculate.
void OutsideLnbRange(const CheckedList& list, channeldb::TextMark name, Findings& findings) {
    for (const auto& tp : list.transponders) {
        const auto satellite = list.satelliteByCode.find(tp.satIdx);
        // Frequency 0 has its own check; testing it here too would report the same row a second
        // time.
        if (tp.freq == 0 || satellite == list.satelliteByCode.end()) continue;
        const auto lnb = list.lnbByCode.find(list.satellites[satellite->second].lnbIndex);
        if (lnb == list.lnbByCode.end()) continue;
        const auto oscillator = Oscillator(lnb->second, tp.freq);
        if (!oscillator) continue;
        // The absolute value also covers an oscillator above the signal: 3840 MHz with 5150 gives
        // 1310. Both limits are allowed, so 10700 with 9750 gives exactly 950 and passes, while
        // 12800 with 10600 gives 2200 and is reported.
        const std::int32_t input = std::abs(tp.freq - *oscillator);
        if (input < kLowestInput || input > kHighestInput)
            Report(findings, CheckedTable::Transponder, tp, name,
                   Reason(ZALVON_TR_NOOP("CoreText",
                                         "%1 MHz with the LNB's %2 MHz gives %3 MHz, "
                                         "outside 950-2150 MHz"),
                          {Number(tp.freq), Number(*oscillator), Number(input)}));
    }
}

// Both limits pass; a rate of 0 falls below the lower one and is reported.
void SymbolRateOutside(const CheckedList& list, channeldb::TextMark name, Findings& findings) {
    for (const auto& tp : list.transponders)
        if (tp.sr < kLowestSr || tp.sr > kHighestSr)
            Report(findings, CheckedTable::Transponder, tp, name,
                   Reason(ZALVON_TR_NOOP("CoreText", "symbol rate %1 kS/s is outside 1000-45000"),
                          {Number(tp.sr)}));
}

void FrequencyZero(const CheckedList& list, channeldb::TextMark name, Findings& findings) {
    for (const auto& tp : list.transponders)
        if (tp.freq == 0)
            Report(findings, CheckedTable::Transponder, tp, name,
                   Reason(ZALVON_TR_NOOP("CoreText",
                                         "frequency 0: the receiver skips this "
                                         "transponder and loses its channels")));
}

// Sorting brings possible clashes next to each other, so comparing neighbours is enough and no
// pairwise search is needed. The later row of a pair is reported and names the earlier: 11000,
// 11002 and 11004 give two findings, for 11002 against 11000 and for 11004 against 11002.
void TranspondersTooClose(const CheckedList& list, channeldb::TextMark name, Findings& findings) {
    // Per satellite and polarisation, in frequency order; ties keep row order.
    std::vector<const CheckedList::Transponder*> sorted;
    sorted.reserve(list.transponders.size());
    for (const auto& tp : list.transponders) sorted.push_back(&tp);
    // The frequency must come last in the key: rows of one satellite and polarisation then stand
    // together with rising frequencies, and b.freq - a.freq below cannot be negative within such a
    // run.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
        return std::tie(a->satIdx, a->polar, a->freq) < std::tie(b->satIdx, b->polar, b->freq);
    });
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const auto& a = *sorted[i - 1];
        const auto& b = *sorted[i];
        // The first two tests keep the last row of one run from being compared with the first row
        // of the next.
        if (a.satIdx == b.satIdx && a.polar == b.polar && b.freq - a.freq <= kSameFreqMhz)
            Report(findings, CheckedTable::Transponder, b, name,
                   Reason(ZALVON_TR_NOOP("CoreText",
                                         "%1 MHz lies within 2 MHz of transponder N "
                                         "%2 (%3 MHz) of the same polarisation"),
                          {Number(b.freq), Number(a.n), Number(a.freq)}));
    }
}

// The two links are tested independently, so one service can give two findings.
void ServiceLinkMissing(const CheckedList& list, channeldb::TextMark name, Findings& findings) {
    for (const auto& service : list.services) {
        if (!list.transponderCodes.contains(service.tpIdx))
            Report(findings, service, name,
                   Reason(ZALVON_TR_NOOP("CoreText", "its transponder (Code %1) is missing"),
                          {Number(service.tpIdx)}));
        if (!list.satelliteByCode.contains(service.satIdx))
            Report(findings, service, name,
                   Reason(ZALVON_TR_NOOP("CoreText", "its satellite (Code %1) is missing"),
                          {Number(service.satIdx)}));
    }
}

// Each PID is judged on its own, so a service with two bad PIDs is reported twice, each time with
// the field's name.
void PidAbove8191(const CheckedList& list, channeldb::TextMark name, Findings& findings) {
    static constexpr const char* kPidNames[] = {"PmtPid", "PcrPid", "VideoPid", "AudioPid"};
    for (const auto& service : list.services)
        for (std::size_t i = 0; i < std::size(kPidNames); ++i)
            if (service.pids[i] > kHighestPid || service.pids[i] < 0)
                Report(
                    findings, service, name,
                    Reason(ZALVON_TR_NOOP("CoreText", "%1 %2 is outside 0-8191"),
                           {channeldb::MarkedText::Plain(kPidNames[i]), Number(service.pids[i])}));
}

// Radio services are passed over, as having no video is normal for them.
void TvWithoutVideo(const CheckedList& list, channeldb::TextMark name, Findings& findings) {
    for (const auto& service : list.services)
        if (service.typCh == kTv && service.pids[2] == 0)
            Report(findings, service, name,
                   Reason(ZALVON_TR_NOOP("CoreText", "a TV channel with VideoPid 0")));
}

// FindDuplicates returns groups of service codes, and byCode turns these back into snapshot rows.
// The first service of a group is the reference and gets no finding: codes 5, 9 and 12 give
// findings for 9 and 12, both naming the N of 5.
void DuplicateServices(const CheckedList& list, channeldb::TextMark name, Findings& findings) {
    std::unordered_map<std::int32_t, const CheckedList::Service*> byCode;
    for (const auto& service : list.services) byCode.emplace(service.code, &service);
    for (const DuplicateGroup& group : FindDuplicates(list.db)) {
        // Relies on a group having at least one code and on each code being in the snapshot; at()
        // throws for an unknown one.
        const auto& first = *byCode.at(group.serviceCodes[0]);
        for (std::size_t i = 1; i < group.serviceCodes.size(); ++i)
            Report(
                findings, *byCode.at(group.serviceCodes[i]), name,
                Reason(first.typCh == kTv
                           ? ZALVON_TR_NOOP("CoreText",
                                            "SvcId %1 is also the TV channel's with N %2 on %3 MHz")
                           : ZALVON_TR_NOOP("CoreText",
                                            "SvcId %1 is also the radio channel's "
                                            "with N %2 on %3 MHz"),
                       {Number(group.svcId), Number(first.n), Number(group.freq)}));
    }
}

// The condition is written as a negated "within range" so that a NaN, for which every comparison
// is false, is reported as well. The text shows tenths: 190.5 degrees appears as 1905.
void PositionOutside(const CheckedList& list, channeldb::TextMark name, Findings& findings) {
    for (const auto& satellite : list.satellites)
        if (!(std::abs(satellite.usals) <= kHighestPosition))
            Report(findings, CheckedTable::Satellite, satellite, name,
                   Reason(ZALVON_TR_NOOP("CoreText",
                                         "position %1 tenths of a degree is outside "
                                         "-180..180"),
                          {Number(std::lround(satellite.usals * 10))}));
}

// Positions are compared as whole tenths of a degree, which absorbs floating-point noise: 19.2 and
// 19.18 both become 192. West and east stay apart by their sign.
void SamePosition(const CheckedList& list, channeldb::TextMark name, Findings& findings) {
    std::map<long, const CheckedList::Satellite*> first;
    for (const auto& satellite : list.satellites) {
        // When the key exists, try_emplace changes nothing and `at` points to the earlier
        // satellite. A third satellite at the same place therefore names the first one, not the
        // second.
        const auto [at, added] = first.try_emplace(std::lround(satellite.usals * 10), &satellite);
        if (!added)
            Report(findings, CheckedTable::Satellite, satellite, name,
                   Reason(ZALVON_TR_NOOP("CoreText", "the same position as satellite N %1"),
                          {Number(at->second->n)}));
    }
}

// The file always has its 16 group slots; one without a name is not in use.
void EmptyGroup(const CheckedList& list, channeldb::TextMark name, Findings& findings) {
    // Membership is looked up by the group's Code, as that is what favourites store.
    for (const auto& group : list.groups)
        if (group.named && !list.groupsWithMembers.contains(group.code))
            Report(findings, CheckedTable::FavouriteGroup, group, name,
                   Reason(ZALVON_TR_NOOP("CoreText", "the group is empty")));
}

// A new check needs only a function with this signature and a row here. The name in the row is
// passed to the function and ends up in its findings, so list and findings cannot disagree on it.
constexpr ListCheck kChecks[] = {
    {ZALVON_TR_NOOP("CoreText", "LNB range"), OutsideLnbRange},
    {ZALVON_TR_NOOP("CoreText", "Symbol rate"), SymbolRateOutside},
    {ZALVON_TR_NOOP("CoreText", "Frequency 0"), FrequencyZero},
    {ZALVON_TR_NOOP("CoreText", "Transponders too close"), TranspondersTooClose},
    {ZALVON_TR_NOOP("CoreText", "Missing link"), ServiceLinkMissing},
    {ZALVON_TR_NOOP("CoreText", "PID range"), PidAbove8191},
    {ZALVON_TR_NOOP("CoreText", "No video"), TvWithoutVideo},
    {ZALVON_TR_NOOP("CoreText", "Duplicate"), DuplicateServices},
    {ZALVON_TR_NOOP("CoreText", "Position range"), PositionOutside},
    {ZALVON_TR_NOOP("CoreText", "Same position"), SamePosition},
    {ZALVON_TR_NOOP("CoreText", "Empty group"), EmptyGroup},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run of the program.
std::span<const ListCheck> ListChecks() { return kChecks; }

// The snapshot lives only for this call; findings carry their codes and numbers by value and hold
// no pointers into it.
std::vector<Finding> CheckList(const channeldb::TDM_7xx& db) {
    const CheckedList list(db);
    std::vector<Finding> findings;
    for (const ListCheck& check : kChecks) check.run(list, check.name, findings);
    return findings;
}

// The names stand in the order of the CheckedTable enumerators. A new enumerator needs its name at
// the same place, because the index is not checked.
channeldb::TextMark CheckedTableName(CheckedTable table) {
    static constexpr channeldb::TextMark kNames[] = {
        ZALVON_TR_NOOP("CoreText", "SatelliteTable"), ZALVON_TR_NOOP("CoreText", "TrTable"),
        ZALVON_TR_NOOP("CoreText", "ServiceTable (TV)"),
        ZALVON_TR_NOOP("CoreText", "ServiceTable (radio)"),
        ZALVON_TR_NOOP("CoreText", "GroupFavTable")};
    return kNames[static_cast<std::size_t>(table)];
}

}  // namespace zalvon::editor
