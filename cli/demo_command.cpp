// rirtool demo OUT: a settings file with made-up, realistic content, written by the editor's
// own writer, to try the editor and the tool on without a receiver's file.

#include <iostream>

#include "channeldb/change_journal.h"
#include "cli/commands.h"
#include "cli/document_io.h"
#include "demo/demo_content.h"

namespace zalvon::cli {

int RunDemo(Args args) {
    if (args.size() != 1) {
        std::cerr << "usage: rirtool demo OUT\n";
        return kExitUsage;
    }
    editor::Document document;
    {
        // Made-up content is no edit anyone would undo.
        channeldb::JournalPause paused(document.journal());
        demo::FillDemoContent(document.db(), document.rir(), demo::kDemoSize);
    }
    // Nothing was loaded, so the file is as long as its content.
    if (!SaveAsOrReport(document, args[0])) return kExitFailed;
    std::cout << args[0] << ": demo written\n";
    return kExitOk;
}

}  // namespace zalvon::cli
