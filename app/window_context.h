#pragma once

// What the window's parts need to bind their views and forward their events.

#include "app/error_display.h"
#include "channeldb/channel_tables.h"
#include "editor/document.h"
#include "editor/main_form_logic.h"

namespace zalvon::app {

class Dialogs;

struct WindowContext {
    editor::Document& document;
    channeldb::TDM_7xx& db;
    editor::MainFormLogic& logic;
    Dialogs& dialogs;

    // A slot that runs one handler of the logic; its error goes to the standard error display.
    auto forward(void (editor::MainFormLogic::*handler)()) const {
        return [&logic = logic, handler] { guarded([&] { (logic.*handler)(); }); };
    }
};

}  // namespace zalvon::app
