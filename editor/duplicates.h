#pragma once

// Services that share `SvcId` on the same transponder, that is the same frequency,
// polarisation and satellite: the receiver cannot tell them apart when it tunes.

#include <cstdint>
#include <string>
#include <vector>

#include "channeldb/channel_tables.h"

namespace zalvon::editor {

struct DuplicateGroup {
    std::int32_t svcId = 0;
    std::int32_t freq = 0;
    std::int32_t polar = 0;                  // 0 V, 1 H
    std::int32_t satelliteCode = 0;          // the transponder's `SatIdx`
    std::vector<std::int32_t> serviceCodes;  // two or more, in row order
};

// Every group of duplicates, in the row order of each group's first service. Services whose
// transponder is missing have no transponder to share.
std::vector<DuplicateGroup> FindDuplicates(const channeldb::TDM_7xx& db);

}  // namespace zalvon::editor
