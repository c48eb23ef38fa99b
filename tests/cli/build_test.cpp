// rirtool dump and rirtool build as a pair: a dump holds everything a save writes, so building
// from it gives the file a resave gives, byte for byte; a dump that cannot make a file is
// refused with its place and nothing is written.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "image_builder.h"
#include "rir_fixture.h"
#include "rirtool_runner.h"

namespace zalvon::cli::testing {
namespace {

using settingsfile::testing::Bytes;
using settingsfile::testing::ChunkSpec;

// The helpers hand files on by fixed names: Resaved leaves resaved.rir behind, Built leaves
// dump.json and built.rir, and ExpectRoundTrip dumps two of those files again. A second call
// overwrites what the first one left, so keep the returned bytes, not the path, if an earlier
// result is still needed.
class BuildTest : public ::testing::Test, public RirtoolRunner {
protected:
    std::string Dump(const std::string& file) {
        const ToolRun run = Rirtool({"dump", file});
        // ASSERT_EQ works only in a function that returns void, so the helpers that return a value
        // record a failed run with EXPECT_EQ and hand back whatever they got.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.out;
    }

    Bytes Resaved(const std::string& file) {
        const ToolRun run = Rirtool({"resave", file, File("resaved.rir")});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return settingsfile::testing::ReadBytes(File("resaved.rir"));
    }

    Bytes Built(const std::string& json) {
        WriteText(File("dump.json"), json);
        // A file left by an earlier call must go first, or a build that writes nothing could pass
        // on the strength of the old file.
        std::filesystem::remove(File("built.rir"));
        const ToolRun run = Rirtool({"build", File("dump.json"), "-o", File("built.rir")});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return settingsfile::testing::ReadBytes(File("built.rir"));
    }

