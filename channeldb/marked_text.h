#pragma once

// The core's messages as the window translates them: a pattern marked for Qt's lupdate, whose
// places "%1", "%2" are filled by parts that are marked texts themselves (a noun, a step's
// name), so the window translates them too, or kept as they stand (a number, a file or field
// name). `rirtool` and the logs read the core's own English.

#include <string>
#include <string_view>
#include <vector>

// Marks `text` for lupdate under `context`; lupdate knows it as QT_TRANSLATE_NOOP.
#define ZALVON_TR_NOOP(context, text) \
    ::zalvon::channeldb::TextMark { context, text }

namespace zalvon::channeldb {

// A marked text as it stands in the source: the context and the English pattern.
struct TextMark {
    const char* context = "";
    const char* text = "";
};

class MarkedText {
public:
    enum class Kind { Plain, FileName, Marked, Lines };

    MarkedText() = default;
    explicit MarkedText(TextMark pattern, std::vector<MarkedText> parts = {});
    // A part kept as it stands (Windows-1251, as the core's text is).
    static MarkedText Plain(std::string text);
    // A file's name or path, kept as it stands in UTF-8, as paths are.
    static MarkedText FileName(std::string utf8);
    // A message of several lines, each translated on its own.
    static MarkedText Lines(std::vector<MarkedText> lines);

    Kind kind() const { return kind_; }
    bool isPlain() const { return kind_ == Kind::Plain || kind_ == Kind::FileName; }
    const TextMark& pattern() const { return pattern_; }
    const std::string& plainText() const { return plain_; }
    // The places' parts, or the lines.
    const std::vector<MarkedText>& parts() const { return parts_; }

    // The pattern with every place filled by its part in the core's English, in one pass, so a
    // "%2" inside a file name is not taken for a place.
    std::string English() const;

private:
    Kind kind_ = Kind::Plain;
    TextMark pattern_;
    std::string plain_;
    std::vector<MarkedText> parts_;
};

// A marked pattern whose parts are all kept as they stand (numbers, names).
MarkedText Filled(TextMark pattern, std::vector<std::string> plainParts);

// Each text in the core's English, for `rirtool` and the tests.
std::vector<std::string> English(const std::vector<MarkedText>& texts);

// Fills the places "%1".."%9" of `pattern` with `parts` in one pass; a place without its part
// stays as it is.
std::string FilledIn(std::string_view pattern, const std::vector<std::string>& parts);

}  // namespace zalvon::channeldb
