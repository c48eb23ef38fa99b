#pragma once

// Open, Save, Save As and save to a removable drive as the window offers them: the dialogs,
// the question before unsaved changes are lost, the caption with its modified marker, the
// Undo and Redo items and the enabled state of the commands. The data work is the
// Document's. Errors of the file system and of zlib propagate to the window's standard
// error display after every view has been re-attached.

#include <string>
#include <vector>

#include "editor/document.h"
#include "editor/window_port.h"

namespace zalvon::editor {

inline constexpr const char* kWindowCaption = "Zalvon for OpenBox 7X0";
// What the window shows for a file it cannot take, with its leading blank.
inline constexpr channeldb::TextMark kRefusedFileMessage = ZALVON_TR_NOOP("CoreText", " Error");

// "RIR_" + ddmmyy + ".rir"; 27 December 2007 gives "RIR_271207.rir".
std::string DatedFileName(const LocalDate& date);

// The roots offered by "Записать на флешку": removable drives only, never drive A.
std::vector<std::string> RemovableDriveCaptions(const std::vector<DriveRoot>& roots);

class DocumentCommands {
public:
    DocumentCommands(Document& document, WindowPort& window);

    void OpenSettingsFile(const std::string& path);
    // Asks about unsaved changes, then for the file to open.
    void open();
    // Asks about unsaved changes, then opens `path` (a recent file).
    void openPath(const std::string& path);
    // Saves under the current name (asks for one when there is none yet); false when nothing
    // was written: the dialog was cancelled, or the working buffer could not be had.
    bool save();
    bool saveAs();
    // The drive submenu's captions, in order.
    std::vector<std::string> driveCaptions();
    // `caption` is the clicked drive item's caption (a root folder with trailing separator).
    void saveToDrive(const std::string& caption);
    // Before unsaved changes would be lost: true when the window may go on (nothing was
    // changed, the user discarded the changes, or saved them); false when the user cancelled
    // or the save did not happen.
    bool mayDiscardChanges();

    // The caption's modified marker, the Undo and Redo items and the status bar's message of
    // the last action, from the document.
    void showHistory();

private:
    // Open and Save leave "Фильтр" unchecked and the TV page current, listing its services.
    void showWholeTvPage();
    // Whether `path` names the file whose load skipped lists, and the user does not want it
    // replaced by what could be read of it.
    bool keepsDamagedFile(const std::string& path);

    Document& document_;
    WindowPort& window_;
    // The last file opened, when its load skipped lists; empty otherwise.
    std::string damagedFile_;
};

}  // namespace zalvon::editor
