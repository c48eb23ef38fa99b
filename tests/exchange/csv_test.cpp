// CSV as RFC 4180 writes and reads it: written fields read back as they were, and texts written
// by hand read as the RFC means them.

#include "exchange/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zalvon::exchange {
namespace {

TEST(CsvTest, FieldsComeBackAsTheyWereWritten) {
    // The last two records are easily lost: one empty field must not read back as no record, nor
    // two as one.
    const std::vector<CsvRecord> records = {
        {"plain", "", "with, comma", "with \"quotes\"", "\"", ","},
        {"line\r\nend", "lf\nonly", " spaced ", "\xCF\xE5\xF0\xE2\xFB\xE9"},  // Первый
        {""},
        {"", ""},
    };
    CsvWriter csv;
    for (const CsvRecord& record : records) csv.record(record);
    EXPECT_EQ(ParseCsv(csv.text()), records) << csv.text();
}

TEST(CsvTest, QuotesOnlyWhereNeededAndEndsRecordsWithCrLf) {
    CsvWriter csv;
    // A space needs no quotes, a comma does, and a quote is also doubled: f"g is written as
    // "f""g".
    csv.record({"a", "b c", "d,e", "f\"g"});
    csv.record({"h"});
    EXPECT_EQ(csv.text(), "a,b c,\"d,e\",\"f\"\"g\"\r\nh\r\n");
}

struct ReadCase {
    const char* what;
    const char* text;
    std::vector<CsvRecord> records;
};

class CsvReadTest : public ::testing::TestWithParam<ReadCase> {};

// A lone LF ends a record, and the last one needs no line end: "a,b\nc" gives two. A comma at the
// end adds an empty field, while an empty text gives no record at all.
TEST_P(CsvReadTest, ReadsAsTheRfcMeans) {
    EXPECT_EQ(ParseCsv(GetParam().text), GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvReadTest,
    ::testing::Values(ReadCase{"crlf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
                      ReadCase{"lf alone and no last line end", "a,b\nc", {{"a", "b"}, {"c"}}},
                      ReadCase{"empty fields", ",,\r\n", {{"", "", ""}}},
                      ReadCase{"a quoted line end", "\"x\r\ny\",z\r\n", {{"x\r\ny", "z"}}},
                      ReadCase{"a doubled quote", "\"say \"\"hi\"\"\"\r\n", {{"say \"hi\""}}},
                      ReadCase{"a trailing comma", "a,\r\n", {{"a", ""}}},
                      ReadCase{"nothing", "", {}}),
    [](const auto& info) {
        std::string name;
        // Test names allow no spaces, so "a doubled quote" becomes "a_doubled_quote".
        for (const char c : std::string(info.param.what)) name += std::isalnum(c) ? c : '_';
        return name;
    });

}  // namespace
}  // namespace zalvon::exchange