    // build(dump(F)) is resave(F), and dump(build(J)) is J for J = dump(resave(F)).
    void ExpectRoundTrip(const std::string& file) {
        const Bytes resaved = Resaved(file);
        // Two empty results would compare equal and prove nothing. The assertion returns from this
        // helper alone, so the calling test still goes on after it.
        ASSERT_FALSE(resaved.empty());
        // The bytes are compared inside EXPECT_TRUE because EXPECT_EQ would print both files on a
        // failure.
        EXPECT_TRUE(Built(Dump(file)) == resaved) << "build(dump(F)) differs from resave(F)";
        // J is taken from the resaved file and not from `file`, since a save may change what a
        // damaged file holds. resaved.rir is still the one made at the top, as Built does not
        // touch it.
        const std::string json = Dump(File("resaved.rir"));
        // The returned bytes are not needed here; the call is made for the built.rir it leaves,
        // which the next line dumps.
        Built(json);
        EXPECT_TRUE(Dump(File("built.rir")) == json) << "dump(build(J)) differs from J";
    }
};

TEST_F(BuildTest, TheDemoAndTheLargestFileComeBackByteForByte) {
    for (const std::vector<std::string>& demo :
         {std::vector<std::string>{"demo", File("demo.rir")},
          std::vector<std::string>{"demo", "--large", File("demo.rir")}}) {
        // The large variant is the list with three arguments. The trace tells which of the two
        // runs failed, as both write demo.rir.
        SCOPED_TRACE(demo.size() == 3 ? "large demo" : "demo");
        ASSERT_EQ(Rirtool(demo).exitCode, 0);
        ExpectRoundTrip(File("demo.rir"));
    }
}

// Damaged files the editor still accepts, made from the demo by changing its chunks.
struct Damage {
    const char* what;
    // Edits the demo's chunk list in place: it may drop, change or append chunks. The test builds
    // the image from the list afterwards, so a case works on tags and bodies and not on the bytes
    // of the file.
    std::function<void(std::vector<ChunkSpec>&)> apply;
    std::size_t zerosAfter = 0;  // bytes past the content, which a save keeps
};

void Drop(std::vector<ChunkSpec>& chunks, std::uint32_t tag) {
    // A tag that is not there leaves the list as it is, without an error, while Find throws for
    // it.
    std::erase_if(chunks, [tag](const ChunkSpec& chunk) { return chunk.tag == tag; });
}

// The result refers into the list, so writing through it changes the chunk itself. Appending to
// the list can move its chunks, after which the reference must not be used.
ChunkSpec& Find(std::vector<ChunkSpec>& chunks, std::uint32_t tag) {
    for (ChunkSpec& chunk : chunks)
        if (chunk.tag == tag) return chunk;
    throw std::runtime_error("no such chunk");
}

const Damage kDamages[] = {
    {"transponders missing so services link to nothing",
     [](auto& chunks) { Drop(chunks, 0xFD030300); }},
    {"satellites missing so transponders link to nothing",
     [](auto& chunks) { Drop(chunks, 0xFD030200); }},
    {"name pools missing",
     [](auto& chunks) {
         Drop(chunks, 0xFD040000);
         Drop(chunks, 0xFD040001);
     }},
    {"transponders read twice so the second copy takes spare codes",
     [](auto& chunks) {
         // Copied by value, since push_back may move the list's storage. The copy keeps the
         // original's body and differs from it in the tag alone.
         ChunkSpec copy = Find(chunks, 0xFD030300);
         copy.tag = 0xFD030301;
         chunks.push_back(copy);
     }},
    {"ten kept records and a short favourite group block with odd slot tails",
     [](auto& chunks) {
         using settingsfile::testing::PutU16;
         PutU16(Find(chunks, 0xFD050200).body, 0, 10);
         Bytes& groups = Find(chunks, 0xFD030500).body;
         PutU16(groups, 0, 300);
         // Offsets 116 to 127 each get their own number as value, 0x74 to 0x7F. No two are equal
         // and none is zero, so a tail cleared or shifted on just one of the two ways would show
         // in the comparison.
         for (std::size_t i = 16 + 100; i < 16 + 128; ++i) groups[i] = static_cast<std::uint8_t>(i);
     }},
    {"a satellite name with a quote, a backslash and a control byte",
     [](auto& chunks) {
         // Seven bytes, three of which a JSON string cannot hold as they are: the quote, the
         // backslash and 0x01. The dump has to escape them and the build has to undo that. 0xBF
         // lies outside ASCII and must come back as the same byte.
         const std::string name = "Q\"B\\S\x01\xBF";
         Bytes& satellites = Find(chunks, 0xFD030200).body;
         std::copy(name.begin(), name.end() + 1, satellites.begin() + 16);
     }},
    {"a chunk the reader passes over",
     [](auto& chunks) {
         chunks.push_back({0xFD0F0000, Bytes(40, 7)});
     }},
    {"zeros after the content", [](auto&) {}, 5000},
};

class DamagedFileTest : public BuildTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, ComesBackByteForByte) {
    using namespace settingsfile::testing;
    ASSERT_EQ(Rirtool({"demo", File("demo.rir")}).exitCode, 0);
    // What a save makes of the damage is not written down in the cases. The round trip compares a
    // build with a resave of the same file, so a new case needs no expected bytes.
    std::vector<ChunkSpec> chunks = ChunkList(ReadBytes(File("demo.rir")));
    GetParam().apply(chunks);
    Bytes damaged = BuildImage(chunks).bytes;
    // With the default of 0 the size stays as it is; the zeros case adds 5000 bytes behind the
    // built image.
    damaged.resize(damaged.size() + GetParam().zerosAfter, 0);
    WriteBytes(File("damaged.rir"), damaged);
    ExpectRoundTrip(File("damaged.rir"));
}

// gtest wants test names that are unique and made of letters, digits and underscores, so the
// description goes through ParamName and each row needs a text of its own.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedFileTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) {
                             return settingsfile::testing::ParamName(info.param.what);
                         });

