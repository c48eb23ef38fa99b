/*
 * Carries out parsed script commands on a document by driving the editor's window logic, with the
 * active tab, the filter box and the messages held in `window_`. The constructor prepares the
 * tables, then run() sends each command to the execute overload for its type. Commands build on
 * the tab, current row, selection and sorting that earlier ones left, so they must run in script
 * order. Whatever cannot be done ends in a ScriptRefusal, thrown directly or made from a message
 * the logic gave the window.
 */
#include "cli/script_runner.h"

#include <algorithm>
#include <string>
#include <variant>

#include "editor/current_row.h"
#include "text/cp1251.h"

namespace zalvon::cli {
namespace {

using channeldb::FieldIndex;
using channeldb::Table;
using editor::ServicePage;
using editor::SortableGrid;

// Looks at visible rows only and passes over rows whose Code was never set. The get relies on Code
// being an integer field.
bool HasRowWithCode(const Table& table, std::int32_t code) {
    for (int row = 0; row < table.visibleCount(); ++row) {
        const auto value = table.valueAt(row, editor::kCodeField);
        if (value && std::get<std::int32_t>(*value) == code) return true;
    }
    return false;
}

}  // namespace

ScriptRunner::ScriptRunner(editor::Document& document)
    : document_(document), logic_(document, window_) {
    for (Table* table : document_.db().dataTables()) table->first();
}

// The overload is chosen at compile time, so a new alternative in ScriptCommand does not build
// until it has an execute.
void ScriptRunner::run(const ScriptCommand& command) {
    std::visit([this](const auto& c) { execute(c); }, command);
    // The window shows its refusals in a message box; a script stops on them.
    const std::vector<std::string> messages = window_.takeMessages();
    // Only the first message is reported. The window's texts are Windows-1251 and are converted
    // because refusals are UTF-8.
    if (!messages.empty()) throw ScriptRefusal(text::Cp1251ToUtf8(messages.front()));
}

// The page is set before the filter is applied, so the logic filters for the new tab. The inner
// tab is touched only for favourites; going to TV or radio leaves it as it was.
void ScriptRunner::execute(const TabCommand& command) {
    window_.setActivePage(command.page);
    if (command.page == ServicePage::Favourites)
        window_.setActiveFavouritesTab(command.favouritesTab);
    logic_.applyTabFilter();
}

void ScriptRunner::execute(const FilterCommand& command) {
    window_.setFilterChecked(command.on);
    logic_.applyFilterCheck();
}

void ScriptRunner::execute(const SelectCommand& command) {
    Table& table = shownTable(command.table);
    // All codes are checked before anything moves. With `select satellites 3 99` and no row 99,
    // the refusal comes while the current row and selection are still as they were.
    for (const std::int32_t code : command.codes) {
        if (table.visibleIndexOfCode(code) < 0) {
            throw ScriptRefusal(
                AboutTable(command.table,
                           "no row with Code " + std::to_string(code) + " in the current view"));
        }
    }
    table.locate(editor::kCodeField, command.codes.front());
    // The filter is applied after locate, once the new current row is in place. The tables in the
    // last three cases have none to apply here.
    switch (command.table) {
        case ScriptTable::Satellites:
            logic_.applySatelliteFilter();
            break;
        case ScriptTable::Transponders:
            logic_.applyTransponderFilter();
            break;
        case ScriptTable::FavGroups:
            logic_.applyFavouritesFilter();
            break;
        case ScriptTable::Lnbs:
        case ScriptTable::Services:
        case ScriptTable::Favourites:
            break;
    }
    // As a grid's extended selection does after the click on its first row.
    document_.selection().select(table, command.codes);
}

void ScriptRunner::execute(const MenuCommand& command) {
    switch (command.item) {
        case MenuItem::AddSatellite:
            return logic_.addSatellite();
        case MenuItem::DeleteSatellite:
            return logic_.deleteSatellite();
        case MenuItem::AddTransponder:
            return logic_.addTransponder();
        case MenuItem::DeleteTransponder:
            return logic_.deleteTransponder();
        case MenuItem::ClearLnb:
            return logic_.clearLnb();
        case MenuItem::AddChannel:
            return logic_.addChannel();
        case MenuItem::DeleteChannelsOfSatellite:
            return logic_.deleteChannelsOfSatellite();
        case MenuItem::DeleteChannelsOfTransponder:
            return logic_.deleteChannelsOfTransponder();
        case MenuItem::DeleteChannel:
            // The tab is checked before the logic is called, so a refused command changes nothing.
            // The favourites items below do the same.
            requireServiceTab("delete-channel");
            return logic_.deleteChannel();
        case MenuItem::DeleteFavourite:
            requireFavouritesTab("delete-favourite");
            return logic_.deleteFavourite();
        case MenuItem::FavouriteUp:
            requireFavouritesTab("favourite-up");
            return logic_.moveFavouriteUp();
        case MenuItem::FavouriteDown:
            requireFavouritesTab("favourite-down");
            return logic_.moveFavouriteDown();
    }
}

void ScriptRunner::execute(const AddToGroupCommand& command) {
    requireServiceTab("add-to-group");
    // The submenu is built as it opens; a group the service is in is a disabled item,
    // whose click does nothing.
    const auto items = logic_.favouriteGroupItems();
    const auto item =
        std::ranges::find(items, command.group, &editor::FavouriteGroupItem::groupCode);
    // An unknown group stops the script, while a group that is listed but disabled passes quietly,
    // as the click would.
    if (item == items.end()) {
        throw ScriptRefusal(AboutTable(ScriptTable::FavGroups,
                                       "no row with Code " + std::to_string(command.group)));
    }
    if (item->enabled) logic_.addToGroup(command.group);
}

// The logic takes the position as text, the way a number box supplies it. Only the channel number
// box depends on the tab.
void ScriptRunner::execute(const MoveToCommand& command) {
    const std::string text = std::to_string(command.position);
    if (!command.panel) {
        requireServiceTab("move-to: the channel number box");
        logic_.moveChannelTo(text);
    } else if (*command.panel == ScriptTable::Satellites) {
        logic_.moveSatelliteTo(text);
    } else {
        logic_.moveTransponderTo(text);
    }
}

void ScriptRunner::execute(const SetCommand& command) {
    Table& table = shownTable(command.table);
    if (table.isEmpty())
        throw ScriptRefusal(AboutTable(command.table, "no row in the current view"));
    const FieldIndex field = command.field.field;
    // `choices` is a pointer to the member table whose codes the field may hold, and null for a
    // field without such a list. The get below needs an integer value, which the parser produces
    // for integer fields.
    if (command.field.choices) {
        const Table& choices = document_.db().*command.field.choices;
        const auto code = std::get<std::int32_t>(command.value);
        if (!HasRowWithCode(choices, code)) {
            throw ScriptRefusal(AboutTable(command.table, std::string(table.fields()[field].name) +
                                                              " cannot be " + std::to_string(code) +
                                                              ": no row of " + choices.name() +
                                                              " has that Code"));
        }
    }
    document_.setField(table, field, command.value);
}

void ScriptRunner::execute(const SortCommand& command) {
    Table& table = shownTable(command.table);
    SortableGrid grid = SortableGrid::SatDBGrid;
    if (command.table == ScriptTable::Transponders) grid = SortableGrid::TpDBGrid;
    if (command.table == ScriptTable::Services) {
        grid = window_.activePage() == ServicePage::TV ? SortableGrid::SVC_TVGridEh
                                                       : SortableGrid::SVC_Rd_Grid;
    }
    // A reference to the live state, so markedColumns shows the effect of each click and the loop
    // below can end.
    const editor::GridSort& sort = logic_.sortState();
    const auto click = [&](FieldIndex column) { logic_.sortByTitle(grid, column); };

    // Title clicks take each mark from up to down to none.
    const bool gridHadMarks = !sort.markedColumns(grid).empty();
    while (!sort.markedColumns(grid).empty()) click(sort.markedColumns(grid).front());
    if (command.columns.empty()) {
        // The other service grid's clicks sorted the table: a full round of clicks on one
        // column unsorts it from this grid.
        if (!gridHadMarks && table.isSorted()) {
            const FieldIndex any = *SortColumnNamed(command.table, "N");
            // Three clicks take the column from unmarked to up, down and unmarked again.
            for (int i = 0; i < 3; ++i) click(any);
        }
        return;
    }
    // With the marks gone, one click sets each column to up, in the order named. For columns A,B
    // with desc the clicks are A, B, B: A stays up and B turns down.
    for (const FieldIndex column : command.columns) click(column);
    if (command.descending) click(command.columns.back());
}

void ScriptRunner::execute(const UndoCommand&) {
    // The window's Undo item is disabled then.
    if (!document_.canUndo()) throw ScriptRefusal("nothing to undo");
    logic_.undo();
}

// Checked here as for undo, so a script with nothing to redo stops instead of running on.
void ScriptRunner::execute(const RedoCommand&) {
    if (!document_.canRedo()) throw ScriptRefusal("nothing to redo");
    logic_.redo();
}

// Gives the table only if the active tab shows its grid, so a script cannot reach rows a user
// would not see. Satellites, transponders and LNBs pass on every tab.
Table& ScriptRunner::shownTable(ScriptTable table) {
    if (table == ScriptTable::Services) requireServiceTab("services: the grid");
    if (table == ScriptTable::FavGroups || table == ScriptTable::Favourites) {
        requireFavouritesTab(std::string(TableKey(table)) + ": the grid");
    }
    return TableOf(document_.db(), table);
}

// `what` opens the refusal text, so callers pass a command name or a phrase that reads on into "is
// only on".
void ScriptRunner::requireServiceTab(std::string_view what) const {
    if (window_.activePage() == ServicePage::Favourites)
        throw ScriptRefusal(std::string(what) + " is only on the TV and radio tabs");
}

void ScriptRunner::requireFavouritesTab(std::string_view what) const {
    if (window_.activePage() != ServicePage::Favourites)
        throw ScriptRefusal(std::string(what) + " is only on the favourites tab");
}

}  // namespace zalvon::cli
