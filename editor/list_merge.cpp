/*
 * Applies the chosen differences between two channel lists to the first one, called A here; the
 * second, B, is only read. Codes differ between the lists, so the merge keeps maps from B's codes
 * to A's, filled from the comparison's matches and extended with each row it adds. Adding a row
 * first makes sure its parents exist, which may bring in rows nobody chose. Changes come first,
 * then additions from satellites down to services, then moves and favourites, with deletions last;
 * later steps rely on the maps and rows left by earlier ones.
 */
#include "editor/list_merge.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

#include "channeldb/field_value.h"
#include "editor/stored_value.h"

namespace zalvon::editor {
namespace {

using namespace channeldb;
using exchange::ComparedTable;
using exchange::DifferenceKind;
using exchange::RowDifference;

// A `Code` no row has: the link of a row whose parent is missing in its own list too.
constexpr std::int32_t kNoRow = -1;

using CodeMap = std::unordered_map<std::int32_t, std::int32_t>;

// The field holding the owner's own name of a row, which a merge keeps unless told.
std::optional<FieldIndex> OwnName(ComparedTable table) {
    // Transponders and favourites have no such name and give nullopt, so ChosenByDefault never
    // holds them back for one.
    if (table == ComparedTable::Satellites) return SatField::Name;
    if (table == ComparedTable::Services) return SvcField::Name;
    return std::nullopt;
}

// Makes a copy that the merge can extend with added rows while the comparison stays as it was.
CodeMap MapOf(const exchange::MatchedCodes& matched) {
    return CodeMap(matched.begin(), matched.end());
}

std::int32_t IntAt(const Table& table, int position, FieldIndex field) {
    return valueAsInt(table.valueAtPosition(position, field));
}

// Meant for one run: the maps, the child index and the counts all build up over it and are not
// reset.
class Merge {
public:
    Merge(TDM_7xx& db, FavouritesCommands& favourites, const TDM_7xx& other,
          const exchange::ListComparison& comparison)
        : db_(db),
          favourites_(favourites),
          other_(other),
          satelliteInA_(MapOf(comparison.satellites)),
          transponderInA_(MapOf(comparison.transponders)),
          serviceInA_(MapOf(comparison.services)) {
        // Each service's neighbour above it in the other list's list of its type.
        std::unordered_map<std::int32_t, std::int32_t> lastOfType;
        // Finds each service's predecessor of the same type. With TV 1, radio 2 and TV 3 in this
        // order, 3 gets neighbour 1, and 1 and 2 get none.
        const Table& services = other_.ServiceTable;
        for (int p = 1; p <= services.rowCount(); ++p) {
            const std::int32_t code = IntAt(services, p, SvcField::Code);
            const std::int32_t typCh = IntAt(services, p, SvcField::TypCh);
            const auto last = lastOfType.find(typCh);
            // The entry is stored before lastOfType moves on; the other way round each service
            // would be its own neighbour.
            if (last != lastOfType.end()) neighbourInB_.emplace(code, last->second);
            lastOfType[typCh] = code;
        }
    }

