// rirtool edit run as a program on a demo file: what each command does to the saved file,
// the refusals that write nothing, and the command line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dump_tables.h"
#include "rirtool_runner.h"

namespace zalvon::cli::testing {
namespace {

// A demo file as IN and its dump.
class EditFixture : public RirtoolRunner {
public:
    // A constructor cannot use ASSERT, so a demo that fails to appear throws, and the test fails
    // before its body runs.
    EditFixture() {
        const ToolRun demo = Rirtool({"demo", File("in.rir")});
        if (demo.exitCode != 0) throw std::runtime_error("no demo: " + demo.err);
        // Taken before any edit. Scripts pick their Codes from this dump and the checks compare
        // with it, so in.rir must not change before a script runs.
        before = DumpOf(File("in.rir"));
    }

    ToolRun Edit(const std::string& script) {
        WriteText(File("script.txt"), script);
        // Each call writes script.txt and out.rir at the same paths, so move a result away before
        // the next call if it is still needed.
        return Rirtool({"edit", File("in.rir"), "-o", File("out.rir"), File("script.txt")});
    }
    // The exit code is not looked at. A dump that failed gives no tables, and the first at() of a
    // check then throws.
    DumpTables DumpOf(const std::string& path) { return ParseDump(Rirtool({"dump", path}).out); }

    DumpTables before;
};

class EditScriptTest : public EditFixture, public ::testing::Test {};

const DumpRow& Row(const DumpTables& tables, const std::string& table, const std::string& field,
                   const std::string& value) {
    // Static, because the function returns a reference that must outlive the call. A missing row
    // is recorded as a failure, and the caller's next at() on this empty row throws.
    static const DumpRow kNone;
    const auto& rows = tables.at(table);
    // The first match wins, so the field should be unique in the table. The returned reference
    // points into `tables`, which must live as long as the row is used.
    const auto found =
        std::ranges::find_if(rows, [&](const DumpRow& row) { return row.at(field) == value; });
    EXPECT_NE(found, rows.end()) << table << " has no row with " << field << " " << value;
    return found == rows.end() ? kNone : *found;
}

std::size_t Count(const DumpTables& tables, const std::string& table, const std::string& field,
                  const std::string& value) {
    // Values are compared as the text the dump wrote: a flag is "true" and a Code is "7".
    return RowsWhere(tables, table, field, value).size();
}

// The place of the row with `field` = `value` in the table's saved order.
std::ptrdiff_t PlaceOf(const DumpTables& tables, const std::string& table, const std::string& field,
                       const std::string& value) {
    const auto& rows = tables.at(table);
    // A missing row gives the number of rows, one place past the last.
    return std::ranges::find_if(rows, [&](const DumpRow& row) { return row.at(field) == value; }) -
           rows.begin();
}

// The first TV favourite in the file and its service: the service has a group bit to lose.
struct Favourite {
    // `serviceCode` finds the service in the dump taken before the edit, and `svcId` finds it in
    // the one taken after, since a save numbers the Codes afresh.
    std::string code, group, serviceCode, svcId;
};
// `skip` passes over that many TV favourites in the order of the dump; 1 gives the second one.
// at() throws if there are not enough.
Favourite FirstTvFavourite(const DumpTables& tables, int skip = 0) {
    const auto favourites = RowsWhere(tables, "favourites", "TypCh", "1");
    const DumpRow& row = favourites.at(static_cast<std::size_t>(skip));
    return {row.at("Code"), row.at("GroupFav_Code"), row.at("Service_Code"),
            Row(tables, "services", "Code", row.at("Service_Code")).at("SvcId")};
}

// The favourite after `first` in its group's view of the same type.
DumpRow NextInView(const DumpTables& tables, const DumpRow& first) {
    // Takes the first row of the same group and type with a higher Code. The Codes are compared as
    // numbers, because as text "10" would come before "9".
    for (const DumpRow& row :
         RowsWhere(tables, "favourites", "GroupFav_Code", first.at("GroupFav_Code")))
        if (row.at("TypCh") == first.at("TypCh") &&
            std::stoi(row.at("Code")) > std::stoi(first.at("Code")))
            return row;
    // Records the failure and returns `first` itself, so the caller still gets a row with all its
    // fields.
    ADD_FAILURE() << "no second favourite in the view";
    return first;
}

// The TV service at `place` of the saved order, and its Code.
DumpRow TvService(const DumpTables& tables, std::size_t place) {
    // `place` counts from 0 among the TV rows alone, so radio services never shift it.
    return RowsWhere(tables, "services", "TypCh", "1").at(place);
}
std::string TvServiceCode(const DumpTables& tables, std::size_t place) {
    return TvService(tables, place).at("Code");
}

bool HasGroupBit(const DumpRow& service, const std::string& group) {
    // The shift binds tighter than `&`, so bit number `group` is tested: FavIdx 32 with group 5
    // gives 32 >> 5 = 1, which is true, and with group 4 it gives 2, whose lowest bit is 0.
    return (std::stoul(service.at("FavIdx")) >> std::stoul(group) & 1u) != 0;
}

struct CommandCase {
    // gtest finds this by its name and prints the case's name in messages, where it would
    // otherwise print the raw bytes of the object.
    friend void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }
    std::string name;
    // The script, given the dump of the file it runs on.
    std::function<std::string(const DumpTables&)> script;
    // Gets the dump of in.rir and the dump of the saved out.rir. Codes from the first need not
    // mean the same row in the second.
    std::function<void(const DumpTables& before, const DumpTables& after)> check;
};

class EditCommandTest : public EditFixture, public ::testing::TestWithParam<CommandCase> {};

TEST_P(EditCommandTest, SavesWhatTheWindowWould) {
    // The script is made from the dump of the very file it runs on, so the Codes it selects are
    // those the program sees.
    const ToolRun run = Edit(GetParam().script(before));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // stderr has to stay empty, so a warning beside a successful save fails the case too.
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, File("out.rir") + ": saved\n");
    GetParam().check(before, DumpOf(File("out.rir")));
}

