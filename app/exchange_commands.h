#pragma once

// The "Файл" menu: the list on the current page exported as the grid shows it (filter and
// sort respected) to CSV or HTML, every service to CSV as rirtool exports them, printed or
// previewed, and "Order like…", which orders the services like a settings file or a CSV
// export in one step and tells how many matched and which did not.

#include "app/window_context.h"
#include "editor/view_state.h"

class QWidget;

namespace zalvon::app {

void ExportShownList(const WindowContext& context, QWidget* window, editor::ServicePage page,
                     bool html);
// Every service, byte for byte as `rirtool export --format csv` writes the file.
void ExportAllServices(const WindowContext& context, QWidget* window);
void PrintShownList(const WindowContext& context, QWidget* window, editor::ServicePage page,
                    bool preview);
void OrderLike(const WindowContext& context, QWidget* window);

}  // namespace zalvon::app
