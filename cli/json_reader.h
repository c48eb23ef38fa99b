#pragma once

// A small JSON reader for the files rirtool reads back (the dump for `rirtool build`): values
// become trees. Numbers keep their text, so an integer or a double is converted exactly once,
// by the caller that knows which it wants. Texts and names point into the text read where they
// hold no escape, so a dump of 20,000 services costs few allocations.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zalvon::cli::json {

enum class Kind { Null, Boolean, Number, String, Array, Object };

struct Value {
    Kind kind = Kind::Null;
    bool boolean = false;
    std::string_view text;               // a number's text, or a string's UTF-8 content
    std::vector<Value> items;            // array items, or object member values
    std::vector<std::string_view> keys;  // object member names, one for each item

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

// Reads one text from the front. A large document is taken apart step by step (into an object,
// member by member, into an array, item by item) and only its small parts are read as whole
// values, so it never stands in memory twice. Values point into the text or into the reader,
// which must both outlive them. Every step throws ParseError where the text is not JSON.
class Reader {
public:
    explicit Reader(std::string_view text);

    Kind next();    // the kind of the value ahead
    Value value();  // the whole value ahead

    void beginObject();
    // The name of the next member, with the reader before its value; false at the object's end.
    bool nextMember(std::string_view& key);
    void beginArray();
    // True with the reader before the next item; false at the array's end.
    bool nextItem();
    // Only space may remain.
    void end();

private:
    [[noreturn]] void fail(const std::string& why) const;
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    void skipSpace();
    void expect(char c);
    void literal(std::string_view word);
    bool nextInContainer(char close);
    Value parseValue(int depth);
    void parseObject(Value& object, int depth);
    void parseArray(Value& array, int depth);
    void takePending(Value& container, std::size_t base);
    bool digitAhead() const;
    void digits();
    std::string_view parseNumber();
    std::uint32_t hex4();
    void escape(std::string& out);
    std::string_view parseString();

    std::string_view text_;
    std::size_t pos_ = 0;
    std::deque<std::string> unescaped_;  // the texts and names that held escapes
    // Whether the containers entered step by step have had their first member or item yet.
    std::vector<bool> firstAhead_;
    // Members and items gather here while their container is read, then move into it at their
    // final size instead of each container growing step by step.
    std::vector<Value> pending_;
    std::vector<std::string_view> pendingKeys_;
};

}  // namespace zalvon::cli::json
