// The JSON reader of rirtool build: values as the text means them, and where a text that is
// not JSON goes wrong.

#include "cli/json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace zalvon::cli::json {
namespace {

// Calling end() after the value turns anything left over in the text into a ParseError. The "01"
// case below depends on it: the value stops after the 0, and the 1 is then reported at column 2.
Value Read(const std::string& text) {
    Reader reader(text);
    Value value = reader.value();
    reader.end();
    return value;
}

TEST(JsonReaderTest, ReadsValuesAsTheTextMeansThem) {
    // A raw string, so the backslash escapes reach the reader undecoded; the blanks at both ends
    // must be skipped too.
    const std::string text =
        R"( {"a": [1, -0.5e3, true, false, null], "s": "q\"b\\s\/\n\u00e9\ud83d\ude00", "": {}} )";
    const Value root = Read(text);
    ASSERT_EQ(root.kind, Kind::Object);
    ASSERT_EQ(root.keys, (std::vector<std::string_view>{"a", "s", ""}));
    const Value& list = *root.member("a");
    ASSERT_EQ(list.items.size(), 5u);
    EXPECT_EQ(list.items[0].text, "1");
    EXPECT_EQ(list.items[1].text, "-0.5e3");  // numbers keep their text
    EXPECT_TRUE(list.items[2].boolean);
    EXPECT_EQ(list.items[3].kind, Kind::Boolean);
    EXPECT_FALSE(list.items[3].boolean);
    EXPECT_EQ(list.items[4].kind, Kind::Null);
    EXPECT_EQ(root.member("s")->text, "q\"b\\s/\n\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(root.member("")->kind, Kind::Object);
    EXPECT_EQ(root.member("missing"), nullptr);
}

TEST(JsonReaderTest, TakesADocumentApartStepByStep) {
    Reader reader(R"({"rows": [{"x": 1}, {"x": 2}], "n": 3})");
    reader.beginObject();
    std::string_view key;
    ASSERT_TRUE(reader.nextMember(key));
    EXPECT_EQ(key, "rows");
    // The array has to be read to its end, until nextItem() returns false, before nextMember() can
    // go on to "n".
    reader.beginArray();
    std::string xs;
    while (reader.nextItem()) xs += std::string(reader.value().member("x")->text);
    EXPECT_EQ(xs, "12");
    ASSERT_TRUE(reader.nextMember(key));
    EXPECT_EQ(reader.value().text, "3");
    EXPECT_FALSE(reader.nextMember(key));
    reader.end();
}

// Lines and columns count from 1, and a column counts characters, not bytes: in "абв\x the x is
// the sixth character, though each Cyrillic letter takes two bytes.
struct Bad {
    const char* text;
    int line, column;
    const char* why;
};

class JsonErrorTest : public ::testing::TestWithParam<Bad> {};

TEST_P(JsonErrorTest, SaysWhereAndWhy) {
    try {
        Read(GetParam().text);
        FAIL() << "read";
    } catch (const ParseError& error) {
        EXPECT_EQ(error.line, GetParam().line);
        EXPECT_EQ(error.column, GetParam().column);
        EXPECT_STREQ(error.what(), GetParam().why);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonErrorTest,
    ::testing::Values(
        Bad{"[1,]", 1, 4, "expected a value"}, Bad{"{\n  \"a\" 1}", 2, 7, "expected ':'"},
        Bad{"[1 2]", 1, 4, "expected ',' or ']'"}, Bad{"\"абв\\x\"", 1, 6, "unknown escape"},
        Bad{"\"\\ud83d\"", 1, 8, "a lone surrogate"}, Bad{"tru", 1, 1, "unknown word"},
        Bad{"01", 1, 2, "text after the end of the value"},
        Bad{"\"a\nb\"", 1, 3, "a control character inside a string"},
        Bad{"-", 1, 2, "expected a digit"}, Bad{"", 1, 1, "expected a value"}));

TEST(JsonReaderTest, RefusesNestingBeyondAnyDump) {
    // The two depths leave the exact limit open: 20 levels must be read and 100 refused.
    EXPECT_THROW(Read(std::string(100, '[') + std::string(100, ']')), ParseError);
    EXPECT_NO_THROW(Read(std::string(20, '[') + std::string(20, ']')));
}

}  // namespace
}  // namespace zalvon::cli::json
