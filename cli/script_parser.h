#pragma once

// Edit scripts as text: UTF-8, one command a line, lines numbered from 1 counting every
// line. Blank lines and lines starting with '#' are skipped; a trailing CR and the blanks
// (spaces and tabs) around a line are dropped. The whole script is parsed before anything
// runs, and every line in error is reported, not only the first.

#include <string>
#include <string_view>
#include <vector>

#include "cli/script_commands.h"

namespace zalvon::cli {

struct ScriptError {
    int line = 0;
    std::string text;  // shown as "line N: text"
};

struct ParsedScript {
    std::vector<ScriptLine> commands;
    std::vector<ScriptError> errors;  // in line order; the script runs only when empty
};

ParsedScript ParseScript(std::string_view text);

}  // namespace zalvon::cli
