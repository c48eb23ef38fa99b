#include "editor/bold_rows.h"

#include <cstdint>
#include <variant>

#include "channeldb/channel_tables.h"

namespace zalvon::editor {
namespace {

// A field never set reads as 0 or false, as the grid's own reading does.
std::int32_t intAt(const channeldb::Table& table, int visibleIndex, channeldb::FieldIndex field) {
    const auto value = table.valueAt(visibleIndex, field);
    if (!value) return 0;
    if (const auto* number = std::get_if<std::int32_t>(&*value)) return *number;
    if (const auto* flag = std::get_if<bool>(&*value)) return *flag ? 1 : 0;
    return 0;
}

// LNB records a satellite can name; 255 marks a satellite without an LNB.
constexpr std::int32_t kLnbRecords = 67;

}  // namespace

bool IsBoldServiceRow(const channeldb::Table& services, int visibleIndex) {
    // Only bits 0 to 15 name groups; bits 16 to 31 kept from a file make no membership.
    return (intAt(services, visibleIndex, channeldb::SvcField::FavIdx) & 0xFFFF) != 0;
}

bool IsBoldSatelliteRow(const channeldb::Table& satellites, int visibleIndex) {
    return intAt(satellites, visibleIndex, channeldb::SatField::Lnb_Index) < kLnbRecords;
}

bool IsBoldLnbRow(const channeldb::Table& lnbs, int visibleIndex) {
    return intAt(lnbs, visibleIndex, channeldb::LnbField::Used) != 0;
}

bool IsBoldTransponderRow(const channeldb::Table& transponders, int visibleIndex) {
    return intAt(transponders, visibleIndex, channeldb::TpField::Used) != 0;
}

}  // namespace zalvon::editor
