/*
 * Parses JSON in one forward pass over a text, with one position that each step moves on. A caller
 * enters large containers with beginObject or beginArray, loops on nextMember or nextItem, and
 * must take each value with value() or enter it before asking for the next. value() descends by
 * recursion through parseValue, which gathers children on a stack shared by all levels. Any
 * mismatch ends in fail(), which turns the position into a line and a column.
 */
#include "cli/json_reader.h"

#include <iterator>

namespace zalvon::cli::json {

namespace {

// Nesting beyond this is no dump; it would only exhaust the stack.
constexpr int kMaxDepth = 64;

// Picks the length by the size of the code point: one byte below 0x80, two below 0x800, three
// below 0x10000, else four. U+0416 takes two: 0xC0 | 0x10 gives D0 and 0x80 | 0x16 gives 96.
void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

// A right hint costs one comparison; a wrong or too large one falls back to a search from the
// front. A value that is not an object has no keys and gives nullptr. The pointer leads into
// `items`, so it lasts only while they stay in place.
const Value* Value::member(std::string_view key, std::size_t hint) const {
    if (hint < keys.size() && keys[hint] == key) return &items[hint];
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return &items[i];
    return nullptr;
}

ParseError::ParseError(int line, int column, const std::string& why)
    : std::runtime_error(why), line(line), column(column) {}

Reader::Reader(std::string_view text) : text_(text) {}

// The position is counted from the start of the text only here, so that reading itself keeps no
// line count.
void Reader::fail(const std::string& why) const {
    int line = 1, column = 1;
    for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
        if (text_[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
            ++column;  // columns count characters, not UTF-8 continuation bytes
        }
    }
    throw ParseError(line, column, why);
}

void Reader::skipSpace() {
    while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
        ++pos_;
}

void Reader::expect(char c) {
    skipSpace();
    if (peek() != c) fail(std::string("expected '") + c + "'");
    ++pos_;
}

void Reader::literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) fail("unknown word");
    pos_ += word.size();
}

// Looks at one character and leaves it unread. Whatever starts no other kind counts as a number,
// the end of the text included, and parseNumber then refuses it with "expected a value".
Kind Reader::next() {
    skipSpace();
    switch (peek()) {
        case '{':
            return Kind::Object;
        case '[':
            return Kind::Array;
        case '"':
            return Kind::String;
        case 't':
        case 'f':
            return Kind::Boolean;
        case 'n':
            return Kind::Null;
        default:
            return Kind::Number;
    }
}

// Containers entered step by step count towards the depth limit: inside two of them the value
// starts at depth 2.
Value Reader::value() { return parseValue(static_cast<int>(firstAhead_.size())); }

void Reader::beginObject() {
    expect('{');
    firstAhead_.push_back(true);
}

void Reader::beginArray() {
    expect('[');
    firstAhead_.push_back(true);
}

// Shared by objects and arrays. The flag on top of the stack is true only until the first call,
// which therefore asks for no comma. At the closing character the container is popped, so the next
// call concerns the one around it. After a comma it returns true without looking further, and a
// trailing comma fails when the name or value is read.
bool Reader::nextInContainer(char close) {
    skipSpace();
    const bool first = firstAhead_.back();
    firstAhead_.back() = false;
    if (peek() == close) {
        ++pos_;
        firstAhead_.pop_back();
        return false;
    }
    if (!first) {
        if (peek() != ',') fail(std::string("expected ',' or '") + close + "'");
        ++pos_;
    }
    return true;
}

bool Reader::nextMember(std::string_view& key) {
    if (!nextInContainer('}')) return false;
    skipSpace();
    if (peek() != '"') fail("expected a member name");
    key = parseString();
    expect(':');
    return true;
}

bool Reader::nextItem() { return nextInContainer(']'); }

void Reader::end() {
    skipSpace();
    if (!atEnd()) fail("text after the end of the value");
}

Value Reader::parseValue(int depth) {
    if (depth > kMaxDepth) fail("values nested too deep");
    Value value;
    value.kind = next();
    switch (value.kind) {
        case Kind::Object:
            parseObject(value, depth);
            break;
        case Kind::Array:
            parseArray(value, depth);
            break;
        case Kind::String:
            value.text = parseString();
            break;
        case Kind::Boolean:
            value.boolean = peek() == 't';
            literal(value.boolean ? "true" : "false");
            break;
        case Kind::Null:
            literal("null");
            break;
        case Kind::Number:
            value.text = parseNumber();
            break;
    }
    return value;
}