    // The order of the steps carries the logic: parents are added before children, anchors before
    // the services placed after them, and deletions wait until nothing more is added.
    MergeCounts run(const std::vector<const RowDifference*>& chosen) {
        // Services are placed by row position further down, so the table's sort is dropped before
        // the first of them is added or moved.
        db_.ServiceTable.clearSort();
        for (const RowDifference* d : chosen)
            if (d->kind == DifferenceKind::Changed) takeOverFields(*d);
        // Later ensure calls would add missing parents anyway; these passes also bring in chosen
        // satellites and transponders that no chosen service needs.
        for (const RowDifference* d :
             Of(chosen, ComparedTable::Satellites, DifferenceKind::OnlyInB))
            ensureSatellite(d->codeB);
        for (const RowDifference* d :
             Of(chosen, ComparedTable::Transponders, DifferenceKind::OnlyInB))
            ensureTransponder(d->codeB);
        for (const RowDifference* d :
             InOrderOfB(Of(chosen, ComparedTable::Services, DifferenceKind::OnlyInB)))
            ensureService(d->codeB);
        // Moves follow the additions so that a service just added can serve as the anchor of a
        // moved one.
        for (const RowDifference* d :
             InOrderOfB(Of(chosen, ComparedTable::Services, DifferenceKind::Moved))) {
            placeLikeB(d->codeA, d->codeB);
            ++counts_.updated;
        }
        for (const RowDifference* d :
             Of(chosen, ComparedTable::Favourites, DifferenceKind::OnlyInB))
            addFavourite(d->codeB);

        for (const RowDifference* d :
             Of(chosen, ComparedTable::Favourites, DifferenceKind::OnlyInA))
            deleteFavourite(d->codeA);
        const auto services = Of(chosen, ComparedTable::Services, DifferenceKind::OnlyInA);
        const auto transponders = Of(chosen, ComparedTable::Transponders, DifferenceKind::OnlyInA);
        const auto satellites = Of(chosen, ComparedTable::Satellites, DifferenceKind::OnlyInA);
        // The child index costs a pass over both tables, so it is built only when something is to
        // be deleted.
        if (!services.empty() || !transponders.empty() || !satellites.empty()) {
            // Must come after the additions, so that services and transponders added under a
            // deleted parent are indexed and go with it.
            indexChildren();
            for (const RowDifference* d : services) deleteRow(db_.ServiceTable, d->codeA);
            for (const RowDifference* d : transponders) deleteTransponder(d->codeA);
            for (const RowDifference* d : satellites) deleteSatellite(d->codeA);
        }
        return counts_;
    }

private:
    // Keeps the chosen order within the result.
    static std::vector<const RowDifference*> Of(const std::vector<const RowDifference*>& chosen,
                                                ComparedTable table, DifferenceKind kind) {
        std::vector<const RowDifference*> of;
        for (const RowDifference* d : chosen)
            if (d->table == table && d->kind == kind) of.push_back(d);
        return of;
    }

    // Services in the other list's order, so that each finds its neighbour already placed.
    std::vector<const RowDifference*> InOrderOfB(std::vector<const RowDifference*> rows) const {
        const Table& services = other_.ServiceTable;
        // Both added and moved rows carry a codeB, so one ordering by position in B serves both.
        std::stable_sort(rows.begin(), rows.end(), [&](const auto* x, const auto* y) {
            return services.positionOfCode(x->codeB) < services.positionOfCode(y->codeB);
        });
        return rows;
    }

    // Writes B's values into the matching row of A as one edit. A difference without fields, or
    // one whose row is not in A, is passed over and not counted.
    void takeOverFields(const RowDifference& d) {
        Table& table = exchange::TableOf(db_, d.table);
        if (d.fields.empty() || table.positionOfCode(d.codeA) < 0) return;
        table.editCode(d.codeA);
        for (const exchange::FieldDifference& field : d.fields)
            StoreValue(table, field.field, field.b);
        table.post();
        ++counts_.updated;
    }

    // Appends a copy of the other list's row at `position`: its compared fields and `extra`. The
    // new row stays pending, with its own `Code`, which no view hides yet.
    void appendCopy(Table& table, const Table& from, int position, ComparedTable kind,
                    std::initializer_list<FieldIndex> extra) {
        // Null values are not written, so those fields keep what append() gave them. The caller
        // can still set links on the pending row and must post it.
        table.append();
        const auto compared = exchange::ComparedFields(kind);
        std::vector<FieldIndex> fields(compared.begin(), compared.end());
        fields.insert(fields.end(), extra.begin(), extra.end());
        const auto values = from.valuesAtPosition(position, fields);
        for (std::size_t k = 0; k < fields.size(); ++k)
            if (values[k]) StoreValue(table, fields[k], *values[k]);
        ++counts_.added;
    }

