/*
 * Splits a command's words in one pass into option values, switches and positional words, and
 * gives up with an empty result at the first word that does not fit.
 */
#include "cli/command_args.h"

#include <algorithm>

namespace zalvon::cli {

std::optional<std::string> CommandArgs::value(std::string_view option) const {
    const auto found = values.find(option);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

std::optional<CommandArgs> ReadCommandArgs(Args args,
                                           std::initializer_list<std::string_view> valued,
                                           std::initializer_list<std::string_view> switches) {
    const auto named = [](std::initializer_list<std::string_view> list, std::string_view word) {
        return std::find(list.begin(), list.end(), word) != list.end();
    };
    CommandArgs read;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (named(valued, word)) {
            // The next word is taken as the value whatever it looks like: `-o -x` stores `-x`. A
            // missing value or a repeated option is refused.
            if (i + 1 == args.size() || read.values.contains(word)) return std::nullopt;
            read.values.emplace(word, args[++i]);
        } else if (named(switches, word)) {
            if (!read.switches.insert(word).second) return std::nullopt;
        } else if (word.size() > 1 && word.starts_with('-')) {
            // Known options were handled above, so this one is unknown. A lone `-` is too short
            // for the test and counts as positional.
            return std::nullopt;
        } else {
            read.positional.push_back(word);
        }
    }
    return read;
}

}  // namespace zalvon::cli
