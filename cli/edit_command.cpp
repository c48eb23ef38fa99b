// rirtool edit IN -o OUT [SCRIPT]: opens IN, runs an edit script on it as the window's
// commands would, and saves the result as OUT with the window's writer. The script comes
// from SCRIPT, or from standard input without it or with "-". Nothing is written unless
// every command ran: a script error stops with "line N: why" on stderr and exit 1.

#include <cerrno>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <system_error>

#include "cli/commands.h"
#include "cli/document_io.h"
#include "cli/script_parser.h"
#include "cli/script_runner.h"
#include "text/cp1251.h"

namespace zalvon::cli {
namespace {

struct EditArgs {
    std::string in;
    std::string out;
    std::string script = "-";
};

std::optional<EditArgs> ReadArgs(Args args) {
    EditArgs edit;
    std::vector<std::string> positional;
    bool haveOut = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o") {
            if (haveOut || i + 1 == args.size()) return std::nullopt;
            edit.out = args[++i];
            haveOut = true;
        } else if (args[i].size() > 1 && args[i].starts_with('-')) {
            return std::nullopt;
        } else {
            positional.push_back(args[i]);
        }
    }
    if (!haveOut || positional.empty() || positional.size() > 2) return std::nullopt;
    edit.in = positional[0];
    if (positional.size() == 2) edit.script = positional[1];
    return edit;
}

std::optional<std::string> ReadScript(const std::string& path) {
    if (path == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ReportFailure(path, std::generic_category().message(errno));
        return std::nullopt;
    }
    std::string text(std::istreambuf_iterator<char>(file), {});
    if (file.bad()) {
        ReportFailure(path, "the script could not be read");
        return std::nullopt;
    }
    return text;
}

void ReportLine(int line, const std::string& why) {
    std::cerr << "line " << line << ": " << why << '\n';
}

// Runs every command; false at the first that the window would refuse or report.
bool RunScript(ScriptRunner& runner, const std::vector<ScriptLine>& commands) {
    for (const ScriptLine& line : commands) {
        try {
            runner.run(line.command);
        } catch (const ScriptRefusal& refusal) {
            ReportLine(line.line, refusal.what());
            return false;
        } catch (const std::exception& error) {
            // The editor's own texts are Windows-1251, as the window would show them.
            ReportLine(line.line, text::Cp1251ToUtf8(error.what()));
            return false;
        }
    }
    return true;
}

}  // namespace

int RunEdit(Args args) {
    const std::optional<EditArgs> edit = ReadArgs(args);
    if (!edit) {
        std::cerr << "usage: rirtool edit IN -o OUT [SCRIPT]\n";
        return kExitUsage;
    }
    const std::optional<std::string> text = ReadScript(edit->script);
    if (!text) return kExitFailed;
    const ParsedScript script = ParseScript(*text);
    for (const ScriptError& error : script.errors) ReportLine(error.line, error.text);
    if (!script.errors.empty()) return kExitFailed;

    editor::Document document;
    if (!OpenOrReport(document, edit->in)) return kExitFailed;
    {
        ScriptRunner runner(document);
        if (!RunScript(runner, script.commands)) return kExitFailed;
    }
    if (!SaveAsOrReport(document, edit->out)) return kExitFailed;
    std::cout << edit->out << ": saved\n";
    return kExitOk;
}

}  // namespace zalvon::cli
