#pragma once

// Open, Save, Save As and save to a removable drive, with the caption and the enabled
// state of the commands kept in step. Errors of the file system and of zlib propagate to
// the window's standard error display after every view has been re-attached.

#include <string>
#include <vector>

#include "channeldb/channel_tables.h"
#include "editor/window_port.h"
#include "settingsfile/rir.h"

namespace zalvon::editor {

inline constexpr const char* kWindowCaption = "Zalvon for OpenBox 7X0";

// "RIR_" + ddmmyy + ".rir"; 27 December 2007 gives "RIR_271207.rir".
std::string DatedFileName(const LocalDate& date);

// The roots offered by "Записать на флешку": removable drives only, never drive A.
std::vector<std::string> RemovableDriveCaptions(const std::vector<DriveRoot>& roots);

class DocumentCommands {
  public:
    DocumentCommands(channeldb::TDM_7xx& db, settingsfile::CRir& rir, WindowPort& window)
        : db_(db), rir_(rir), window_(window) {}

    void OpenSettingsFile(const std::string& path);
    void TBXItem1Click();
    void SaveItemClick();
    void SaveAsItemClick();
    // Rebuilds the drive submenu: the captions of its items, in order.
    std::vector<std::string> TBXSubmenuItem3Popup();
    // `caption` is the clicked drive item's caption (a root folder with trailing separator).
    void SaveInFleshItemClick(const std::string& caption);

  private:
    // The Save command's steps; returns the settings file's result.
    int save();

    channeldb::TDM_7xx& db_;
    settingsfile::CRir& rir_;
    WindowPort& window_;
};

}  // namespace zalvon::editor
