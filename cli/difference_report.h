#pragma once

// What `rirtool diff` prints of a comparison: one line per difference, grouped per satellite
// and transponder, or the same as JSON. UTF-8 out, Windows-1251 in.

#include <ostream>
#include <string>

#include "channeldb/channel_tables.h"
#include "exchange/list_comparison.h"

namespace zalvon::cli {

void WriteDifferenceReport(std::ostream& out, const channeldb::TDM_7xx& a,
                           const exchange::ListComparison& comparison);
void WriteDifferenceJson(std::ostream& out, const channeldb::TDM_7xx& a,
                         const exchange::ListComparison& comparison, const std::string& fileA,
                         const std::string& fileB);

}  // namespace zalvon::cli
