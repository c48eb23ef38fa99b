#pragma once

// The "Файл" menu: the list on the current page exported as the grid shows it (filter and
// sort respected) to CSV or HTML, every service to CSV as rirtool exports them, printed or
// previewed; "Order like…", which orders the services like a settings file or a CSV export in
// one step and tells how many matched and which did not; and "Сравнить с…".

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
// "Сравнить с…": the open list compared with a settings file the user picks, in a dialog
// whose "Применить" takes the checked differences over.
void CompareWith(const WindowContext& context, QWidget* window);

}  // namespace zalvon::app
