// rirtool info FILE [--duplicates]: the file's size, whether the editor accepts it, the chunks
// it passed over, and the rows it gives every data table; with --duplicates also the services
// that share `SvcId` on a transponder.

#include <iostream>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/document_io.h"
#include "cli/duplicate_lines.h"

namespace zalvon::cli {

int RunInfo(Args args) {
    const auto read = ReadCommandArgs(args, {}, {"--duplicates"});
    if (!read || read->positional.size() != 1) {
        std::cerr << "usage: rirtool info FILE [--duplicates]\n";
        return kExitUsage;
    }
    const std::string& path = read->positional[0];
    editor::Document document;
    settingsfile::LoadResult result;
    const bool accepted = OpenOrReport(document, path, &result);
    std::cout << "File: " << path << '\n';
    // A file that could not be opened has no size to show; any other load has read it.
    const bool opened = accepted || !result.accepted() || document.rir().LoadedSize > 0;
    if (opened) std::cout << "Size: " << document.rir().LoadedSize << " bytes\n";
    std::cout << "Status: " << (accepted ? "accepted" : "refused") << '\n';
    for (const settingsfile::SkippedChunk& chunk : result.skipped)
        std::cout << "Skipped: " << chunk.describe().English() << '\n';
    for (channeldb::Table* table : document.db().dataTables()) {
        const int rows = table->recordCount();
        std::cout << table->name() << ": " << rows << (rows == 1 ? " row\n" : " rows\n");
    }
    if (accepted && read->has("--duplicates")) WriteDuplicates(std::cout, document.db());
    return accepted ? kExitOk : kExitFailed;
}

}  // namespace zalvon::cli
