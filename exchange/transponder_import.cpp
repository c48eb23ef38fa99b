/*
 * Compares a published list with the open tables and turns the differences into a plan. The list's
 * satellites are first paired with open ones or set down as new, which sorts its transponders into
 * one target per satellite; open transponders then join the same targets, and each target is
 * matched on its own. Additions wait until the deletions are counted, since both decide how many
 * places the table has left. ImportReport and ImportChanges only turn a finished plan into text.
 */
#include "exchange/transponder_import.h"

#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "channeldb/field_value.h"
#include "exchange/service_listing.h"

namespace zalvon::exchange {

using channeldb::MarkedText;

namespace {

MarkedText Count(int count) { return MarkedText::Plain(std::to_string(count)); }

// The receiver's file reader takes at most 250 satellites and 8000 transponders; more would
// be saved and then lost at the next load.
constexpr int kMaxSatellites = 250;
constexpr int kMaxTransponders = 8000;
// Within these a list's entry is the same satellite or transponder.
constexpr std::int32_t kSamePositionTenths = 1;
constexpr std::int32_t kSameFreqMhz = 2;

// One transponder as the matching sees it: a row of the table, or, with `code` 0 and `matched`
// already true, an addition planned from the list.
struct OpenTransponder {
    std::int32_t code = 0;
    std::int32_t freq = 0;
    std::int32_t polar = 0;
    std::int32_t sr = 0;
    bool matched = false;
};

struct OpenSatellite {
    std::int32_t code = 0;
    std::int32_t tenths = 0;
};

// The list's transponders bound for one satellite of the open list or a new one.
struct Target {
    std::vector<OpenTransponder> open;
    std::vector<const ListTransponder*> listed;
};

// Positions are turned into tenths so that later comparisons are between integers: 19.2 becomes
// 192 and -5.0 becomes -50. A row without `USALS` counts as 0.0.
std::vector<OpenSatellite> OpenSatellites(const channeldb::TDM_7xx& db) {
    using namespace channeldb;
    const Table& table = db.SatelliteTable;
    std::vector<OpenSatellite> satellites;
    for (int p = 1; p <= table.rowCount(); ++p) {
        const auto row = table.valuesAtPosition(p, {SatField::Code, SatField::USALS});
        const double usals = row[1] ? std::get<double>(*row[1]) : 0.0;
        satellites.push_back(
            {valueAsInt(row[0]), static_cast<std::int32_t>(std::lround(usals * 10))});
    }
    return satellites;
}

// Gives null when nothing lies within the tolerance. The strict comparison leaves a tie to the
// earlier row: for 192, open satellites at 191 and 193 are both 1 away, and the one first in the
// table wins.
const OpenSatellite* ClosestSatellite(const std::vector<OpenSatellite>& satellites,
                                      std::int32_t tenths) {
    const OpenSatellite* best = nullptr;
    for (const OpenSatellite& satellite : satellites) {
        const std::int32_t distance = std::abs(satellite.tenths - tenths);
        if (distance <= kSamePositionTenths &&
            (!best || distance < std::abs(best->tenths - tenths)))
            best = &satellite;
    }
    return best;
}

// Looks only at transponders whose `matched` flag equals the argument: false finds one still free
// to be taken, true finds one that an earlier entry has used up. The pointer is mutable so that
// the caller can mark what it took.
OpenTransponder* ClosestTransponder(std::vector<OpenTransponder>& transponders,
                                    const ListTransponder& wanted, bool matched) {
    OpenTransponder* best = nullptr;
    for (OpenTransponder& transponder : transponders) {
        const std::int32_t distance = std::abs(transponder.freq - wanted.freq);
        if (transponder.matched == matched && transponder.polar == wanted.polar &&
            distance <= kSameFreqMhz && (!best || distance < std::abs(best->freq - wanted.freq)))
            best = &transponder;
    }
    return best;
}

}  // namespace

ImportPlan PlanTransponderImport(const channeldb::TDM_7xx& db, const TransponderList& list,
                                 const ImportOptions& options) {
    using namespace channeldb;
    ImportPlan plan;
    // Counted by the reader, so it includes entries whose satellite is left out below. The
    // reader's skipped entries likewise come first, and the plan's own are added after them.
    plan.circular = list.circular;
    plan.skipped = list.skipped;
    ImportCounts& counts = plan.counts;

    // Each of the list's satellites finds its target: an open satellite (key its Code) or a
    // new one (key -1 - its index).
    const std::vector<OpenSatellite> satellites = OpenSatellites(db);
    // In the list's order, so that additions follow it.
    std::vector<std::pair<std::int32_t, Target>> targets;
    std::unordered_map<std::int32_t, std::size_t> targetOf;
    for (const ListSatellite& listed : list.satellites) {
        std::int32_t key = 0;
        if (const OpenSatellite* open = ClosestSatellite(satellites, listed.positionTenths)) {
            key = open->code;
            ++counts.satellitesMatched;
        } else if (!options.addSatellites) {
            ++counts.satellitesNotInList;
            continue;
        } else if (static_cast<int>(satellites.size() + plan.newSatellites.size()) >=
                   kMaxSatellites) {
            ++counts.satellitesNotInList;
            plan.skipped.push_back(
                AtLine(listed.line, channeldb::MarkedText(ZALVON_TR_NOOP(
                                        "CoreText", "the list holds 250 satellites already"))));
            continue;
        } else {
            // Taken before the push, so that the size is the new satellite's index: the first gets
            // -1, the second -2. Being negative, these keys stay apart from codes of zero or more.
            key = -1 - static_cast<std::int32_t>(plan.newSatellites.size());
            plan.newSatellites.push_back(
                {listed.name.empty() ? PositionName(listed.positionTenths) : listed.name,
                 listed.positionTenths});
            ++counts.satellitesAdded;
        }
        // An index rather than a pointer, because `targets` moves its elements as it grows. Two of
        // the list's satellites can match one open satellite, as 19.1 and 19.2 both match an open
        // 19.2; they then share a target and their transponders are matched together.
        const auto [at, added] = targetOf.try_emplace(key, targets.size());
        if (added) targets.push_back({key, {}});
        Target& target = targets[at->second].second;
        for (const ListTransponder& transponder : listed.transponders)
            target.listed.push_back(&transponder);
    }

    const Table& tr = db.TrTable;
    const int openTransponders = tr.rowCount();
    for (int p = 1; p <= openTransponders; ++p) {
        const auto row = tr.valuesAtPosition(
            p, {TpField::Code, TpField::SatIdx, TpField::Freq, TpField::Polar, TpField::Sr});
        // Transponders of satellites without a target are passed over, so the import neither
        // updates nor deletes them, though they still count in `openTransponders`.
        const auto target = targetOf.find(valueAsInt(row[1]));
        if (target != targetOf.end())
            targets[target->second].second.open.push_back({valueAsInt(row[0]), valueAsInt(row[2]),
                                                           valueAsInt(row[3]), valueAsInt(row[4]),
                                                           false});
    }

    std::vector<std::pair<NewTransponder, int>> wanted;  // with the list's line
    for (auto& [key, target] : targets) {
        std::vector<OpenTransponder> added;
        for (const ListTransponder* listed : target.listed) {
            // The list's order decides which entry takes an open transponder. With 11758 H at
            // 22000 open, a listed 11759 H at 27500 takes it and plans an `Sr` update, while the
            // frequency stays 11758. A following 11760 H finds no free one, meets the matched
            // 11758 at a distance of 2 and is skipped.
            if (OpenTransponder* open = ClosestTransponder(target.open, *listed, false)) {
                // Marked even when the `Sr` is equal, or the deletions below would take it for
                // missing.
                open->matched = true;
                if (open->sr == listed->sr) {
                    ++counts.transpondersUnchanged;
                } else {
                    plan.updates.push_back(
                        {open->code, open->freq, open->polar, open->sr, listed->sr});
                }
            } else if (ClosestTransponder(target.open, *listed, true) ||
                       ClosestTransponder(added, *listed, true)) {
                plan.skipped.push_back(AtLine(
                    listed->line, channeldb::MarkedText(ZALVON_TR_NOOP(
                                      "CoreText", "the same transponder as another of the list"))));
            } else {
                added.push_back({0, listed->freq, listed->polar, listed->sr, true});
                // NewTransponder has `sr` before `polar`, the reverse of OpenTransponder; all are
                // plain integers, so a swap would compile.
                wanted.push_back({{key, listed->freq, listed->sr, listed->polar}, listed->line});
            }
        }
        if (!options.deleteMissing) continue;
        // Must follow the whole loop over `target.listed`, since a later entry can still claim an
        // open transponder.
        for (const OpenTransponder& open : target.open)
            if (!open.matched) plan.deletions.push_back({open.code, open.freq, open.polar});
    }
    counts.transpondersUpdated = static_cast<int>(plan.updates.size());
    counts.transpondersDeleted = static_cast<int>(plan.deletions.size());

    // Deletions give their places back: with 7999 open and 1 to be deleted, the room is 8000 -
    // 7999 + 1 = 2. The sum needs the deletions of all targets, which is why the additions were
    // gathered in `wanted`.
    int room = kMaxTransponders - openTransponders + counts.transpondersDeleted;
    for (const auto& [transponder, line] : wanted) {
        if (room-- <= 0) {
            plan.skipped.push_back(
                AtLine(line, channeldb::MarkedText(ZALVON_TR_NOOP(
                                 "CoreText", "the list holds 8000 transponders already"))));
            continue;
        }
        plan.additions.push_back(transponder);
    }
    // Counted after the limit is applied, so additions turned away by it are left out.
    counts.transpondersAdded = static_cast<int>(plan.additions.size());

    if (!plan.deletions.empty()) {
        std::unordered_set<std::int32_t> deleted;
        for (const Deletion& deletion : plan.deletions) deleted.insert(deletion.transponderCode);
        const Table& services = db.ServiceTable;
        for (int p = 1; p <= services.rowCount(); ++p)
            if (deleted.contains(valueAsInt(services.valueAtPosition(p, SvcField::TpIdx))))
                ++counts.servicesDeleted;
    }
    return plan;
}

std::vector<MarkedText> ImportReport(const ImportPlan& plan) {
    const ImportCounts& c = plan.counts;
    std::vector<MarkedText> lines{
        MarkedText(
            ZALVON_TR_NOOP("CoreText", "Satellites: matched %1, added %2, not in the list %3"),
            {Count(c.satellitesMatched), Count(c.satellitesAdded), Count(c.satellitesNotInList)}),
        MarkedText(ZALVON_TR_NOOP("CoreText",
                                  "Transponders: added %1, updated %2, unchanged %3, deleted %4"),
                   {Count(c.transpondersAdded), Count(c.transpondersUpdated),
                    Count(c.transpondersUnchanged), Count(c.transpondersDeleted)})};
    if (plan.circular > 0)
        lines.emplace_back(
            ZALVON_TR_NOOP("CoreText", "Circular: %1 kept as linear (L as H, R as V)"),
            std::vector{Count(plan.circular)});
    if (c.servicesDeleted > 0)
        lines.emplace_back(
            ZALVON_TR_NOOP("CoreText", "Channels deleted with their transponders: %1"),
            std::vector{Count(c.servicesDeleted)});
    for (const MarkedText& why : plan.skipped)
        lines.emplace_back(ZALVON_TR_NOOP("CoreText", "Skipped: %1"), std::vector{why});
    return lines;
}

// The sign is taken off before dividing, because -5 / 10 is 0 and would lose the west: -5 gives
// "0.5W" and -50 gives "5.0W". Zero counts as east.
std::string PositionName(std::int32_t tenths) {
    const std::int32_t magnitude = std::abs(tenths);
    return std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10) +
           (tenths < 0 ? "W" : "E");
}