std::string Fixed(const char* text) { return text; }

// The script and the check of a case share nothing but `before`. A check that needs the row the
// script chose must find it again with the same helper and the same arguments.
const CommandCase kCommandCases[] = {
    {"AddSatelliteAndSetItsFields",
     [](const DumpTables&) {
         // The name is given with spaces around it and two inside: the outer ones are dropped and
         // the inner ones kept. No select is needed, because the added satellite is the current
         // row.
         return Fixed(
             "add-satellite\nset satellites Name   Тест  1 \nset satellites USALS -12.5\n"
             "set satellites Lnb_Index 2\n");
     },
     [](const DumpTables& before, const DumpTables& after) {
         ASSERT_EQ(after.at("satellites").size(), before.at("satellites").size() + 1);
         const DumpRow& added = after.at("satellites").back();
         EXPECT_EQ(added.at("Name"), "Тест  1");
         EXPECT_EQ(added.at("USALS"), "-12.5");
         EXPECT_EQ(added.at("Lnb_Index"), "2");
     }},
    {"ClearLnb", [](const DumpTables&) { return Fixed("select satellites 1\nclear-lnb\n"); },
     [](const DumpTables&, const DumpTables& after) {
         // 255 is what a satellite without an LNB holds. Satellite 0 is checked as well, to show
         // that the command changed the current row alone.
         EXPECT_EQ(after.at("satellites").at(1).at("Lnb_Index"), "255");
         EXPECT_EQ(after.at("satellites").at(0).at("Lnb_Index"), "0");
     }},
    {"AddTransponderAndChannelUnderTheSelectedSatellite",
     [](const DumpTables&) {
         // TsId 7777 and SvcId 9999 serve as marks by which the check finds the new rows, since
         // their Codes are not known beforehand. No tab is chosen, so the channel is made on the
         // TV tab and gets TypCh 1.
         return Fixed(
             "select satellites 2\nadd-transponder\nset transponders TsId 7777\n"
             "set transponders Freq 11111\n"
             "set transponders Polar 1\nset transponders NetName Сеть\nadd-channel\n"
             "set services SvcId 9999\nset services IsLock true\nset services SoundMode 3\n");
     },
     [](const DumpTables&, const DumpTables& after) {
         const DumpRow& transponder = Row(after, "transponders", "TsId", "7777");
         EXPECT_EQ(transponder.at("SatIdx"), "2");
         EXPECT_EQ(transponder.at("Polar"), "1");
         EXPECT_EQ(transponder.at("Freq"), "11111");
         EXPECT_EQ(transponder.at("NetName"), "Сеть");
         const DumpRow& channel = Row(after, "services", "SvcId", "9999");
         // Both numbers come from the saved file, so the link is checked after the save has
         // numbered the rows.
         EXPECT_EQ(channel.at("TpIdx"), transponder.at("Code"));
         EXPECT_EQ(channel.at("SatIdx"), "2");
         EXPECT_EQ(channel.at("Name"), "New Channel");
         EXPECT_EQ(channel.at("TypCh"), "1");
         EXPECT_EQ(channel.at("IsLock"), "true");
         EXPECT_EQ(channel.at("SoundMode"), "3");
     }},
    {"AddChannelOnTheRadioTabMakesARadioChannel",
     [](const DumpTables&) { return Fixed("tab radio\nadd-channel\nset services SvcId 9998\n"); },
     [](const DumpTables&, const DumpTables& after) {
         EXPECT_EQ(Row(after, "services", "SvcId", "9998").at("TypCh"), "0");
     }},
    {"DeleteSatelliteWithItsTranspondersAndChannels",
     [](const DumpTables&) { return Fixed("select satellites 7\ndelete-satellite\n"); },
     [](const DumpTables& before, const DumpTables& after) {
         // The deleted row is looked for by name and not by Code, as another satellite may have
         // Code 7 after the save.
         EXPECT_EQ(after.at("satellites").size(), before.at("satellites").size() - 1);
         EXPECT_EQ(Count(after, "satellites", "Name", before.at("satellites").at(7).at("Name")),
                   0u);
         // The expected sizes are counted in the dump before the edit, where SatIdx 7 still means
         // the deleted satellite.
         EXPECT_EQ(after.at("transponders").size(),
                   before.at("transponders").size() - Count(before, "transponders", "SatIdx", "7"));
         EXPECT_EQ(after.at("services").size(),
                   before.at("services").size() - Count(before, "services", "SatIdx", "7"));
     }},
    {"DeleteTransponderWithItsChannels",
     [](const DumpTables&) { return Fixed("select transponders 5\ndelete-transponder\n"); },
     [](const DumpTables& before, const DumpTables& after) {
         // TsId identifies the transponder across the save, so no other transponder of the demo
         // may have the same one.
         EXPECT_EQ(Count(after, "transponders", "TsId", before.at("transponders").at(5).at("TsId")),
                   0u);
         EXPECT_EQ(after.at("services").size(),
                   before.at("services").size() - Count(before, "services", "TpIdx", "5"));
     }},
    {"DeleteChannelsOfTheSatellite",
     [](const DumpTables&) { return Fixed("select satellites 3\ndelete-channels\n"); },
     [](const DumpTables& before, const DumpTables& after) {
         // The transponders stay, unlike with delete-satellite. As no satellite goes, SatIdx 3
         // means the same satellite in both dumps and can be counted in the saved one.
         EXPECT_EQ(after.at("transponders").size(), before.at("transponders").size());
         EXPECT_EQ(Count(after, "services", "SatIdx", "3"), 0u);
         EXPECT_EQ(after.at("services").size(),
                   before.at("services").size() - Count(before, "services", "SatIdx", "3"));
     }},
    {"DeleteChannelsOfTheTransponder",
     [](const DumpTables&) {
         // The argument narrows the command to the current transponder; without it the channels of
         // the whole satellite go, as in the case above.
         return Fixed("select transponders 10\ndelete-channels transponder\n");
     },
     [](const DumpTables& before, const DumpTables& after) {
         EXPECT_EQ(after.at("transponders").size(), before.at("transponders").size());
         EXPECT_EQ(after.at("services").size(),
                   before.at("services").size() - Count(before, "services", "TpIdx", "10"));
     }},
    {"DeleteChannelTakesItsFavouritesAlong",
     [](const DumpTables& before) {
         return "select services " + FirstTvFavourite(before).serviceCode + "\ndelete-channel\n";
     },
     [](const DumpTables& before, const DumpTables& after) {
         const Favourite gone = FirstTvFavourite(before);
         EXPECT_EQ(Count(after, "services", "SvcId", gone.svcId), 0u);
         // One service can be in several groups, so all its favourites are counted, not just the
         // one it was found by.
         EXPECT_EQ(after.at("favourites").size(),
                   before.at("favourites").size() -
                       Count(before, "favourites", "Service_Code", gone.serviceCode));
     }},
    {"AddToGroupSetsTheServicesBit",
     [](const DumpTables& before) {
         const Favourite member = FirstTvFavourite(before);
         // Gives a group from 0 to 15 that differs from the service's own: group 3 gives 8 and
         // group 13 gives 18 % 16 = 2. The check has to use the same formula.
         const int other = (std::stoi(member.group) + 5) % 16;
         return "select services " + member.serviceCode + "\nadd-to-group " +
                std::to_string(other) + "\n";
     },
     [](const DumpTables& before, const DumpTables& after) {
         const Favourite member = FirstTvFavourite(before);
         const DumpRow& service = Row(after, "services", "SvcId", member.svcId);
         EXPECT_TRUE(HasGroupBit(service, std::to_string((std::stoi(member.group) + 5) % 16)));
         // The old bit has to survive, so adding a group must not replace the service's other
         // groups.
         EXPECT_TRUE(HasGroupBit(service, member.group));
         // Exactly one more favourite also shows that the service was not in the other group
         // before.
         EXPECT_EQ(after.at("favourites").size(), before.at("favourites").size() + 1);
     }},
    {"DeleteFavouriteClearsTheServicesBit",
     [](const DumpTables& before) {
         const Favourite member = FirstTvFavourite(before);
         // The order is needed: the group grid is there on the favourites tab alone, and a
         // favourite can be selected once its group is the one shown.
         return "tab favourites\nselect fav_groups " + member.group + "\nselect favourites " +
                member.code + "\ndelete-favourite\n";
     },
     [](const DumpTables& before, const DumpTables& after) {
         const Favourite member = FirstTvFavourite(before);
         // FavIdx is a field of the service, so deleting the favourite has to change a second
         // table as well.
         EXPECT_FALSE(HasGroupBit(Row(after, "services", "SvcId", member.svcId), member.group));
         EXPECT_EQ(after.at("favourites").size(), before.at("favourites").size() - 1);
     }},
    {"FavouriteUpMovesTheServiceBeforeItsNeighbour",
     [](const DumpTables& before) {
         const Favourite first = FirstTvFavourite(before);
         const DumpRow second = NextInView(before, Row(before, "favourites", "Code", first.code));
         return "tab favourites\nselect fav_groups " + first.group + "\nselect favourites " +
                second.at("Code") + "\nfavourite-up\n";
     },
     [](const DumpTables& before, const DumpTables& after) {
         const Favourite first = FirstTvFavourite(before);
         const DumpRow second = NextInView(before, Row(before, "favourites", "Code", first.code));
         const std::string secondSvcId =
             Row(before, "services", "Code", second.at("Service_Code")).at("SvcId");
         // Checks the order before the edit too. Without it the check below could pass on a demo
         // where the second service already stood first.
         EXPECT_LT(PlaceOf(before, "services", "SvcId", first.svcId),
                   PlaceOf(before, "services", "SvcId", secondSvcId));
         EXPECT_GT(PlaceOf(after, "services", "SvcId", first.svcId),
                   PlaceOf(after, "services", "SvcId", secondSvcId));
     }},
    {"FavouriteDownOnTheRadioTabMovesTheServiceAfterItsNeighbour",
     [](const DumpTables& before) {
         const auto radio = RowsWhere(before, "favourites", "TypCh", "0");
         // A reference is enough here, because the vector `radio` lives until the script is put
         // together.
         const DumpRow& first = radio.front();
         return "tab favourites radio\nselect fav_groups " + first.at("GroupFav_Code") +
                "\nselect favourites " + first.at("Code") + "\nfavourite-down\n";
     },
     [](const DumpTables& before, const DumpTables& after) {
         // Copied, because RowsWhere returns a temporary vector that is gone at the end of the
         // line.
         const DumpRow first = RowsWhere(before, "favourites", "TypCh", "0").front();
         const DumpRow second = NextInView(before, first);
         const std::string firstSvcId =
             Row(before, "services", "Code", first.at("Service_Code")).at("SvcId");
         const std::string secondSvcId =
             Row(before, "services", "Code", second.at("Service_Code")).at("SvcId");
         EXPECT_GT(PlaceOf(after, "services", "SvcId", firstSvcId),
                   PlaceOf(after, "services", "SvcId", secondSvcId));
     }},
    {"MoveToPutsTheCurrentRowsAtThePosition",
     [](const DumpTables&) {
         // Without a table move-to acts on the services. Positions count from 1, so move-to 1
         // gives place 0 of the dump and move-to transponders 2 gives place 1.
         return Fixed(
             "select services 40\nmove-to 1\nselect satellites 5\nmove-to satellites 1\n"
             "select transponders 20\nmove-to transponders 2\n");
     },
     [](const DumpTables& before, const DumpTables& after) {
         // The script selects by Code and the check reads by place, so this relies on Code 40
         // being at place 40 of the demo's services. The two checks below rely on the same for
         // their tables.
         EXPECT_EQ(after.at("services").at(0).at("SvcId"),
                   before.at("services").at(40).at("SvcId"));
         EXPECT_EQ(after.at("satellites").at(0).at("Name"),
                   before.at("satellites").at(5).at("Name"));
         EXPECT_EQ(after.at("transponders").at(1).at("TsId"),
                   before.at("transponders").at(20).at("TsId"));
     }},
    {"SetLnbFieldsThroughTheirCellsAndSelectors",
     [](const DumpTables&) {
         return Fixed(
             "select lnbs 1\nset lnbs Freq 10000\nset lnbs Diseqc10 3\nset lnbs V12 true\n"
             "set lnbs Type 0\nset lnbs Positioner 1\n");
     },
     [](const DumpTables&, const DumpTables& after) {
         const DumpRow& lnb = after.at("lnbs").at(1);
         EXPECT_EQ(lnb.at("Freq"), "10000");
         EXPECT_EQ(lnb.at("Diseqc10"), "3");
         EXPECT_EQ(lnb.at("V12"), "true");
         EXPECT_EQ(lnb.at("Type"), "0");
         EXPECT_EQ(lnb.at("Positioner"), "1");
     }},
    {"SetAGroupName",
     [](const DumpTables&) {
         // The group grid can be used on the favourites tab alone, so the tab comes first. The
         // space inside the name belongs to the value.
         return Fixed("tab favourites\nselect fav_groups 2\nset fav_groups Name Мои каналы\n");
     },
     [](const DumpTables&, const DumpTables& after) {
         EXPECT_EQ(after.at("fav_groups").at(2).at("Name"), "Мои каналы");
     }},
    {"SortDecidesTheSavedOrder",
     [](const DumpTables&) {
         return Fixed("sort services Name\nsort services SvcId desc\nsort satellites Name\n");
     },
     [](const DumpTables&, const DumpTables& after) {
         const auto& services = after.at("services");
         // TV services are saved before radio ones; each part in the sorted order.
         const auto tv = RowsWhere(after, "services", "TypCh", "1");
         // The loop below would pass without comparing anything if there were fewer than two rows.
         ASSERT_GT(tv.size(), 2u);
         // The later of the two sorts on services decides. The comparison is strict, so two TV
         // services with the same SvcId would fail it.
         for (std::size_t i = 1; i < tv.size(); ++i)
             EXPECT_GT(std::stoi(tv[i - 1].at("SvcId")), std::stoi(tv[i].at("SvcId")));
         // A sort must not lose rows. The number is the demo's count of services, so it changes
         // with the demo.
         EXPECT_EQ(services.size(), 1600u);
         EXPECT_EQ(after.at("satellites").front().at("Name"), "Amos 4W");
     }},
    // A sort puts the rows in its order; its undo gives the old order back, and the sort goes.
    {"UndoOfASortGivesTheRowOrderBack",
     [](const DumpTables&) {
         // Each undo follows its sort at once, once on the TV tab for transponders and once on the
         // radio tab for services.
         return Fixed("sort transponders Sr\nundo\ntab radio\nsort services Name\nundo\n");
     },
     [](const DumpTables& before, const DumpTables& after) {
         EXPECT_EQ(after.at("transponders"), before.at("transponders"));
         EXPECT_EQ(after.at("services"), before.at("services"));
     }},
    {"ViewCommandsChangeNothing",
     [](const DumpTables&) {
         return Fixed(
             "tab radio\nfilter on\nselect satellites 2\nselect transponders 100\n"
             "tab favourites radio\nselect fav_groups 3\nfilter off\ntab tv\n");
     },
     [](const DumpTables& before, const DumpTables& after) { EXPECT_EQ(after, before); }},
    {"AFilteredViewDecidesTheCurrentRow",
     [](const DumpTables&) {
         // With "Фильтр" on, the click on satellite 4 shows its transponders only.
         return Fixed(
             "filter on\nselect satellites 4\nselect transponders 200\nadd-channel\n"
             "set services SvcId 9997\n");
     },
     [](const DumpTables&, const DumpTables& after) {
         const DumpRow& channel = Row(after, "services", "SvcId", "9997");
         // Transponder 200 has to belong to satellite 4, or the filter would hide it and its
         // select would be refused. The channel goes to that current transponder.
         EXPECT_EQ(channel.at("TpIdx"), "200");
         EXPECT_EQ(channel.at("SatIdx"), "4");
     }},
    {"UndoComposesTheFiltersAgain",
     [](const DumpTables& before) {
         // The transponder's channel is shown again only if the filters follow the restored
         // current transponder.
         const DumpRow channel = RowsWhere(before, "services", "TpIdx", "110").front();
         // Transponder 110 has to be on satellite 2, or the filter would hide it. After the undo
         // its channel is selected by the Code it had before the delete, so undo has to bring back
         // the Codes as well.
         return "filter on\nselect satellites 2\nselect transponders 110\ndelete-transponder\n"
                "undo\nselect services " +
                channel.at("Code") + "\nset services SvcId 9996\n";
     },
     [](const DumpTables& before, const DumpTables& after) {
         EXPECT_EQ(after.at("transponders"), before.at("transponders"));
         // The changed SvcId proves that the select after the undo found the channel, and TpIdx
         // that it still hangs on its transponder.
         EXPECT_EQ(Row(after, "services", "SvcId", "9996").at("TpIdx"), "110");
     }},
    {"UndoOfASatelliteDeleteShowsItsTransponderAgain",
     [](const DumpTables& before) {
         // Before the filters are composed again the restored transponder is hidden by the
         // filter of the satellite that followed the deleted one.
         const DumpRow channel = RowsWhere(before, "services", "TpIdx", "110").front();
         // The delete takes the transponder and its channels along with the satellite, so one undo
         // has to bring back rows of three tables.
         return "filter on\nselect satellites 2\nselect transponders 110\ndelete-satellite\n"
                "undo\nselect services " +
                channel.at("Code") + "\nset services SvcId 9995\n";
     },
     [](const DumpTables& before, const DumpTables& after) {
         EXPECT_EQ(after.at("satellites"), before.at("satellites"));
         EXPECT_EQ(Row(after, "services", "SvcId", "9995").at("TpIdx"), "110");
     }},
    {"MultiSelectMovesTheRowsAsABlockInListOrder",
     [](const DumpTables& before) {
         // The rows are named out of order, places 40, 10, 30. They must arrive as 10, 30, 40, the
         // order of the list and not that of the script.
         return "select services " + TvServiceCode(before, 40) + " " + TvServiceCode(before, 10) +
                " " + TvServiceCode(before, 30) + "\nmove-to 1\n";
     },
     [](const DumpTables& before, const DumpTables& after) {
         // TV services are saved first, in row order.
         const auto& services = after.at("services");
         EXPECT_EQ(services.at(0).at("SvcId"), TvService(before, 10).at("SvcId"));
         EXPECT_EQ(services.at(1).at("SvcId"), TvService(before, 30).at("SvcId"));
         EXPECT_EQ(services.at(2).at("SvcId"), TvService(before, 40).at("SvcId"));
         // The service that was first now follows the block of three, so nothing was overwritten
         // or swapped.
         EXPECT_EQ(services.at(3).at("SvcId"), TvService(before, 0).at("SvcId"));
     }},
    {"MultiSelectDeletesTheChannelsWithTheirFavourites",
     [](const DumpTables& before) {
         // The three Codes must name three different services, as the check counts three fewer.
         return "select services " + FirstTvFavourite(before).serviceCode + " " +
                TvServiceCode(before, 3) + " " + FirstTvFavourite(before, 1).serviceCode +
                "\ndelete-channel\n";
     },
     [](const DumpTables& before, const DumpTables& after) {
         // Adds up the favourites of all three services. The one at place 3 may have none and the
         // others several, so the number cannot be written down as 3.
         std::size_t favourites = 0;
         for (const std::string& code :
              {FirstTvFavourite(before).serviceCode, TvServiceCode(before, 3),
               FirstTvFavourite(before, 1).serviceCode}) {
             const std::string svcId = Row(before, "services", "Code", code).at("SvcId");
             EXPECT_EQ(Count(after, "services", "SvcId", svcId), 0u) << svcId;
             favourites += Count(before, "favourites", "Service_Code", code);
         }
         EXPECT_EQ(after.at("services").size(), before.at("services").size() - 3);
         EXPECT_EQ(after.at("favourites").size(), before.at("favourites").size() - favourites);
     }},
    {"MultiSelectAddsToAGroupAndSetsAField",
     [](const DumpTables& before) {
         return "select services " + TvServiceCode(before, 2) + " " + TvServiceCode(before, 6) +
                "\nadd-to-group 15\nset services IsLock true\n";
     },
     [](const DumpTables& before, const DumpTables& after) {
         // The services are found by SvcId, taken by place from the dump before the edit.
         for (const int place : {2, 6}) {
             const DumpRow& service =
                 Row(after, "services", "SvcId", TvService(before, place).at("SvcId"));
             EXPECT_TRUE(HasGroupBit(service, "15"));
             EXPECT_EQ(service.at("IsLock"), "true");
         }
         // The difference of exactly 2 shows that no service outside the selection was locked. It
         // needs both services to be unlocked in the demo.
         EXPECT_EQ(Count(after, "services", "IsLock", "true"),
                   Count(before, "services", "IsLock", "true") + 2);
     }},
    {"MultiSelectDeletesSatellites",
     [](const DumpTables&) { return Fixed("select satellites 3 7\ndelete-satellite\n"); },
     [](const DumpTables& before, const DumpTables& after) {
         EXPECT_EQ(after.at("satellites").size(), before.at("satellites").size() - 2);
         // A service has a single SatIdx, so the two counts do not overlap and can both be
         // subtracted.
         EXPECT_EQ(after.at("services").size(), before.at("services").size() -
                                                    Count(before, "services", "SatIdx", "3") -
                                                    Count(before, "services", "SatIdx", "7"));
     }},
    {"OneUndoTakesBackACommandOnASelection",
     [](const DumpTables& before) {
         // Two commands, each on several rows and each followed by one undo. If a command made a
         // step for each row, one undo would take back a part of it and the dumps would differ.
         return "select services " + TvServiceCode(before, 1) + " " + TvServiceCode(before, 5) +
                " " + FirstTvFavourite(before).serviceCode + "\ndelete-channel\nundo\n" +
                "select services " + TvServiceCode(before, 7) + " " + TvServiceCode(before, 9) +
                "\nmove-to 2\nundo\n";
     },
     [](const DumpTables& before, const DumpTables& after) { EXPECT_EQ(after, before); }},
};

