// Published transponder lists read into what the settings file keeps: Enigma2's satellites.xml
// and a satellite's .ini, each a table of cases (positions east and west, circular
// polarisations, kHz values, ';' separators), every skipped entry and every refusal with its
// line.

#include "exchange/transponder_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zalvon::exchange {
namespace {

// Frequency is in MHz, symbol rate in kS/s, and polar is 1 for horizontal and 0 for vertical. The
// defaulted == lets the test compare whole vectors.
struct Tp {
    std::int32_t freq, sr, polar;
    bool operator==(const Tp&) const = default;
};

// GoogleTest uses this when a comparison fails, so a mismatch reads 11727/27500/V.
std::ostream& operator<<(std::ostream& out, const Tp& tp) {
    return out << tp.freq << '/' << tp.sr << '/' << (tp.polar ? 'H' : 'V');
}

struct ReadCase {
    const char* title;
    std::string text;
    // Tenths of a degree, west negative: 192 is 19.2E and -8 is 0.8W.
    std::int32_t positionTenths;
    std::vector<Tp> transponders;
    // How many of the kept transponders were circular in the input; they stay in the list, mapped
    // to H or V.
    int circular;
    std::vector<std::string> skipped;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.title; }

class ListReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ListReadTest, KeepsWhatTheFileKeepsAndSkipsTheRestWithItsLine) {
    const ReadCase& c = GetParam();
    const ListReadResult result = ReadTransponderList(c.text);
    const auto* refused = std::get_if<ListRefused>(&result);
    // The message is evaluated only when the assertion fails, that is when refused is not null, so
    // an accepted list never reaches the dereference.
    ASSERT_EQ(refused, nullptr) << refused->why.English();
    const TransponderList& list = std::get<TransponderList>(result);
    // Fatal, because the checks below index the first satellite.
    ASSERT_EQ(list.satellites.size(), 1u);
    EXPECT_EQ(list.satellites[0].positionTenths, c.positionTenths);
    std::vector<Tp> read;
    for (const ListTransponder& tp : list.satellites[0].transponders)
        read.push_back({tp.freq, tp.sr, tp.polar});
    EXPECT_EQ(read, c.transponders);
    EXPECT_EQ(list.circular, c.circular);
    EXPECT_EQ(channeldb::English(list.skipped), c.skipped);
}

std::string Xml(const std::string& sat, const std::string& transponders) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n" + sat + "\n" +
           transponders + "</sat>\n</satellites>\n";
}

std::string XmlTp(const std::string& freq, const std::string& sr, const std::string& pol) {
    return "\t<transponder frequency=\"" + freq + "\" symbol_rate=\"" + sr + "\" polarization=\"" +
           pol + "\" fec_inner=\"3\" system=\"1\" modulation=\"2\"/>\n";
}

const std::string kAstra = "<sat name=\"Astra 1KR/1L/1M/1N (19.2E)\" flags=\"1\" position=\"192\">";

// Input is in kHz and symbols per second; both are divided by 1000 and rounded: 11943815 becomes
// 11944, 27499500 becomes 27500 (a half goes up) and 2999 becomes 3. The range is checked in MHz,
// so 70000000 is reported as 70000. In the last case a good entry follows five bad ones, which
// shows that a skipped entry does not end the reading.
INSTANTIATE_TEST_SUITE_P(
    SatellitesXml, ListReadTest,
    ::testing::Values(
        ReadCase{
            "east, H and V, kHz and symbols/s",
            Xml(kAstra, XmlTp("11727000", "27500000", "1") + XmlTp("11758000", "22000000", "0")),
            192,
            {{11727, 27500, 0}, {11758, 22000, 1}},
            0,
            {}},
        ReadCase{"west is negative",
                 Xml("<sat name=\"Thor 5/6/7 (0.8W)\" flags=\"0\" position=\"-8\">",
                     XmlTp("10778000", "30000000", "0")),
                 -8,
                 {{10778, 30000, 1}},
                 0,
                 {}},
        ReadCase{"circular: L kept as H, R as V, counted",
                 Xml("<sat name=\"Express\" flags=\"0\" position=\"-140\">",
                     XmlTp("11044000", "44950000", "2") + XmlTp("11640000", "27500000", "3")),
                 -140,
                 {{11044, 44950, 1}, {11640, 27500, 0}},
                 2,
                 {}},
        ReadCase{"blind-scan kHz values round to the MHz",
                 Xml(kAstra, XmlTp("11943815", "27499500", "0") + XmlTp("12000499", "2999", "1")),
                 192,
                 {{11944, 27500, 1}, {12000, 3, 0}},
                 0,
                 {}},
        ReadCase{
            "skipped entries name their line",
            Xml(kAstra, XmlTp("11727000", "27500000", "7") + XmlTp("70000000", "27500000", "0") +
                            XmlTp("11727000", "0", "0") + XmlTp("eleven", "27500000", "0") +
                            "\t<transponder symbol_rate=\"27500000\" polarization=\"0\"/>\n" +
                            XmlTp("12000000", "27500000", "1")),
            192,
            {{12000, 27500, 0}},
            0,
            {"line 4: unknown polarisation",
             "line 5: frequency 70000 MHz is out of the field's range 1-65535",
             "line 6: symbol rate 0 kS/s is out of the field's range 1-65535",
             "line 7: the transponder does not parse (frequency, symbol_rate or "
             "polarization missing or not a whole number)",
             "line 8: the transponder does not parse (frequency, symbol_rate or "
             "polarization missing or not a whole number)"}}));

std::string Ini(const std::string& code, const std::string& dvb) {
    return "[SATTYPE]\r\n1=" + code + "\r\n2=Astra 19.2E\r\n\r\n[DVB]\r\n0=3\r\n" + dvb +
           "\r\n[UPDATE]\r\n1=11727,V,27500,34\r\n";
}

