#include "app/program.h"

namespace zalvon::app {

Program::Program(WindowOptions options, Dialogs& dialogs)
    : window_(std::make_unique<TfrmMain>(std::move(options), dialogs)) {
    window_->FormCreate();
    db_ = std::make_unique<channeldb::TDM_7xx>();
    window_->bindDatabase(*db_);
}

Program::~Program() { window_.reset(); }

}  // namespace zalvon::app
