#pragma once

// Runs parsed edit-script commands on an open document through the editor logic, as the
// window's events would: each command calls the handler that the window's control calls.
// A command the window would report (a message box, or an error of the table facility)
// throws; a command on a tab where the window does not offer it is refused the same way.

#include <stdexcept>

#include "cli/headless_window.h"
#include "cli/script_commands.h"
#include "editor/document.h"
#include "editor/main_form_logic.h"

namespace zalvon::cli {

// What stops a script: the text goes after "line N: ".
class ScriptRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptRunner {
public:
    // Makes the first row of every table current, as the grids show them after Open.
    explicit ScriptRunner(editor::Document& document);

    // Throws ScriptRefusal, or lets the editor's own error through.
    void run(const ScriptCommand& command);

private:
    void execute(const TabCommand& command);
    void execute(const FilterCommand& command);
    void execute(const SelectCommand& command);
    void execute(const MenuCommand& command);
    void execute(const AddToGroupCommand& command);
    void execute(const MoveToCommand& command);
    void execute(const SetCommand& command);
    void execute(const SortCommand& command);
    void execute(const UndoCommand& command);
    void execute(const RedoCommand& command);

    // The view of `table` the window shows on the current tab; refused elsewhere.
    channeldb::Table& shownTable(ScriptTable table);
    void requireServiceTab(std::string_view what) const;
    void requireFavouritesTab(std::string_view what) const;

    editor::Document& document_;
    HeadlessWindow window_;
    editor::MainFormLogic logic_;
};

}  // namespace zalvon::cli
