#pragma once

// Fills a channel database the way the settings-file reader does: every row appended (its
// insert rule runs), its fields set, posted; each service's favourite bits expanded into
// favourite rows right after the service.

#include <cstdint>

#include "channeldb/channel_tables.h"

namespace zalvon::channeldb::bench {

struct DatabaseSize {
    int services;
    int transponders;
    int satellites;
    int groups;

    // Transponders 2/5 of the services, 250 satellites per 20,000 services, 16 groups.
    static DatabaseSize forServices(int services) {
        return {services, services * 2 / 5, services / 80 > 0 ? services / 80 : 1, 16};
    }
};

// Half of the services are TV (`TypCh` 1), half radio; each service belongs to one group.
void fillDatabase(TDM_7xx& db, const DatabaseSize& size);

}  // namespace zalvon::channeldb::bench
