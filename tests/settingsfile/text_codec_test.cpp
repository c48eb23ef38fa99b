/*
 * Checks the text codec byte by byte in both directions, from receiver bytes to Windows-1251
 * through DecodeText and back through EncodeText. Tables cover the directions alone, and two
 * further tests chain them to fix what is lost on the way. CaSystemName, a lookup that does not
 * use the codec, is checked at the end.
 */
#include "settingsfile/text_codec.h"

#include <gtest/gtest.h>

#include "image_builder.h"

namespace zalvon::settingsfile {
namespace {

using testing::Bytes;
using testing::Hex;

Bytes AsBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

struct DecodeCase {
    const char* what;
    Bytes receiver;
    std::size_t limit;
    Bytes windows1251;
};

// The basic letters lie 0x10 lower on the receiver: 0xBF becomes 0xCF and 0xEF becomes 0xFF. The
// six Ukrainian letters do not follow that shift, while 0xA1 and 0xF0 pass through unchanged. As
// 0xE0 also gives 0xF0, decoding is not one to one.
TEST(DecodeText, ConvertsTheReceiverCyrillic) {
    const DecodeCase cases[] = {
        {"Привет", {0xBF, 0xE0, 0xD8, 0xD2, 0xD5, 0xE2}, 32, {0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2}},
        {"emphasis codes dropped", {0x86, 0xB0, 0x87}, 32, {0xC0}},
        {"Ukrainian letters",
         {0xA4, 0xA6, 0xA7, 0xF4, 0xF6, 0xF7},
         32,
         {0xAA, 0xB2, 0xAF, 0xBA, 0xB3, 0xBF}},
        {"first and last basic letter", {0xB0, 0xEF}, 32, {0xC0, 0xFF}},
        {"Ё of 8859-5 is not converted", {0xA1}, 32, {0xA1}},
        {"№ of 8859-5 reads as р", {0xF0}, 32, {0xF0}},
        {"stops before NUL", {'A', 'B', 0, 'C'}, 32, {'A', 'B'}},
        {"leading NUL", {0, 'A'}, 32, {}},
        {"ASCII unchanged",
         {'S', 'k', 'y', ' ', '1', '9', '.', '2'},
         32,
         {'S', 'k', 'y', ' ', '1', '9', '.', '2'}},
        {"limit cuts", {'a', 'b', 'c', 'd'}, 3, {'a', 'b', 'c'}},
        {"limit beyond the bytes", {'a', 'b'}, 32, {'a', 'b'}},
    };
    for (const auto& c : cases) {
        const std::string decoded = DecodeText(c.receiver, c.limit);
        EXPECT_EQ(AsBytes(decoded), c.windows1251) << c.what << ": got " << Hex(AsBytes(decoded));
    }
}

TEST(DecodeText, FieldWithoutNulGivesLimitCharactersLessEmphasisCodes) {
    // All 32 bytes are used and no NUL ends them. The two codes written below replace an 'x' each,
    // so 32 - 2 = 30 characters remain.
    Bytes field(32, 'x');
    EXPECT_EQ(DecodeText(field, 32).size(), 32u);
    field[3] = 0x86;
    field[9] = 0x87;
    EXPECT_EQ(DecodeText(field, 32).size(), 30u);
}

struct EncodeCase {
    const char* what;
    Bytes windows1251;
    Bytes receiver;
};

TEST(EncodeText, GivesOneReceiverBytePerCharacter) {
    const EncodeCase cases[] = {
        {"Привет", {0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2}, {0xBF, 0xE0, 0xD8, 0xD2, 0xD5, 0xE2}},
        {"Ukrainian letters",
         {0xAA, 0xB2, 0xAF, 0xBA, 0xB3, 0xBF},
         {0xA4, 0xA6, 0xA7, 0xF4, 0xF6, 0xF7}},
        {"Windows-1251 Ё written unchanged", {0xA8}, {0xA8}},
        {"degree sign written unchanged", {0xB0}, {0xB0}},
        {"ASCII unchanged", {'N', 'T', 'V', '+'}, {'N', 'T', 'V', '+'}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) {
        const std::string encoded =
            EncodeText(std::string(c.windows1251.begin(), c.windows1251.end()));
        EXPECT_EQ(AsBytes(encoded), c.receiver) << c.what << ": got " << Hex(AsBytes(encoded));
    }
}

// 0x86 and 0x87 vanish in decoding, so 0xB0 comes back bare. The degree sign is written as 0xB0,
// which decodes to the letter 0xC0.
TEST(TextCodec, EmphasisCodesAndTheDegreeSignDoNotSurviveARoundTrip) {
    const Bytes emphasised{0x86, 0xB0, 0x87};
    EXPECT_EQ(AsBytes(EncodeText(DecodeText(emphasised, 32))), Bytes{0xB0});
    EXPECT_EQ(AsBytes(DecodeText(AsBytes(EncodeText("\xB0")), 32)), Bytes{0xC0});
}

// Of the 70, 64 are the basic letters 0xC0 to 0xFF and 6 are the Ukrainian ones.
TEST(TextCodec, TheSeventyLettersComeBackAndNothingElseChanges) {
    int converted = 0;
    // Starts at 1 because decoding stops at NUL.
    for (unsigned c = 1; c <= 0xFF; ++c) {
        const std::string letter(1, static_cast<char>(c));
        const std::string encoded = EncodeText(letter);
        // A byte written unchanged is not decoded here: 0xB0 would come back as 0xC0.
        if (encoded == letter) continue;
        ++converted;
        EXPECT_EQ(DecodeText(AsBytes(encoded), 32), letter) << "Windows-1251 byte " << c;
    }
    EXPECT_EQ(converted, 70);
}

// The value is looked up whole, not bit by bit: 0x401 combines two named bits and still gives an
// empty name.
TEST(CaSystemName, NamesOnlyExactValues) {
    const struct {
        std::uint32_t value;
        const char* name;
    } cases[] = {
        {0x1, "SECA"},           {0x800, "NAGR2"}, {0x100000, "FCARD"},
        {0xCA000000, "UNKNOWN"}, {0x401, ""},  // NAGR and SECA together
        {0x20000, ""},           {0, ""},          {0xFFFFFFFF, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CaSystemName(c.value), c.name) << std::hex << c.value;
}

}  // namespace
}  // namespace zalvon::settingsfile