    // The row here for the other list's row `codeB`: the one it matched or was added as, else
    // one added now by `add` (given the row's place there); kNoRow when there is no such row.
    template <typename Add>
    static std::int32_t Ensure(CodeMap& inA, const Table& from, std::int32_t codeB, Add add) {
        // Looking up first is what prevents double additions: if B's transponder 7 was added here
        // as 42, a second service on 7 gets 42 back at once.
        if (const auto found = inA.find(codeB); found != inA.end()) return found->second;
        const int position = from.positionOfCode(codeB);
        if (position < 0) return kNoRow;
        const std::int32_t code = add(position);
        // Recorded only after `add` has stored the row. The kNoRow result above is not recorded,
        // so a missing code is simply looked up again next time.
        inA[codeB] = code;
        return code;
    }

    std::int32_t ensureSatellite(std::int32_t codeB) {
        return Ensure(satelliteInA_, other_.SatelliteTable, codeB, [&](int position) {
            Table& satellites = db_.SatelliteTable;
            // The new satellite keeps "no LNB": the other list's LNB set-ups are not this dish's.
            appendCopy(satellites, other_.SatelliteTable, position, ComparedTable::Satellites, {});
            return postNew(satellites);
        });
    }

    std::int32_t ensureTransponder(std::int32_t codeB) {
        return Ensure(transponderInA_, other_.TrTable, codeB, [&](int position) {
            const Table& from = other_.TrTable;
            // The satellite is settled before the transponder is appended, so it is already stored
            // when the new row refers to it. If B lacks it as well, kNoRow goes into the link.
            const std::int32_t satellite = ensureSatellite(IntAt(from, position, TpField::SatIdx));
            Table& transponders = db_.TrTable;
            appendCopy(transponders, from, position, ComparedTable::Transponders, {TpField::Polar});
            // The link must be A's code; B's SatIdx could belong to a different satellite here.
            transponders.setInt(TpField::SatIdx, satellite);
            // Starts unused; markUsed sets the flag once a service is added on it.
            transponders.setBool(TpField::Used, false);
            return postNew(transponders);
        });
    }

    std::int32_t ensureService(std::int32_t codeB) {
        return Ensure(serviceInA_, other_.ServiceTable, codeB,
                      [&](int position) { return addService(codeB, position); });
    }

    // Settles transponder and satellite first, then appends and posts the service, and only then
    // moves it behind its neighbour, since moving needs a stored row with a position.
    std::int32_t addService(std::int32_t codeB, int position) {
        const Table& from = other_.ServiceTable;
        const std::int32_t tpB = IntAt(from, position, SvcField::TpIdx);
        const std::int32_t transponder = ensureTransponder(tpB);
        // The satellite of its transponder, as the file keeps it; its own without one.
        const int tpPosition = other_.TrTable.positionOfCode(tpB);
        // If the transponder was just added, its satellite came with it, and this call merely
        // returns the same code.
        const std::int32_t satellite =
            ensureSatellite(tpPosition >= 0 ? IntAt(other_.TrTable, tpPosition, TpField::SatIdx)
                                            : IntAt(from, position, SvcField::SatIdx));
        Table& services = db_.ServiceTable;
        appendCopy(services, from, position, ComparedTable::Services,
                   {SvcField::TypCh, SvcField::CaSystem});
        services.setInt(SvcField::TpIdx, transponder);
        services.setInt(SvcField::SatIdx, satellite);
        // Its groups come with its favourites, when those are taken.
        services.setInt(SvcField::FavIdx, 0);
        const std::int32_t code = postNew(services);
        markUsed(transponder);
        // A service that is first of its type in B, or whose neighbour has no counterpart here,
        // stays where the append left it.
        const auto neighbour = neighbourInB_.find(codeB);
        if (neighbour != neighbourInB_.end()) {
            const auto anchor = serviceInA_.find(neighbour->second);
            if (anchor != serviceInA_.end()) moveAfter(code, anchor->second);
        }
        return code;
    }

