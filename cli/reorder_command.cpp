// rirtool reorder IN --like REF -o OUT [--favourites]: orders the services of IN like those of
// REF, another settings file or a CSV export (a name ending in .csv), and saves the result as
// OUT. With --favourites the matched services also take REF's favourite groups, by name.

#include <algorithm>
#include <cctype>
#include <iostream>
#include <optional>
#include <string>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/document_io.h"
#include "cli/text_files.h"
#include "exchange/csv_export.h"
#include "exchange/order_like.h"
#include "text/cp1251.h"

namespace zalvon::cli {
namespace {

bool IsCsvName(const std::string& path) {
    std::string ending = path.size() >= 4 ? path.substr(path.size() - 4) : path;
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending == ".csv";
}

std::optional<exchange::Reference> ReadReference(const std::string& path) {
    if (!IsCsvName(path)) {
        editor::Document reference;
        if (!OpenOrReport(reference, path)) return std::nullopt;
        return exchange::ReferenceFromListing(exchange::ListServices(reference.db()));
    }
    std::optional<std::string> csv = ReadTextFile(path);
    if (!csv) return std::nullopt;
    if (csv->starts_with(exchange::kUtf8ByteOrderMark))
        csv->erase(0, exchange::kUtf8ByteOrderMark.size());
    channeldb::MarkedText why;
    auto reference = exchange::ReferenceFromCsv(text::Utf8ToCp1251(*csv), why);
    if (!reference) ReportFailure(path, why.English());
    return reference;
}

}  // namespace

int RunReorder(Args args) {
    const auto read = ReadCommandArgs(args, {"--like", "-o"}, {"--favourites"});
    if (!read || read->positional.size() != 1 || !read->value("--like") || !read->value("-o")) {
        std::cerr << "usage: rirtool reorder IN --like REF -o OUT [--favourites]\n";
        return kExitUsage;
    }
    const std::optional<exchange::Reference> reference = ReadReference(*read->value("--like"));
    if (!reference) return kExitFailed;
    editor::Document document;
    if (!OpenOrReport(document, read->positional[0])) return kExitFailed;
    const exchange::OrderPlan plan = exchange::PlanOrderLike(exchange::ListServices(document.db()),
                                                             *reference, read->has("--favourites"));
    document.orderLike(plan);
    const std::string out = *read->value("-o");
    if (!SaveAsOrReport(document, out)) return kExitFailed;
    std::cout << "Matched: " << plan.matched << "\nUnmatched: " << plan.unmatched << '\n'
              << out << ": saved\n";
    return kExitOk;
}

}  // namespace zalvon::cli
