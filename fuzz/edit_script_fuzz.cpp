// Feeds arbitrary text to `rirtool edit` as its script and runs what parses on a small
// document through the editor logic. A script refused, in parsing or by a command, must end
// without a crash, a leak or a sanitizer report; nothing here writes a file.

#include <cstdint>
#include <exception>
#include <string_view>

#include "cli/script_parser.h"
#include "cli/script_runner.h"
#include "small_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zalvon;
    const cli::ParsedScript script = cli::ParseScript({reinterpret_cast<const char*>(data), size});
    if (!script.errors.empty()) return 0;
    editor::Document& document = fuzz::SmallDocument();
    cli::ScriptRunner runner(document);
    for (const cli::ScriptLine& line : script.commands) {
        try {
            runner.run(line.command);
        } catch (const std::exception&) {
            return 0;  // rirtool stops at the first command refused, as here
        }
    }
    return 0;
}