    // Stores the pending new row; its `Code`.
    static std::int32_t postNew(Table& table) {
        // Read before post(), while the new row is still the current one.
        const std::int32_t code = table.asInt(kCodeField);
        table.post();
        return code;
    }

    // A transponder is in use as soon as a service refers to it, as a load marks it.
    void markUsed(std::int32_t transponder) {
        // The position test also catches kNoRow, and a transponder already in use is left alone
        // without opening an edit.
        Table& transponders = db_.TrTable;
        if (transponders.positionOfCode(transponder) < 0 ||
            valueAsBool(transponders.valueOfCode(transponder, TpField::Used)))
            return;
        transponders.editCode(transponder);
        transponders.setBool(TpField::Used, true);
        transponders.post();
    }

    // Puts the service directly behind the anchor; does nothing if either is missing or both are
    // the same row.
    void moveAfter(std::int32_t code, std::int32_t anchor) {
        Table& services = db_.ServiceTable;
        const int from = services.positionOfCode(code), at = services.positionOfCode(anchor);
        if (from < 0 || at < 0 || code == anchor) return;
        // Taking the row out shifts those below it up by one. From 2 with the anchor at 5, the
        // anchor slides to 4 and the target is 5; from 7 the anchor stays at 5 and the target is
        // 6.
        services.moveRow(from, from < at ? at : at + 1);
    }

    // A moved service goes after its neighbour in the other list, or first of its type.
    void placeLikeB(std::int32_t codeA, std::int32_t codeB) {
        // Having no neighbour in B and having one without a counterpart here are treated alike:
        // both fall through to the first place of the type.
        const auto neighbour = neighbourInB_.find(codeB);
        if (neighbour != neighbourInB_.end()) {
            const auto anchor = serviceInA_.find(neighbour->second);
            if (anchor != serviceInA_.end()) return moveAfter(codeA, anchor->second);
        }
        Table& services = db_.ServiceTable;
        const int from = services.positionOfCode(codeA);
        if (from < 0) return;
        const std::int32_t typCh = IntAt(services, from, SvcField::TypCh);
        // The loop ends at the service itself at the latest, because it has the type searched for;
        // it is then first already and moves onto its own place.
        for (int p = 1; p <= services.rowCount(); ++p)
            if (IntAt(services, p, SvcField::TypCh) == typCh) {
                services.moveRow(from, p);
                return;
            }
    }

    // The name must match exactly, and the first group that has it wins.
    static std::optional<std::int32_t> GroupNamed(const Table& groups, const std::string& name) {
        for (int p = 1; p <= groups.rowCount(); ++p)
            if (valueAsText(groups.valueAtPosition(p, GroupField::Name)) == name)
                return IntAt(groups, p, GroupField::Code);
        return std::nullopt;
    }

    // Groups are matched by name, since their codes need not agree between the lists. A group
    // missing here is not created; the favourite is counted as skipped instead.
    void addFavourite(std::int32_t codeB) {
        const Table& from = other_.FavTable;
        const int position = from.positionOfCode(codeB);
        if (position < 0) return;
        const int groupB =
            other_.GroupFavTable.positionOfCode(IntAt(from, position, FavField::GroupFav_Code));
        const auto group = groupB < 0 ? std::nullopt
                                      : GroupNamed(db_.GroupFavTable,
                                                   valueAsText(other_.GroupFavTable.valueAtPosition(
                                                       groupB, GroupField::Name)));
        if (!group) {
            ++counts_.skipped;
            return;
        }
        // Adds the service when it has no counterpart here, even if it was not chosen. That
        // addition is counted too, so one favourite can raise the added count by more than one.
        const std::int32_t service = ensureService(IntAt(from, position, FavField::Service_Code));
        // Covers kNoRow and a matched service that is no longer in the table; there is nothing to
        // put into the group then.
        if (db_.ServiceTable.positionOfCode(service) < 0) return;
        favourites_.addServiceToGroup(service, *group);
        ++counts_.added;
    }

    void deleteFavourite(std::int32_t code) {
        if (favourites_.deleteFavouriteOfCode(code)) ++counts_.deleted;
    }

