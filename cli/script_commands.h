#pragma once

// The commands of an edit script, as the parser hands them to the runner: every word
// checked and every number, table, field and value resolved, so that running them can fail
// only on the state of the document.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "channeldb/table.h"
#include "cli/script_tables.h"
#include "editor/window_port.h"

namespace zalvon::cli {

// tab tv|radio|favourites [tv|radio]
struct TabCommand {
    editor::ServicePage page = editor::ServicePage::TV;
    editor::FavouritesTab favouritesTab = editor::FavouritesTab::TV;
};

// filter on|off
struct FilterCommand {
    bool on = false;
};

// select TABLE CODE [CODE ...]: the first row becomes current, all of them selected.
struct SelectCommand {
    ScriptTable table = ScriptTable::Satellites;
    std::vector<std::int32_t> codes;  // at least one
};

// The items of the context menus and "Clear LNB", which take no argument.
enum class MenuItem {
    AddSatellite,
    DeleteSatellite,
    AddTransponder,
    DeleteTransponder,
    ClearLnb,
    AddChannel,
    DeleteChannelsOfSatellite,    // delete-channels
    DeleteChannelsOfTransponder,  // delete-channels transponder
    DeleteChannel,
    DeleteFavourite,
    FavouriteUp,
    FavouriteDown,
};
struct MenuCommand {
    MenuItem item = MenuItem::AddSatellite;
};

// add-to-group CODE
struct AddToGroupCommand {
    std::int32_t group = 0;
};

// move-to N, move-to satellites N, move-to transponders N; no table means the channel
// number box of the current tab.
struct MoveToCommand {
    std::optional<ScriptTable> panel;
    std::int32_t position = 0;
};

// set TABLE FIELD VALUE; text values are already Windows-1251.
struct SetCommand {
    ScriptTable table = ScriptTable::Satellites;
    EditableField field;
    channeldb::FieldValue value;
};

// sort TABLE off|FIELD[,FIELD...] [desc]; no columns means off.
struct SortCommand {
    ScriptTable table = ScriptTable::Satellites;
    std::vector<channeldb::FieldIndex> columns;
    bool descending = false;
};

struct UndoCommand {};
struct RedoCommand {};

using ScriptCommand =
    std::variant<TabCommand, FilterCommand, SelectCommand, MenuCommand, AddToGroupCommand,
                 MoveToCommand, SetCommand, SortCommand, UndoCommand, RedoCommand>;

struct ScriptLine {
    int line = 0;  // 1-based, counting every line of the script
    ScriptCommand command;
};

}  // namespace zalvon::cli
