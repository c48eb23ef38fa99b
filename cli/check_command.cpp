// rirtool check IN: what the receiver would fail to tune or show, one line a finding with
// the check, the row and the reason. Exit 0 when nothing is found, 1 when something is, 2 when
// the file cannot be checked.

#include <iostream>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/document_io.h"
#include "editor/list_check.h"
#include "text/cp1251.h"

namespace zalvon::cli {

int RunCheck(Args args) {
    const auto read = ReadCommandArgs(args, {});
    if (!read || read->positional.size() != 1) {
        std::cerr << "usage: rirtool check IN\n";
        return kExitUsage;
    }
    editor::Document document;
    if (!OpenOrReport(document, read->positional[0])) return kExitCheckFailed;
    const std::vector<editor::Finding> findings = editor::CheckList(document.db());
    for (const editor::Finding& finding : findings)
        std::cout << finding.check.text << ": " << editor::CheckedTableName(finding.table).text
                  << " N " << finding.n << " (Code " << finding.code
                  << "): " << text::Cp1251ToUtf8(finding.reason.English()) << '\n';
    std::cout << findings.size() << (findings.size() == 1 ? " finding\n" : " findings\n");
    return findings.empty() ? kExitOk : kExitCheckReported;
}

}  // namespace zalvon::cli
