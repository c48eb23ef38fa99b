#pragma once

// The pieces of the JSON that rirtool writes (`dump`, `diff --format json`).

#include <optional>
#include <ostream>
#include <string_view>

#include "channeldb/table.h"

namespace zalvon::cli {

// Quoted, with the characters JSON wants escaped.
void WriteJsonString(std::ostream& out, std::string_view utf8);
// The shortest form that reads back the same; null for what JSON has no number for.
void WriteNumber(std::ostream& out, double value);
// A field's value: null when never set, text from Windows-1251 to UTF-8.
void WriteValue(std::ostream& out, const std::optional<channeldb::FieldValue>& value);

}  // namespace zalvon::cli
