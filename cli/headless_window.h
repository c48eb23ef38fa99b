#pragma once

// The main window without widgets, for edit scripts: it keeps the tab, the inner favourites
// tab and the "Фильтр" check that the editor logic reads, and collects what the window
// would show in a message box, which a script treats as a refusal. Captions, enabled
// states, sort marks, number boxes and the status bar show nothing here.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/window_port.h"

namespace zalvon::cli {

class HeadlessWindow : public editor::WindowPort {
public:
    editor::ServicePage activePage() const override { return page_; }
    void setActivePage(editor::ServicePage page) override { page_ = page; }
    editor::FavouritesTab activeFavouritesTab() const override { return favouritesTab_; }
    void setActiveFavouritesTab(editor::FavouritesTab tab) { favouritesTab_ = tab; }

    bool filterChecked() const override { return filter_; }
    void setFilterChecked(bool checked) override { filter_ = checked; }

    void setCaption(const std::string&) override {}
    void setModifiedMarker(bool) override {}
    void showUndoRedo(const channeldb::MarkedText&, const channeldb::MarkedText&) override {}
    void setControlEnabled(editor::WindowControl, bool) override {}
    // A script names its files on the command line; it never answers a dialog.
    std::optional<std::string> askOpenPath() override { return std::nullopt; }
    std::optional<std::string> askSavePath() override { return std::nullopt; }
    editor::UnsavedChoice askSaveChanges() override { return editor::UnsavedChoice::Cancel; }
    bool askYesNo(const channeldb::MarkedText&) override { return false; }
    void showActionMessage(const editor::ActionMessage&) override {}
    std::vector<editor::DriveRoot> driveRoots() const override { return {}; }
    editor::LocalDate today() const override { return {}; }
    void refreshSortMarks(editor::SortableGrid) override {}
    void showStatus(editor::StatusSlot, const std::string&) override {}
    void showNumber(editor::NumberBox, const std::string&) override {}

    void showMessage(const channeldb::MarkedText& text) override {
        messages_.push_back(text.English());
    }
    // The messages shown since the last call, oldest first.
    std::vector<std::string> takeMessages() { return std::exchange(messages_, {}); }

private:
    editor::ServicePage page_ = editor::ServicePage::TV;
    editor::FavouritesTab favouritesTab_ = editor::FavouritesTab::TV;
    bool filter_ = false;
    std::vector<std::string> messages_;
};

}  // namespace zalvon::cli
