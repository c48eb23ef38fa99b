#pragma once

// The program's start order: the main window, its FormCreate, the document with its channel
// database, then the views bound to it. The window goes before the document when the
// program ends.

#include <memory>

#include "app/main_window.h"
#include "editor/document.h"

namespace zalvon::app {

class Program {
public:
    Program(WindowOptions options, Dialogs& dialogs);
    ~Program();

    TfrmMain& window() { return *window_; }
    editor::Document& document() { return *document_; }
    channeldb::TDM_7xx& db() { return document_->db(); }

private:
    std::unique_ptr<editor::Document> document_;
    std::unique_ptr<TfrmMain> window_;
};

}  // namespace zalvon::app
