/*
 * Builds the CSV texts of the lists by two routes. Services and favourites come from a
 * ServiceListing and share ServiceHeader and ServiceFields, while transponders and satellites go
 * through GridCsv, which reads a table as it is shown. ExportedListCsv picks the route for a list.
 */
#include "exchange/csv_export.h"

#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "exchange/csv.h"

namespace zalvon::exchange {
namespace {

// Writes the cells in the order of the titles in ServiceHeader, and the two must change together.
// It leaves the record open so that callers can put a group before these cells or the favourites
// after them.
void ServiceFields(CsvWriter& csv, const ListedService& service) {
    const auto number = [&csv](std::int32_t value) { csv.field(std::to_string(value)); };
    number(service.n);
    csv.field(service.name);
    csv.field(service.tv ? service_columns::kTv : service_columns::kRadio);
    csv.field(service.satellite ? service.satellite->name : std::string());
    csv.field(service.satellite ? PositionText(service.satellite->usals) : std::string());
    if (service.transponder) {
        number(service.transponder->freq);
        csv.field(PolarLetter(service.transponder->polar));
        number(service.transponder->sr);
    } else {
        // Three empty cells take the places of Freq, Polar and Sr, so that SvcId and what follows
        // stay under their titles.
        for (int empty = 0; empty < 3; ++empty) csv.field({});
    }
    for (const std::int32_t value :
         {service.svcId, service.pmtPid, service.pcrPid, service.videoPid, service.audioPid})
        number(value);
    csv.field(service.caSystem);
}

void ServiceHeader(CsvWriter& csv) {
    using namespace service_columns;
    for (const std::string_view title :
         {kN, kName, kType, kSatellite, kPosition, kFreq, kPolar, kSr, kSvcId, kPmtPid, kPcrPid,
          kVideoPid, kAudioPid, kCaSystem})
        csv.field(title);
}

}  // namespace

std::string PositionText(double usals) {
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
    // the error code needs no check. 13.0 gives "13" and 19.2 gives "19.2".
    char text[32];
    const auto end = std::to_chars(std::begin(text), std::end(text), usals).ptr;
    return std::string(text, end);
}

std::string ServicesCsv(const ServiceListing& listing) {
    CsvWriter csv;
    ServiceHeader(csv);
    csv.field(service_columns::kFavourites);
    csv.endRecord();
    for (const ListedService& service : listing.services) {
        ServiceFields(csv, service);
        csv.field(listing.favouriteNames(service));
        csv.endRecord();
    }
    return csv.take();
}

std::string FavouritesCsv(const ServiceListing& listing) {
    CsvWriter csv;
    csv.field(service_columns::kGroup);
    ServiceHeader(csv);
    csv.endRecord();
    // With groups as the outer loop, a service in two groups gets two rows, one under each name. A
    // slot without a value is skipped before it is dereferenced below.
    for (std::size_t g = 0; g < kFavouriteGroups; ++g) {
        if (!listing.groups[g]) continue;
        for (const ListedService& service : listing.services) {
            if (!listing.inGroup(service, g)) continue;
            csv.field(*listing.groups[g]);
            ServiceFields(csv, service);
            csv.endRecord();
        }
    }
    return csv.take();
}

std::vector<channeldb::FieldIndex> ShownColumns(const channeldb::Table& table) {
    std::vector<channeldb::FieldIndex> columns;
    const auto& fields = table.fields();
    // The index into fields() is itself the column number that displayTextAt takes, so hidden
    // fields are skipped without renumbering the rest.
    for (std::size_t f = 0; f < fields.size(); ++f)
        if (fields[f].shown) columns.push_back(static_cast<channeldb::FieldIndex>(f));
    return columns;
}

std::string GridCsv(const channeldb::Table& table) {
    const std::vector<channeldb::FieldIndex> columns = ShownColumns(table);
    CsvWriter csv;
    for (const channeldb::FieldIndex column : columns)
        csv.field(table.fields()[static_cast<std::size_t>(column)].title());
    csv.endRecord();
    for (int row = 0; row < table.visibleCount(); ++row) {
        for (const channeldb::FieldIndex column : columns)
            csv.field(table.displayTextAt(row, column));
        csv.endRecord();
    }
    return csv.take();
}

std::optional<ExportedList> ExportedListNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, ExportedList> kNames[] = {
        {"services", ExportedList::Services},
        {"transponders", ExportedList::Transponders},
        {"satellites", ExportedList::Satellites},
        {"favourites", ExportedList::Favourites},
    };
    // The match is exact, case included: "services" is found, "Services" gives nullopt.
    for (const auto& [listName, list] : kNames)
        if (listName == name) return list;
    return std::nullopt;
}

std::string ExportedListCsv(const channeldb::TDM_7xx& db, ExportedList list) {
    switch (list) {
        case ExportedList::Transponders:
            return GridCsv(db.TrTable);
        case ExportedList::Satellites:
            return GridCsv(db.SatelliteTable);
        case ExportedList::Favourites:
            return FavouritesCsv(ListServices(db));
        // Services leaves the switch for the return at the end, which also gives the function a
        // result on every path.
        case ExportedList::Services:
            break;
    }
    return ServicesCsv(ListServices(db));
}

}  // namespace zalvon::exchange
