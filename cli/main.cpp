// rirtool: the settings-file core on the command line.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"

namespace {

using zalvon::cli::Args;

struct Command {
    std::string_view name;
    int (*run)(Args);
    std::string_view usage;
};

constexpr Command kCommands[] = {
    {"info", zalvon::cli::RunInfo,
     "info FILE               size, accepted or refused, rows per table"},
    {"resave", zalvon::cli::RunResave, "resave IN [IN ...] OUT  open each IN in turn, save as OUT"},
    {"dump", zalvon::cli::RunDump, "dump FILE               the tables a load fills, as JSON"},
    {"demo", zalvon::cli::RunDemo,
     "demo OUT                write a settings file with demo content"},
    {"edit", zalvon::cli::RunEdit,
     "edit IN -o OUT [SCRIPT] run an edit script (stdin without SCRIPT or with -) on IN, save as "
     "OUT"},
};

int Usage() {
    std::cerr << "usage: rirtool COMMAND ARGS\n";
    for (const auto& command : kCommands) std::cerr << "  rirtool " << command.usage << '\n';
    return zalvon::cli::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view name = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const auto& command : kCommands)
        if (command.name == name) return command.run(args);
    return Usage();
}
