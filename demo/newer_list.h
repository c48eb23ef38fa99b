#pragma once

// The same channel list as a friend's newer copy has it, for comparing and merging at scale:
// every 10th service renamed, every 50th transponder a megahertz higher, every 100th service
// gone, and every 200th service moved to the end of the table.

#include "channeldb/channel_tables.h"

namespace zalvon::demo {

void MakeNewerList(channeldb::TDM_7xx& db);

}  // namespace zalvon::demo
