/*
 * Converts names between the receiver's single-byte characters and Windows-1251 by one table
 * lookup per byte, and looks up CA system names. The two maps are built at compile time from the
 * same range and pairs, so a letter added to kExtraLetters takes effect in DecodeText, EncodeText
 * and ReceiverShowsAsTyped together.
 */
#include "settingsfile/text_codec.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zalvon::settingsfile {
namespace {

// Cyrillic letters that differ between the receiver's ISO/IEC 8859-5 and Windows-1251, besides
// the 64 basic letters, which are 0x10 apart. Everything else keeps its value both ways.
constexpr std::pair<std::uint8_t, std::uint8_t> kExtraLetters[] = {
    {0xA4, 0xAA},  // Є
    {0xA6, 0xB2},  // І
    {0xA7, 0xAF},  // Ї
    {0xF4, 0xBA},  // є
    {0xF6, 0xB3},  // і
    {0xF7, 0xBF},  // ї
};

constexpr std::uint8_t kBasicLettersFirst = 0xB0;  // А in ISO/IEC 8859-5
constexpr std::uint8_t kBasicLettersLast = 0xEF;   // я
constexpr std::uint8_t kBasicLettersShift = 0x10;

using ByteMap = std::array<std::uint8_t, 256>;

// Bytes with no rule of their own, ASCII among them, must pass unchanged; a zeroed map would turn
// them into NULs.
constexpr ByteMap IdentityMap() {
    ByteMap map{};
    for (std::size_t b = 0; b < map.size(); ++b) map[b] = static_cast<std::uint8_t>(b);
    return map;
}

constexpr ByteMap MakeDecodeMap() {
    ByteMap map = IdentityMap();
    // А goes from 0xB0 to 0xC0 and я from 0xEF to 0xFF, so the sum still fits a byte.
    for (unsigned b = kBasicLettersFirst; b <= kBasicLettersLast; ++b)
        map[b] = static_cast<std::uint8_t>(b + kBasicLettersShift);
    for (const auto& [receiver, windows] : kExtraLetters) map[receiver] = windows;
    return map;
}

constexpr ByteMap MakeEncodeMap() {
    ByteMap map = IdentityMap();
    for (unsigned b = kBasicLettersFirst; b <= kBasicLettersLast; ++b)
        map[b + kBasicLettersShift] = static_cast<std::uint8_t>(b);
    for (const auto& [receiver, windows] : kExtraLetters) map[windows] = receiver;
    return map;
}

constexpr ByteMap kDecodeMap = MakeDecodeMap();
constexpr ByteMap kEncodeMap = MakeEncodeMap();

// DVB control codes for emphasis on and off; the editor has no way to show them.
constexpr std::uint8_t kEmphasisOn = 0x86;
constexpr std::uint8_t kEmphasisOff = 0x87;

struct CaSystem {
    std::uint32_t value;
    const char* name;
};

constexpr CaSystem kCaSystems[] = {
    {0x00000001, "SECA"},  {0x00000002, "VICS"},   {0x00000004, "IRDT"},    {0x00000008, "NDS"},
    {0x00000010, "CONAX"}, {0x00000020, "CRYPTO"}, {0x00000040, "PWRVU"},   {0x00000080, "ALPHA"},
    {0x00000100, "BETAD"}, {0x00000200, "BETA"},   {0x00000400, "NAGR"},    {0x00000800, "NAGR2"},
    {0x00001000, "SKY"},   {0x00002000, "DCRYPT"}, {0x00004000, "XCRYPT"},  {0x00008000, "BEV"},
    {0x00010000, "BISS"},  {0x00100000, "FCARD"},  {0xCA000000, "UNKNOWN"},
};

}  // namespace

std::string DecodeText(std::span<const std::uint8_t> bytes, std::size_t limit) {
    std::string text;
    const auto field = bytes.first(std::min(limit, bytes.size()));
    text.reserve(field.size());
    for (const std::uint8_t b : field) {
        // A name that fills its field has no NUL and ends with the field.
        if (b == 0) break;
        // EncodeText does not put the dropped codes back, so a loaded name is saved without them.
        if (b == kEmphasisOn || b == kEmphasisOff) continue;
        text.push_back(static_cast<char>(kDecodeMap[b]));
    }
    return text;
}

// The result has as many bytes as the input and no added terminator; cutting it to a slot is left
// to the caller.
std::string EncodeText(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char c : text)
        bytes.push_back(static_cast<char>(kEncodeMap[static_cast<std::uint8_t>(c)]));
    return bytes;
}

// ё (0xB8) is refused: with no pair it would be written as 0xB8, which the receiver's set reads as
// И.
bool ReceiverShowsAsTyped(char c) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b >= 0x20 && b <= 0x7E) return true;
    if (b >= kBasicLettersFirst + kBasicLettersShift) return true;  // А to я
    return std::ranges::any_of(kExtraLetters, [b](const auto& pair) { return pair.second == b; });
}

std::string CaSystemName(std::uint32_t value) {
    // The whole value must match, so 0x00000003 gives an empty name even though 1 and 2 are
    // listed.
    for (const auto& system : kCaSystems)
        if (system.value == value) return system.name;
    return {};
}

}  // namespace zalvon::settingsfile
