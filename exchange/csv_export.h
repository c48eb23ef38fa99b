#pragma once

// The lists as CSV (exchange/csv.h) with a header row, in Windows-1251; whoever writes the
// text out turns it into UTF-8 with a byte-order mark (kUtf8ByteOrderMark), so that
// spreadsheets read the Cyrillic.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "channeldb/channel_tables.h"
#include "exchange/service_listing.h"

namespace zalvon::exchange {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The columns of the service list, which also make a reference for ordering.
namespace service_columns {
inline constexpr std::string_view kN = "N", kName = "Name", kType = "Type",
                                  kSatellite = "Satellite", kPosition = "Position", kFreq = "Freq",
                                  kPolar = "Polar", kSr = "Sr", kSvcId = "SvcId",
                                  kPmtPid = "PmtPid", kPcrPid = "PcrPid", kVideoPid = "VideoPid",
                                  kAudioPid = "AudioPid", kCaSystem = "CaSystem",
                                  kFavourites = "Favourites", kGroup = "Group";
inline constexpr std::string_view kTv = "TV", kRadio = "Radio";
}  // namespace service_columns

// Every service, TV then radio, under
// N,Name,Type,Satellite,Position,Freq,Polar,Sr,SvcId,PmtPid,PcrPid,VideoPid,AudioPid,CaSystem,
// Favourites. A missing transponder or satellite leaves its cells empty.
std::string ServicesCsv(const ServiceListing& listing);
// One row per membership: the group's name, then the service's columns but its favourites;
// groups in slot order, their members as the service list has them.
std::string FavouritesCsv(const ServiceListing& listing);
// The rows `table` shows (filter and sort respected) under its grid's visible columns and their
// titles, each cell as the grid shows it.
std::string GridCsv(const channeldb::Table& table);

// The lists `rirtool export --format csv` writes; the window's "all services" is the first.
enum class ExportedList { Services, Transponders, Satellites, Favourites };
std::optional<ExportedList> ExportedListNamed(std::string_view name);
// The services and favourites whatever a filter hides; the transponders and satellites as
// their tables show them (GridCsv).
std::string ExportedListCsv(const channeldb::TDM_7xx& db, ExportedList list);

// The fields a grid of `table` shows, in column order.
std::vector<channeldb::FieldIndex> ShownColumns(const channeldb::Table& table);

// A position (USALS) as the lists write it: the shortest decimal that reads back the same.
std::string PositionText(double usals);

}  // namespace zalvon::exchange