// The name is passed to gtest as it stands, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Commands, EditCommandTest, ::testing::ValuesIn(kCommandCases),
                         [](const auto& info) { return info.param.name; });

struct Refusal {
    friend void PrintTo(const Refusal& r, std::ostream* out) { *out << r.name; }
    std::string name;
    std::string script;
    // Compared exactly, with the line break at the end of each message.
    std::string error;  // the whole of stderr
};

class EditRefusalTest : public EditFixture, public ::testing::TestWithParam<Refusal> {};

TEST_P(EditRefusalTest, StopsWithTheLineAndWritesNothing) {
    const ToolRun run = Edit(GetParam().script);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, GetParam().error);
    EXPECT_EQ(run.out, "");
    // A script that fails on a later line may have changed rows before it, but none of that may
    // reach the disk.
    EXPECT_FALSE(std::filesystem::exists(File("out.rir")));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, EditRefusalTest,
    ::testing::Values(
        Refusal{"UnknownCommand", "add-satellite\nfrobnicate\n",
                "line 2: unknown command \"frobnicate\"\n"},
        Refusal{"EverySyntaxErrorBeforeAnythingRuns",
                "select satellites x\nadd-satellite\nset services Code 1\nsort lnbs N\n",
                "line 1: 'x' is not a valid integer value\n"
                "line 3: services: Code is the automatic key\n"
                "line 4: sort: lnbs has no grid that sorts\n"},
        Refusal{"BadNumber", "move-to 1e3\n", "line 1: '1e3' is not a valid integer value\n"},
        Refusal{"CalculatedField", "set services TpName 3\n",
                "line 1: services: TpName is a calculated field\n"},
        Refusal{"LookupField", "set lnbs Diseqc11Name 1/4\n",
                "line 1: lnbs: Diseqc11Name is a lookup field; set Diseqc11 instead\n"},
        Refusal{"ChoiceThatTheSelectorDoesNotOffer", "\n\nset services TypCh 2\n",
                "line 3: services: TypCh cannot be 2: no row of ChMode has that Code\n"},
        Refusal{"LnbThatDoesNotExist", "set satellites Lnb_Index 8\n",
                "line 1: satellites: Lnb_Index cannot be 8: no row of LnbTable has that Code\n"},
        Refusal{"NoRowWithTheCode", "select services 12000\n",
                "line 1: services: no row with Code 12000 in the current view\n"},
        Refusal{"OneOfSeveralRowsMissing", "select services 1 2 12000 3\n",
                "line 1: services: no row with Code 12000 in the current view\n"},
        Refusal{"RowHiddenByTheTab", "tab radio\nselect services 0\n",
                "line 2: services: no row with Code 0 in the current view\n"},
        Refusal{"RowHiddenByTheFilter", "filter on\nselect satellites 1\nselect transponders 0\n",
                "line 3: transponders: no row with Code 0 in the current view\n"},
        Refusal{"DeletedRow", "select satellites 6\ndelete-satellite\nselect satellites 6\n",
                "line 3: satellites: no row with Code 6 in the current view\n"},
        Refusal{"ChannelCommandOnTheFavouritesTab", "tab favourites\ndelete-channel\n",
                "line 2: delete-channel is only on the TV and radio tabs\n"},
        Refusal{"GroupCommandOnTheFavouritesTab", "tab favourites\nadd-to-group 1\n",
                "line 2: add-to-group is only on the TV and radio tabs\n"},
        Refusal{"ChannelNumberBoxOnTheFavouritesTab", "tab favourites\nmove-to 3\n",
                "line 2: move-to: the channel number box is only on the TV and radio tabs\n"},
        Refusal{"FavouriteCommandOnTheTvTab", "favourite-up\n",
                "line 1: favourite-up is only on the favourites tab\n"},
        Refusal{"FavouriteDeleteOnTheRadioTab", "tab radio\ndelete-favourite\n",
                "line 2: delete-favourite is only on the favourites tab\n"},
        Refusal{"ServiceGridOnTheFavouritesTab", "tab favourites\nset services Name x\n",
                "line 2: services: the grid is only on the TV and radio tabs\n"},
        Refusal{"GroupGridOnTheTvTab", "select fav_groups 1\n",
                "line 1: fav_groups: the grid is only on the favourites tab\n"},
        Refusal{"GroupThatDoesNotExist", "add-to-group 16\n",
                "line 1: fav_groups: no row with Code 16\n"},
        Refusal{"TableErrorOfAnEmptyView",
                "select satellites 3\ndelete-channels\nfilter on\nselect satellites 3\n"
                "delete-channel\n",
                "line 5: Cannot perform this operation on an empty dataset\n"},
        Refusal{"SetWithNoRowShown",
                "select satellites 3\ndelete-channels\nfilter on\nselect satellites 3\n"
                "set services Name x\n",
                "line 5: services: no row in the current view\n"},
        Refusal{"ChannelOnASatelliteWithoutTransponders",
                "add-satellite\nfilter on\nselect satellites 8\nadd-channel\n",
                "line 4: Add a transponder to this satellite first\n"},
        // The demo's first service has a code page, which takes one of the name's 32 places.
        Refusal{"NameLongerThanTheFileKeeps", "set services Name " + std::string(32, 'x') + "\n",
                "line 1: Name: at most 31 characters\n"},
        Refusal{"LetterTheReceiverShowsOtherwise", "set services Name Ёлка\n",
                "line 1: Name: the receiver cannot show the character \"Ё\"\n"},
        Refusal{"CharacterWithoutAPlaceInTheFile", "set services Name Türkçe\n",
                "line 1: \"Türkçe\": the character \"ü\" cannot be stored\n"},
        Refusal{"NumberWiderThanItsPlace", "set services SvcId 65536\n",
                "line 1: SvcId: from 0 to 65535\n"},
        Refusal{"UndoWithNothingToUndo", "undo\n", "line 1: nothing to undo\n"},
        Refusal{"RedoWithNothingToRedo", "add-satellite\nredo\n", "line 2: nothing to redo\n"},
        Refusal{"RedoAfterANewStep", "add-satellite\nundo\nadd-transponder\nredo\n",
                "line 4: nothing to redo\n"},
        Refusal{"ViewCommandsAreNoSteps", "tab radio\nfilter on\nselect satellites 1\nundo\n",
                "line 4: nothing to undo\n"},
        Refusal{"IgnoredCommandsAreNoSteps",
                "move-to 0\nmove-to satellites 99\nselect satellites 3\ndelete-channels\n"
                "delete-channels\nundo\nundo\n",
                "line 7: nothing to undo\n"}),
    [](const auto& info) { return info.param.name; });