TEST_F(BuildTest, WhatLoadAndSaveMakeThemselvesIsNotTakenFromTheDump) {
    ASSERT_EQ(Rirtool({"demo", File("demo.rir")}).exitCode, 0);
    const std::string json = Dump(File("demo.rir"));
    const Bytes expected = Built(json);
    // The edits pile up in this one text, and a single build at the end has to match the build
    // from the untouched dump.
    std::string changed = json;
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {R"("N": 1,)", R"("N": 77,)"},
             {R"("NameIndex": 0,)", R"("NameIndex": 5,)"},
             {R"("CaSystem": "NAGR")", R"("CaSystem": "none")"},
             {R"("Used": true})", R"("Used": false})"}}) {
        // The first match in the text is changed, in whatever table it stands. A pattern that is
        // not found stops the test, because an edit that never happened would prove nothing.
        const std::size_t at = changed.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        changed.replace(at, from.size(), to);
    }
    const std::size_t favourites = changed.find("  \"favourites\": [");
    const std::size_t size = changed.find("  \"size\"");
    ASSERT_TRUE(favourites != std::string::npos && size != std::string::npos);
    // Replaces everything from the favourites key up to the size key, so `size` has to follow
    // `favourites` in the dump. The new text ends with a comma and a line break because the size
    // line comes right after it.
    changed.replace(favourites, size - favourites, "  \"favourites\": [],\n");
    EXPECT_TRUE(Built(changed) == expected);
}

// `json` with the member `"skipped": []` nesting `depth` lists deep instead.
std::string NestedSkipped(std::string json, int depth) {
    // Matches the empty list exactly as the dump writes it. Depth 1 gives the same text back and
    // depth 2 gives `[[]]`; without a match the result is an empty text, which is not JSON.
    const std::string skipped = "\"skipped\": []";
    const std::size_t at = json.find(skipped);
    if (at == std::string::npos) return {};
    json.replace(at, skipped.size(),
                 "\"skipped\": " + std::string(depth, '[') + std::string(depth, ']'));
    return json;
}

// A byte-order mark that a text editor puts first, and nesting in a member the reader passes
// over, change nothing.
TEST_F(BuildTest, WhatTheReaderPassesOverChangesNothing) {
    ASSERT_EQ(Rirtool({"demo", File("demo.rir")}).exitCode, 0);
    const std::string json = Dump(File("demo.rir"));
    const Bytes expected = Built(json);
    // With the object around them, 255 lists make 256 levels, the very number named in the refusal
    // that the next test expects for deeper nesting.
    for (const std::string& changed : {"\xEF\xBB\xBF" + json, NestedSkipped(json, 255)})
        EXPECT_TRUE(Built(changed) == expected);
}

