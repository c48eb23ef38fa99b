// rirtool run as a program: exit codes, what it writes and what it leaves alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dump_tables.h"
#include "image_builder.h"
#include "rir_fixture.h"
#include "rirtool_runner.h"

namespace zalvon::cli::testing {
namespace {

using settingsfile::testing::Bytes;

// GoogleTest builds a new fixture object for each test, so each one gets its own folder member and
// the file names used in one test do not meet those of another.
class RirtoolTest : public ::testing::Test, public RirtoolRunner {
protected:
    // For failures that print nothing on standard output. The message must be one line, so a
    // second line of detail on stderr would fail the test as well.
    static void ExpectOneLineOfFailure(const ToolRun& run) {
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    }
};

TEST_F(RirtoolTest, WrongUsageExitsWith2) {
    // Covers no command, an unknown command, and commands with too few or too many arguments. Exit
    // code 2 sets these apart from files that cannot be read or written, which give 1.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"unknown"}, {"dump"}, {"dump", "a", "b"}, {"demo"}, {"demo", "a", "b"}}) {
        const ToolRun run = Rirtool(args);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(args);
        EXPECT_NE(run.err, "");
    }
}

TEST_F(RirtoolTest, DemoWritesAFileThatDumpShowsTableByTable) {
    const ToolRun demo = Rirtool({"demo", File("demo.rir")});
    ASSERT_EQ(demo.exitCode, 0) << demo.err;
    const ToolRun dump = Rirtool({"dump", File("demo.rir")});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_EQ(dump.err, "");

    const std::vector<std::string> lines = Lines(dump.out);
    // Stops the test before front() and back() are called on an empty list.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "{");
    EXPECT_EQ(lines.back(), "}");
    // The chunks a load passed over, then each table with its key and one row per line.
    std::vector<std::pair<std::string, int>> tables;
    // Indentation tells the lines apart: two spaces and a quote open a table, four spaces and a
    // brace are a row of the table opened last. In a line starting with  "lnbs" the closing quote
    // is at index 7, so substr takes 7 - 3 = 4 characters from index 3.
    for (const std::string& line : lines) {
        if (line.starts_with("  \""))
            tables.emplace_back(line.substr(3, line.find('"', 3) - 3), 0);
        else if (line.starts_with("    {"))
            ++tables.back().second;
    }
    // Order counts here as well as the row numbers. A key whose value is not laid out as rows on
    // lines of their own stays at 0, as "size" does.
    EXPECT_EQ(tables, (std::vector<std::pair<std::string, int>>{{"skipped", 0},
                                                                {"satellites", 8},
                                                                {"lnbs", 8},
                                                                {"transponders", 400},
                                                                {"services", 1600},
                                                                {"fav_groups", 16},
                                                                {"favourites", 800},
                                                                {"size", 0},
                                                                {"fav_group_block", 0},
                                                                {"kept_block", 0},
                                                                {"kept_records", 0}}));
    EXPECT_EQ(lines[1], R"(  "skipped": [],)");
    EXPECT_EQ(
        lines[3],
        R"(    {"Code": 0, "N": 1, "Name": "Astra 19.2E", "USALS": 19.2, "Position": 0, "Lnb_Index": 0},)");
    EXPECT_NE(dump.out.find(R"("Name": "Экспресс АМ6", "USALS": 53,)"), std::string::npos);
    EXPECT_NE(dump.out.find(R"("Name": "Українські"})"), std::string::npos);
    EXPECT_NE(dump.out.find(R"("LnbPower": true, "V12": true, "Kh22": false,)"), std::string::npos);
    // Stored fields only: CaSystem and the favourites' SatName are stored; lookups and
    // calculated fields are left out. CodePage was never set for most services.
    EXPECT_NE(dump.out.find(R"("SatIdx": 0, "CaSystem": "NAGR"},)"), std::string::npos);
    EXPECT_NE(dump.out.find(R"("TypCh": 1, "SatName": "Astra 19.2E"})"), std::string::npos);
    EXPECT_NE(dump.out.find(R"("CodePage": null,)"), std::string::npos);
    for (const char* left : {"Diseqc10Name", "Polar_Lookup", "TpName", "SeviceName"})
        EXPECT_EQ(dump.out.find(left), std::string::npos) << left;
}

TEST_F(RirtoolTest, AResavedDemoDumpsTheSame) {
    ASSERT_EQ(Rirtool({"demo", File("a.rir")}).exitCode, 0);
    ASSERT_EQ(Rirtool({"resave", File("a.rir"), File("b.rir")}).exitCode, 0);
    const ToolRun a = Rirtool({"dump", File("a.rir")});
    const ToolRun b = Rirtool({"dump", File("b.rir")});
    ASSERT_EQ(a.exitCode, 0);
    // Compared inside EXPECT_TRUE so that a difference does not print two whole dumps, as
    // EXPECT_EQ would.
    EXPECT_TRUE(a.out == b.out) << "the dumps of the two files differ";
}

TEST_F(RirtoolTest, NamesAreEscapedForJson) {
    using namespace settingsfile::testing;
    // One satellite record of 48 zero bytes. The name is then copied over it at offset 16, counted
    // from the start of the framed body and not of the record; the zeros after it are not shown as
    // part of the name.
    Bytes satellites = FramedBody(1, Bytes(48));
    const std::string name = "Q\"B\\S\x01\xBF";  // quote, backslash, a control byte, receiver П
    std::copy(name.begin(), name.end(), satellites.begin() + 16);
    settingsfile::testing::WriteBytes(File("named.rir"),
                                      BuildImage({{0xFD030200, satellites}}).bytes);
    const ToolRun dump = Rirtool({"dump", File("named.rir")});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_NE(dump.out.find(R"("Name": "Q\"B\\S\u0001П",)"), std::string::npos) << dump.out;
    // The image has no LNB chunk, yet the table still appears in the dump, as an empty list.
    EXPECT_NE(dump.out.find(R"("lnbs": [],)"), std::string::npos) << dump.out;
}

TEST_F(RirtoolTest, ARefusedOrMissingFileGivesExit1AndNoOutput) {
    std::ofstream(File("zeros.rir"), std::ios::binary) << std::string(2000, '\0');
    ExpectOneLineOfFailure(Rirtool({"dump", File("zeros.rir")}));
    ExpectOneLineOfFailure(Rirtool({"dump", File("missing.rir")}));

    ExpectOneLineOfFailure(Rirtool({"resave", File("zeros.rir"), File("out.rir")}));
    // A refused input must be noticed before the output is created, or an empty or partial file
    // would be left here.
    EXPECT_FALSE(std::filesystem::exists(File("out.rir")));
}

TEST_F(RirtoolTest, ADemoThatCannotBeWrittenGivesExit1AndNoFile) {
    const ToolRun run = Rirtool({"demo", File("no-such-folder/demo.rir")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    // The missing parent folder must not be created on the way to the failure.
    EXPECT_FALSE(std::filesystem::exists(File("no-such-folder")));
}

TEST_F(RirtoolTest, InfoShowsSizeStatusAndTheRowsOfEveryTable) {
    ASSERT_EQ(Rirtool({"demo", File("demo.rir")}).exitCode, 0);
    const ToolRun info = Rirtool({"info", File("demo.rir")});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    EXPECT_EQ(info.err, "");
    // The size is taken from the disk, so this test does not have to change when the demo's packed
    // size does.
    const auto size = std::filesystem::file_size(File("demo.rir"));
    // The whole output is compared, so a stray line, such as one naming a skipped chunk, fails the
    // test too.
    EXPECT_EQ(
        Lines(info.out),
        (std::vector<std::string>{
            "File: " + File("demo.rir"), "Size: " + std::to_string(size) + " bytes",
            "Status: accepted", "SatelliteTable: 8 rows", "LnbTable: 8 rows", "TrTable: 400 rows",
            "ServiceTable: 1600 rows", "GroupFavTable: 16 rows", "FavTable: 800 rows"}));
}

// A file cut short: the directory runs past its end, yet every chunk lying wholly inside is
// read, and each chunk that is not is named.
TEST_F(RirtoolTest, InfoAndDumpNameEveryChunkOfACutFileThatWasSkipped) {
    ASSERT_EQ(Rirtool({"demo", File("demo.rir")}).exitCode, 0);
    Bytes bytes = settingsfile::testing::ReadBytes(File("demo.rir"));
    // Cutting at 20000 bytes leaves the satellites and transponders whole and puts the service
    // names and favourite groups past the end.
    bytes.resize(20000);
    settingsfile::testing::WriteBytes(File("cut.rir"), bytes);

    const ToolRun info = Rirtool({"info", File("cut.rir")});
    // Skipped chunks do not make the file a refused one: info still exits with 0.
    EXPECT_EQ(info.exitCode, 0) << info.err;
    const std::vector<std::string> lines = Lines(info.out);
    // Each line is looked for anywhere in the output, which leaves the order of the skipped chunks
    // and the other lines open.
    for (const std::string expected :
         {"Status: accepted", "SatelliteTable: 8 rows", "TrTable: 400 rows",
          "Skipped: 0xFD040000 service names (past the end of the file)",
          "Skipped: 0xFD030500 favourite groups (past the end of the file)"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected << "\n"
                                                                                << info.out;

    const ToolRun dump = Rirtool({"dump", File("cut.rir")});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const auto skipped = ParseDump(dump.out).at("skipped");
    // The row is found by its tag rather than by position, so the test does not depend on the
    // order in which chunks are listed.
    const auto names = std::find_if(skipped.begin(), skipped.end(), [](const DumpRow& row) {
        return row.at("tag") == "0xFD040000";
    });
    // Must hold before names is dereferenced below; on failure only the start of the long dump is
    // printed.
    ASSERT_NE(names, skipped.end()) << dump.out.substr(0, 600);
    EXPECT_EQ(names->at("what"), "service names");
    EXPECT_EQ(names->at("why"), "past the end of the file");
}

TEST_F(RirtoolTest, LargeDemoHoldsTheMostTheReaderTakes) {
    ASSERT_EQ(Rirtool({"demo", "--large", File("large.rir")}).exitCode, 0);
    const ToolRun info = Rirtool({"info", File("large.rir")});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    const std::vector<std::string> lines = Lines(info.out);
    // Leaves out the first three lines, the file, its size and its status. The rest must be
    // exactly the six tables, so a chunk skipped for being too large would show up here.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()),
              (std::vector<std::string>{"SatelliteTable: 250 rows", "LnbTable: 67 rows",
                                        "TrTable: 8000 rows", "ServiceTable: 20000 rows",
                                        "GroupFavTable: 16 rows", "FavTable: 20000 rows"}));
}

// u8string() gives UTF-8 on either system, whereas string() on Windows would go through the 8-bit
// code page and could lose the Cyrillic letters.
std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// The reverse of Utf8: the char8_t string makes the path constructor read the bytes as UTF-8 and
// not in the system's own encoding.
std::filesystem::path FromUtf8(const std::string& text) {
    return std::u8string(text.begin(), text.end());
}

// Names outside the system's 8-bit code page, given and shown as UTF-8, byte for byte.
TEST_F(RirtoolTest, CyrillicFolderAndFileNamesAreOpenedWrittenAndShown) {
    const std::filesystem::path place = folder.path() / std::filesystem::path(u8"Спутники");
    std::filesystem::create_directory(place);
    const std::string demo = Utf8(place / std::filesystem::path(u8"демо.rir"));
    const std::string copy = Utf8(place / std::filesystem::path(u8"копия ёЖ.rir"));

    const ToolRun made = Rirtool({"demo", demo});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    // The name must come back in the same bytes it was given in, so an error in converting either
    // the arguments or the output is caught here.
    EXPECT_EQ(made.out, demo + ": demo written\n");
    const ToolRun info = Rirtool({"info", demo});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    EXPECT_EQ(Lines(info.out).at(0), "File: " + demo);
    const ToolRun resave = Rirtool({"resave", demo, copy});
    ASSERT_EQ(resave.exitCode, 0) << resave.err;
    EXPECT_EQ(resave.out, copy + ": saved\n");

    // The sizes are read through the file system and not through rirtool, which shows that the
    // copy really has the Cyrillic name on disk.
    EXPECT_EQ(std::filesystem::file_size(FromUtf8(copy)),
              std::filesystem::file_size(FromUtf8(demo)));
    const ToolRun before = Rirtool({"dump", demo});
    const ToolRun after = Rirtool({"dump", copy});
    ASSERT_EQ(after.exitCode, 0) << after.err;
    EXPECT_TRUE(before.out == after.out) << "the dumps of the two files differ";
}

TEST_F(RirtoolTest, OutputLinesEndInALineFeedAlone) {
    ASSERT_EQ(Rirtool({"demo", File("demo.rir")}).exitCode, 0);
    for (const char* command : {"info", "dump"}) {
        const ToolRun run = Rirtool({command, File("demo.rir")});
        // The runner reads the captured output in binary mode, so a carriage return added by a
        // text-mode stream would still be there to find.
        EXPECT_EQ(run.out.find('\r'), std::string::npos) << command;
        EXPECT_EQ(run.out.back(), '\n') << command;
    }
    // Without arguments the usage text goes to stderr, which covers the other stream.
    const ToolRun usage = Rirtool({});
    EXPECT_EQ(usage.err.find('\r'), std::string::npos);
}

TEST_F(RirtoolTest, InfoOnARefusedFileSaysSoAndExits1) {
    std::ofstream(File("zeros.rir"), std::ios::binary) << std::string(2000, '\0');
    const ToolRun info = Rirtool({"info", File("zeros.rir")});
    EXPECT_EQ(info.exitCode, 1);
    // Unlike the other commands tested on a refused file, info still reports the size and status
    // on stdout, so ExpectOneLineOfFailure does not fit here.
    EXPECT_NE(info.out.find("Size: 2000 bytes\nStatus: refused\n"), std::string::npos) << info.out;
    EXPECT_EQ(Lines(info.err).size(), 1u) << info.err;
}

TEST_F(RirtoolTest, ResaveOfSeveralFilesCarriesTheKeptChunksOfAnEarlierOne) {
    using namespace settingsfile::testing;
    const Bytes block = Filled(1836, 3);
    WriteBytes(File("a.rir"), BuildImage({{0xFD050100, FramedBody(1836, block)}}).bytes);
    // B has a satellite but no kept chunks: saving it writes those A left behind.
    WriteBytes(File("b.rir"), BuildImage({{0xFD030200, FramedBody(1, Bytes(48))}}).bytes);
    // The last name is the output and those before it are read in turn, so b.rir is loaded after
    // a.rir and the result holds b's satellite beside a's kept chunk.
    const ToolRun run = Rirtool({"resave", File("a.rir"), File("b.rir"), File("out.rir")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    Bytes expected = FramedBody(1836, block);
    // The saved chunk inflates to the framed body followed by three zero bytes of padding.
    expected.resize(expected.size() + 3, 0);
    EXPECT_EQ(InflatedChunks(ReadBytes(File("out.rir"))).at(0xFD050100), expected);
    // A single row is written "1 row", without the plural s.
    EXPECT_EQ(Lines(Rirtool({"info", File("out.rir")}).out).at(3), "SatelliteTable: 1 row");
}

TEST_F(RirtoolTest, ResaveWithARefusedOrUnwritableFileWritesNothing) {
    ASSERT_EQ(Rirtool({"demo", File("a.rir")}).exitCode, 0);
    std::ofstream(File("zeros.rir"), std::ios::binary) << std::string(2000, '\0');
    // The first input is good and the second refused: having read one file is not enough for an
    // output to be written.
    ExpectOneLineOfFailure(Rirtool({"resave", File("a.rir"), File("zeros.rir"), File("out.rir")}));
    EXPECT_FALSE(std::filesystem::exists(File("out.rir")));
    ExpectOneLineOfFailure(Rirtool({"resave", File("a.rir"), File("no-such-folder/out.rir")}));
}

// A file read with chunks passed over: each is listed on stderr and the success line counts
// them; the file read is not written over, its lists lost in part, unless the user allows it.
TEST_F(RirtoolTest, SavingAFileReadWithSkippedChunksListsThemAndSparesTheFileRead) {
    ASSERT_EQ(Rirtool({"demo", File("demo.rir")}).exitCode, 0);
    Bytes bytes = settingsfile::testing::ReadBytes(File("demo.rir"));
    bytes.resize(20000);
    const std::string cut = File("cut.rir"), out = File("out.rir");
    settingsfile::testing::WriteBytes(cut, bytes);
    // One command line, with whether it may save. A command that names cut as its own output is
    // refused unless --allow-skipped is given.
    struct Case {
        std::vector<std::string> args;
        bool saved;
        std::string saves;  // the file a success writes
    };
    // The order matters: the refused cases check that cut is still as it was, and the case that
    // writes over it comes last. Its backup is checked after the loop.
    const Case cases[] = {
        {{"resave", cut, cut}, false, cut},
        {{"edit", cut, "-o", cut}, false, cut},
        {{"resave", cut, out}, true, out},
        {{"edit", cut, "-o", out}, true, out},
        {{"resave", cut, cut, "--allow-skipped"}, true, cut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // Clears what an earlier case saved, so each command starts without an output file;
        // removing a missing file is not an error.
        std::filesystem::remove(out);
        const ToolRun run = Rirtool(c.args);
        const std::vector<std::string> err = Lines(run.err);
        // Seven skipped chunks give at least seven lines, which also makes err[0] and err.back()
        // valid.
        ASSERT_GE(err.size(), 7u) << run.err;
        EXPECT_EQ(err[0], "Skipped: 0xFD030100 TV services (past the end of the file)");
        EXPECT_EQ(
            std::count_if(err.begin(), err.end(),
                          [](const std::string& line) { return line.starts_with("Skipped: "); }),
            7);
        if (c.saved) {
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_EQ(run.out, c.saves + ": saved (7 chunks skipped)\n");
            // A success adds nothing to stderr beyond the list of skipped chunks, while a refusal
            // ends with a message of its own.
            EXPECT_EQ(err.size(), 7u);
        } else {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(err.back(), "rirtool: " + cut +
                                      ": was not saved: it was read with skipped chunks, whose "
                                      "lists a save over it would lose for good (--allow-skipped "
                                      "saves anyway)");
            // A refused save must leave the bytes alone and stop before making a backup.
            EXPECT_EQ(settingsfile::testing::ReadBytes(cut), bytes);
            EXPECT_FALSE(std::filesystem::exists(cut + ".bak"));
        }
    }
    // The allowed save over cut kept the shortened file as its backup, so the bytes it replaced
    // can still be had.
    EXPECT_EQ(settingsfile::testing::ReadBytes(cut + ".bak"), bytes);
}

// Each message names the file, what was not done and why.
TEST_F(RirtoolTest, AFailureSaysWhichFileWasNotSavedOrOpenedAndWhy) {
    using namespace settingsfile::testing;
    ASSERT_EQ(Rirtool({"demo", File("demo.rir")}).exitCode, 0);

    // A folder already holding the output's name makes the save fail although the input is good.
    std::filesystem::create_directory(File("folder.rir"));
    const ToolRun folder = Rirtool({"resave", File("demo.rir"), File("folder.rir")});
    EXPECT_EQ(folder.exitCode, 1);
    // Comparing the position with 0 checks how the message starts and leaves the reason after it
    // open, as that may differ between systems.
    EXPECT_EQ(folder.err.find("rirtool: " + File("folder.rir") + ": " + File("folder.rir") +
                              " was not saved: "),
              0u)
        << folder.err;
    // No backup was written, so the message must not speak of one.
    EXPECT_EQ(folder.err.find(".bak"), std::string::npos) << folder.err;

    std::vector<ChunkSpec> chunks = ChunkList(ReadBytes(File("demo.rir")));
    const auto satellites = std::find_if(chunks.begin(), chunks.end(), [](const ChunkSpec& chunk) {
        return chunk.tag == 0xFD030200;
    });
    ASSERT_NE(satellites, chunks.end());
    // The image now holds the satellites chunk twice, the copy last, so its rows clash with those
    // already read from the first. The iterator is not used after this, since push_back may
    // invalidate it.
    chunks.push_back(ChunkSpec(*satellites));
    WriteBytes(File("twice.rir"), BuildImage(chunks).bytes);
    const ToolRun twice = Rirtool({"resave", File("twice.rir"), File("out.rir")});
    EXPECT_EQ(twice.exitCode, 1);
    EXPECT_EQ(twice.err, "rirtool: " + File("twice.rir") +
                             ": the file was not opened: chunk 0xFD030200 satellites repeats rows "
                             "already read (Duplicate index value. Operation aborted.)\n");
    EXPECT_FALSE(std::filesystem::exists(File("out.rir")));
}

#ifndef _WIN32
// The backup of a small file fits under the size limit, the file saved over it does not.
TEST_F(RirtoolTest, ASaveThatFailsAfterItsBackupSaysSo) {
    ASSERT_EQ(Rirtool({"demo", File("demo.rir")}).exitCode, 0);
    const std::string small(500, 'x');
    WriteText(File("small.rir"), small);
    // Writing past the size limit raises SIGXFSZ, which ends a process by default. An ignored
    // signal stays ignored in the program started, so there the write fails with an error that
    // rirtool can report. The previous handling is put back after the run.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);  // as the started program's too
    const ToolRun run =
        RirtoolUnder("--fsize=1000", {"resave", File("demo.rir"), File("small.rir")});
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(
        run.err.find("rirtool: " + File("small.rir") + ": " + File("small.rir") +
                     " was not saved (its backup " + File("small.rir") + ".bak was written): "),
        0u)
        << run.err;
    // The failed save must leave the old 500 bytes in place, and the backup, being under the limit
    // of 1000, must be complete.
    EXPECT_EQ(ReadText(File("small.rir")), small);
    EXPECT_EQ(ReadText(File("small.rir.bak")), small);
}
#endif

TEST_F(RirtoolTest, RunningOutOfMemoryIsAMessageAndWritesNothing) {
    // Without a cap RirtoolInLittleMemory runs the tool as usual, and the build would have no
    // reason to run out of memory.
    if (!kMemoryCapped) GTEST_SKIP() << "no memory cap here";
    ASSERT_EQ(Rirtool({"demo", "--large", File("large.rir")}).exitCode, 0);
    // The dump is made without a cap, so that only the build below meets the limit of 20 << 20 =
    // 20971520 bytes.
    const ToolRun dump = Rirtool({"dump", File("large.rir")});
    ASSERT_EQ(dump.exitCode, 0);
    WriteText(File("large.json"), dump.out);
    const ToolRun run =
        RirtoolInLittleMemory({"build", File("large.json"), "-o", File("built.rir")}, 20);
    EXPECT_EQ(run.exitCode, 1);
    // Running out of memory must end in this one message and exit code 1, not in a crash, which
    // would give another code or -1.
    EXPECT_EQ(run.err, "rirtool: build: not enough memory to finish; no file was written\n");
    EXPECT_FALSE(std::filesystem::exists(File("built.rir")));
}

}  // namespace
}  // namespace zalvon::cli::testing