TEST_F(EditScriptTest, TheScriptComesFromStandardInputWithoutAFileOrWithADash) {
    // The first list leaves the script out; the second names it with a dash and also puts -o
    // before the input file.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"edit", File("in.rir"), "-o", File("out.rir")},
             {"edit", "-o", File("out.rir"), File("in.rir"), "-"}}) {
        // Removed so that the second round cannot pass on the file of the first.
        std::filesystem::remove(File("out.rir"));
        const ToolRun run = Rirtool(args, "add-satellite\nset satellites Name Из потока\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(DumpOf(File("out.rir")).at("satellites").back().at("Name"), "Из потока");
    }
    // Lines of standard input are counted and reported like those of a file.
    const ToolRun refused = Rirtool({"edit", File("in.rir"), "-o", File("out2.rir")}, "bogus\n");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "line 1: unknown command \"bogus\"\n");
}

TEST_F(EditScriptTest, InIsLeftAloneUnlessItIsAlsoOut) {
    const std::string original = ReadText(File("in.rir"));
    ASSERT_EQ(Edit("add-satellite\n").exitCode, 0);
    // Read as whole text before and after, so even a rewrite that changes no field would show if
    // it changed a byte.
    EXPECT_EQ(ReadText(File("in.rir")), original);

    WriteText(File("script.txt"), "select satellites 0\ndelete-satellite\n");
    // Called directly because Edit writes to out.rir. `before` still holds the tables of the file
    // as it was, so it can be compared with the new one.
    const ToolRun run = Rirtool({"edit", File("in.rir"), "-o", File("in.rir"), File("script.txt")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(DumpOf(File("in.rir")).at("satellites").size(), before.at("satellites").size() - 1);
    // The file it replaced is kept beside it, as the window keeps it.
    EXPECT_TRUE(ReadText(File("in.rir.bak")) == original);
}

TEST_F(EditScriptTest, AnEmptyScriptSavesTheFileAsResaveWould) {
    // The script consists of a comment line, so a script without commands still loads and saves.
    // The comparison is with a resave and not with in.rir, because saving may itself change bytes.
    ASSERT_EQ(Edit("# nothing to do\n").exitCode, 0);
    ASSERT_EQ(Rirtool({"resave", File("in.rir"), File("resaved.rir")}).exitCode, 0);
    EXPECT_TRUE(ReadText(File("out.rir")) == ReadText(File("resaved.rir")));
}

TEST_F(EditScriptTest, WrongUsageExitsWith2) {
    // The input and the script both exist, so the command line is the one thing that can be
    // refused.
    WriteText(File("script.txt"), "add-satellite\n");
    const std::string in = File("in.rir"), out = File("out.rir"), script = File("script.txt");
    // In turn: no arguments, no output, -o without a file, no input, -o twice, two scripts, and an
    // unknown option.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"edit"},
                                               {"edit", in},
                                               {"edit", in, "-o"},
                                               {"edit", "-o", out},
                                               {"edit", in, "-o", out, "-o", out},
                                               {"edit", in, "-o", out, script, script},
                                               {"edit", in, "--output", out}}) {
        const ToolRun run = Rirtool(args);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(args);
        EXPECT_EQ(run.err, "usage: rirtool edit IN -o OUT [SCRIPT] [--allow-skipped]\n");
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST_F(EditScriptTest, AMissingOrRefusedFileExitsWith1) {
    WriteText(File("script.txt"), "add-satellite\n");
    // A file that exists but holds 2000 zero bytes, so it is found and read and then refused for
    // its content.
    WriteText(File("zeros.rir"), std::string(2000, '\0'));
    // In turn: the input is missing, the input is refused, the script is missing, and the folder
    // of the output is missing.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"edit", File("missing.rir"), "-o", File("out.rir"), File("script.txt")},
             {"edit", File("zeros.rir"), "-o", File("out.rir"), File("script.txt")},
             {"edit", File("in.rir"), "-o", File("out.rir"), File("missing.txt")},
             {"edit", File("in.rir"), "-o", File("no-such-folder/out.rir"), File("script.txt")}}) {
        const ToolRun run = Rirtool(args);
        EXPECT_EQ(run.exitCode, 1) << ::testing::PrintToString(args);
        // Exactly one line on stderr, so a failure is neither silent nor reported twice.
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
        EXPECT_FALSE(std::filesystem::exists(File("out.rir")));
    }
}

