#pragma once

// The core keeps its text as Windows-1251 bytes; the widgets speak Unicode.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace zalvon::app {

QString fromCp1251(std::string_view text);
std::string toCp1251(const QString& text);
// The first character of `text` that Windows-1251 has no place for, or none.
std::optional<QChar> firstCharacterWithoutCp1251(const QString& text);

}  // namespace zalvon::app
