#include "editor/services_reordered.h"

#include <map>
#include <utility>

#include "channeldb/field_value.h"

namespace zalvon::editor {
namespace {

using namespace channeldb;

constexpr std::size_t kGroupSlots = 16;

// The favourite rows by service and group: a service has at most one row in each group.
std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> FavouriteRows(
    const Table& favourites) {
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> rows;
    for (int p = 1; p <= favourites.rowCount(); ++p)
        rows.emplace(std::pair(valueAsInt(favourites.valueAtPosition(p, FavField::Service_Code)),
                               valueAsInt(favourites.valueAtPosition(p, FavField::GroupFav_Code))),
                     valueAsInt(favourites.valueAtPosition(p, FavField::Code)));
    return rows;
}

// The groups' own commands keep the favourite rows and the groups' counters as adding and
// deleting by hand would; the new `FavIdx` then goes in whole, bits 16 to 31 included.
void TakeOverFavourites(TDM_7xx& db, FavouritesCommands& commands, int place, std::uint32_t favIdx,
                        const std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t>& rows) {
    Table& services = db.ServiceTable;
    const std::int32_t code = valueAsInt(services.valueAtPosition(place, SvcField::Code));
    const auto before =
        static_cast<std::uint32_t>(valueAsInt(services.valueAtPosition(place, SvcField::FavIdx)));
    for (std::int32_t g = 0; g < static_cast<std::int32_t>(kGroupSlots); ++g) {
        // Tested on the masks: g++ 12 at -O2 made `had == has` of two bools skip every group
        // the service was not in yet.
        const std::uint32_t bit = 1u << g;
        if (((before ^ favIdx) & bit) == 0) continue;
        if ((favIdx & bit) != 0) {
            commands.addServiceToGroup(code, g);
            continue;
        }
        const auto row = rows.find({code, g});
        if (row != rows.end()) commands.deleteFavouriteOfCode(row->second);
    }
    services.setIntOfCode(code, SvcField::FavIdx, static_cast<std::int32_t>(favIdx));
}

}  // namespace

void ApplyOrderPlan(TDM_7xx& db, FavouritesCommands& favourites, const exchange::OrderPlan& plan) {
    db.ServiceTable.clearSort();
    if (!plan.favourites.empty()) {
        const auto rows = FavouriteRows(db.FavTable);
        for (const auto& [place, favIdx] : plan.favourites)
            TakeOverFavourites(db, favourites, place, favIdx, rows);
    }
    db.ServiceTable.moveRowsTo(plan.order, 1);
}

}  // namespace zalvon::editor
