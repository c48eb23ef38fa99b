#pragma once

// The core's messages and step names in the window's language. The core marks its patterns
// where it makes them ("Deleted %1") and hands over each part on its own ("4 channels"), so
// "Deleted 4 channels" reads "Удалено: каналы (4)".

#include <QString>

#include "channeldb/marked_text.h"

namespace zalvon::app {

// The marked pattern in the window's language, each place filled by its part: a marked part
// translated in turn, a plain one (Windows-1251) or a file name (UTF-8) as it stands.
QString Translated(const channeldb::MarkedText& text);
QString Translated(channeldb::TextMark text);

}  // namespace zalvon::app
