// rirtool export, reorder, diff, merge, info --duplicates, import-transponders and check run as a
// program on demo files, and on files made from edited dumps with rirtool build.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dump_tables.h"
#include "exchange/csv.h"
#include "rir_fixture.h"
#include "rirtool_runner.h"

namespace zalvon::cli::testing {
namespace {

// The row lines of `table` in a dump, without their separating commas.
struct DumpText {
    // head runs through the table's opening line and tail starts at the line of its closing
    // bracket, so head, rows and tail put together give the whole dump again.
    std::string head, tail;
    std::vector<std::string> rows;

    // Cuts the dump by its layout without parsing the JSON: the table opens on a line indented by
    // two spaces, holds one row per line, and closes with a bracket indented by two spaces. The
    // table must be present with at least one row in that layout.
    DumpText(const std::string& json, const std::string& table) {
        const std::size_t open = json.find("  \"" + table + "\": [\n");
        const std::size_t first = json.find('\n', open) + 1;
        const std::size_t close = json.find("\n  ]", first);
        head = json.substr(0, first);
        // `close` is the newline before the bracket. The + 1 leaves it out of tail because text()
        // ends the last row with a newline of its own.
        tail = json.substr(close + 1);
        for (const std::string& line : Lines(json.substr(first, close - first)))
            rows.push_back(line.ends_with(',') ? line.substr(0, line.size() - 1) : line);
    }
    // Puts the commas back by position, so rows can be erased, added or reordered freely. With no
    // rows left, the opening line is followed directly by the closing bracket, which is an empty
    // array.
    std::string text() const {
        std::string json = head;
        for (std::size_t i = 0; i < rows.size(); ++i)
            json += rows[i] + (i + 1 < rows.size() ? ",\n" : "\n");
        return json + tail;
    }
};

// Each test starts from a fresh demo.rir. Variants are made by dumping it, editing the row lines
// and building the text again, so the edited inputs come from the tool itself.
class ExchangeCommandsTest : public ::testing::Test, public RirtoolRunner {
protected:
    // A fatal failure here keeps the test body from running without its input file.
    void SetUp() override { ASSERT_EQ(Rirtool({"demo", File("demo.rir")}).exitCode, 0); }

