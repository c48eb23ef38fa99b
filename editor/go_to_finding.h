#pragma once

// A double click on a finding of "Проверить список": the row it names becomes current where
// the window shows it: a channel on its page (TV or radio), a group on the favourites page,
// a transponder or a channel with its satellite and transponder clicked when "Фильтр" is
// checked. A row that the filter still hides (its satellite or transponder is missing) clears
// "Фильтр" first. A row that no longer exists changes nothing.

#include "editor/document.h"
#include "editor/list_check.h"
#include "editor/window_port.h"

namespace zalvon::editor {

void GoToFinding(Document& document, WindowPort& window, const Finding& finding);

}  // namespace zalvon::editor
