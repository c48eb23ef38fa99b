// rirtool build DUMP.json -o OUT: makes a settings file from the JSON of `rirtool dump`
// (cli/dump_reader.h) and saves it with the window's writer. Bad JSON stops with its line and
// column, a missing, mistyped or out-of-range value with its place (`services[12].SvcId`);
// nothing is written then.

#include <iostream>
#include <optional>
#include <string>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/document_io.h"
#include "cli/dump_reader.h"
#include "cli/text_files.h"

namespace zalvon::cli {

int RunBuild(Args args) {
    const auto read = ReadCommandArgs(args, {"-o"});
    if (!read || !read->value("-o") || read->positional.size() != 1) {
        std::cerr << "usage: rirtool build DUMP.json -o OUT\n";
        return kExitUsage;
    }
    const std::string& in = read->positional[0];
    const std::string out = *read->value("-o");
    const std::optional<std::string> text = ReadTextFile(in);
    if (!text) return kExitFailed;
    editor::Document document;
    try {
        FillFromDump(document, *text);
    } catch (const DumpRefusal& refusal) {
        ReportFailure(in, refusal.what());
        return kExitFailed;
    }
    if (!SaveAsOrReport(document, out)) return kExitFailed;
    std::cout << out << ": saved\n";
    return kExitOk;
}

}  // namespace zalvon::cli
