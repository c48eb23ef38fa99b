// rirtool diff A B [--format json]: compares two settings files row by row, rows matched by
// what they are rather than by `Code`. Exit 0 when they are equal, 1 when they differ and 2 on
// an error, as diff does.

#include <iostream>
#include <string>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/difference_report.h"
#include "cli/document_io.h"
#include "exchange/list_comparison.h"

namespace zalvon::cli {
namespace {

constexpr int kExitEqual = 0;
constexpr int kExitDifferent = 1;
constexpr int kExitTrouble = 2;

}  // namespace

int RunDiff(Args args) {
    const auto read = ReadCommandArgs(args, {"--format"});
    const auto format = read ? read->value("--format") : std::nullopt;
    if (!read || read->positional.size() != 2 || (format && *format != "json")) {
        std::cerr << "usage: rirtool diff A B [--format json]\n";
        return kExitTrouble;
    }
    const std::string& fileA = read->positional[0];
    const std::string& fileB = read->positional[1];
    editor::Document a, b;
    if (!OpenOrReport(a, fileA) || !OpenOrReport(b, fileB)) return kExitTrouble;
    const exchange::ListComparison comparison = exchange::CompareLists(a.db(), b.db());
    if (format) {
        WriteDifferenceJson(std::cout, a.db(), comparison, fileA, fileB);
    } else {
        WriteDifferenceReport(std::cout, a.db(), comparison);
    }
    return comparison.equal() ? kExitEqual : kExitDifferent;
}

}  // namespace zalvon::cli
