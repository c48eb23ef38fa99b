#pragma once

// The commands of rirtool. Each takes the arguments after its name and returns the exit
// code: 0 done, 1 a file was refused or an error ended the work (one line on stderr),
// 2 wrong usage.

#include <span>
#include <string>

namespace zalvon::cli {

using Args = std::span<const std::string>;

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
// rirtool check: 1 when it reports something, 2 when the file cannot be checked.
inline constexpr int kExitCheckReported = 1;
inline constexpr int kExitCheckFailed = 2;

int RunInfo(Args args);     // info FILE [--duplicates]
int RunResave(Args args);   // resave IN [IN ...] OUT
int RunDump(Args args);     // dump FILE
int RunDemo(Args args);     // demo [--large] OUT
int RunEdit(Args args);     // edit IN -o OUT [SCRIPT]
int RunBuild(Args args);    // build DUMP.json -o OUT
int RunExport(Args args);   // export IN --format csv|html [--list LIST] [-o OUT]
int RunReorder(Args args);  // reorder IN --like REF -o OUT [--favourites]
int RunDiff(Args args);     // diff A B [--format json]
int RunMerge(Args args);    // merge A --from B [--add] [--update] [--delete] -o OUT
// import-transponders IN --from FILE [--add-satellites] [--delete-missing] -o OUT
int RunImportTransponders(Args args);
int RunCheck(Args args);  // check IN

}  // namespace zalvon::cli