void Reader::parseObject(Value& object, int depth) {
    ++pos_;
    skipSpace();
    // Entries below these marks belong to the containers around this one, still being read; only
    // those above are this object's.
    const std::size_t base = pending_.size(), keyBase = pendingKeys_.size();
    if (peek() != '}') {
        for (;;) {
            skipSpace();
            if (peek() != '"') fail("expected a member name");
            pendingKeys_.push_back(parseString());
            expect(':');
            pending_.push_back(parseValue(depth + 1));
            skipSpace();
            if (peek() == '}') break;
            if (peek() != ',') fail("expected ',' or '}'");
            ++pos_;
        }
    }
    ++pos_;
    object.keys.assign(pendingKeys_.begin() + static_cast<std::ptrdiff_t>(keyBase),
                       pendingKeys_.end());
    pendingKeys_.resize(keyBase);
    takePending(object, base);
}

void Reader::parseArray(Value& array, int depth) {
    ++pos_;
    skipSpace();
    const std::size_t base = pending_.size();
    if (peek() != ']') {
        for (;;) {
            pending_.push_back(parseValue(depth + 1));
            skipSpace();
            if (peek() == ']') break;
            if (peek() != ',') fail("expected ',' or ']'");
            ++pos_;
        }
    }
    ++pos_;
    takePending(array, base);
}

// Moves everything from `base` up into the container and cuts the stack back. For [1,[2,3]] the
// inner array starts at base 1, takes 2 and 3 and leaves just the 1; then it is pushed itself, and
// the outer array takes both from base 0.
void Reader::takePending(Value& container, std::size_t base) {
    const auto first = pending_.begin() + static_cast<std::ptrdiff_t>(base);
    container.items.reserve(pending_.size() - base);
    container.items.insert(container.items.end(), std::make_move_iterator(first),
                           std::make_move_iterator(pending_.end()));
    pending_.erase(first, pending_.end());
}

bool Reader::digitAhead() const { return !atEnd() && peek() >= '0' && peek() <= '9'; }

void Reader::digits() {
    if (!digitAhead()) fail("expected a digit");
    while (digitAhead()) ++pos_;
}

std::string_view Reader::parseNumber() {
    const std::size_t start = pos_;
    if (peek() == '-') ++pos_;
    // A leading zero stands alone: of "01" only the 0 is read, and the 1 then fails where a comma
    // or an end is expected.
    if (peek() == '0')
        ++pos_;
    else if (digitAhead())
        digits();
    else
        fail(start == pos_ ? "expected a value" : "expected a digit");
    if (peek() == '.') {
        ++pos_;
        digits();
    }
    if (peek() == 'e' || peek() == 'E') {
        ++pos_;
        if (peek() == '+' || peek() == '-') ++pos_;
        digits();
    }
    return text_.substr(start, pos_ - start);
}

std::uint32_t Reader::hex4() {
    std::uint32_t code = 0;
    for (int i = 0; i < 4; ++i, ++pos_) {
        const char c = peek();
        code <<= 4;
        if (c >= '0' && c <= '9')
            code |= static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            code |= static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            code |= static_cast<std::uint32_t>(c - 'A' + 10);
        else
            fail("expected four hex digits");
    }
    return code;
}

void Reader::escape(std::string& out) {
    static constexpr std::string_view kFrom = "\"\\/bfnrt", kTo = "\"\\/\b\f\n\r\t";
    const char c = peek();
    if (const auto simple = kFrom.find(c); c != '\0' && simple != std::string_view::npos) {
        out += kTo[simple];
        ++pos_;
        return;
    }
    if (c != 'u') fail("unknown escape");
    ++pos_;
    std::uint32_t code = hex4();
    // A high surrogate must be followed at once by an escaped low one. D83D and DE00 give 0x10000
    // + (0x3D << 10) + 0x200 = 0x1F600.
    if (code >= 0xD800 && code < 0xDC00) {
        if (text_.substr(pos_, 2) != "\\u") fail("a lone surrogate");
        pos_ += 2;
        const std::uint32_t low = hex4();
        if (low < 0xDC00 || low >= 0xE000) fail("a lone surrogate");
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    } else if (code >= 0xDC00 && code < 0xE000) {
        fail("a lone surrogate");
    }
    AppendUtf8(out, code);
}

// Starts on the opening quote and ends past the closing one. Without an escape the result is a
// view into the text read. The first escape copies what came before it into `unescaped_`, and the
// rest is appended there. That must be a deque: growing at the end leaves its strings where they
// are, so views handed out earlier stay valid.
std::string_view Reader::parseString() {
    const std::size_t start = ++pos_;
    std::string* out = nullptr;  // made at the first escape
    for (;;) {
        if (atEnd()) fail("the text ends inside a string");
        const char c = peek();
        if (c == '"') break;
        if (static_cast<unsigned char>(c) < 0x20) fail("a control character inside a string");
        if (c == '\\') {
            if (!out) out = &unescaped_.emplace_back(text_.substr(start, pos_ - start));
            ++pos_;
            escape(*out);
        } else {
            if (out) *out += c;
            ++pos_;
        }
    }
    ++pos_;
    return out ? std::string_view(*out) : text_.substr(start, pos_ - 1 - start);
}

}  // namespace zalvon::cli::json
