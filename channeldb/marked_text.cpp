/*
 * Builds messages as trees of marked patterns, plain parts and lines, and turns them into English
 * from the leaves up. English() on a text first renders its parts and then puts them into the
 * pattern or joins them as lines. Nothing is rendered until English() is called, so a tree keeps
 * the patterns and parts apart for translation.
 */
#include "channeldb/marked_text.h"

namespace zalvon::channeldb {

MarkedText::MarkedText(TextMark pattern, std::vector<MarkedText> parts)
    : kind_(Kind::Marked), pattern_(pattern), parts_(std::move(parts)) {}

MarkedText MarkedText::Plain(std::string text) {
    MarkedText plain;
    plain.plain_ = std::move(text);
    return plain;
}

MarkedText MarkedText::FileName(std::string utf8) {
    MarkedText name = Plain(std::move(utf8));
    // English() gives the same bytes for both plain kinds; the kind alone tells a reader that
    // these are UTF-8.
    name.kind_ = Kind::FileName;
    return name;
}

MarkedText MarkedText::Lines(std::vector<MarkedText> lines) {
    MarkedText text;
    text.kind_ = Kind::Lines;
    text.parts_ = std::move(lines);
    return text;
}

std::string MarkedText::English() const {
    if (isPlain()) return plain_;
    std::vector<std::string> parts = channeldb::English(parts_);
    if (kind_ == Kind::Marked) return FilledIn(pattern_.text, parts);
    std::string joined;
    // The break goes before each line but the first, so the result does not end in one.
    for (std::size_t line = 0; line < parts.size(); ++line)
        joined += (line == 0 ? "" : "\n") + parts[line];
    return joined;
}

MarkedText Filled(TextMark pattern, std::vector<std::string> plainParts) {
    std::vector<MarkedText> parts;
    parts.reserve(plainParts.size());
    for (std::string& part : plainParts) parts.push_back(MarkedText::Plain(std::move(part)));
    return MarkedText(pattern, std::move(parts));
}

std::vector<std::string> English(const std::vector<MarkedText>& texts) {
    std::vector<std::string> english;
    english.reserve(texts.size());
    for (const MarkedText& text : texts) english.push_back(text.English());
    return english;
}

std::string FilledIn(std::string_view pattern, const std::vector<std::string>& parts) {
    std::string filled;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const bool place = pattern[at] == '%' && at + 1 < pattern.size() &&
                           pattern[at + 1] >= '1' && pattern[at + 1] <= '9';
        // One digit makes a place, so "%12" is part 1 followed by "2". A character that starts no
        // place gets an index past the parts and is copied; with one part, "%2" is copied too.
        const std::size_t index = place ? std::size_t(pattern[at + 1] - '1') : parts.size();
        if (index < parts.size()) {
            filled += parts[index];
            // Skips the digit; the loop's own step passes the "%".
            ++at;
            continue;
        }
        filled += pattern[at];
    }
    return filled;
}

}  // namespace zalvon::channeldb
