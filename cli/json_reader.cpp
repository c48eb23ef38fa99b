#include "cli/json_reader.h"

#include <cstdint>

namespace zalvon::cli::json {

const Value* Value::member(std::string_view key, std::size_t hint) const {
    if (hint < keys.size() && keys[hint] == key) return &items[hint];
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return &items[i];
    return nullptr;
}

ParseError::ParseError(int line, int column, const std::string& why)
    : std::runtime_error(why), line(line), column(column) {}

namespace {

// Nesting beyond this is no dump; it would only exhaust the stack.
constexpr int kMaxDepth = 64;

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    Value document() {
        Value value = parseValue(0);
        skipSpace();
        if (pos_ != text_.size()) fail("text after the end of the value");
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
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

    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    void skipSpace() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++pos_;
    }

    void expect(char c) {
        skipSpace();
        if (peek() != c) fail(std::string("expected '") + c + "'");
        ++pos_;
    }

    void literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) fail("unknown word");
        pos_ += word.size();
    }

    Value parseValue(int depth) {
        if (depth > kMaxDepth) fail("values nested too deep");
        skipSpace();
        Value value;
        switch (peek()) {
            case '{':
                value.kind = Kind::Object;
                parseObject(value, depth);
                break;
            case '[':
                value.kind = Kind::Array;
                parseArray(value, depth);
                break;
            case '"':
                value.kind = Kind::String;
                value.text = parseString();
                break;
            case 't':
                literal("true");
                value.kind = Kind::Boolean;
                value.boolean = true;
                break;
            case 'f':
                literal("false");
                value.kind = Kind::Boolean;
                break;
            case 'n':
                literal("null");
                break;
            default:
                value.kind = Kind::Number;
                value.text = parseNumber();
        }
        return value;
    }

    void parseObject(Value& object, int depth) {
        ++pos_;
        skipSpace();
        if (peek() == '}') {
            ++pos_;
            return;
        }
        for (;;) {
            skipSpace();
            if (peek() != '"') fail("expected a member name");
            object.keys.push_back(parseString());
            expect(':');
            object.items.push_back(parseValue(depth + 1));
            skipSpace();
            if (peek() == '}') break;
            if (peek() != ',') fail("expected ',' or '}'");
            ++pos_;
        }
        ++pos_;
    }

    void parseArray(Value& array, int depth) {
        ++pos_;
        skipSpace();
        if (peek() == ']') {
            ++pos_;
            return;
        }
        for (;;) {
            array.items.push_back(parseValue(depth + 1));
            skipSpace();
            if (peek() == ']') break;
            if (peek() != ',') fail("expected ',' or ']'");
            ++pos_;
        }
        ++pos_;
    }

    bool digitAhead() const { return !atEnd() && peek() >= '0' && peek() <= '9'; }

    void digits() {
        if (!digitAhead()) fail("expected a digit");
        while (digitAhead()) ++pos_;
    }

    std::string parseNumber() {
        const std::size_t start = pos_;
        if (peek() == '-') ++pos_;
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
        return std::string(text_.substr(start, pos_ - start));
    }

    std::uint32_t hex4() {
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

    static void appendUtf8(std::string& out, std::uint32_t c) {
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

    void escape(std::string& out) {
        const char c = peek();
        ++pos_;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return;
            case 'b':
                out += '\b';
                return;
            case 'f':
                out += '\f';
                return;
            case 'n':
                out += '\n';
                return;
            case 'r':
                out += '\r';
                return;
            case 't':
                out += '\t';
                return;
            case 'u':
                break;
            default:
                --pos_;
                fail("unknown escape");
        }
        std::uint32_t code = hex4();
        if (code >= 0xD800 && code < 0xDC00) {
            if (text_.substr(pos_, 2) != "\\u") fail("a lone surrogate");
            pos_ += 2;
            const std::uint32_t low = hex4();
            if (low < 0xDC00 || low >= 0xE000) fail("a lone surrogate");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code < 0xE000) {
            fail("a lone surrogate");
        }
        appendUtf8(out, code);
    }

    std::string parseString() {
        ++pos_;
        std::string out;
        for (;;) {
            if (atEnd()) fail("the text ends inside a string");
            const char c = peek();
            if (c == '"') break;
            if (static_cast<unsigned char>(c) < 0x20) fail("a control character inside a string");
            if (c == '\\') {
                ++pos_;
                escape(out);
            } else {
                out += c;
                ++pos_;
            }
        }
        ++pos_;
        return out;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

Value Parse(std::string_view text) { return Reader(text).document(); }

}  // namespace zalvon::cli::json
