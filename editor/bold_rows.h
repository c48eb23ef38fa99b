#pragma once

// Which rows the grids draw in bold; `visibleIndex` is the row's index among the rows the
// table's filter lets through, as the grid draws it.

#include "channeldb/table.h"

namespace zalvon::editor {

// SVC_TVGridEhGetCellParams: the service belongs to at least one favourite group.
bool IsBoldServiceRow(const channeldb::Table& services, int visibleIndex);
// SatDBGridGetCellParams: the satellite names one of the at most 67 LNB records.
bool IsBoldSatelliteRow(const channeldb::Table& satellites, int visibleIndex);
// LNBDBGridGetCellParams: the LNB is in use.
bool IsBoldLnbRow(const channeldb::Table& lnbs, int visibleIndex);
// TpDBGridGetCellParams: the transponder is in use.
bool IsBoldTransponderRow(const channeldb::Table& transponders, int visibleIndex);

}  // namespace zalvon::editor
