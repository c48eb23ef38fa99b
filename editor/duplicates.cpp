/*
 * Joins services to transponders by code, groups them by service id, frequency, polarisation and
 * satellite, and drops groups of one. Two transponder rows with different codes but equal values
 * therefore count as the same transponder.
 */
#include "editor/duplicates.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

#include "channeldb/field_value.h"

namespace zalvon::editor {

std::vector<DuplicateGroup> FindDuplicates(const channeldb::TDM_7xx& db) {
    using namespace channeldb;
    const auto at = [](const Table& table, int place, FieldIndex field) {
        return valueAsInt(table.valueAtPosition(place, field));
    };
    struct Transponder {
        std::int32_t freq, polar, satellite;
    };
    // `try_emplace` keeps the first row when a transponder code occurs twice.
    std::unordered_map<std::int32_t, Transponder> transponders;
    const Table& tr = db.TrTable;
    for (int p = 1; p <= tr.rowCount(); ++p)
        transponders.try_emplace(at(tr, p, TpField::Code),
                                 Transponder{at(tr, p, TpField::Freq), at(tr, p, TpField::Polar),
                                             at(tr, p, TpField::SatIdx)});

    using Key = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
    // Holds indices into `groups`, not pointers, since `push_back` may move the elements. The
    // vector keeps the first-seen order, which the sorted map would lose.
    std::map<Key, std::size_t> groupOf;
    std::vector<DuplicateGroup> groups;
    const Table& services = db.ServiceTable;
    for (int p = 1; p <= services.rowCount(); ++p) {
        const auto transponder = transponders.find(at(services, p, SvcField::TpIdx));
        if (transponder == transponders.end()) continue;
        const auto& [freq, polar, satellite] = transponder->second;
        const std::int32_t svcId = at(services, p, SvcField::SvcId);
        // For a new key the stored index is the place `push_back` fills next: the third distinct
        // key gets 2. A known key keeps its index.
        const auto [found, added] =
            groupOf.try_emplace(Key{svcId, freq, polar, satellite}, groups.size());
        if (added) groups.push_back({svcId, freq, polar, satellite, {}});
        groups[found->second].serviceCodes.push_back(at(services, p, SvcField::Code));
    }
    // Erasing shifts the indices kept in `groupOf`, so this waits until the last lookup is done.
    std::erase_if(groups,
                  [](const DuplicateGroup& group) { return group.serviceCodes.size() < 2; });
    return groups;
}

}  // namespace zalvon::editor