// A script of every command that changes data, with view commands between them; `steps`
// counts the commands that make a journal step.
struct ManyCommands {
    std::string script;
    // Tests append this many undo or redo lines, so it must match the steps the program makes.
    int steps = 0;
};

ManyCommands EveryKindOfChange(const DumpTables& before) {
    const Favourite member = FirstTvFavourite(before);
    // Another group than the member's own, so that add-to-group has something to change.
    const std::string otherGroup = std::to_string((std::stoi(member.group) + 5) % 16);
    const std::string radioGroup =
        RowsWhere(before, "favourites", "TypCh", "0").front().at("GroupFav_Code");
    // A line marked true must really change something when its turn comes, because a command
    // without effect makes no step and the count would be off. Each line runs on what the earlier
    // ones left: the right tab, a row that is still there, and with the filter on a row that it
    // shows. Transponder 110, for example, is reached through satellite 2.
    const std::vector<std::pair<std::string, bool>> lines{
        {"add-satellite", true},
        {"set satellites Name Новый спутник", true},
        {"add-transponder", true},
        {"set transponders Freq 11500", true},
        {"add-channel", true},
        {"set services Name Новый канал", true},
        {"select satellites 1", false},
        {"clear-lnb", true},
        {"select services " + member.serviceCode, false},
        {"add-to-group " + otherGroup, true},
        {"select services 10", false},
        {"delete-channel", true},
        {"select services 40", false},
        {"move-to 3", true},
        {"select satellites 4", false},
        {"move-to satellites 1", true},
        {"select transponders 30", false},
        {"move-to transponders 5", true},
        {"select lnbs 2", false},
        {"set lnbs Freq 9999", true},
        {"tab favourites", false},
        {"select fav_groups " + member.group, false},
        {"set fav_groups Name Группа", true},
        {"select favourites " + member.code, false},
        {"delete-favourite", true},
        {"favourite-down", true},
        {"tab favourites radio", false},
        {"select fav_groups " + radioGroup, false},
        {"favourite-down", true},
        {"tab tv", false},
        {"filter on", false},
        {"select satellites 2", false},
        {"select transponders 110", false},
        {"delete-channels transponder", true},
        {"delete-transponder", true},
        {"select satellites 3", false},
        {"delete-channels", true},
        {"filter off", false},
        {"select satellites 6", false},
        {"delete-satellite", true},
        {"tab radio", false},
        {"add-channel", true},
    };
    ManyCommands commands;
    for (const auto& [line, changes] : lines) {
        commands.script += line + "\n";
        // View commands go into the script but are not counted, so they stand between steps that
        // undo has to cross.
        commands.steps += changes ? 1 : 0;
    }
    return commands;
}

