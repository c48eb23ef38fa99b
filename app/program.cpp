/*
 * Creates the window and its form before the document, and removes the window first so that it
 * never outlives the document bound to it.
 */
#include "app/program.h"

namespace zalvon::app {

Program::Program(WindowOptions options, Dialogs& dialogs)
    : window_(std::make_unique<TfrmMain>(std::move(options), dialogs)) {
    window_->FormCreate();
    document_ = std::make_unique<editor::Document>();
    window_->bindDocument(*document_);
}

Program::~Program() { window_.reset(); }

}  // namespace zalvon::app
