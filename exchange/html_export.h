#pragma once

// The services as one printable page: a header with the file's name and a date, then a table
// per satellite with its channels in list order (TV, then radio), and the channels whose
// satellite is missing in a last table. The page stands alone: its style is inline, it has no
// scripts and fetches nothing, and it prints on A4. The text is Windows-1251 and the page
// declares UTF-8: whoever writes it out converts it.

#include <string>
#include <string_view>

#include "channeldb/table.h"
#include "exchange/service_listing.h"

namespace zalvon::exchange {

// The heading of the last table.
inline constexpr std::string_view kNoSatelliteHeading = "Without satellite";

std::string ServicesPage(const ServiceListing& listing, std::string_view fileName,
                         std::string_view date);

// The rows `table` shows (filter and sort respected) under its grid's visible columns, as one
// table on a page of the same kind: the window's export and print of the list as shown.
std::string GridPage(const channeldb::Table& table, std::string_view title, std::string_view date);

}  // namespace zalvon::exchange
