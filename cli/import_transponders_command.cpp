// rirtool import-transponders IN --from FILE [--add-satellites] [--delete-missing] -o OUT:
// updates the satellites and transponders of IN from a published list (Enigma2's
// satellites.xml or a satellite's .ini), saves the result as OUT and reports what changed.

#include <iostream>
#include <system_error>
#include <variant>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/document_io.h"
#include "editor/transponder_list_file.h"
#include "exchange/transponder_import.h"
#include "text/cp1251.h"

namespace zalvon::cli {

// Each failure returns before the save is reached, so OUT is not touched by a refused list or an
// IN that does not open.
int RunImportTransponders(Args args) {
    const auto read =
        ReadCommandArgs(args, {"--from", "-o"}, {"--add-satellites", "--delete-missing"});
    if (!read || read->positional.size() != 1 || !read->value("--from") || !read->value("-o")) {
        std::cerr << "usage: rirtool import-transponders IN --from FILE [--add-satellites] "
                     "[--delete-missing] -o OUT\n";
        return kExitUsage;
    }
    const std::string from = *read->value("--from");
    exchange::ListReadResult listed;
    // The list is read before IN, so a bad list costs no load. A system error arrives as an
    // exception, a list that was read but not accepted as ListRefused.
    try {
        listed = editor::ReadTransponderListFile(from);
    } catch (const std::system_error& error) {
        ReportFailure(from, error.code().message());
        return kExitFailed;
    }
    if (const auto* refused = std::get_if<exchange::ListRefused>(&listed)) {
        ReportFailure(from, refused->why.English());
        return kExitFailed;
    }
    editor::Document document;
    if (!OpenOrReport(document, read->positional[0])) return kExitFailed;
    // The plan is worked out from the tables as they stand before the import changes them. The two
    // flags go in by position, adding first and deleting second. std::get would throw on a
    // refusal, which has already returned above.
    const exchange::ImportPlan plan = exchange::PlanTransponderImport(
        document.db(), std::get<exchange::TransponderList>(listed),
        {read->has("--add-satellites"), read->has("--delete-missing")});
    document.importTransponders(plan);
    const std::string out = *read->value("-o");
    if (!SaveAsOrReport(document, out)) return kExitFailed;
    // Printed from the plan, and only once the save has succeeded.
    for (const std::string& line : channeldb::English(exchange::ImportReport(plan)))
        std::cout << text::Cp1251ToUtf8(line) << '\n';
    std::cout << out << ": saved\n";
    return kExitOk;
}

}  // namespace zalvon::cli
