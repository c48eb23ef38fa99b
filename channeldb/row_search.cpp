/*
 * Matches typed text against Windows-1251 text without regard to case, and against whole numbers.
 * The constructor folds the typed text to lower case once and also tries to read it as a number.
 * containedIn then folds only the row's characters while it compares, so searching many rows makes
 * no copy of their texts.
 */
#include "channeldb/row_search.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zalvon::channeldb {
namespace {

// Lower case of every Windows-1251 byte: Latin A-Z, Cyrillic А-Я, Ё and the Ukrainian and
// Belarusian capitals.
constexpr std::array<unsigned char, 256> kLowerCase = [] {
    std::array<unsigned char, 256> lower{};
    for (int c = 0; c < 256; ++c)
        lower[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
    for (int c = 'A'; c <= 'Z'; ++c)
        lower[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c + 32);
    for (int c = 0xC0; c <= 0xDF; ++c)
        lower[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c + 32);
    // These capitals stand at differing distances from their small letters (0xA8 to 0xB8 is 16,
    // 0xB2 to 0xB3 is 1), so each pair is listed.
    for (const auto& [upper, small] :
         {std::pair{0xA8, 0xB8}, std::pair{0xAA, 0xBA}, std::pair{0xAF, 0xBF},
          std::pair{0xB2, 0xB3}, std::pair{0xA1, 0xA2}, std::pair{0xBD, 0xBE},
          std::pair{0xA5, 0xB4}, std::pair{0x80, 0x90}, std::pair{0x81, 0x83},
          std::pair{0x8A, 0x9A}, std::pair{0x8C, 0x9C}, std::pair{0x8D, 0x9D},
          std::pair{0x8E, 0x9E}, std::pair{0x8F, 0x9F}, std::pair{0xA3, 0xBC}})
        lower[static_cast<std::size_t>(upper)] = static_cast<unsigned char>(small);
    return lower;
}();

// Without the cast a byte such as 0xC0 would be a negative index where char is signed.
unsigned char Lower(char c) { return kLowerCase[static_cast<unsigned char>(c)]; }

}  // namespace

SearchMatcher::SearchMatcher(std::string_view text) {
    folded_.reserve(text.size());
    for (const char c : text) folded_.push_back(static_cast<char>(Lower(c)));
    std::int32_t value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The whole text must be digits that fit 32 bits: "12" gives 12, while "12a" and "-5" leave
    // number_ empty.
    if (!text.empty() && error == std::errc{} && end == last && text.front() != '-')
        number_ = value;
}

bool SearchMatcher::containedIn(std::string_view text) const {
    if (folded_.size() > text.size()) return false;
    const auto found =
        std::search(text.begin(), text.end(), folded_.begin(), folded_.end(),
                    [](char a, char b) { return Lower(a) == static_cast<unsigned char>(b); });
    // With both texts empty the search returns the end, so the empty pattern needs its own test.
    return found != text.end() || folded_.empty();
}

}  // namespace zalvon::channeldb
