#pragma once

// The arguments of a command: its positional words and its options, `-o OUT` or `--name VALUE`
// for options with a value and `--name` alone for switches.

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"

namespace zalvon::cli {

struct CommandArgs {
    std::vector<std::string> positional;
    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string, std::less<>> switches;

    std::optional<std::string> value(std::string_view option) const;
    bool has(std::string_view option) const { return switches.contains(option); }
};

// nullopt for an option not named here, an option given twice or one without its value. A
// lone "-" is a positional word (standard input or output).
std::optional<CommandArgs> ReadCommandArgs(Args args,
                                           std::initializer_list<std::string_view> valued,
                                           std::initializer_list<std::string_view> switches = {});

}  // namespace zalvon::cli
