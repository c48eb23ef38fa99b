#pragma once

// The preview of "Импорт транспондеров…": what the import would change, the check boxes for
// adding the satellites the list lacks and deleting the transponders it no longer has, and
// the buttons to apply or cancel.

#include <optional>

#include "app/dialogs.h"

class QWidget;

namespace zalvon::app {

std::optional<exchange::ImportOptions> RunImportPreview(QWidget* parent,
                                                        const Dialogs::ImportPreview& preview);

}  // namespace zalvon::app
