#pragma once

// One value of a dump as the JSON reader hands it over, and its conversion into what a field
// of the core holds. A number keeps the form it came in, so that "0.5" for an integer field is
// refused and a double is converted exactly once, by the field that wants it.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zalvon::cli {

// A value of the dump that cannot go into the file; what() is "place: why", the place as
// `services[12].SvcId`.
class DumpRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a value stands in the dump: `services[12]` and `SvcId`, or `size` alone. The text is
// made only for a refusal.
struct Place {
    std::string_view at;
    std::string_view field = {};
    std::string text() const;
};

[[noreturn]] void Refuse(const Place& place, const std::string& why);

struct DumpValue {
    // A list or an object inside a row is known only as a Container: no field takes one.
    enum class Kind { Null, Boolean, Integer, Number, String, Container };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;  // an Integer
    // A String's UTF-8 content, or a Number's text as written: a fraction, an exponent, or an
    // integer beyond 64 bits.
    std::string text;
};

// Each refuses, naming `place`, a value of another kind or beyond the range.
std::int64_t Integer(const DumpValue& value, const Place& place, std::int64_t low,
                     std::int64_t high);
double Float(const DumpValue& value, const Place& place);
// UTF-8 text as the core holds it, in Windows-1251; refused when the code page lacks a
// character or the field is too short for it.
std::string Text(const DumpValue& value, const Place& place, int size);

}  // namespace zalvon::cli
