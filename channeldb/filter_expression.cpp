/*
 * Reads a filter text from left to right into a list of comparisons, which is empty for a blank
 * text. One position, pos_, is shared by the parsing methods; comparison() and joinedByAnd() each
 * leave it past trailing blanks, where the next one starts. The first fault throws and no partial
 * list is returned. Field names are turned into indexes by the caller's function as they are met.
 */
#include "channeldb/filter_expression.h"

#include <cctype>
#include <charconv>
#include <string>

namespace zalvon::channeldb {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNameChar(char c) { return isNameStart(c) || std::isdigit(static_cast<unsigned char>(c)); }

class FilterParser {
public:
    FilterParser(std::string_view text, const std::function<FieldIndex(std::string_view)>& resolve)
        : text_(text), resolve_(resolve) {}

    std::vector<FilterComparison> parse() {
        std::vector<FilterComparison> comparisons;
        skipBlanks();
        if (atEnd()) return comparisons;
        comparisons.push_back(comparison());
        while (!atEnd()) {
            if (!joinedByAnd()) fail(MarkedText(ZALVON_TR_NOOP("CoreText", "\"and\" expected")));
            comparisons.push_back(comparison());
        }
        return comparisons;
    }

private:
    [[noreturn]] void fail(MarkedText what) const {
        // The reported position counts from 1 and is taken from pos_, so pos_ must stand at the
        // fault before this is called.
        throw TableError(
            MarkedText(ZALVON_TR_NOOP("CoreText", "Invalid filter \"%1\": %2 at position %3"),
                       {MarkedText::Plain(std::string(text_)), std::move(what),
                        MarkedText::Plain(std::to_string(pos_ + 1))}));
    }
    bool atEnd() const { return pos_ >= text_.size(); }
    void skipBlanks() {
        while (!atEnd() && isBlank(text_[pos_])) ++pos_;
    }

    std::string_view name() {
        const std::size_t start = pos_;
        if (atEnd() || !isNameStart(text_[pos_]))
            fail(MarkedText(ZALVON_TR_NOOP("CoreText", "field name expected")));
        while (!atEnd() && isNameChar(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    FilterComparison comparison() {
        const std::size_t nameStart = pos_;
        const std::string_view fieldName = name();
        const FieldIndex field = resolve_(fieldName);
        if (field < 0) {
            // Steps back so that the message points at the name: an unknown "Foo" in "Foo = 1" is
            // reported at position 1, not 4.
            pos_ = nameStart;
            fail(Filled(ZALVON_TR_NOOP("CoreText", "field '%1' not found"),
                        {std::string(fieldName)}));
        }
        skipBlanks();
        if (atEnd() || text_[pos_] != '=')
            fail(MarkedText(ZALVON_TR_NOOP("CoreText", "\"=\" expected")));
        ++pos_;
        skipBlanks();
        std::int32_t value = 0;
        const char* first = text_.data() + pos_;
        const char* last = text_.data() + text_.size();
        // A leading minus is accepted, a plus is not. On an error pos_ has not moved yet, so the
        // message points at the number's start.
        const auto [end, error] = std::from_chars(first, last, value);
        if (error == std::errc::result_out_of_range)
            fail(MarkedText(ZALVON_TR_NOOP("CoreText", "number out of range")));
        if (error != std::errc{})
            fail(MarkedText(ZALVON_TR_NOOP("CoreText", "decimal integer expected")));
        pos_ += static_cast<std::size_t>(end - first);
        // The number must end at a blank or at the end of the text. In "A = 0x10" from_chars reads
        // just the 0, and the "x" is refused here.
        if (!atEnd() && !isBlank(text_[pos_]))
            fail(MarkedText(ZALVON_TR_NOOP("CoreText", "unexpected character")));
        skipBlanks();
        return {field, value};
    }

    // Blanks before "and" were eaten after the number; one must have been there.
    bool joinedByAnd() {
        if (pos_ == 0 || !isBlank(text_[pos_ - 1])) return false;
        // Room for the word and the blank after it. "A = 1 and" has three characters left and
        // fails with "and" expected; with a blank at its end it passes here and then fails in
        // name().
        if (text_.size() - pos_ < 4) return false;
        const std::string_view word = text_.substr(pos_, 3);
        for (std::size_t i = 0; i < 3; ++i)
            if (std::tolower(static_cast<unsigned char>(word[i])) != "and"[i]) return false;
        if (!isBlank(text_[pos_ + 3])) return false;
        pos_ += 3;
        skipBlanks();
        return true;
    }

    std::string_view text_;
    // Held by reference, so the function must outlive the parser; parseFilterText() uses the
    // parser within one expression.
    const std::function<FieldIndex(std::string_view)>& resolve_;
    std::size_t pos_ = 0;
};

}  // namespace

std::vector<FilterComparison> parseFilterText(
    std::string_view text, const std::function<FieldIndex(std::string_view)>& resolveField) {
    return FilterParser(text, resolveField).parse();
}

}  // namespace zalvon::channeldb
