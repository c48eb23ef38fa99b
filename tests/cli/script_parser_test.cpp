// Edit scripts as text: line numbers, skipped lines, every command's words, and the lines
// refused before anything runs.

#include "cli/script_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zalvon::cli {
namespace {

using channeldb::FieldValue;
using editor::FavouritesTab;
using editor::ServicePage;

// Parses a text that should hold one accepted command. The checks are EXPECT, which records a
// failure and goes on, so the return still has to cope with an empty list and then hands back a
// default ScriptCommand.
ScriptCommand OnlyCommand(const std::string& text) {
    const ParsedScript script = ParseScript(text);
    // The streamed text is evaluated only when the expectation fails, so errors.front() is reached
    // only when there is an error to show.
    EXPECT_TRUE(script.errors.empty()) << text << ": " << script.errors.front().text;
    EXPECT_EQ(script.commands.size(), 1u) << text;
    return script.commands.empty() ? ScriptCommand{} : script.commands.front().command;
}

// Unwraps the command as the type the test expects. Another alternative is recorded as a failure
// and replaced with a default Command, because std::get on it would throw and end the test before
// its remaining checks.
template <typename Command>
Command Only(const std::string& text) {
    const ScriptCommand command = OnlyCommand(text);
    EXPECT_TRUE(std::holds_alternative<Command>(command)) << text;
    return std::holds_alternative<Command>(command) ? std::get<Command>(command) : Command{};
}

TEST(ScriptParserTest, LinesAreCountedWhetherSkippedOrNot) {
    const ParsedScript script = ParseScript(
        "\xEF\xBB\xBF"
        "add-satellite\r\n"
        "\n"
        "# a comment\n"
        "   \t\n"
        "  \t undo  \r\n"
        "   # an indented comment\n"
        "redo");
    ASSERT_TRUE(script.errors.empty()) << script.errors.front().text;
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].line, 1);
    EXPECT_TRUE(std::holds_alternative<MenuCommand>(script.commands[0].command));
    EXPECT_EQ(script.commands[1].line, 5);
    EXPECT_TRUE(std::holds_alternative<UndoCommand>(script.commands[1].command));
    EXPECT_EQ(script.commands[2].line, 7);
    EXPECT_TRUE(std::holds_alternative<RedoCommand>(script.commands[2].command));
}

TEST(ScriptParserTest, AnEmptyScriptHasNoCommands) {
    // Empty text, bare line ends and a lone comment are valid scripts that do nothing, not errors.
    for (const char* text : {"", "\n\n", "# nothing\r\n"}) {
        const ParsedScript script = ParseScript(text);
        EXPECT_TRUE(script.commands.empty() && script.errors.empty()) << text;
    }
}

TEST(ScriptParserTest, MenuCommandsTakeNoArguments) {
    const std::vector<std::pair<std::string, MenuItem>> cases{
        {"add-satellite", MenuItem::AddSatellite},
        {"delete-satellite", MenuItem::DeleteSatellite},
        {"add-transponder", MenuItem::AddTransponder},
        {"delete-transponder", MenuItem::DeleteTransponder},
        {"clear-lnb", MenuItem::ClearLnb},
        {"add-channel", MenuItem::AddChannel},
        {"delete-channels", MenuItem::DeleteChannelsOfSatellite},
        {"delete-channels transponder", MenuItem::DeleteChannelsOfTransponder},
        {"delete-channel", MenuItem::DeleteChannel},
        {"delete-favourite", MenuItem::DeleteFavourite},
        {"favourite-up", MenuItem::FavouriteUp},
        {"favourite-down", MenuItem::FavouriteDown},
    };
    // The words differ only in the item they give. delete-channels takes an optional word: alone
    // it means the satellite's channels, with transponder the transponder's.
    for (const auto& [text, item] : cases) EXPECT_EQ(Only<MenuCommand>(text).item, item) << text;
}

TEST(ScriptParserTest, TabsFilterSelectAndNumbers) {
    EXPECT_EQ(Only<TabCommand>("tab radio").page, ServicePage::Radio);
    const TabCommand favourites = Only<TabCommand>("tab favourites");
    EXPECT_EQ(favourites.page, ServicePage::Favourites);
    EXPECT_EQ(favourites.favouritesTab, FavouritesTab::TV);
    EXPECT_EQ(Only<TabCommand>("tab favourites radio").favouritesTab, FavouritesTab::Radio);

    EXPECT_TRUE(Only<FilterCommand>("filter on").on);
    EXPECT_FALSE(Only<FilterCommand>("filter off").on);

    const SelectCommand select = Only<SelectCommand>("select fav_groups 12");
    EXPECT_EQ(select.table, ScriptTable::FavGroups);
    EXPECT_EQ(select.codes, (std::vector<std::int32_t>{12}));
    // The codes stay in the order written; 7 3 12 is not sorted.
    EXPECT_EQ(Only<SelectCommand>("select services 7 3 12").codes,
              (std::vector<std::int32_t>{7, 3, 12}));

    EXPECT_EQ(Only<AddToGroupCommand>("add-to-group 4").group, 4);

    const MoveToCommand channel = Only<MoveToCommand>("move-to 7");
    // A lone number leaves panel unset instead of naming a default table, so the two forms can be
    // told apart later.
    EXPECT_FALSE(channel.panel.has_value());
    EXPECT_EQ(channel.position, 7);
    const MoveToCommand transponder = Only<MoveToCommand>("move-to transponders 3");
    EXPECT_EQ(transponder.panel, ScriptTable::Transponders);
    EXPECT_EQ(transponder.position, 3);
}