std::string Repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += line + "\n";
    return text;
}

TEST_F(EditScriptTest, UndoingEveryStepGivesTheFileAsResaveWould) {
    const ManyCommands commands = EveryKindOfChange(before);
    // One undo for each step. Fewer would leave a change in the file, and one more would stop the
    // script with an error, so nothing would be saved.
    const ToolRun run = Edit(commands.script + Repeated("undo", commands.steps));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(Rirtool({"resave", File("in.rir"), File("resaved.rir")}).exitCode, 0);
    // The dumps are compared, not the files: every field that a dump holds must be back, including
    // the order of the rows.
    EXPECT_TRUE(Rirtool({"dump", File("out.rir")}).out ==
                Rirtool({"dump", File("resaved.rir")}).out)
        << "the dump after undoing every step differs from the dump of the resaved file";
}

TEST_F(EditScriptTest, EachCommandThatChangesDataIsOneStep) {
    const ManyCommands commands = EveryKindOfChange(before);
    const int lines = static_cast<int>(Lines(commands.script).size());
    // One undo more than there are steps, so the last one has to fail.
    const ToolRun run = Edit(commands.script + Repeated("undo", commands.steps + 1));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "line " + std::to_string(lines + commands.steps + 1) + ": nothing to undo\n");
}

TEST_F(EditScriptTest, RedoingEveryStepGivesTheFileOfTheCommandsRunOnce) {
    const ManyCommands commands = EveryKindOfChange(before);
    ASSERT_EQ(Edit(commands.script).exitCode, 0);
    // The next Edit writes out.rir again, so the file of the single run is moved to its own name
    // first.
    std::filesystem::rename(File("out.rir"), File("once.rir"));
    // Everything is undone before the first redo, so each step is redone from the same state in
    // which it first ran. The last check below runs a single undo and redo instead: they are lines
    // n + 1 and n + 2 after a script of n lines, and the redo that finds nothing is line n + 3.
    const ToolRun run =
        Edit(commands.script + Repeated("undo", commands.steps) + Repeated("redo", commands.steps));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(ReadText(File("out.rir")) == ReadText(File("once.rir")))
        << "the file after undo and redo of every step differs from the file of one run";
    // Nothing is left to redo.
    EXPECT_EQ(Edit(commands.script + "undo\nredo\nredo\n").err,
              "line " + std::to_string(Lines(commands.script).size() + 3) + ": nothing to redo\n");
}

}  // namespace
}  // namespace zalvon::cli::testing
