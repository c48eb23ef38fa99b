#include "editor/main_form_logic.h"

namespace zalvon::editor {

MainFormLogic::MainFormLogic(channeldb::TDM_7xx& db, settingsfile::CRir& rir, WindowPort& window)
    : db_(db),
      documents_(db, rir, window),
      filters_(db, window),
      sort_(db, window),
      numbers_(db, window),
      editing_(db, window, filters_),
      favourites_(db, rir) {
    db_.setObserver(&window);
}

MainFormLogic::~MainFormLogic() { db_.setObserver(nullptr); }

}  // namespace zalvon::editor
