// The main window's side of WindowPort: what the editor logic reads from and shows in it.

#include <QDate>
#include <QSignalBlocker>
#include <QTabWidget>
#include <utility>

#include "app/bound_controls.h"
#include "app/core_texts.h"
#include "app/dialogs.h"
#include "app/favourites_tab.h"
#include "app/grid_status.h"
#include "app/grid_view.h"
#include "app/latest_values.h"
#include "app/main_window.h"
#include "app/page_layout.h"
#include "app/service_tab.h"
#include "app/system_shell.h"
#include "app/text.h"

namespace zalvon::app {

using editor::ServicePage;

namespace {

// The core keeps file names, and the messages built from them, in UTF-8 on every system:
// Windows' 8-bit code page cannot hold every name.
QString systemText(const std::string& text) { return QString::fromStdString(text); }

// Turns an empty path into nullopt, so no caller takes an empty string for a file name. Other
// paths go on as UTF-8, the encoding that systemText reads back.
std::optional<std::string> chosenPath(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

}  // namespace

// currentIndex is -1 while no page is current, and max turns that into 0. The cast holds only
// while the tabs stand in the order of ServicePage's values.
ServicePage TfrmMain::activePage() const {
    return static_cast<ServicePage>(std::max(PageControl1_->currentIndex(), 0));
}

void TfrmMain::setActivePage(ServicePage page) {
    // Until the function returns, the tab widget emits no currentChanged, so a page chosen by the
    // logic does not come back as if the user had switched tabs.
    const QSignalBlocker blocker(PageControl1_);
    PageControl1_->setCurrentIndex(static_cast<int>(page));
}

// Answers TV while the favourites tab has not been created.
editor::FavouritesTab TfrmMain::activeFavouritesTab() const {
    return favouritesTab_ ? favouritesTab_->activeInnerTab() : editor::FavouritesTab::TV;
}

bool TfrmMain::filterChecked() const { return toolbar_.FilterItem->isChecked(); }

// setChecked raises toggled, never triggered, so the click rule does not run.
void TfrmMain::setFilterChecked(bool checked) { toolbar_.FilterItem->setChecked(checked); }

// The placeholder is where Qt draws the modified marker while the window is modified. The
// caption names a file after it was opened or saved under its name: a recent file.
void TfrmMain::setCaption(const std::string& caption) {
    setWindowTitle(systemText(caption) + QStringLiteral("[*]"));
    // A caption may be set before logic_ exists or for a document without a file name. Only the
    // title changes then: nothing joins the recent files, and a waiting column fit stays waiting.
    if (!logic_ || logic_->document().fileName().empty()) return;
    recent_.add(systemText(logic_->document().fileName()));
    // exchange clears the flag as it reads it, so one request fits the columns once and later
    // captions leave the widths alone.
    if (!std::exchange(fitColumnsToFile_, false)) return;
    for (GridView* grid : shownGrids()) grid->fitColumnsToContents();
}

// windowTitle returns the text with its raw placeholder, so the marker is put in here by hand:
// "List[*]" becomes "List*" while the window is modified and "List" otherwise.
QString TfrmMain::shownCaption() const {
    QString caption = windowTitle();
    return caption.replace(QStringLiteral("[*]"), isWindowModified() ? QStringLiteral("*") : "");
}

void TfrmMain::setModifiedMarker(bool modified) { setWindowModified(modified); }

void TfrmMain::showUndoRedo(const channeldb::MarkedText& undoStep,
                            const channeldb::MarkedText& redoStep) {
    toolbar_.showUndoRedo(undoStep, redoStep);
}

editor::UnsavedChoice TfrmMain::askSaveChanges() { return dialogs_.askSaveChanges(this); }

void TfrmMain::setControlEnabled(editor::WindowControl control, bool enabled) {
    switch (control) {
        case editor::WindowControl::SaveItem:
            return toolbar_.SaveItem->setEnabled(enabled);
        case editor::WindowControl::SaveAsItem:
            return toolbar_.SaveAsItem->setEnabled(enabled);
        // A submenu is enabled through its menuAction, the entry that opens it.
        case editor::WindowControl::TBXSubmenuItem3:
            return toolbar_.TBXSubmenuItem3->menuAction()->setEnabled(enabled);
        case editor::WindowControl::PageControl1:
            return PageControl1_->setEnabled(enabled);
        case editor::WindowControl::FilterItem:
            return toolbar_.FilterItem->setEnabled(enabled);
    }
}

std::optional<std::string> TfrmMain::askOpenPath() {
    return chosenPath(dialogs_.openFileName(this));
}

std::optional<std::string> TfrmMain::askSavePath() {
    return chosenPath(dialogs_.saveFileName(this));
}

std::vector<editor::DriveRoot> TfrmMain::driveRoots() const { return systemDriveRoots(); }

editor::LocalDate TfrmMain::today() const {
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

// The radio case leaves the switch for the last return, so every path yields a grid. The TV or
// radio tab must already exist when its grid is asked for.
GridView* TfrmMain::gridOf(editor::SortableGrid grid) const {
    switch (grid) {
        case editor::SortableGrid::SatDBGrid:
            return panels_.SatDBGrid;
        case editor::SortableGrid::TpDBGrid:
            return panels_.TpDBGrid;
        case editor::SortableGrid::SVC_TVGridEh:
            return tvTab_->grid();
        case editor::SortableGrid::SVC_Rd_Grid:
            break;
    }
    return radioTab_->grid();
}

void TfrmMain::refreshSortMarks(editor::SortableGrid grid) {
    showSortMarks(*gridOf(grid), grid, logic_->sortState());
}

namespace {

// Keys of the values that LatestValues carries: the status slots, then the number boxes.
constexpr int kNumberKeys = 10;

}  // namespace

void TfrmMain::showStatus(editor::StatusSlot slot, const std::string& text) {
    // Slots and number boxes share one range of keys. A slot uses its own value, which must stay
    // below kNumberKeys or showLatest would take it for a box.
    shownNumbers_->set(static_cast<int>(slot), QString::fromStdString(text));
}

void TfrmMain::showNumber(editor::NumberBox box, const std::string& text) {
    // The offset keeps boxes clear of the slots: a box of value 2 is stored under key 12, and
    // showLatest takes the 10 off again.
    shownNumbers_->set(kNumberKeys + static_cast<int>(box), QString::fromStdString(text));
}

// Undoes the key coding of showStatus and showNumber and passes the text to its control. A value
// for a box or tab that does not exist is dropped.
void TfrmMain::showLatest(int key, const QString& text) {
    if (key < kNumberKeys) return status_.show(static_cast<editor::StatusSlot>(key), text);
    switch (static_cast<editor::NumberBox>(key - kNumberKeys)) {
        case editor::NumberBox::Satellite:
            if (panels_.TBXSpinEditItem3) panels_.TBXSpinEditItem3->showNumber(text);
            return;
        case editor::NumberBox::Transponder:
            if (panels_.TBXSpinEditItem4) panels_.TBXSpinEditItem4->showNumber(text);
            return;
        case editor::NumberBox::Channel:
            // The channel number has a box on both service tabs, and both are set so that they
            // agree whichever page is open.
            for (ServiceTab* tab : {tvTab_, radioTab_}) {
                if (tab) tab->number()->showNumber(text);
            }
            return;
    }
}

// Flushes and refreshes before handing out the panels, which is why it is not const; reading
// status_ directly would skip both steps.
const StatusPanels& TfrmMain::status() {
    shownNumbers_->flush();
    gridStatus_->refresh();
    return status_;
}

void TfrmMain::showMessage(const channeldb::MarkedText& text) {
    dialogs_.message(this, Translated(text));
}

void TfrmMain::showActionMessage(const editor::ActionMessage& message) {
    // The marked text is kept beside what is shown, since a finished translation could not be
    // turned into another language later.
    actionMessage_ = message.text;
    status_.showActionMessage(Translated(actionMessage_));
}

bool TfrmMain::askYesNo(const channeldb::MarkedText& question) {
    return dialogs_.askYesNo(this, Translated(question));
}

}  // namespace zalvon::app
