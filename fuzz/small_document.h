#pragma once

// A document holding a little demo content, as the editor has it after opening a file: the
// lists the edit script and the order-like fuzzers work on. Small, so that each run is quick.

#include "channeldb/change_journal.h"
#include "demo/demo_content.h"
#include "editor/document.h"

namespace zalvon::fuzz {

inline void FillSmallDocument(editor::Document& document) {
    channeldb::JournalPause paused(document.journal());
    demo::FillDemoContent(document.db(), document.rir(), demo::DemoSize{2, 2, 4, 12, 6});
}

}  // namespace zalvon::fuzz