// Refusals whose text depends on the whole dump: nesting past what the reader descends into,
// a zero byte, where the reader stops as at the end of the text, with text after it, and a
// dump that ends inside a character.
TEST_F(BuildTest, DeepNestingAndAZeroByteAreRefused) {
    ASSERT_EQ(Rirtool({"demo", File("demo.rir")}).exitCode, 0);
    const std::string json = Dump(File("demo.rir"));
    // The dump ends with a line break, so whatever is appended to it stands on line `lines + 1`,
    // column 1.
    const auto lines = std::count(json.begin(), json.end(), '\n');
    // The zero byte is built with std::string(1, '\0') because a literal would end there. In the
    // last case the brace, the quote and the 14 characters after them fill columns 1 to 16, so
    // 0xF3 is column 17; it opens a four-byte UTF-8 character of which nothing follows.
    const std::pair<std::string, std::string> cases[] = {
        {NestedSkipped(json, 100000), "skipped: nested deeper than 256"},
        {json + std::string(1, '\0') + "{}",
         "not JSON at line " + std::to_string(lines + 1) +
             ", column 1: the document root must not be followed by other values"},
        {"{\"favouritespt2}\xF3", "not JSON at line 1, column 17: invalid encoding in string"},
    };
    for (const auto& [text, message] : cases) {
        WriteText(File("dump.json"), text);
        const ToolRun run = Rirtool({"build", File("dump.json"), "-o", File("built.rir")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "rirtool: " + File("dump.json") + ": " + message + "\n");
        // Built must not be used in this test, since the built.rir it leaves would fail this
        // check.
        EXPECT_FALSE(std::filesystem::exists(File("built.rir")));
    }
}

// Where row `row` of `table` starts in a dump, counted from 0.
std::size_t RowLine(const std::string& json, const std::string& table, int row) {
    // `table` must be a key of the dump and `row` one of its rows, because the search does not
    // stop at the end of the table.
    std::size_t at = json.find("  \"" + table + "\": [");
    // Takes row + 1 steps, so row 0 is the first match after the key. The result is the place of
    // the line break before the row, from which a search for a field goes on.
    for (int i = 0; i <= row; ++i) at = json.find("\n    {", at + 1);
    return at;
}

struct Refusal {
    const char* what;
    const char* table;  // the row whose text to change; nullptr: the first `from` anywhere
    int row;
    const char* from;
    const char* to;       // nullptr: the text ends after `from`
    const char* message;  // what stderr says after "rirtool: FILE: "
};

// Most field cases put a bad value in front of the old one and give the old one to a new member:
// `"SvcId": 5` becomes `"SvcId": 0.5, "x": 5`, which stays valid JSON, so the field check is what
// refuses it. A short kept block loses two hex digits, hence one byte. Lines and columns in the
// messages follow the demo's dump: in `  "lnbs": [}` the brace is column 12.
const Refusal kRefusals[] = {
    {"text that is not JSON", nullptr, 0, "\"lnbs\": [", "\"lnbs\": [}",
     "not JSON at line 13, column 12: invalid value"},
    {"text cut short", nullptr, 0, "  \"lnbs\": [\n    {\"Co", nullptr,
     "not JSON at line 14, column 9: missing a closing quotation mark in string"},
    {"a missing field", "services", 12,
     "\"SvcId\": ", "\"SvcIx\": ", "services[12].SvcId: missing"},
    {"a text for a number", "services", 12,
     "\"SvcId\": ", "\"SvcId\": \"1\", \"x\": ", "services[12].SvcId: not a number"},
    {"a list for a number", "services", 12,
     "\"SvcId\": ", "\"SvcId\": [1, {\"a\": [2]}], \"x\": ", "services[12].SvcId: not a number"},
    {"an integer beyond 64 bits", "services", 12,
     "\"SvcId\": ", "\"SvcId\": 99999999999999999999, \"x\": ", "services[12].SvcId: out of range"},
    {"a table that is no list", nullptr, 0, "\"lnbs\": [", "\"lnbs\": {}, \"x\": [",
     "lnbs: not a list"},
    {"a fraction for an integer", "services", 12,
     "\"SvcId\": ", "\"SvcId\": 0.5, \"x\": ", "services[12].SvcId: not an integer"},
    {"an integer beyond 32 bits", "services", 12, "\"SvcId\": ", "\"SvcId\": 4294967296, \"x\": ",
     "services[12].SvcId: out of range (-2147483648 to 2147483647)"},
    {"a number for a flag", "lnbs", 2, "\"LnbPower\": true", "\"LnbPower\": 1",
     "lnbs[2].LnbPower: not true or false"},
    {"a name too long", "satellites", 1, "\"Hot Bird 13E\"",
     "\"Hot Bird 13E Hot Bird 13E Hot Bird 13E\"", "satellites[1].Name: longer than 32 bytes"},
    {"a name Windows-1251 cannot hold", "satellites", 1, "\"Hot Bird 13E\"", "\"日本\"",
     "satellites[1].Name: a character Windows-1251 lacks"},
    {"a row that is no object", "fav_groups", 0, "{\"Code\"", "7, {\"Code\"",
     "fav_groups[0]: not an object"},
    {"a code given twice", "satellites", 1, "\"Code\": 1,", "\"Code\": 0,",
     "satellites[1]: Duplicate index value. Operation aborted."},
    {"a table missing", nullptr, 0, "  \"lnbs\"", "  \"lnbz\"", "lnbs: missing"},
    {"a table given twice", nullptr, 0, "  \"lnbs\"", "  \"fav_groups\": [],\n  \"lnbs\"",
     "fav_groups: twice"},
    {"a number beyond a double", nullptr, 0, "\"size\": ", "\"size\": 1e400, \"x\": ",
     "not JSON at line 2847, column 11: number too big to be stored in double"},
    {"a negative size", nullptr, 0, "\"size\": ", "\"size\": -",
     "size: out of range (0 to 4294967295)"},
    {"a short kept block", nullptr, 0, "\"kept_block\": \"00", "\"kept_block\": \"",
     "kept_block: not 1836 bytes of hex"},
};

class BuildRefusalTest : public BuildTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BuildRefusalTest, NamesThePlaceAndWritesNothing) {
    const Refusal& refusal = GetParam();
    ASSERT_EQ(Rirtool({"demo", File("demo.rir")}).exitCode, 0);
    std::string json = Dump(File("demo.rir"));
    const std::size_t start = refusal.table ? RowLine(json, refusal.table, refusal.row) : 0;
    // The search runs on past the row if `from` is not in it, so `from` has to stand in the very
    // row that the message names.
    const std::size_t at = json.find(refusal.from, start);
    ASSERT_NE(at, std::string::npos);
    const std::size_t length = std::string(refusal.from).size();
    if (refusal.to)
        json.replace(at, length, refusal.to);
    else
        json.resize(at + length);
    WriteText(File("dump.json"), json);
    const ToolRun run = Rirtool({"build", File("dump.json"), "-o", File("built.rir")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "rirtool: " + File("dump.json") + ": " + refusal.message + "\n");
    EXPECT_FALSE(std::filesystem::exists(File("built.rir")));
}

INSTANTIATE_TEST_SUITE_P(Cases, BuildRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) {
                             return settingsfile::testing::ParamName(info.param.what);
                         });

