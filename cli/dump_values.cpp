#include "cli/dump_values.h"

#include <charconv>
#include <cmath>

#include "text/cp1251.h"

namespace zalvon::cli {

std::string Place::text() const {
    return field.empty() ? std::string(at) : std::string(at) + "." + std::string(field);
}

void Refuse(const Place& place, const std::string& why) {
    throw DumpRefusal(place.text() + ": " + why);
}

namespace {

using Kind = DumpValue::Kind;

bool IsNumber(const DumpValue& value) {
    return value.kind == Kind::Integer || value.kind == Kind::Number;
}

}  // namespace

std::int64_t Integer(const DumpValue& value, const Place& place, std::int64_t low,
                     std::int64_t high) {
    if (!IsNumber(value)) Refuse(place, "not a number");
    if (value.kind == Kind::Number) {
        // The reader hands over an integer beyond 64 bits as its text.
        if (value.text.find_first_of(".eE") == std::string::npos) Refuse(place, "out of range");
        Refuse(place, "not an integer");
    }
    if (value.integer < low || value.integer > high)
        Refuse(place, "out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")");
    return value.integer;
}

double Float(const DumpValue& value, const Place& place) {
    if (!IsNumber(value)) Refuse(place, "not a number");
    if (value.kind == Kind::Integer) return static_cast<double>(value.integer);
    // The text once more, so that a double comes back exactly as the dump wrote it on every
    // system's library.
    double number = 0;
    const char* end = value.text.data() + value.text.size();
    const auto [ptr, error] = std::from_chars(value.text.data(), end, number);
    if (error != std::errc() || ptr != end || !std::isfinite(number)) Refuse(place, "out of range");
    return number;
}

std::string Text(const DumpValue& value, const Place& place, int size) {
    if (value.kind != Kind::String) Refuse(place, "not a string");
    std::string cp1251 = text::Utf8ToCp1251(value.text);
    // Every byte of Windows-1251 has its character, so only a lacking one fails to come back.
    if (text::Cp1251ToUtf8(cp1251) != value.text) Refuse(place, "a character Windows-1251 lacks");
    if (cp1251.size() > static_cast<std::size_t>(size))
        Refuse(place, "longer than " + std::to_string(size) + " bytes");
    return cp1251;
}

}  // namespace zalvon::cli
