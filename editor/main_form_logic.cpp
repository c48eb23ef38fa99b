/*
 * Ties the document to the window for the logic's lifetime; on a document change the kept numbers
 * are shown first, then the history.
 */
#include "editor/main_form_logic.h"

namespace zalvon::editor {

MainFormLogic::MainFormLogic(Document& document, WindowPort& window)
    : document_(document),
      window_(window),
      documents_(document, window),
      sort_(document, window),
      numbers_(document, window),
      shownNumbers_(document.db(), window) {
    document_.setView(&window);
    document_.setOnChange([this] {
        shownNumbers_.showKept();
        documents_.showHistory();
    });
    documents_.showHistory();
}

MainFormLogic::~MainFormLogic() {
    // The handler captures this, so it goes before the members it calls are destroyed.
    document_.setOnChange({});
    document_.setView(nullptr);
}

}  // namespace zalvon::editor
