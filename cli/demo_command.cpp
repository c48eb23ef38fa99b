// rirtool demo [--large] OUT: a settings file with made-up, realistic content, written by the
// editor's own writer, to try the editor and the tool on without a receiver's file. The large
// one holds the most the reader takes, for timings and for comparing builds.

#include <iostream>

#include "cli/commands.h"
#include "cli/document_io.h"
#include "demo/demo_content.h"

namespace zalvon::cli {

int RunDemo(Args args) {
    const bool large = args.size() == 2 && args[0] == "--large";
    if (args.size() != 1 && !large) {
        std::cerr << "usage: rirtool demo [--large] OUT\n";
        return kExitUsage;
    }
    const std::string& out = args.back();
    editor::Document document;
    document.fill([large](channeldb::TDM_7xx& db, settingsfile::CRir& rir) {
        demo::FillDemoContent(db, rir, large ? demo::kLargeDemoSize : demo::kDemoSize);
    });
    // Nothing was loaded, so the file is as long as its content.
    if (!SaveAsOrReport(document, out)) return kExitFailed;
    std::cout << out << ": demo written\n";
    return kExitOk;
}

}  // namespace zalvon::cli
