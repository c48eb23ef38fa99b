#pragma once

// What the editor logic reads from and writes to the main window. The Qt window implements
// it; the tests implement it with a fake. Every setter here changes what the window shows
// without running the window's own change handlers (no tab-change rule, no "Фильтр" click
// rule, no number-box jump).
//
// The window is also where the rules show their numbers (DatabaseObserver) and where the
// settings file shows its " Error" (RirMessages); showMessage is the window's message box
// with an OK button for every message of the program.

#include <optional>
#include <string>
#include <vector>

#include "channeldb/channel_tables.h"
#include "settingsfile/rir.h"

namespace zalvon::editor {

// Pages of PageControl1, in tab order.
enum class ServicePage { TV, Radio, Favourites };

// Inner tabs of glPageControl2 on the favourites page, in tab order.
enum class FavouritesTab { TV, Radio };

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

struct LocalDate {
    int year = 0;   // e.g. 2007
    int month = 0;  // 1..12
    int day = 0;    // 1..31
};

class WindowPort : public channeldb::DatabaseObserver, public settingsfile::RirMessages {
  public:
    ~WindowPort() override = default;

    virtual ServicePage activePage() const = 0;
    virtual void setActivePage(ServicePage page) = 0;
    virtual FavouritesTab activeFavouritesTab() const = 0;

    virtual bool filterChecked() const = 0;
    virtual void setFilterChecked(bool checked) = 0;

    virtual void setCaption(const std::string& caption) = 0;
    virtual void setControlEnabled(WindowControl control, bool enabled) = 0;

    // The open and save dialogs (filter "*.rir|*.rir"; the save dialog appends the default
    // extension "rir"). nullopt when the user cancels.
    virtual std::optional<std::string> askOpenPath() = 0;
    virtual std::optional<std::string> askSavePath() = 0;

    // The system's drive roots, in the system's order, each with its type.
    virtual std::vector<DriveRoot> driveRoots() const = 0;
    virtual LocalDate today() const = 0;

    // The sort marks of `grid` changed; the window redraws its titles from SortState.
    virtual void refreshSortMarks(SortableGrid grid) = 0;

    // From DatabaseObserver: showStatus (status bar value slots) and showNumber (number
    // boxes). From RirMessages: showMessage (message box, OK only).
};

}  // namespace zalvon::editor