TEST(ScriptParserTest, SetTakesTheRestOfTheLineAsTheFieldsValue) {
    // Field names match without regard to case, so name finds Name, while the command word must
    // match exactly. The value starts after the blanks that follow the field name; the trailing
    // blanks and the carriage return are dropped.
    const SetCommand name = Only<SetCommand>("set services name   Первый  канал HD  \r");
    EXPECT_EQ(name.table, ScriptTable::Services);
    EXPECT_EQ(name.field.field, channeldb::SvcField::Name);
    // Free text has no list to pick from, so choices is null; TypCh, Polar and Lnb_Index below
    // point to theirs.
    EXPECT_EQ(name.field.choices, nullptr);
    // Windows-1251 for the core, inner blanks kept.
    EXPECT_EQ(std::get<std::string>(name.value),
              "\xCF\xE5\xF0\xE2\xFB\xE9  \xEA\xE0\xED\xE0\xEB HD");

    const SetCommand usals = Only<SetCommand>("set satellites USALS -4.5");
    // std::get throws unless the variant holds that very type, so these reads also prove that the
    // field decides the conversion: double here, bool for IsLock, a 32-bit integer for TypCh. -4.5
    // has an exact binary form, so EXPECT_EQ can compare it.
    EXPECT_EQ(std::get<double>(usals.value), -4.5);

    const SetCommand flag = Only<SetCommand>("set services IsLock true");
    EXPECT_EQ(std::get<bool>(flag.value), true);

    const SetCommand type = Only<SetCommand>("set services TypCh 0");
    EXPECT_EQ(std::get<std::int32_t>(type.value), 0);
    EXPECT_EQ(type.field.choices, &channeldb::TDM_7xx::ChMode);

    // A lookup column stores its key field, offering the lookup table's rows.
    const SetCommand polar = Only<SetCommand>("set transponders Polar 1");
    EXPECT_EQ(polar.field.field, channeldb::TpField::Polar);
    EXPECT_EQ(polar.field.choices, &channeldb::TDM_7xx::PolarName);

    const SetCommand lnb = Only<SetCommand>("set satellites Lnb_Index 3");
    EXPECT_EQ(lnb.field.choices, &channeldb::TDM_7xx::LnbTable);
}

TEST(ScriptParserTest, SortNamesColumnsInOrder) {
    // The order of the names is the sort order, and the one desc at the end sets a single flag for
    // the whole sort.
    const SortCommand sort = Only<SortCommand>("sort transponders netname,Polar,Freq desc");
    EXPECT_EQ(sort.table, ScriptTable::Transponders);
    // Polar is the key of the Polar_Lookup column, which is what its title click marks.
    EXPECT_EQ(sort.columns, (std::vector<channeldb::FieldIndex>{channeldb::TpField::NetName,
                                                                channeldb::TpField::Polar_Lookup,
                                                                channeldb::TpField::Freq}));
    EXPECT_TRUE(sort.descending);

    // A calculated field can be sorted by, although set refuses to write one.
    const SortCommand calculated = Only<SortCommand>("sort services SatName");
    EXPECT_EQ(calculated.columns, std::vector<channeldb::FieldIndex>{channeldb::SvcField::SatName});
    EXPECT_FALSE(calculated.descending);

    // An empty column list is how a SortCommand says that sorting is switched off.
    EXPECT_TRUE(Only<SortCommand>("sort satellites off").columns.empty());
}

struct RefusedLine {
    std::string line;
    std::string error;
};

class ScriptParserRefusalTest : public ::testing::TestWithParam<RefusedLine> {};

TEST_P(ScriptParserRefusalTest, IsReportedWithItsText) {
    const ParsedScript script = ParseScript("add-satellite\n" + GetParam().line + "\n");
    ASSERT_EQ(script.errors.size(), 1u) << GetParam().line;
    EXPECT_EQ(script.errors.front().line, 2);
    EXPECT_EQ(script.errors.front().text, GetParam().error);
}

