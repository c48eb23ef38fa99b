#pragma once

// Lays an import plan (exchange/transponder_import.h) over the tables: new satellites, the
// new `Sr` of matched transponders, the added transponders and, when the plan says so, the
// deleted ones with their services. The caller makes it one journal step with every filter
// cleared, so that every transponder the plan names can be found.

#include "channeldb/channel_tables.h"
#include "exchange/transponder_import.h"

namespace zalvon::editor {

void ApplyImportPlan(channeldb::TDM_7xx& db, const exchange::ImportPlan& plan);

}  // namespace zalvon::editor
