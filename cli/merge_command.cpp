// rirtool merge A --from B [--add] [--update] [--delete] -o OUT: takes the differences of B
// into A as the window's "Применить" does, in one step, and saves the result as OUT: rows only
// in B (--add), changed fields (--update), rows only in A (--delete). Order changes stay.

#include <iostream>
#include <string>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/document_io.h"
#include "editor/list_merge.h"
#include "exchange/list_comparison.h"
#include "text/cp1251.h"

namespace zalvon::cli {

int RunMerge(Args args) {
    const auto read = ReadCommandArgs(args, {"--from", "-o"}, {"--add", "--update", "--delete"});
    if (!read || read->positional.size() != 1 || !read->value("--from") || !read->value("-o")) {
        std::cerr << "usage: rirtool merge A --from B [--add] [--update] [--delete] -o OUT\n";
        return kExitUsage;
    }
    const std::string from = *read->value("--from");
    editor::Document document, other;
    if (!OpenOrReport(document, read->positional[0]) || !OpenOrReport(other, from))
        return kExitFailed;
    const exchange::ListComparison comparison = exchange::CompareLists(document.db(), other.db());
    const editor::MergeCounts counts =
        document.mergeFrom(other.db(), comparison,
                           editor::ChosenByKind(comparison, read->has("--add"),
                                                read->has("--update"), read->has("--delete")),
                           text::Utf8ToCp1251(FileNameOf(from)));
    const std::string out = *read->value("-o");
    if (!SaveAsOrReport(document, out)) return kExitFailed;
    std::cout << "Added: " << counts.added << "\nUpdated: " << counts.updated
              << "\nDeleted: " << counts.deleted << '\n';
    if (counts.skipped > 0)
        std::cout << "Skipped: " << counts.skipped
                  << " (favourites of a group this list has no group of that name for)\n";
    std::cout << out << ": saved\n";
    return kExitOk;
}

}  // namespace zalvon::cli
