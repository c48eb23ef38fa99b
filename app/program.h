#pragma once

// The program's start order: the main window, its FormCreate, the channel database, then
// the views bound to it. The window goes before the database when the program ends.

#include <memory>

#include "app/main_window.h"
#include "channeldb/channel_tables.h"

namespace zalvon::app {

class Program {
public:
    Program(WindowOptions options, Dialogs& dialogs);
    ~Program();

    TfrmMain& window() { return *window_; }
    channeldb::TDM_7xx& db() { return *db_; }

private:
    std::unique_ptr<channeldb::TDM_7xx> db_;
    std::unique_ptr<TfrmMain> window_;
};

}  // namespace zalvon::app
