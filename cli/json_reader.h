#pragma once

// A small JSON reader for the files rirtool reads back (the dump for `rirtool build`): the whole
// text becomes a tree of values. Numbers keep their text, so an integer or a double is
// converted exactly once, by the caller that knows which it wants.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zalvon::cli::json {

enum class Kind { Null, Boolean, Number, String, Array, Object };

struct Value {
    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text;               // a number's text, or a string's UTF-8 content
    std::vector<Value> items;       // array items, or object member values
    std::vector<std::string> keys;  // object member names, one for each item

    // The member named `key`; nullptr when there is none. `hint` is where it is expected
    // (the writer's order), tried first.
    const Value* member(std::string_view key, std::size_t hint = 0) const;
};

// Text that is not JSON: where the reader stopped, 1-based; what() says why.
class ParseError : public std::runtime_error {
public:
    ParseError(int line, int column, const std::string& why);
    int line;
    int column;
};

Value Parse(std::string_view text);

}  // namespace zalvon::cli::json
