// rirtool edit IN -o OUT [SCRIPT] [--allow-skipped]: opens IN, runs an edit script on it as the
// window's commands would, and saves the result as OUT with the window's writer. The script
// comes from SCRIPT, or from standard input without it or with "-". Nothing is written unless
// every command ran: a script error stops with "line N: why" on stderr and exit 1. Chunks the
// load passed over are listed on stderr; OUT is not IN then unless --allow-skipped is given.

#include <iostream>
#include <optional>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/document_io.h"
#include "cli/script_parser.h"
#include "cli/script_runner.h"
#include "cli/skipped_chunks.h"
#include "cli/text_files.h"
#include "text/cp1251.h"

namespace zalvon::cli {
namespace {

struct EditArgs {
    std::string in;
    std::string out;
    std::string script = "-";
    bool allowSkipped = false;
};

std::optional<EditArgs> ReadArgs(Args args) {
    const auto read = ReadCommandArgs(args, {"-o"}, {"--allow-skipped"});
    if (!read || !read->value("-o") || read->positional.empty() || read->positional.size() > 2)
        return std::nullopt;
    EditArgs edit{read->positional[0], *read->value("-o")};
    edit.allowSkipped = read->has("--allow-skipped");
    if (read->positional.size() == 2) edit.script = read->positional[1];
    return edit;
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
        std::cerr << "usage: rirtool edit IN -o OUT [SCRIPT] [--allow-skipped]\n";
        return kExitUsage;
    }
    const std::optional<std::string> text = ReadTextFile(edit->script);
    if (!text) return kExitFailed;
    const ParsedScript script = ParseScript(*text);
    for (const ScriptError& error : script.errors) ReportLine(error.line, error.text);
    if (!script.errors.empty()) return kExitFailed;

    editor::Document document;
    SkippedChunks skipped;
    if (!skipped.open(document, edit->in)) return kExitFailed;
    {
        ScriptRunner runner(document);
        if (!RunScript(runner, script.commands)) return kExitFailed;
    }
    if (!skipped.maySaveAs(edit->out, edit->allowSkipped)) return kExitFailed;
    if (!SaveAsOrReport(document, edit->out)) return kExitFailed;
    std::cout << edit->out << ": saved" << skipped.note() << '\n';
    return kExitOk;
}

}  // namespace zalvon::cli
