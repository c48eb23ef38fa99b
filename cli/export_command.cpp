// rirtool export IN --format csv|html [--list services|transponders|satellites|favourites]
// [-o OUT]: a list of IN as CSV (UTF-8 with a byte-order mark, CRLF line ends, a header row),
// or the services as one printable HTML page. Standard output without OUT.

#include <ctime>
#include <iostream>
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
    const bool knownList = !list || exchange::ExportedListNamed(*list);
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
        const auto exported = exchange::ExportedListNamed(list.value_or("services"));
        page = std::string(exchange::kUtf8ByteOrderMark) +
               text::Cp1251ToUtf8(exchange::ExportedListCsv(document.db(), *exported));
    } else {
        const std::string name = text::Utf8ToCp1251(FileNameOf(in));
        page = text::Cp1251ToUtf8(
            exchange::ServicesPage(exchange::ListServices(document.db()), name, Today()));
    }
    return WriteTextFile(read->value("-o").value_or("-"), page) ? kExitOk : kExitFailed;
}

}  // namespace zalvon::cli
