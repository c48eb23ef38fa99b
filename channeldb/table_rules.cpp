// The rules attached to the channel tables' events: numbering and defaults of new rows, the
// side tables behind the calculated names and frequencies, and the favourite cascade.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "channeldb/channel_tables.h"
#include "channeldb/field_value.h"

namespace zalvon::channeldb {

namespace {

constexpr std::int32_t kNoLnb = 255;
constexpr std::uint32_t kFavouriteBitsKept = 0xFFFF;

// A value copied from the current row of another table; a table without a current row
// gives 0 or the empty text.
std::int32_t currentInt(const Table& table, FieldIndex field) {
    return table.hasCurrentRow() ? table.asInt(field) : 0;
}

// A value of the row of `table` that a new row links to: the row the inserting command named,
// else the current row; 0 without either.
std::int32_t linkedInt(const std::optional<std::int32_t>& named, const Table& table,
                       FieldIndex field) {
    if (!named) return currentInt(table, field);
    return valueAsInt(table.valueOfCode(*named, field));
}

// Every data table starts with the fields `Code` and `N`.
constexpr FieldIndex kNumberField = SatField::N;
static_assert(SatField::Code == kCodeField);
static_assert(LnbField::Code == kCodeField && LnbField::N == kNumberField);
static_assert(TpField::Code == kCodeField && TpField::N == kNumberField);
static_assert(SvcField::Code == kCodeField && SvcField::N == kNumberField);
static_assert(GroupField::Code == kCodeField && GroupField::N == kNumberField);

// A new row is numbered one past the `Code` the table drew for it. The last `Code` a field
// holds keeps its own number rather than overflowing; the writers number every row again.
void numberNewRow(Table& table) {
    const std::int32_t code = table.asInt(kCodeField);
    table.setInt(kNumberField, code < std::numeric_limits<std::int32_t>::max() ? code + 1 : code);
}

// The group bit is taken modulo 32, as the shift of a 32-bit mask does; a negative group
// `Code` must not become a negative shift.
std::uint32_t groupBit(std::int32_t groupCode) {
    return std::uint32_t{1} << (static_cast<std::uint32_t>(groupCode) % 32);
}

}  // namespace

void TDM_7xx::SatelliteTableAfterInsert(Table& table) {
    numberNewRow(table);
    table.setText(SatField::Name, "New_Satellite");
    table.setFloat(SatField::USALS, 0.0);
    table.setInt(SatField::Position, 0);
    table.setInt(SatField::Lnb_Index, kNoLnb);
}

void TDM_7xx::SatelliteTableBeforePost(Table& table) {
    SatNameByCode.set(table.asInt(SatField::Code), table.asText(SatField::Name));
}

void TDM_7xx::LnbTableAfterInsert(Table& table) { numberNewRow(table); }

void TDM_7xx::TrTableAfterInsert(Table& table) {
    numberNewRow(table);
    table.setInt(TpField::SatIdx,
                 linkedInt(newRowLinks_.satellite, SatelliteTable, SatField::Code));
    table.setInt(TpField::Freq, 0);
    table.setInt(TpField::Sr, 0);
    table.setInt(TpField::Polar, 0);
    table.setBool(TpField::Used, false);
}

void TDM_7xx::TrTableBeforePost(Table& table) {
    TpFreqByCode.set(table.asInt(TpField::Code), table.asInt(TpField::Freq));
}

void TDM_7xx::TrTableCalcFields(CalcRow& row) {
    row.setText(TpField::SatName, SatNameByCode.at(row.asInt(TpField::SatIdx)));
}

void TDM_7xx::ServiceTableAfterInsert(Table& table) {
    // The row being inserted is not counted yet: the number of services the list showed.
    table.setInt(SvcField::LogicalChNum, table.recordCount());
    numberNewRow(table);
    table.setText(SvcField::Name, "New Channel");
    for (FieldIndex pid : {SvcField::SvcId, SvcField::PmtPid, SvcField::PcrPid, SvcField::VideoPid,
                           SvcField::AudioPid})
        table.setInt(pid, 0);
    table.setInt(SvcField::TpIdx, linkedInt(newRowLinks_.transponder, TrTable, TpField::Code));
    table.setInt(SvcField::FavIdx, 0);
    table.setInt(SvcField::SoundMode, 0);
    table.setInt(SvcField::SoundLevel, 0);
    // The channel lies on its transponder's satellite, which need not be the current one when
    // the transponder list is not restricted to it.
    table.setInt(SvcField::SatIdx, linkedInt(newRowLinks_.transponder, TrTable, TpField::SatIdx));
}

void TDM_7xx::ServiceTableBeforeDelete(Table& table) {
    FavTable.removeWhere(FieldEquals{FavField::Service_Code, table.asInt(SvcField::Code)});
}

void TDM_7xx::ServiceTableCalcFields(CalcRow& row) {
    row.setText(SvcField::SatName, SatNameByCode.at(row.asInt(SvcField::SatIdx)));
    row.setInt(SvcField::TpName, TpFreqByCode.at(row.asInt(SvcField::TpIdx)));
}

void TDM_7xx::GroupFavTableAfterInsert(Table& table) { numberNewRow(table); }

void TDM_7xx::FavTableAfterInsert(Table& table) {
    const std::optional<std::int32_t>& service = newRowLinks_.service;
    table.setInt(FavField::GroupFav_Code,
                 linkedInt(newRowLinks_.group, GroupFavTable, GroupField::Code));
    table.setInt(FavField::Service_Code, linkedInt(service, ServiceTable, SvcField::Code));
    table.setInt(FavField::TypCh, linkedInt(service, ServiceTable, SvcField::TypCh));
    // The service's calculated SatName, read from the side table it comes from: a load adds
    // a favourite for every membership, and working out every calculated field of the service
    // for one of them would cost more than the rest of the rule.
    const bool linked =
        service ? ServiceTable.positionOfCode(*service) >= 0 : ServiceTable.hasCurrentRow();
    table.setText(FavField::SatName,
                  linked ? SatNameByCode.at(linkedInt(service, ServiceTable, SvcField::SatIdx))
                         : std::string());
}

void TDM_7xx::FavTableBeforeDelete(Table& table) {
    const std::int32_t service = table.asInt(FavField::Service_Code);
    // The favourite's own group; the current group row may be another.
    const std::uint32_t mask = groupBit(table.asInt(FavField::GroupFav_Code));
    // Whatever the service view shows: a membership left in the mask would come back with the
    // next load.
    if (ServiceTable.positionOfCode(service) < 0) return;
    const StoredRow member(ServiceTable, service);
    const auto favourites = static_cast<std::uint32_t>(member.asInt(SvcField::FavIdx));
    ServiceTable.setIntOfCode(service, SvcField::FavIdx,
                              static_cast<std::int32_t>(favourites & ~mask & kFavouriteBitsKept));
}

}  // namespace zalvon::channeldb
