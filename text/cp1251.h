#pragma once

// Conversion between the core's Windows-1251 text and the UTF-8 of the terminal.

#include <string>
#include <string_view>

namespace zalvon::text {

std::string Cp1251ToUtf8(std::string_view text);

// A character that Windows-1251 lacks, or a byte that is not valid UTF-8, becomes '?'.
std::string Utf8ToCp1251(std::string_view text);

}  // namespace zalvon::text