    // Which services hang on each transponder and which transponders on each satellite.
    void indexChildren() {
        const Table& services = db_.ServiceTable;
        for (int p = 1; p <= services.rowCount(); ++p)
            servicesOf_[IntAt(services, p, SvcField::TpIdx)].push_back(
                IntAt(services, p, SvcField::Code));
        const Table& transponders = db_.TrTable;
        for (int p = 1; p <= transponders.rowCount(); ++p)
            transpondersOf_[IntAt(transponders, p, TpField::SatIdx)].push_back(
                IntAt(transponders, p, TpField::Code));
    }

    void deleteRow(Table& table, std::int32_t code) {
        // Only a row that was really removed counts. A service chosen itself and also reached
        // through its transponder is therefore counted once.
        if (table.removeCode(code)) ++counts_.deleted;
    }

    void deleteTransponder(std::int32_t code) {
        // Children go before their parent. A transponder without services gets an empty list from
        // operator[], and the loop does nothing.
        for (const std::int32_t service : servicesOf_[code]) deleteRow(db_.ServiceTable, service);
        deleteRow(db_.TrTable, code);
    }

    void deleteSatellite(std::int32_t code) {
        // deleteTransponder touches only servicesOf_, so the list being walked here stays valid.
        for (const std::int32_t transponder : transpondersOf_[code]) deleteTransponder(transponder);
        deleteRow(db_.SatelliteTable, code);
    }

    TDM_7xx& db_;
    FavouritesCommands& favourites_;
    const TDM_7xx& other_;
    CodeMap satelliteInA_, transponderInA_, serviceInA_;  // by `Code` in the other list
    // Key and value are both codes in B; the value has to go through serviceInA_ before it is used
    // on A.
    CodeMap neighbourInB_;
    // Keyed by the parent's code in A and empty until indexChildren has run.
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> servicesOf_, transpondersOf_;
    MergeCounts counts_;
};

}  // namespace

// The result runs parallel to comparison.differences, one flag for each. Moved differences match
// none of the three kinds and stay unchosen, whatever the arguments.
std::vector<bool> ChosenByKind(const exchange::ListComparison& comparison, bool add, bool update,
                               bool remove) {
    std::vector<bool> chosen;
    chosen.reserve(comparison.differences.size());
    for (const RowDifference& d : comparison.differences)
        chosen.push_back((d.kind == DifferenceKind::OnlyInB && add) ||
                         (d.kind == DifferenceKind::Changed && update) ||
                         (d.kind == DifferenceKind::OnlyInA && remove));
    return chosen;
}

// Additions and changes are chosen, deletions are not. A row whose own name differs is left out as
// a whole: a service with a new name and a new PID keeps its old PID too unless it is chosen by
// hand.
std::vector<bool> ChosenByDefault(const exchange::ListComparison& comparison) {
    std::vector<bool> chosen = ChosenByKind(comparison, true, true, false);
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        const RowDifference& d = comparison.differences[k];
        const auto name = OwnName(d.table);
        if (name && std::any_of(d.fields.begin(), d.fields.end(),
                                [&](const auto& field) { return field.field == *name; }))
            chosen[k] = false;
    }
    return chosen;
}

// The picked pointers refer to comparison.differences, which must stay unchanged until the merge
// is done.
MergeCounts MergeChosen(TDM_7xx& db, FavouritesCommands& favourites, const TDM_7xx& other,
                        const exchange::ListComparison& comparison,
                        const std::vector<bool>& chosen) {
    std::vector<const RowDifference*> picked;
    // If `chosen` is shorter than the differences, the rest count as not chosen; surplus flags are
    // ignored.
    for (std::size_t k = 0; k < comparison.differences.size() && k < chosen.size(); ++k)
        if (chosen[k]) picked.push_back(&comparison.differences[k]);
    return Merge(db, favourites, other, comparison).run(picked);
}

}  // namespace zalvon::editor
