/*
 * Carries out the user's file commands by driving a Document for the data and a WindowPort for
 * dialogs, caption, page and messages. Opening first passes the unsaved-changes question, then
 * loads, returns the window to the whole TV page and reports a refusal or skipped parts. Saving
 * shares that page reset and falls back to asking for a path while the document has no name. The
 * path of a file that lost lists on loading is remembered between commands, so that a later save
 * under a chosen name asks before replacing it. Exceptions from the document pass through to the
 * caller.
 */
#include "editor/document_commands.h"

#include <filesystem>
#include <system_error>

#include "editor/view_filters.h"

namespace zalvon::editor {
namespace {

// A document without a file name shows the plain caption.
std::string captionWith(const std::string& fileName) {
    if (fileName.empty()) return kWindowCaption;
    return std::string(kWindowCaption) + " [" + fileName + "]";
}

using channeldb::MarkedText;

MarkedText refusalMessage(const std::string& path, const settingsfile::LoadResult& result) {
    return MarkedText::Lines(
        {MarkedText(kRefusedFileMessage), MarkedText::FileName(path), result.reason});
}

MarkedText skippedMessage(const std::string& path, const settingsfile::LoadResult& result) {
    std::vector<MarkedText> lines{
        MarkedText(ZALVON_TR_NOOP("CoreText", "Parts of %1 are damaged and were skipped:"),
                   {MarkedText::FileName(path)})};
    for (const settingsfile::SkippedChunk& chunk : result.skipped)
        lines.push_back(chunk.describe());
    // Skipped chunks that cost no list data are only listed; the advice to use a new name appears
    // when lists were lost.
    if (result.lostListData()) {
        lines.push_back(MarkedText::Plain(""));
        lines.emplace_back(ZALVON_TR_NOOP("CoreText",
                                          "What could be read is shown. Save it under a new name: "
                                          "saving over the damaged file would lose the skipped "
                                          "lists for good."));
    }
    return MarkedText::Lines(std::move(lines));
}

// Two names of one file: the same path, or the same file reached another way.
bool SameFile(const std::string& a, const std::string& b) {
    const auto pathOf = [](const std::string& utf8) {
        // Going through u8string makes the path read the bytes as UTF-8 instead of the platform's
        // narrow encoding.
        return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
    };
    std::error_code error;
    const std::filesystem::path first = pathOf(a);
    const std::filesystem::path second = pathOf(b);
    // Equal normalized paths match even when no such file exists yet. Otherwise the file system
    // decides; with the error_code overload a missing file yields false instead of an exception.
    return first.lexically_normal() == second.lexically_normal() ||
           std::filesystem::equivalent(first, second, error);
}

}  // namespace

// Builds the name from two-digit day, month and year: 5 March 2024 gives RIR_050324.rir, the year
// reduced by 2024 % 100 = 24.
std::string DatedFileName(const LocalDate& date) {
    std::string name = "RIR_";
    for (int part : {date.day, date.month, date.year}) {
        const int twoDigits = part % 100;
        name += static_cast<char>('0' + twoDigits / 10);
        name += static_cast<char>('0' + twoDigits % 10);
    }
    return name + ".rir";
}

std::vector<std::string> RemovableDriveCaptions(const std::vector<DriveRoot>& roots) {
    std::vector<std::string> captions;
    for (const DriveRoot& root : roots) {
        // Drive A is the floppy drive, never a place to save to.
        if (root.type == DriveType::Removable && !root.path.empty() && root.path[0] != 'A') {
            // The caption is the root path itself, because saveToDrive puts the file name straight
            // after it.
            captions.push_back(root.path);
        }
    }
    return captions;
}

DocumentCommands::DocumentCommands(Document& document, WindowPort& window)
    : document_(document), window_(window) {}

// The filter box and the page are set before the filters are composed, since the document composes
// them for the view's page and filter state.
void DocumentCommands::showWholeTvPage() {
    window_.setFilterChecked(false);
    window_.setActivePage(ServicePage::TV);
    document_.filters().showWholePage();
}

void DocumentCommands::OpenSettingsFile(const std::string& path) {
    settingsfile::LoadResult result;
    try {
        result = document_.open(path);
    } catch (...) {
        // The tables no longer hold the previous file, and the caption must not say they do.
        window_.setCaption(captionWith(document_.fileName()));
        showWholeTvPage();
        throw;
    }
    showWholeTvPage();
    // Each load that returns replaces the remembered path, so a file read without losing lists
    // clears it.
    damagedFile_ = result.lostListData() ? path : std::string();
    if (!result.accepted())
        window_.showMessage(refusalMessage(path, result));
    else if (!result.skipped.empty())
        window_.showMessage(skippedMessage(path, result));
    window_.setCaption(captionWith(document_.fileName()));
    // Reached after a refused file as well, but not when the load threw.
    for (auto control :
         {WindowControl::SaveItem, WindowControl::SaveAsItem, WindowControl::PageControl1,
          WindowControl::FilterItem, WindowControl::TBXSubmenuItem3}) {
        window_.setControlEnabled(control, true);
    }
}

void DocumentCommands::open() {
    // The question comes before the file dialog, so cancelling it leaves the document untouched
    // and no path is asked for.
    if (!mayDiscardChanges()) return;
    if (const auto path = window_.askOpenPath()) OpenSettingsFile(*path);
}

void DocumentCommands::openPath(const std::string& path) {
    if (mayDiscardChanges()) OpenSettingsFile(path);
}

bool DocumentCommands::save() {
    // Changes made before any file was opened have no name to go to yet.
    if (document_.fileName().empty()) return saveAs();
    // No damaged-file check is needed here: a load that lost lists leaves the document nameless,
    // which sends the save through saveAs.
    showWholeTvPage();
    return document_.save();
}

bool DocumentCommands::saveAs() {
    const auto path = window_.askSavePath();
    // A cancelled dialog and a declined replacement both end here, before the page or the document
    // is touched.
    if (!path || keepsDamagedFile(*path)) return false;
    showWholeTvPage();
    const bool written = document_.saveAs(*path);
    // Without its working buffer the save writes nothing and says nothing.
    if (written) window_.setCaption(captionWith(*path));
    return written;
}

bool DocumentCommands::keepsDamagedFile(const std::string& path) {
    if (damagedFile_.empty() || !SameFile(path, damagedFile_)) return false;
    // Answering yes means replace, so the result is inverted: true tells saveAs to stop.
    return !window_.askYesNo(MarkedText::Lines(
        {MarkedText(ZALVON_TR_NOOP("CoreText",
                                   "%1 is the damaged file: the lists skipped when it "
                                   "was opened will be lost for good if it is "
                                   "replaced."),
                    {MarkedText::FileName(path)}),
         MarkedText::Plain(""), MarkedText(ZALVON_TR_NOOP("CoreText", "Replace it anyway?"))}));
}

std::vector<std::string> DocumentCommands::driveCaptions() {
    return RemovableDriveCaptions(window_.driveRoots());
}

void DocumentCommands::saveToDrive(const std::string& caption) {
    // The caption serves as the path prefix: "E:\" on 5 March 2024 gives "E:\RIR_050324.rir".
    const std::string target = caption + DatedFileName(window_.today());
    showWholeTvPage();
    // Only a file that was written is announced.
    if (document_.saveCopy(target))
        window_.showMessage(MarkedText(ZALVON_TR_NOOP("CoreText", "File is saved in %1"),
                                       {MarkedText::FileName(target)}));
}

bool DocumentCommands::mayDiscardChanges() {
    if (!document_.modified()) return true;
    switch (window_.askSaveChanges()) {
        case UnsavedChoice::Save:
            // A save that is cancelled or writes nothing returns false, which also stops the open
            // that asked, so the changes stay in the document.
            return save();
        case UnsavedChoice::Discard:
            return true;
        case UnsavedChoice::Cancel:
            break;
    }
    return false;
}

void DocumentCommands::showHistory() {
    window_.setModifiedMarker(document_.modified());
    window_.showUndoRedo(document_.undoStep(), document_.redoStep());
    // Taking the message empties it in the document, so a later call does not show the same action
    // again.
    if (const ActionMessage message = document_.takeLastAction(); !message.empty())
        window_.showActionMessage(message);
}

}  // namespace zalvon::editor