// The last `Code` a field holds, in any table: a dump takes it without numbering past it, and
// without a table indexed by it growing to gigabytes; the save numbers the rows afresh.
class FarCodeTest : public BuildTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FarCodeTest, IsKeptInLittleMemory) {
    ASSERT_EQ(Rirtool({"demo", File("demo.rir")}).exitCode, 0);
    std::string json = Dump(File("demo.rir"));
    const std::size_t at = json.find("{\"Code\": 0,", RowLine(json, GetParam(), 0));
    ASSERT_NE(at, std::string::npos);
    // The 11 characters replaced are `{"Code": 0,` and the new value is the largest signed 32-bit
    // integer, so a counter that went one past it would overflow.
    json.replace(at, 11, "{\"Code\": 2147483647,");
    WriteText(File("dump.json"), json);
    const ToolRun run =
        RirtoolInLittleMemory({"build", File("dump.json"), "-o", File("built.rir")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // A good exit of the build is not enough: the file it wrote must also open again.
    EXPECT_EQ(Rirtool({"info", File("built.rir")}).exitCode, 0);
}

// Each value is a table's key as the dump writes it, since RowLine searches for it. The table's
// first row must have Code 0.
INSTANTIATE_TEST_SUITE_P(Tables, FarCodeTest,
                         ::testing::Values("satellites", "lnbs", "transponders", "services",
                                           "fav_groups"));

TEST_F(BuildTest, WrongUsageExitsWith2) {
    // In turn: nothing after the command, no output, no input, and two inputs. Exit code 2 stands
    // for a wrong command line, while a dump that is refused gives 1.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"build"},
                                               {"build", "a.json"},
                                               {"build", "-o", "out.rir"},
                                               {"build", "a", "b", "-o", "c"}}) {
        const ToolRun run = Rirtool(args);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(args);
    }
}

}  // namespace
}  // namespace zalvon::cli::testing
