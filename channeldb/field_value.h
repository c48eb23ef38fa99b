#pragma once

// Conversions between a field's value and the forms callers ask for: an integer field read
// as text gives its decimal digits, a float the shortest decimal that reads back the same.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "channeldb/table.h"

namespace zalvon::channeldb {

// Never-set values read as 0, false or the empty text.
std::int32_t valueAsInt(const std::optional<FieldValue>& value);
bool valueAsBool(const std::optional<FieldValue>& value);
double valueAsFloat(const std::optional<FieldValue>& value);
std::string valueAsText(const std::optional<FieldValue>& value);

// The value in the form a field of `type` holds; TableError when text does not convert.
FieldValue convertValue(const FieldValue& value, FieldType type);

// The same, with text cut to the field's size.
FieldValue valueForField(const FieldValue& value, const FieldDef& field);

// Filter comparison: a never-set value equals nothing.
bool valueEquals(const std::optional<FieldValue>& value, std::int32_t number);

// Sort order: never-set first, numbers by value, text byte by byte.
int compareValues(const std::optional<FieldValue>& a, const std::optional<FieldValue>& b);

}  // namespace zalvon::channeldb
