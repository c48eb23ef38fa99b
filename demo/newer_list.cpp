#include "demo/newer_list.h"

#include <cstdint>
#include <vector>

namespace zalvon::demo {

using namespace channeldb;

void MakeNewerList(TDM_7xx& db) {
    db.ClearAllFilters();
    Table& transponders = db.TrTable;
    int k = 0;
    for (transponders.first(); !transponders.eof(); transponders.next(), ++k) {
        if (k % 50 != 0) continue;
        transponders.edit();
        transponders.setInt(TpField::Freq, transponders.asInt(TpField::Freq) + 1);
        transponders.post();
    }
    Table& services = db.ServiceTable;
    std::vector<std::int32_t> gone, moved;
    k = 0;
    for (services.first(); !services.eof(); services.next(), ++k) {
        if (k % 10 == 1) {
            services.edit();
            services.setText(SvcField::Name, services.asText(SvcField::Name) + " HD");
            services.post();
        }
        if (k % 100 == 3) gone.push_back(services.asInt(SvcField::Code));
        if (k % 200 == 7) moved.push_back(services.asInt(SvcField::Code));
    }
    for (const std::int32_t code : gone)
        if (services.locate(SvcField::Code, code)) services.remove();
    for (const std::int32_t code : moved)
        services.moveRow(services.positionOfCode(code), services.rowCount());
}

}  // namespace zalvon::demo
