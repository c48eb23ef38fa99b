// rirtool export IN --format csv|html [--list services|transponders|satellites|favourites]
// [-o OUT]: a list of IN as CSV (UTF-8 with a byte-order mark, CRLF line ends, a header row),
// or the services as one printable HTML page. Standard output without OUT.

#include <algorithm>
#include <ctime>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/document_io.h"
#include "cli/text_files.h"
#include "exchange/csv_export.h"
#include "exchange/html_export.h"
#include "text/cp1251.h"

namespace zalvon::cli {
namespace {

constexpr std::string_view kUsage =
    "usage: rirtool export IN --format csv|html "
    "[--list services|transponders|satellites|favourites] [-o OUT]\n";

constexpr std::string_view kLists[] = {"services", "transponders", "satellites", "favourites"};

std::string Csv(channeldb::TDM_7xx& db, std::string_view list) {
    if (list == "favourites") return exchange::FavouritesCsv(exchange::ListServices(db));
    if (list == "transponders") return exchange::GridCsv(db.TrTable);
    if (list == "satellites") return exchange::GridCsv(db.SatelliteTable);
    return exchange::ServicesCsv(exchange::ListServices(db));
}

// The local date as the page's header shows it: dd.mm.yyyy.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);  // one thread: the shared result is safe
    char text[16] = "";
    if (local) std::strftime(text, sizeof text, "%d.%m.%Y", local);
    return text;
}

}  // namespace

int RunExport(Args args) {
    const auto read = ReadCommandArgs(args, {"--format", "--list", "-o"});
    const std::optional<std::string> format = read ? read->value("--format") : std::nullopt;
    const std::optional<std::string> list = read ? read->value("--list") : std::nullopt;
    const bool knownList =
        !list || std::find(std::begin(kLists), std::end(kLists), *list) != std::end(kLists);
    if (!read || read->positional.size() != 1 || (format != "csv" && format != "html") ||
        !knownList || (list && format != "csv")) {
        std::cerr << kUsage;
        return kExitUsage;
    }
    const std::string& in = read->positional[0];
    editor::Document document;
    if (!OpenOrReport(document, in)) return kExitFailed;
    std::string page;
    if (format == "csv") {
        page = std::string(exchange::kUtf8ByteOrderMark) +
               text::Cp1251ToUtf8(Csv(document.db(), list.value_or("services")));
    } else {
        const std::string name = text::Utf8ToCp1251(FileNameOf(in));
        page = text::Cp1251ToUtf8(
            exchange::ServicesPage(exchange::ListServices(document.db()), name, Today()));
    }
    return WriteTextFile(read->value("-o").value_or("-"), page) ? kExitOk : kExitFailed;
}

}  // namespace zalvon::cli
