#pragma once

// Whole text files in and out of rirtool; "-" is standard input or output. A failure is one
// line on stderr naming the file.

#include <optional>
#include <string>
#include <string_view>

namespace zalvon::cli {

std::optional<std::string> ReadTextFile(const std::string& path);
bool WriteTextFile(const std::string& path, std::string_view text);

}  // namespace zalvon::cli
