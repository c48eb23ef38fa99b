// rirtool: the settings-file core on the command line.

#include <iostream>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/system_console.h"

namespace {

using zalvon::cli::Args;

// One row per command. `run` gets the words after the command name, and its result becomes the
// exit status of the process.
struct Command {
    std::string_view name;
    int (*run)(Args);
    // Printed after "  rirtool ", so it starts with the command's own name, and its continuation
    // lines bring their own indentation.
    std::string_view usage;
};

// Both the dispatch in main and the help in Usage walk this table, so a new command needs only a
// row here. The order of the rows is the order of the help.
constexpr Command kCommands[] = {
    {"info", zalvon::cli::RunInfo,
     "info FILE [--duplicates] size, accepted or refused, rows per table (and services that "
     "share SvcId on a transponder)"},
    {"resave", zalvon::cli::RunResave,
     "resave IN [IN ...] OUT [--allow-skipped]\n"
     "                          open each IN in turn, save as OUT (over an IN read with skipped\n"
     "                          chunks only with --allow-skipped)"},
    {"dump", zalvon::cli::RunDump,
     "dump FILE               everything a load fills and a save writes, as JSON"},
    {"build", zalvon::cli::RunBuild,
     "build DUMP.json -o OUT  make a settings file from a dump, as Save writes it"},
    {"export", zalvon::cli::RunExport,
     "export IN --format csv|html [--list services|transponders|satellites|favourites] [-o OUT]\n"
     "                          a list as CSV, or the services as a printable HTML page"},
    {"reorder", zalvon::cli::RunReorder,
     "reorder IN --like REF -o OUT [--favourites]\n"
     "                          order the services like REF (a settings file or a .csv export)"},
    {"diff", zalvon::cli::RunDiff,
     "diff A B [--format json] the rows only in A, only in B, changed or moved (exit 0 equal,\n"
     "                          1 different, 2 error)"},
    {"merge", zalvon::cli::RunMerge,
     "merge A --from B [--add] [--update] [--delete] -o OUT\n"
     "                          take B's new rows, changed fields, deletions into A"},
    {"import-transponders", zalvon::cli::RunImportTransponders,
     "import-transponders IN --from FILE [--add-satellites] [--delete-missing] -o OUT\n"
     "                          update satellites and transponders from satellites.xml or a .ini"},
    {"check", zalvon::cli::RunCheck,
     "check IN                what the receiver would fail to tune or show (exit 1 when found)"},
    {"demo", zalvon::cli::RunDemo,
     "demo [--large] OUT      write a settings file with demo content (large: 20,000 services)"},
    {"edit", zalvon::cli::RunEdit,
     "edit IN -o OUT [SCRIPT] [--allow-skipped]\n"
     "                          run an edit script (stdin without SCRIPT or with -) on IN, save as "
     "OUT"},
};

// Writes to stderr, which keeps the help out of output that is piped or redirected from stdout.
int Usage() {
    std::cerr << "usage: rirtool COMMAND ARGS\n";
    for (const auto& command : kCommands) std::cerr << "  rirtool " << command.usage << '\n';
    return zalvon::cli::kExitUsage;
}

}  // namespace

// Finds the row whose name equals the first argument exactly, case included, and hands it the
// remaining words. A missing or unknown command ends in Usage and its exit code.
int main(int argc, char** argv) {
    zalvon::cli::UseBinaryStandardStreams();
    const std::vector<std::string> arguments = zalvon::cli::Utf8Arguments(argc, argv);
    if (arguments.empty()) return Usage();
    // The emptiness check above must come first, since subspan(1) needs at least one element. For
    // `info a.bin` the span holds just `a.bin`; for a lone `info` it is empty. It only views
    // `arguments`, which therefore has to live until the command returns.
    const std::span<const std::string> args = std::span(arguments).subspan(1);
    for (const auto& command : kCommands) {
        if (command.name != arguments.front()) continue;
        // Memory runs out for a file or a dump too large for this machine; that is a refusal
        // like any other, never an abort. A save writes its file only once the file is whole.
        try {
            return command.run(args);
        } catch (const std::bad_alloc&) {
            std::cerr << "rirtool: " << command.name
                      << ": not enough memory to finish; no file was written\n";
            return zalvon::cli::kExitFailed;
        }
    }
    // Reached only when no name matched, because a matching row returns from inside the loop in
    // both the normal and the out-of-memory case.
    return Usage();
}
