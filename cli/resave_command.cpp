// rirtool resave IN [IN ...] OUT: opens each IN in turn, as the editor would one after the
// other (so the chunks kept unchanged carry over from an earlier file), then saves as OUT.

#include <iostream>

#include "cli/commands.h"
#include "cli/document_io.h"

namespace zalvon::cli {

int RunResave(Args args) {
    if (args.size() < 2) {
        std::cerr << "usage: rirtool resave IN [IN ...] OUT\n";
        return kExitUsage;
    }
    editor::Document document;
    for (const std::string& in : args.first(args.size() - 1))
        if (!OpenOrReport(document, in))
            return kExitFailed;  // a refused input never makes an output
    const std::string& out = args.back();
    if (!SaveAsOrReport(document, out)) return kExitFailed;
    std::cout << out << ": saved\n";
    return kExitOk;
}

}  // namespace zalvon::cli
