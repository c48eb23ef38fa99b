// rirtool reorder IN --like REF -o OUT [--favourites]: orders the services of IN like those of
// REF, another settings file or a CSV export (a name ending in .csv), and saves the result as
// OUT. With --favourites the matched services also take REF's favourite groups, by name.

#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/document_io.h"
#include "exchange/order_like.h"
#include "exchange/reference_file.h"

namespace zalvon::cli {
namespace {

// The reference to order by; none, with the reason on stderr, when the file cannot be read or
// is refused.
std::optional<exchange::Reference> ReferenceOrReport(const std::string& path) {
    exchange::ReferenceFile read;
    if (!AttemptOrReport(path, [&] { read = exchange::ReadReferenceFile(path); }))
        return std::nullopt;
    if (!read.reference) {
        const std::string why = read.refusal.English();
        // A settings file is refused in the words every command that opens one uses.
        ReportFailure(path,
                      read.kind == exchange::ReferenceKind::SettingsFile ? "refused: " + why : why);
    }
    return std::move(read.reference);
}

}  // namespace

int RunReorder(Args args) {
    const auto read = ReadCommandArgs(args, {"--like", "-o"}, {"--favourites"});
    if (!read || read->positional.size() != 1 || !read->value("--like") || !read->value("-o")) {
        std::cerr << "usage: rirtool reorder IN --like REF -o OUT [--favourites]\n";
        return kExitUsage;
    }
    const std::optional<exchange::Reference> reference = ReferenceOrReport(*read->value("--like"));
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
