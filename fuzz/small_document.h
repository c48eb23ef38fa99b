#pragma once

// A document holding a little demo content, as the editor has it after opening a file: the
// lists the edit script and the order-like fuzzers work on. One document serves every run and
// is filled afresh each time, as Open fills it, so each run is quick and starts alike.

#include "demo/demo_content.h"
#include "editor/document.h"

namespace zalvon::fuzz {

inline editor::Document& SmallDocument() {
    static editor::Document document;
    document.fill([](channeldb::TDM_7xx& db, settingsfile::CRir& rir) {
        demo::FillDemoContent(db, rir, demo::DemoSize{1, 1, 2, 6, 3});
    });
    return document;
}

}  // namespace zalvon::fuzz
