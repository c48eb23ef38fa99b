/*
 * Builds complete HTML pages for printing, each as one string that the helpers append to in
 * document order. ServicesPage groups the channels by satellite and prints a ChannelTable for each
 * group, while GridPage prints a single table as its grid shows it. Both start with PageStart and
 * end with kPageEnd, and text from the data or the caller passes through Escaped on its way in.
 */
#include "exchange/html_export.h"

#include <map>
#include <vector>

#include "exchange/csv_export.h"

namespace zalvon::exchange {
namespace {

// A4 portrait with margins; a table's head repeats on every page it runs over, and no row is
// cut by a page end.
constexpr std::string_view kStyle =
    "@page { size: A4; margin: 12mm; }\n"
    "body { font-family: Arial, Helvetica, sans-serif; font-size: 9pt; color: #000; }\n"
    "h1 { font-size: 14pt; margin: 0 0 2mm; }\n"
    "h2 { font-size: 11pt; margin: 6mm 0 2mm; page-break-after: avoid; }\n"
    "p.date { margin: 0 0 4mm; }\n"
    "table { width: 100%; border-collapse: collapse; }\n"
    "thead { display: table-header-group; }\n"
    "tr { page-break-inside: avoid; }\n"
    "th, td { border: 0.5pt solid #666; padding: 1pt 3pt; text-align: left; }\n"
    "th { background: #e8e8e8; }\n"
    "td.number { text-align: right; }\n";

// Goes character by character over the source text, so the ampersand of an entity just added is
// not escaped again: a<b becomes a&lt;b. With the quote covered too, the result also fits inside a
// double-quoted attribute.
void Escaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
}

void Cell(std::string& out, std::string_view text, bool number = false) {
    out += number ? "<td class=\"number\">" : "<td>";
    Escaped(out, text);
    out += "</td>";
}

// Each row must add nine cells, in the order of the titles below. The pointers in channels are
// dereferenced without a check, so none may be null.
void ChannelTable(std::string& out, const ServiceListing& listing, std::string_view heading,
                  const std::vector<const ListedService*>& channels) {
    out += "<h2>";
    Escaped(out, heading);
    out += "</h2>\n<table>\n<thead><tr>";
    for (const std::string_view title :
         {"N", "Name", "Type", "Freq", "Polar", "Sr", "SvcId", "CaSystem", "Favourites"}) {
        out += "<th>";
        // These titles are fixed words without markup characters, so they go in unescaped, unlike
        // the heading.
        out += title;
        out += "</th>";
    }
    out += "</tr></thead>\n<tbody>\n";
    for (const ListedService* service : channels) {
        out += "<tr>";
        Cell(out, std::to_string(service->n), true);
        Cell(out, service->name);
        Cell(out, service->tv ? service_columns::kTv : service_columns::kRadio);
        if (service->transponder) {
            Cell(out, std::to_string(service->transponder->freq), true);
            Cell(out, PolarLetter(service->transponder->polar));
            Cell(out, std::to_string(service->transponder->sr), true);
        } else {
            // Without a transponder, three empty cells keep SvcId and the columns after it in
            // place.
            for (int empty = 0; empty < 3; ++empty) Cell(out, {});
        }
        Cell(out, std::to_string(service->svcId), true);
        Cell(out, service->caSystem);
        Cell(out, listing.favouriteNames(*service));
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
}

// The page up to its first table, and its end.
std::string PageStart(std::string_view title, std::string_view date) {
    std::string out = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
    Escaped(out, title);
    out += "</title>\n<style>\n";
    // The style sheet goes in as it stands, since escaping would turn its quotes and angle
    // brackets, if it had such, into entities that CSS does not read.
    out += kStyle;
    out += "</style>\n</head>\n<body>\n<h1>";
    Escaped(out, title);
    out += "</h1>\n<p class=\"date\">";
    Escaped(out, date);
    out += "</p>\n";
    return out;
}

constexpr std::string_view kPageEnd = "</body>\n</html>\n";

}  // namespace

std::string ServicesPage(const ServiceListing& listing, std::string_view fileName,
                         std::string_view date) {
    // The keys are the addresses of the satellites, with null for services that have none. Each
    // vector keeps the order of listing.services, and its pointers hold as long as the listing is
    // unchanged.
    std::map<const ListedSatellite*, std::vector<const ListedService*>> bySatellite;
    for (const ListedService& service : listing.services)
        bySatellite[service.satellite].push_back(&service);

    std::string out = PageStart(fileName, date);
    // Walks the listing rather than the map, whose order follows addresses and means nothing to a
    // reader. The loop variable has to be a reference: a copy would have another address, and find
    // would miss every satellite.
    for (const ListedSatellite& satellite : listing.satellites) {
        const auto channels = bySatellite.find(&satellite);
        if (channels == bySatellite.end()) continue;  // a satellite without channels prints nothing
        ChannelTable(out, listing, satellite.name + " (" + PositionText(satellite.usals) + ")",
                     channels->second);
    }
    // The channels under the null key belong to no listed satellite, so the loop above cannot
    // reach them; they get one last table of their own.
    if (const auto orphans = bySatellite.find(nullptr); orphans != bySatellite.end())
        ChannelTable(out, listing, kNoSatelliteHeading, orphans->second);
    out += kPageEnd;
    return out;
}

std::string GridPage(const channeldb::Table& table, std::string_view title, std::string_view date) {
    std::string out = PageStart(title, date);
    out += "<table>\n<thead><tr>";
    const std::vector<channeldb::FieldIndex> columns = ShownColumns(table);
    for (const channeldb::FieldIndex column : columns) {
        out += "<th>";
        Escaped(out, table.fields()[static_cast<std::size_t>(column)].title());
        out += "</th>";
    }
    out += "</tr></thead>\n<tbody>\n";
    // Rows are counted among the visible ones, so a filter or sort on the table shows in the page.
    // With no visible rows the head is still printed over an empty body.
    for (int row = 0; row < table.visibleCount(); ++row) {
        out += "<tr>";
        for (const channeldb::FieldIndex column : columns)
            Cell(out, table.displayTextAt(row, column));
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
    out += kPageEnd;
    return out;
}

}  // namespace zalvon::exchange