    // Uses EXPECT because ASSERT macros work only in functions returning void. After a failed dump
    // the caller still gets whatever was printed.
    std::string Dump(const std::string& file) {
        const ToolRun run = Rirtool({"dump", file});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.out;
    }
    // edited.json is scratch space, overwritten by each call; the settings file that counts is
    // `file`.
    void Build(const std::string& json, const std::string& file) {
        WriteText(File("edited.json"), json);
        const ToolRun run = Rirtool({"build", File("edited.json"), "-o", file});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    // The demo with the services' rows changed by `edit`.
    std::string EditedDemo(const std::string& name,
                           const std::function<void(std::vector<std::string>&)>& edit) {
        // `edit` sees row lines without trailing commas and may leave fewer or more of them; the
        // other tables are carried over as dumped.
        DumpText services(Dump(File("demo.rir")), "services");
        edit(services.rows);
        Build(services.text(), File(name));
        return File(name);
    }
    // Type, name and SvcId of every service, TV first, each type in table order.
    std::vector<std::string> ServiceOrder(const std::string& file) {
        // The key leaves out Code and N, which a save renumbers, so orders can be compared between
        // files that were saved separately.
        std::vector<std::string> order;
        const DumpTables tables = ParseDump(Dump(file));
        for (const char* typCh : {"1", "0"})
            for (const DumpRow& row : RowsWhere(tables, "services", "TypCh", typCh))
                order.push_back((row.at("TypCh") == "1" ? "TV " : "Radio ") + row.at("Name") + " " +
                                row.at("SvcId"));
        return order;
    }
};

// Changes the first match only. When `from` is absent the test fails and the text stays as it was,
// so a change in the dump's format can't turn an edit into a silent no-op.
void ReplaceIn(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

TEST_F(ExchangeCommandsTest, TheCsvReadBackEqualsTheTables) {
    // The inserted text is JSON, so its backslash escapes the quote: the first name becomes Quote
    // ", comma, followed by the old name. It holds both characters that a CSV field must be quoted
    // for.
    const std::string file = EditedDemo("named.rir", [](std::vector<std::string>& rows) {
        ReplaceIn(rows[0], R"("Name": ")", R"("Name": "Quote \", comma, )");
    });
    const ToolRun run = Rirtool({"export", file, "--format", "csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The export opens with the three-byte UTF-8 byte order mark, cut off before parsing so that
    // it doesn't become part of the first header field.
    ASSERT_TRUE(run.out.starts_with("\xEF\xBB\xBF"));
    const std::string csv = run.out.substr(3);
    // Equal counts fit CRLF line ends; one bare newline would make the numbers differ.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), std::count(csv.begin(), csv.end(), '\r'));

    const auto records = exchange::ParseCsv(csv);
    const DumpTables tables = ParseDump(Dump(file));
    // The CSV lists TV before radio, so the expected rows are gathered in that order instead of
    // the table's.
    std::vector<DumpRow> services = RowsWhere(tables, "services", "TypCh", "1");
    const auto radio = RowsWhere(tables, "services", "TypCh", "0");
    services.insert(services.end(), radio.begin(), radio.end());
    // One record more than there are services: the header. Record i + 1 therefore belongs to
    // service i.
    ASSERT_EQ(records.size(), services.size() + 1);
    EXPECT_EQ(records[0][1], "Name");
    for (std::size_t i = 0; i < services.size(); ++i) {
        const auto& record = records[i + 1];
        const DumpRow& row = services[i];
        // Fatal, because the lines below index up to field 13 and a short record would be read
        // past its end.
        ASSERT_EQ(record.size(), 15u) << i;
        EXPECT_EQ(record[0], row.at("N"));
        EXPECT_EQ(record[1], row.at("Name"));  // UTF-8 on both sides
        EXPECT_EQ(record[2], row.at("TypCh") == "1" ? "TV" : "Radio");
        EXPECT_EQ(record[8], row.at("SvcId"));
        EXPECT_EQ(record[13], row.at("CaSystem"));
    }
    EXPECT_TRUE(records[1][1].starts_with("Quote \", comma, ")) << records[1][1];
    // The edit put text in front of the first service's name, so the Cyrillic name must still be
    // found in the raw bytes.
    EXPECT_NE(csv.find("Первый канал"), std::string::npos);
}

// With -o the page goes to the file and standard output must stay empty.
TEST_F(ExchangeCommandsTest, ThePageHoldsEveryChannel) {
    const ToolRun run =
        Rirtool({"export", File("demo.rir"), "--format", "html", "-o", File("list.html")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string page = ReadText(File("list.html"));
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
    EXPECT_NE(page.find("<h1>demo.rir</h1>"), std::string::npos);
    const DumpTables tables = ParseDump(Dump(File("demo.rir")));
    // Each table head brings one row that is not a channel, so heads are counted to be taken off
    // below. With two heads, 1602 row tags would leave 1600 channels.
    int headerRows = 0;
    for (std::size_t at = page.find("<thead>"); at != std::string::npos;
         at = page.find("<thead>", at + 1))
        ++headerRows;
    int rows = 0;
    for (std::size_t at = page.find("<tr>"); at != std::string::npos;
         at = page.find("<tr>", at + 1))
        ++rows;
    EXPECT_EQ(rows - headerRows, static_cast<int>(tables.at("services").size()));
    // Names are looked for exactly as dumped, which works as long as they hold no character that
    // HTML has to escape.
    for (const DumpRow& service : tables.at("services"))
        EXPECT_NE(page.find("<td>" + service.at("Name") + "</td>"), std::string::npos)
            << service.at("Name");
}

TEST_F(ExchangeCommandsTest, ReorderTakesTheOrderOfASettingsFileOrItsCsv) {
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> reference;  // from the demo's services
        int matched;
    };
    // The demo has 1600 services. Taking indices 0, 2, 4 up to 1598 keeps 800, and the empty
    // reference matches none, which must still succeed and save the demo's order.
    const std::vector<Case> cases = {
        {"full: all reversed", [](auto& rows) { std::reverse(rows.begin(), rows.end()); }, 1600},
        {"partial: every other one, reversed",
         [](auto& rows) {
             // The kept rows are copied out first, since assigning to `rows` replaces the lines
             // they come from.
             std::vector<std::string> kept;
             for (std::size_t i = 0; i < rows.size(); i += 2) kept.push_back(rows[i]);
             rows.assign(kept.rbegin(), kept.rend());
         },
         800},
        {"none", [](auto& rows) { rows.clear(); }, 0},
    };
    // Taken once, before the loop: no case changes demo.rir, while ref.rir, out.rir and the CSV
    // files are overwritten in each round.
    const std::vector<std::string> demo = ServiceOrder(File("demo.rir"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string ref = EditedDemo("ref.rir", c.reference);
        const ToolRun fromFile =
            Rirtool({"reorder", File("demo.rir"), "--like", ref, "-o", File("out.rir")});
        ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
        EXPECT_EQ(fromFile.out, "Matched: " + std::to_string(c.matched) +
                                    "\nUnmatched: " + std::to_string(1600 - c.matched) + "\n" +
                                    File("out.rir") + ": saved\n");
        // The matched come first in the reference's order, then the rest as they stood; the
        // dump lists TV first.
        const auto refOrder = ServiceOrder(ref);
        // If the reference lists TV C, TV A, Radio X and the demo also has TV B and Radio Y, this
        // gathers C, A, X, B, Y, and the partition turns it into C, A, B, X, Y. It must be stable,
        // or the order within TV and within radio would be lost.
        std::vector<std::string> expected = refOrder;
        for (const std::string& service : demo)
            if (std::find(refOrder.begin(), refOrder.end(), service) == refOrder.end())
                expected.push_back(service);
        std::stable_partition(expected.begin(), expected.end(), [](const std::string& service) {
            return service.starts_with("TV ");
        });
        // Compared inside EXPECT_TRUE, so a failure doesn't print two lists of 1600 services.
        EXPECT_TRUE(ServiceOrder(File("out.rir")) == expected);

        // The same reference exported as CSV must lead to the same result, byte for byte, so the
        // CSV has to carry all that matching needs.
        ASSERT_EQ(Rirtool({"export", ref, "--format", "csv", "-o", File("ref.csv")}).exitCode, 0);
        const ToolRun fromCsv = Rirtool(
            {"reorder", File("demo.rir"), "--like", File("ref.csv"), "-o", File("csv.rir")});
        ASSERT_EQ(fromCsv.exitCode, 0) << fromCsv.err;
        EXPECT_TRUE(settingsfile::testing::ReadBytes(File("csv.rir")) ==
                    settingsfile::testing::ReadBytes(File("out.rir")));
    }
}

TEST_F(ExchangeCommandsTest, WithFavouritesTheMatchedTakeTheReferencesGroups) {
    // The reference: the demo with every service's groups cleared but the first one's, which
    // is put in groups 0 and 5 only.
    const std::string ref = EditedDemo("ref.rir", [](std::vector<std::string>& rows) {
        // Rows are taken by reference both to edit them in place and to recognise the first one by
        // its address.
        for (std::string& row : rows) {
            // 10 is the length of the quoted key with its colon and space. The value ends at the
            // next comma, so FavIdx must not be the last field of a row. 33 is 1 + 32, bits 0 and
            // 5.
            const std::size_t at = row.find("\"FavIdx\": ") + 10;
            row.replace(at, row.find(',', at) - at, &row == &rows.front() ? "33" : "0");
        }
    });
    // The first round shows that a plain reorder leaves the demo's groups alone even though the
    // reference's differ.
    for (const bool favourites : {false, true}) {
        std::vector<std::string> args{"reorder", File("demo.rir"), "--like", ref,
                                      "-o",      File("out.rir")};
        if (favourites) args.push_back("--favourites");
        ASSERT_EQ(Rirtool(args).exitCode, 0);
        const DumpTables out = ParseDump(Dump(File("out.rir")));
        const DumpTables demo = ParseDump(Dump(File("demo.rir")));
        // The reference keeps the demo's order, so the first service is the same one in all three
        // files.
        EXPECT_EQ(out.at("services")[0].at("FavIdx"),
                  favourites ? "33" : demo.at("services")[0].at("FavIdx"));
        // The favourite rows follow: one per membership, two for the first service.
        EXPECT_EQ(out.at("favourites").size(), favourites ? 2u : demo.at("favourites").size());
    }
}

TEST_F(ExchangeCommandsTest, ACsvOfNamesAloneMatchesByNameWhateverTheCase) {
    // One name is all lower case and the other all capitals and quoted, so matching has to fold
    // Cyrillic letters, not just ASCII. The order also differs from a plain lookup: these two must
    // move to the front as listed.
    WriteText(File("names.csv"), "\xEF\xBB\xBFName\r\nкультура\r\n\"РОССИЯ 1\"\r\n");
    const ToolRun run =
        Rirtool({"reorder", File("demo.rir"), "--like", File("names.csv"), "-o", File("out.rir")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("Matched: 2\nUnmatched: 1598\n")) << run.out;
    const auto order = ServiceOrder(File("out.rir"));
    // The space after the name is the one ServiceOrder puts before the SvcId; without it, "Россия
    // 1" would also accept "Россия 10".
    EXPECT_TRUE(order[0].starts_with("TV Культура ")) << order[0];
    EXPECT_TRUE(order[1].starts_with("TV Россия 1 ")) << order[1];
}

TEST_F(ExchangeCommandsTest, InfoListsTheDuplicates) {
    const DumpTables tables = ParseDump(Dump(File("demo.rir")));
    const DumpRow& first = tables.at("services")[0];
    const std::string file = EditedDemo("twice.rir", [&](std::vector<std::string>& rows) {
        // The third service moves onto the first one's transponder and SvcId.
        const DumpRow& third = tables.at("services")[2];
        // Both fields have to change: the duplicate is reported for a SvcId on one transponder, so
        // sharing just one of the two isn't the case under test.
        ReplaceIn(rows[2], "\"SvcId\": " + third.at("SvcId"), "\"SvcId\": " + first.at("SvcId"));
        ReplaceIn(rows[2], "\"TpIdx\": " + third.at("TpIdx"), "\"TpIdx\": " + first.at("TpIdx"));
    });
    const ToolRun run = Rirtool({"info", file, "--duplicates"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = Lines(run.out);
    const auto third = tables.at("services")[2];
    EXPECT_EQ(lines.back(), "Duplicates: SvcId " + first.at("SvcId") + ", 10700 V, Astra 19.2E: " +
                                first.at("Code") + " \"" + first.at("Name") + "\", " +
                                third.at("Code") + " \"" + third.at("Name") + "\"");
    // One line covers the whole pair; the two services must not each get their own.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.starts_with("Duplicates"); }),
              1);
    // Without duplicates the option adds nothing, not even an empty heading.
    EXPECT_EQ(Rirtool({"info", File("demo.rir"), "--duplicates"}).out,
              Rirtool({"info", File("demo.rir")}).out);
}

// The demo's Astra (19.2E) as a satellites.xml has it now, with a satellite the demo lacks.
const char* const kSatellitesXml = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<satellites>
	<sat name="Astra 1KR/1L/1M/1N (19.2E)" flags="1" position="192">
		<transponder frequency="11943815" symbol_rate="27500000" polarization="2" fec_inner="3"/>
		<transponder frequency="11000000" symbol_rate="27500000" polarization="9" fec_inner="3"/>
	</sat>
	<sat name="Eutelsat 5 West B (5.0W)" flags="0" position="-50">
		<transponder frequency="11075000" symbol_rate="29950000" polarization="1"/>
	</sat>
</satellites>
)xml";

TEST_F(ExchangeCommandsTest, ImportTranspondersReportsWhatChangedAndSavesIt) {
    WriteText(File("satellites.xml"), kSatellitesXml);
    const ToolRun run =
        Rirtool({"import-transponders", File("demo.rir"), "--from", File("satellites.xml"),
                 "--add-satellites", "-o", File("out.rir")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{"Satellites: matched 1, added 1, not in the list 0",
                                        "Transponders: added 2, updated 0, unchanged 0, deleted 0",
                                        "Circular: 1 kept as linear (L as H, R as V)",
                                        "Skipped: line 5: unknown polarisation",
                                        File("out.rir") + ": saved"}));
    const DumpTables tables = ParseDump(Dump(File("out.rir")));
    // 11943815 kHz is 11943.815 MHz, rounded to 11944. The symbol rate 27500000 becomes 27500 in
    // the same way, and the circular polarization is stored as a linear one.
    const auto added = RowsWhere(tables, "transponders", "Freq", "11944");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].at("Polar"), "1");
    EXPECT_EQ(added[0].at("Sr"), "27500");
    // The list gives positions in tenths of a degree, west negative: -50 becomes -5.
    EXPECT_EQ(RowsWhere(tables, "satellites", "USALS", "-5").size(), 1u);
}

// One list declares entities, where b would expand to four copies of a, 16 letters; the other
// holds the entry 99999. Both must end in exit code 1 with a message naming the file and the line.
TEST_F(ExchangeCommandsTest, AHostileListIsRefusedAndNothingIsWritten) {
    WriteText(File("laughs.xml"),
              "<?xml version=\"1.0\"?>\n<!DOCTYPE s [<!ENTITY a \"aaaa\">"
              "<!ENTITY b \"&a;&a;&a;&a;\">]>\n<satellites><sat position=\"192\" name=\"&b;\"/>"
              "</satellites>\n");
    WriteText(File("far.ini"), "[SATTYPE]\n1=99999\n2=Nowhere\n");
    for (const char* list : {"laughs.xml", "far.ini"}) {
        const ToolRun run = Rirtool(
            {"import-transponders", File("demo.rir"), "--from", File(list), "-o", File("out.rir")});
        EXPECT_EQ(run.exitCode, 1) << list;
        EXPECT_NE(run.err.find(File(list) + ": line "), std::string::npos) << run.err;
        EXPECT_EQ(ReadText(File("out.rir")), "") << list;
    }
}

TEST_F(ExchangeCommandsTest, CheckExitsWith0WhenCleanWith1WhenItReportsAndWith2OnError) {
    const ToolRun demo = Rirtool({"check", File("demo.rir")});
    EXPECT_EQ(demo.exitCode, 1) << demo.err;
    const auto lines = Lines(demo.out);
    // The last line is the total and all lines before it are findings, so five lines would end in
    // "4 findings".
    EXPECT_EQ(lines.back(), std::to_string(lines.size() - 1) + " findings");
    EXPECT_TRUE(std::find(lines.begin(), lines.end(),
                          "Empty group: GroupFavTable N 3 (Code 2): the group is empty") !=
                lines.end());

    // Each pass cuts up the text left by the one before, so the emptied tables add up in `json`.
    std::string json = Dump(File("demo.rir"));
    for (const char* table :
         {"satellites", "lnbs", "transponders", "services", "fav_groups", "favourites"}) {
        DumpText emptied(json, table);
        emptied.rows.clear();
        json = emptied.text();
    }
    // The group names live in their block; a block of zeros names no group.
    const std::size_t block = json.find("\"fav_group_block\": \"") + 20;
    const std::size_t blockEnd = json.find('"', block);
    // The zeros fill exactly the old length, which keeps the block's size unchanged.
    json.replace(block, blockEnd - block, std::string(blockEnd - block, '0'));
    Build(json, File("empty.rir"));
    const ToolRun clean = Rirtool({"check", File("empty.rir")});
    EXPECT_EQ(clean.exitCode, 0) << clean.err;
    EXPECT_EQ(clean.out, "0 findings\n");

    // A file that can't be read gives 2, so a script can tell it from a list with findings, which
    // gives 1.
    EXPECT_EQ(Rirtool({"check", File("missing.rir")}).exitCode, 2);
}

TEST_F(ExchangeCommandsTest, WrongUsageExitsWith2) {
    const std::string in = File("demo.rir");
    // Covers missing options and operands, one operand too many, a misspelt option and unsupported
    // values. Where a second file is needed, the demo itself is often given, so that the missing
    // part is what fails. Diff of a missing file belongs here too, since 1 already means that the
    // lists differ.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"export", in},
             {"export", in, "--format", "pdf"},
             {"export", in, "--format", "html", "--list", "services"},
             {"export", in, "--format", "csv", "--list", "lnbs"},
             {"reorder", in, "-o", File("out.rir")},
             {"reorder", in, "--like", in},
             {"info", in, "--duplicate"},
             {"diff", in},
             {"diff", in, in, "--format", "xml"},
             {"diff", in, File("missing.rir")},
             {"merge", in, "-o", File("out.rir")},
             {"merge", in, "--from", in},
             {"import-transponders", in, "-o", File("out.rir")},
             {"import-transponders", in, "--from", in},
             {"check"},
             {"check", in, in}}) {
        const ToolRun run = Rirtool(args);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(args);
        EXPECT_NE(run.err, "");
    }
}

// Sets one field of a dump's row line: `value` as the dump writes it (text in quotes).
void SetField(std::string& row, const std::string& field, const std::string& value) {
    // Leaves the row unchanged and fails the test when the field is absent.
    const std::size_t at = row.find("\"" + field + "\": ");
    ASSERT_NE(at, std::string::npos) << field;
    // The 4 stands for two quotes, the colon and the space: for Name, 4 + 4 = 8 characters lead to
    // the value.
    const std::size_t start = at + field.size() + 4;
    // A text value runs through its closing quote and must hold no escaped quote; a number ends
    // before the comma or the closing brace, so the last field works too.
    const std::size_t end =
        row[start] == '"' ? row.find('"', start + 1) + 1 : row.find_first_of(",}", start);
    row.replace(start, end - start, value);
}

// What differs between the demo and a newer list of the same owner: a service renamed, one
// gone, one new after the second, and one moved down.
void MakeNewer(std::vector<std::string>& rows) {
    SetField(rows[0], "Name", "\"Первый HD\"");
    // Goes before the insertion below, while index 5 is still the demo's sixth service.
    rows.erase(rows.begin() + 5);
    // A copy of the second service, so the new one shares its transponder; the new Code, SvcId and
    // Name set it apart. It must be a copy, since inserting shifts the rows.
    std::string added = rows[1];
    SetField(added, "Code", "90000");
    SetField(added, "SvcId", "4242");
    SetField(added, "Name", "\"Новый\"");
    SetField(added, "FavIdx", "0");
    rows.insert(rows.begin() + 2, added);
    // Moves row 10 to place 40 and the thirty rows after it up by one. The erasure and the
    // insertion cancel out past index 5, so row 10 is still the demo's.
    std::rotate(rows.begin() + 10, rows.begin() + 11, rows.begin() + 41);
}

TEST_F(ExchangeCommandsTest, DiffListsEachDifferenceOnceUnderItsTransponder) {
    // Exit code 1 here reports differences, not a failure.
    const std::string newer = EditedDemo("newer.rir", MakeNewer);
    const ToolRun run = Rirtool({"diff", File("demo.rir"), newer});
    ASSERT_EQ(run.exitCode, 1) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // Counts entries by how they start after an indent of four spaces, the level below satellite
    // and transponder.
    const auto count = [&](const std::string& start) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(start) == 4; });
    };
    EXPECT_EQ(lines[0], "Satellite Astra 19.2E (19.2)");
    EXPECT_EQ(lines[1], "  Transponder 10700 V 27500");
    EXPECT_EQ(lines[2],
              "    differs: service TV Первый канал (SvcId 100): Name \"Первый канал\" -> "
              "\"Первый HD\"");
    EXPECT_EQ(count("only in B: service TV Новый (SvcId 4242)"), 1);
    EXPECT_EQ(count("only in A: service "), 1);
    // Thirty services shifted by one place, yet the one that was moved past them is the single
    // move to report.
    EXPECT_EQ(count("moved: service "), 1) << run.out;

