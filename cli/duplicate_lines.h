#pragma once

// `rirtool info --duplicates`: one line per group of services sharing `SvcId` on a transponder,
//   Duplicates: SvcId 101, 11727 H, Astra 19.2E: 12 "Первый", 57 "Первый"
// the key (service id, frequency, polarisation, satellite), then each service's `Code` and name.

#include <ostream>

#include "channeldb/channel_tables.h"

namespace zalvon::cli {

void WriteDuplicates(std::ostream& out, channeldb::TDM_7xx& db);

}  // namespace zalvon::cli