// An update shows the open transponder's frequency, which can be up to 2 MHz from the published
// one.
std::vector<MarkedText> ImportChanges(const ImportPlan& plan) {
    const auto plain = [](std::string text) { return MarkedText::Plain(std::move(text)); };
    const auto n = [](std::int32_t value) { return std::to_string(value); };
    std::vector<MarkedText> lines;
    for (const NewSatellite& satellite : plan.newSatellites)
        lines.emplace_back(
            ZALVON_TR_NOOP("CoreText", "Add satellite %1 at %2"),
            std::vector{plain(satellite.name), plain(PositionName(satellite.positionTenths))});
    for (const SrUpdate& update : plan.updates)
        lines.emplace_back(ZALVON_TR_NOOP("CoreText", "Update %1: Sr %2 -> %3"),
                           std::vector{plain(n(update.freq) + " " + PolarLetter(update.polar)),
                                       plain(n(update.oldSr)), plain(n(update.newSr))});
    for (const NewTransponder& added : plan.additions)
        lines.emplace_back(
            ZALVON_TR_NOOP("CoreText", "Add %1"),
            std::vector{plain(n(added.freq) + " " + PolarLetter(added.polar) + " " + n(added.sr))});
    for (const Deletion& deletion : plan.deletions)
        lines.emplace_back(
            ZALVON_TR_NOOP("CoreText", "Delete %1"),
            std::vector{plain(n(deletion.freq) + " " + PolarLetter(deletion.polar))});
    return lines;
}

}  // namespace zalvon::exchange
