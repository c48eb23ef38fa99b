// rirtool resave IN [IN ...] OUT [--allow-skipped]: opens each IN in turn, as the editor would
// one after the other (so the chunks kept unchanged carry over from an earlier file), then
// saves as OUT. Chunks a load passed over are listed on stderr; OUT is not written over an IN
// whose lists were lost in part unless --allow-skipped is given.

#include <iostream>
#include <span>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/document_io.h"
#include "cli/skipped_chunks.h"

namespace zalvon::cli {

int RunResave(Args args) {
    const auto read = ReadCommandArgs(args, {}, {"--allow-skipped"});
    if (!read || read->positional.size() < 2) {
        std::cerr << "usage: rirtool resave IN [IN ...] OUT [--allow-skipped]\n";
        return kExitUsage;
    }
    const std::span<const std::string> files = read->positional;
    editor::Document document;
    SkippedChunks skipped;
    for (const std::string& in : files.first(files.size() - 1))
        if (!skipped.open(document, in))
            return kExitFailed;  // a refused input never makes an output
    const std::string& out = files.back();
    if (!skipped.maySaveAs(out, read->has("--allow-skipped"))) return kExitFailed;
    if (!SaveAsOrReport(document, out)) return kExitFailed;
    std::cout << out << ": saved" << skipped.note() << '\n';
    return kExitOk;
}

}  // namespace zalvon::cli
