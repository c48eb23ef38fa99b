#pragma once

// The core's messages and step names in the window's language. The core speaks English and
// builds its texts from parts ("Delete " + "4 channels"); the window knows those forms and
// looks each part up on its own, so "Deleted 4 channels" reads "Удалено: каналы (4)".

#include <QString>

#include "channeldb/marked_text.h"

namespace zalvon::app {

// Line by line: a line of no known form stays as it is (a file name, a finding's detail).
QString TranslatedCoreText(const QString& text);

// The marked pattern in the window's language, each place filled by its part: a marked part
// translated in turn, a plain one (Windows-1251) as it stands.
QString Translated(const channeldb::MarkedText& text);

}  // namespace zalvon::app
