/*
 * Converts field values in two manners. The valueAs functions never refuse: a missing value or
 * text that does not parse gives zero, false or empty text. convertValue() and valueForField()
 * throw TableError for such text, and use the valueAs functions for the other conversions.
 * Comparison goes through double for numbers and through text as soon as one side is text.
 */
#include "channeldb/field_value.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace zalvon::channeldb {

namespace {

bool sameTextNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Halves go away from zero (2.5 gives 3, -2.5 gives -3) and NaN gives 0. Values outside the range
// stop at its ends, since casting them would be undefined.
std::int32_t roundToInt(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = std::round(value);
    if (rounded <= std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (rounded >= std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

// The whole text as a number, or nullopt.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: from_chars stops quietly at the first character it cannot use, so
    // "12x" would pass as 12. Empty text, a leading blank and a leading "+" are refused as well.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

[[noreturn]] void refuse(std::string_view text, TextMark kind) {
    throw TableError(MarkedText(ZALVON_TR_NOOP("CoreText", "'%1' is not a valid %2 value"),
                                {MarkedText::Plain(std::string(text)), MarkedText(kind)}));
}

template <typename Number>
Number parsedOrRefused(std::string_view text, TextMark kind) {
    if (const auto parsed = parseNumber<Number>(text)) return *parsed;
    refuse(text, kind);
}

// Numbers as a double, for comparing and sorting; text gives nullopt.
std::optional<double> numeric(const FieldValue& value) {
    // A double holds every 32-bit integer exactly, so comparing through it loses nothing.
    if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
    if (const auto* b = std::get_if<bool>(&value)) return *b ? 1.0 : 0.0;
    if (const auto* d = std::get_if<double>(&value)) return *d;
    return std::nullopt;
}

// The shortest decimal that reads back as the same number, e.g. "-12.3".
std::string formatFloat(double value) {
    // The shortest form of a double takes far fewer than 64 characters, so the result's error code
    // needs no test.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// Text must be an integer as a whole: the text "12.7" gives 0, while the number 12.7 is rounded to
// 13.
std::int32_t valueAsInt(const std::optional<FieldValue>& value) {
    if (!value) return 0;
    if (const auto* text = std::get_if<std::string>(&*value))
        return parseNumber<std::int32_t>(*text).value_or(0);
    if (const auto* d = std::get_if<double>(&*value)) return roundToInt(*d);
    return static_cast<std::int32_t>(*numeric(*value));
}

bool valueAsBool(const std::optional<FieldValue>& value) {
    if (!value) return false;
    // Only "True", in any case, counts as true; the text "1" reads as false although the number 1
    // reads as true.
    if (const auto* text = std::get_if<std::string>(&*value)) return sameTextNoCase(*text, "True");
    return *numeric(*value) != 0.0;
}

double valueAsFloat(const std::optional<FieldValue>& value) {
    if (!value) return 0.0;
    if (const auto* text = std::get_if<std::string>(&*value))
        return parseNumber<double>(*text).value_or(0.0);
    return *numeric(*value);
}

std::string valueAsText(const std::optional<FieldValue>& value) {
    if (!value) return {};
    if (const auto* text = std::get_if<std::string>(&*value)) return *text;
    if (const auto* i = std::get_if<std::int32_t>(&*value)) return std::to_string(*i);
    if (const auto* b = std::get_if<bool>(&*value)) return *b ? "True" : "False";
    return formatFloat(std::get<double>(*value));
}

FieldValue convertValue(const FieldValue& value, FieldType type) {
    const auto* text = std::get_if<std::string>(&value);
    switch (type) {
        case FieldType::Integer:
            return text
                       ? parsedOrRefused<std::int32_t>(*text, ZALVON_TR_NOOP("CoreText", "integer"))
                       : valueAsInt(value);
        case FieldType::Boolean:
            // Text other than the two words is refused here, where valueAsBool() would take it for
            // false.
            if (text) {
                if (sameTextNoCase(*text, "True")) return true;
                if (sameTextNoCase(*text, "False")) return false;
                refuse(*text, ZALVON_TR_NOOP("CoreText", "boolean"));
            }
            return valueAsBool(value);
        case FieldType::Float:
            return text ? parsedOrRefused<double>(*text,
                                                  ZALVON_TR_NOOP("CoreText", "floating point"))
                        : valueAsFloat(value);
        case FieldType::Text:
            return valueAsText(value);
    }
    return value;
}

FieldValue valueForField(const FieldValue& value, const FieldDef& field) {
    FieldValue converted = convertValue(value, field.type);
    // The cut comes after the conversion and counts bytes, so it also reaches numbers put into a
    // text field: 12345 in a field of size 3 becomes "123".
    if (auto* text = std::get_if<std::string>(&converted);
        text && text->size() > static_cast<std::size_t>(field.size))
        text->resize(static_cast<std::size_t>(field.size));
    return converted;
}

bool valueEquals(const std::optional<FieldValue>& value, std::int32_t number) {
    if (!value) return false;
    // Text has to match the number's own decimal form: "7" equals 7, but "07" and "7.0" do not.
    if (const auto* text = std::get_if<std::string>(&*value))
        return *text == std::to_string(number);
    return *numeric(*value) == static_cast<double>(number);
}

int compareValues(const std::optional<FieldValue>& a, const std::optional<FieldValue>& b) {
    // A missing value counts 0 and a present one 1, so missing against present gives -1 and two
    // missing values give 0.
    if (!a || !b) return static_cast<int>(a.has_value()) - static_cast<int>(b.has_value());
    const auto* ta = std::get_if<std::string>(&*a);
    const auto* tb = std::get_if<std::string>(&*b);
    if (ta || tb) {
        // With text on one side only, the other is turned into text: the number 10 comes before
        // the text "9", because '1' is less than '9'.
        const int c = ta && tb ? ta->compare(*tb) : valueAsText(a).compare(valueAsText(b));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const double na = *numeric(*a);
    const double nb = *numeric(*b);
    return na < nb ? -1 : (nb < na ? 1 : 0);
}

}  // namespace zalvon::channeldb
