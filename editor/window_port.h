#pragma once

// What the editor logic reads from and writes to the main window. The Qt window implements
// it; the tests implement it with a fake. Every setter here changes what the window shows
// without running the window's own change handlers (no tab-change rule, no "Фильтр" click
// rule, no number-box jump).

#include <optional>
#include <string>
#include <vector>

#include "channeldb/channel_tables.h"
#include "editor/action_messages.h"
#include "editor/view_state.h"

namespace zalvon::editor {

// The status bar's value slots after "Sat:", "Tp:" and "Ch:", and the number boxes.
enum class StatusSlot { Sat, Tp, Ch };
enum class NumberBox { Satellite, Transponder, Channel /* both channel boxes */ };

// The four grids whose titles sort their table.
enum class SortableGrid { SatDBGrid, TpDBGrid, SVC_TVGridEh, SVC_Rd_Grid };

// Controls whose enabled state the document commands keep.
enum class WindowControl { SaveItem, SaveAsItem, TBXSubmenuItem3, PageControl1, FilterItem };

// The system's drive types; only Removable drives are offered for saving.
enum class DriveType { Unknown, NoRootDir, Removable, Fixed, Remote, CdRom, RamDisk };

struct DriveRoot {
    std::string path;  // a folder path with a trailing separator, e.g. "E:\" or "/media/usb/"
    DriveType type = DriveType::Unknown;
};

// The answers to "save the changes?" before Open or closing discards them.
enum class UnsavedChoice { Save, Discard, Cancel };

struct LocalDate {
    int year = 0;   // e.g. 2007
    int month = 0;  // 1..12
    int day = 0;    // 1..31
};

class WindowPort : public ViewState {
public:
    ~WindowPort() override = default;

    virtual void setActivePage(ServicePage page) = 0;
    virtual void setFilterChecked(bool checked) = 0;

    // The caption as the desktop shows it, without the modified marker.
    virtual void setCaption(const std::string& caption) = 0;
    // The modified marker of the caption: shown while there are unsaved changes.
    virtual void setModifiedMarker(bool modified) = 0;
    // The Undo and Redo items name the step they would undo or redo; an empty name disables
    // the item.
    virtual void showUndoRedo(const channeldb::MarkedText& undoStep,
                              const channeldb::MarkedText& redoStep) = 0;
    virtual void setControlEnabled(WindowControl control, bool enabled) = 0;

    // The open and save dialogs (filter "*.rir|*.rir"; the save dialog appends the default
    // extension "rir"). nullopt when the user cancels.
    virtual std::optional<std::string> askOpenPath() = 0;
    virtual std::optional<std::string> askSavePath() = 0;
    // Save, Discard or Cancel, asked before unsaved changes would be lost.
    virtual UnsavedChoice askSaveChanges() = 0;
    // The window's message box with an OK button.
    virtual void showMessage(const channeldb::MarkedText& text) = 0;
    // A question answered Yes (true) or No.
    virtual bool askYesNo(const channeldb::MarkedText& question) = 0;
    // What the last action did, shown for a few seconds ("Deleted 4 channels").
    virtual void showActionMessage(const ActionMessage& message) = 0;

    // The system's drive roots, in the system's order, each with its type.
    virtual std::vector<DriveRoot> driveRoots() const = 0;
    virtual LocalDate today() const = 0;

    // The sort marks of `grid` changed; the window redraws its titles from SortState.
    virtual void refreshSortMarks(SortableGrid grid) = 0;

    virtual void showStatus(StatusSlot slot, const std::string& text) = 0;
    // A number set this way must not raise the box's own change (jump) handler.
    virtual void showNumber(NumberBox box, const std::string& text) = 0;

    // From ViewState: activePage, activeFavouritesTab, filterChecked.
};

}  // namespace zalvon::editor