// Each row runs as a test of its own. Numbers must use up the whole word and fit 32 bits, so 1x,
// 2.5 and 99999999999 (above 2147483647) all get the integer message. For set the value is the
// rest of the line, which is why 12 13 is refused as one bad number and not as an extra word. A
// column named twice is found without regard to case and quoted as written the second time.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParserRefusalTest,
    ::testing::Values(
        RefusedLine{"frobnicate", "unknown command \"frobnicate\""},
        RefusedLine{"Add-Satellite", "unknown command \"Add-Satellite\""},
        RefusedLine{"add-satellite now", "usage: add-satellite"},
        RefusedLine{"delete-channels satellite", "usage: delete-channels [transponder]"},
        RefusedLine{"undo 2", "usage: undo"},
        RefusedLine{"tab", "usage: tab tv|radio|favourites [tv|radio]"},
        RefusedLine{"tab tv radio", "usage: tab tv|radio|favourites [tv|radio]"},
        RefusedLine{"tab favourites favourites", "usage: tab tv|radio|favourites [tv|radio]"},
        RefusedLine{"filter yes", "usage: filter on|off"},
        RefusedLine{"select services", "usage: select TABLE CODE [CODE ...]"},
        RefusedLine{"select services 1 x", "'x' is not a valid integer value"},
        RefusedLine{"select channels 1",
                    "unknown table \"channels\" (satellites, lnbs, transponders, services, "
                    "fav_groups, favourites)"},
        RefusedLine{"select services 1x", "'1x' is not a valid integer value"},
        RefusedLine{"select services 99999999999", "'99999999999' is not a valid integer value"},
        RefusedLine{"add-to-group", "usage: add-to-group CODE"},
        RefusedLine{"add-to-group one", "'one' is not a valid integer value"},
        RefusedLine{"move-to", "usage: move-to [satellites|transponders] N"},
        RefusedLine{"move-to 2.5", "'2.5' is not a valid integer value"},
        RefusedLine{"move-to lnbs 2",
                    "move-to: lnbs has no number box; satellites and transponders have"},
        RefusedLine{"move-to satellites 1 2", "usage: move-to [satellites|transponders] N"},
        RefusedLine{"set services Name", "usage: set TABLE FIELD VALUE"},
        RefusedLine{"set services Code 5", "services: Code is the automatic key"},
        RefusedLine{"set services SatName x", "services: SatName is a calculated field"},
        RefusedLine{"set transponders Polar_Lookup H",
                    "transponders: Polar_Lookup is a lookup field; set Polar instead"},
        RefusedLine{"set favourites SeviceName x", "favourites: SeviceName is a lookup field"},
        RefusedLine{"set services FavIdx 3",
                    "services: FavIdx is not edited by any column, selector or check box"},
        RefusedLine{"set fav_groups N 3",
                    "fav_groups: N is not edited by any column, selector or check box"},
        RefusedLine{"set services Nmae x", "services: no field Nmae"},
        RefusedLine{"set services SvcId 12 13", "'12 13' is not a valid integer value"},
        RefusedLine{"set satellites USALS east", "'east' is not a valid floating point value"},
        RefusedLine{"set services IsLock yes", "'yes' is not true or false"},
        RefusedLine{"set services Name Türkçe", "\"Türkçe\": the character \"ü\" cannot be stored"},
        RefusedLine{"set services Name a\tb", "\"a\tb\" holds a control character"},
        RefusedLine{"sort lnbs Freq", "sort: lnbs has no grid that sorts"},
        RefusedLine{"sort services", "usage: sort TABLE off|FIELD[,FIELD...] [desc]"},
        RefusedLine{"sort services FavIdx", "sort: services has no column \"FavIdx\""},
        RefusedLine{"sort services Name,,N", "usage: sort TABLE off|FIELD[,FIELD...] [desc]"},
        RefusedLine{"sort services Name,name", "sort: the column \"name\" is named twice"},
        RefusedLine{"sort services off desc", "usage: sort TABLE off|FIELD[,FIELD...] [desc]"},
        RefusedLine{"sort services Name up", "usage: sort TABLE off|FIELD[,FIELD...] [desc]"}));

TEST(ScriptParserTest, EveryBadLineIsReportedAndNoCommandOfThemKept) {
    const ParsedScript script = ParseScript("add-satellite\nbogus\nundo\nselect x 1\n");
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_EQ(script.errors[0].line, 2);
    EXPECT_EQ(script.errors[1].line, 4);
    EXPECT_EQ(script.commands.size(), 2u);
}

TEST(ScriptParserTest, TextThatIsNotUtf8IsRefused) {
    const ParsedScript script =
        ParseScript("set services Name \xC0\xE1\n# a comment need not be \xFF\nfrob\xE9\n");
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_EQ(script.errors[0].line, 1);
    EXPECT_EQ(script.errors[0].text, "the line is not UTF-8 text");
    EXPECT_EQ(script.errors[1].line, 3);
}

}  // namespace
}  // namespace zalvon::cli
