/*
 * Changes a list in place: transponders are edited first, then services are renamed, then removed
 * or moved. Both code lists are taken before the edits, and rows are found by `Code`, so shifting
 * positions do not matter.
 */
#include "demo/newer_list.h"

#include <cstdint>
#include <vector>

namespace zalvon::demo {

using namespace channeldb;

void MakeNewerList(TDM_7xx& db) {
    Table& transponders = db.TrTable;
    const std::vector<std::int32_t> tps = transponders.codesInOrder();
    for (std::size_t k = 0; k < tps.size(); k += 50) {
        transponders.editCode(tps[k]);
        transponders.setInt(TpField::Freq, transponders.asInt(TpField::Freq) + 1);
        transponders.post();
    }
    Table& services = db.ServiceTable;
    const std::vector<std::int32_t> codes = services.codesInOrder();
    std::vector<std::int32_t> gone, moved;
    for (std::size_t k = 0; k < codes.size(); ++k) {
        if (k % 10 == 1) {
            services.editCode(codes[k]);
            services.setText(SvcField::Name, services.asText(SvcField::Name) + " HD");
            services.post();
        }
        // The remainders keep the changes apart: index 1 is renamed, 3 goes, 7 moves, and a row
        // has at most one of these.
        if (k % 100 == 3) gone.push_back(codes[k]);
        if (k % 200 == 7) moved.push_back(codes[k]);
    }
    for (const std::int32_t code : gone) services.removeCode(code);
    for (const std::int32_t code : moved)
        services.moveRow(services.positionOfCode(code), services.rowCount());
}

}  // namespace zalvon::demo