    const ToolRun json = Rirtool({"diff", File("demo.rir"), newer, "--format", "json"});
    EXPECT_EQ(json.exitCode, 1);
    // JSON entries stand alone, so each names its satellite and transponder. 10737 H 22000 comes
    // from the second service, which the new one was copied from.
    EXPECT_NE(
        json.out.find("\"kind\": \"onlyInB\", \"satellite\": \"Astra 19.2E (19.2)\", "
                      "\"transponder\": \"10737 H 22000\", \"row\": \"TV Новый (SvcId 4242)\"}"),
        std::string::npos)
        << json.out;

    // A save renumbers N, NameIndex and Code: a file saved again is the same list.
    ASSERT_EQ(Rirtool({"resave", newer, File("again.rir")}).exitCode, 0);
    const ToolRun same = Rirtool({"diff", newer, File("again.rir")});
    EXPECT_EQ(same.exitCode, 0) << same.out;
    EXPECT_EQ(same.out, "");
}

TEST_F(ExchangeCommandsTest, MergingEverythingLeavesOnlyOrderChanges) {
    const std::string newer = EditedDemo("newer.rir", MakeNewer);
    // The three options take over the new service, the rename and the removal, one each; the move
    // is not among them.
    const ToolRun merged = Rirtool({"merge", File("demo.rir"), "--from", newer, "--add", "--update",
                                    "--delete", "-o", File("merged.rir")});
    ASSERT_EQ(merged.exitCode, 0) << merged.err;
    EXPECT_EQ(merged.out, "Added: 1\nUpdated: 1\nDeleted: 1\n" + File("merged.rir") + ": saved\n");
    // The exit code isn't checked, because leftover moves may still make it 1. Any line other than
    // a heading or a move means that the merge missed something.
    const ToolRun after = Rirtool({"diff", File("merged.rir"), newer});
    for (const std::string& line : Lines(after.out))
        EXPECT_TRUE(line.starts_with("Satellite ") || line.starts_with("  Transponder ") ||
                    line.starts_with("    moved: "))
            << line;

    // Nothing asked for, nothing taken: the file is the demo's list.
    ASSERT_EQ(Rirtool({"merge", File("demo.rir"), "--from", newer, "-o", File("none.rir")}).out,
              "Added: 0\nUpdated: 0\nDeleted: 0\n" + File("none.rir") + ": saved\n");
    EXPECT_EQ(Rirtool({"diff", File("demo.rir"), File("none.rir")}).exitCode, 0);
}

}  // namespace
}  // namespace zalvon::cli::testing