// Codes run eastwards round the full circle, so a western position is the code less 3600: 3550
// gives -50, which is 5.0W. A frequency above 1,000,000 is taken as kHz, while 90000 is below that
// and fails the range check as MHz. A single unknown letter is an unknown polarisation, but HV, a
// missing fourth field or a line without = does not parse.
INSTANTIATE_TEST_SUITE_P(
    SatelliteIni, ListReadTest,
    ::testing::Values(
        ReadCase{"east code, MHz, kS/s",
                 Ini("0192", "1=11727,V,27500,34\r\n2=11758,H,22000,56\r\n"),
                 192,
                 {{11727, 27500, 0}, {11758, 22000, 1}},
                 0,
                 {}},
        ReadCase{"a code above 1800 is west",
                 Ini("3550", "1=10720,H,27500,34\r\n"),
                 -50,
                 {{10720, 27500, 1}},
                 0,
                 {}},
        ReadCase{"circular, system and modulation given",
                 Ini("0360", "1=11766,L,27500,34,S2,8PSK\r\n2=12226,R,27500,56,S\r\n"),
                 360,
                 {{11766, 27500, 1}, {12226, 27500, 0}},
                 2,
                 {}},
        ReadCase{"kHz above 1,000,000 and ';' separators",
                 Ini("0192", "1=11943815;H;27500;34\r\n2 = 12051 ; V ; 27500 ; 34\r\n"),
                 192,
                 {{11944, 27500, 1}, {12051, 27500, 0}},
                 0,
                 {}},
        ReadCase{"skipped lines name their line",
                 Ini("0192",
                     "1=abc,H,27500,34\r\n2=11000,X,27500,34\r\n3=11000,H,27500\r\n"
                     "4=11000,H,0,34\r\nnonsense\r\n5=11000,HV,27500,34\r\n"
                     "6=90000,V,27500,34\r\n7=11000,V,27500,34\r\n"),
                 192,
                 {{11000, 27500, 0}},
                 0,
                 {"line 7: the line does not parse", "line 8: unknown polarisation",
                  "line 9: the line does not parse",
                  "line 10: symbol rate 0 kS/s is out of the field's range 1-65535",
                  "line 11: the line does not parse", "line 12: the line does not parse",
                  "line 13: frequency 90000 MHz is out of the field's range 1-65535"}}));

struct RefusedCase {
    const char* title;
    std::string text;
    std::string why;
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c) { return out << c.title; }

class ListRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ListRefusedTest, NamesThePlace) {
    const ListReadResult result = ReadTransponderList(GetParam().text);
    const auto* refused = std::get_if<ListRefused>(&result);
    // Fatal, since the next line dereferences the pointer; null means the text was accepted.
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->why.English(), GetParam().why);
}

// Nested entities: lol3 stands for ten lol2 and so for a hundred copies of lol. The rest is
// well-formed with a valid position, so the entity declarations are what is left to refuse.
const std::string kLaughs =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE satellites [\n <!ENTITY lol \"lol\">\n"
    " <!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
    " <!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n]>\n"
    "<satellites><sat name=\"&lol3;\" position=\"192\"/></satellites>\n";

// Mismatched tags are reported where the wrong closing tag stands, not where the element opened.
// Code 3601 has four digits and fails on its value. The size cases separate two limits: one
// unbroken line larger than the file limit is still reported as a long line, so that message wins,
// while a file of bare newlines has no long line and meets the file limit alone.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ListRefusedTest,
    ::testing::Values(
        RefusedCase{"bad XML", "<satellites>\n<sat name=\"a\" position=\"192\">\n</satellites>\n",
                    "line 3: the XML does not parse: Start-end tags mismatch"},
        RefusedCase{"billion laughs", kLaughs, "line 1: the document type declares entities"},
        RefusedCase{"another root", "<?xml version=\"1.0\"?>\n\n<transponders/>\n",
                    "line 3: the root element is not <satellites>"},
        RefusedCase{"XML position 99999",
                    Xml("<sat name=\"x\" position=\"99999\">", XmlTp("11727000", "27500000", "0")),
                    "line 3: position \"99999\" is not tenths of a degree from -1800 to 1800"},
        RefusedCase{"XML position missing", Xml("<sat name=\"x\">", ""),
                    "line 3: position \"\" is not tenths of a degree from -1800 to 1800"},
        RefusedCase{"ini position 99999", Ini("99999", ""),
                    "line 2: position code \"99999\" is not four digits from 0000 to 3600"},
        RefusedCase{"ini position 3601", Ini("3601", ""),
                    "line 2: position code \"3601\" is not four digits from 0000 to 3600"},
        RefusedCase{"ini without a position", "[SATTYPE]\n2=Astra\n[DVB]\n1=11727,V,27500,34\n",
                    "line 1: [SATTYPE] gives no position (1=)"},
        RefusedCase{"neither format", "just some text\nof two lines\n",
                    "line 1: neither satellites.xml nor a satellite .ini"},
        RefusedCase{"a line past 64 KB",
                    "[SATTYPE]\n1=0192\n2=" + std::string(kMaxListLineBytes + 1, 'A') + "\n",
                    "line 3: the line is longer than 64 KB"},
        RefusedCase{"a 17 MB line", std::string(kMaxListBytes + 1, 'x'),
                    "line 1: the line is longer than 64 KB"},
        RefusedCase{"a file past 16 MB", std::string(kMaxListBytes + 1, '\n'),
                    "the file is larger than 16 MB"}));

}  // namespace
}  // namespace zalvon::exchange
