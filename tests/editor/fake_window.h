/*
 * Stands in for the main window so that tests can run the logic without a user. State the logic
 * can both set and read, such as the page and the filter box, sits in plain fields that a test may
 * also write directly. Questions are answered from values prepared beforehand, and output is
 * recorded for later checks. Marked texts are kept in their English form, so expectations compare
 * against English.
 */
#pragma once

// A window without widgets: it keeps what the logic shows and answers what the logic asks,
// as the test sets it up.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/window_port.h"

namespace zalvon::editor::testing {

class FakeWindow : public WindowPort {
public:
    ServicePage page = ServicePage::TV;
    FavouritesTab favouritesTab = FavouritesTab::TV;
    bool filter = false;
    std::string caption = "Zalvon for OpenBox 7X0";
    // Holds a control only once the logic has set it, so a missing entry means it was not touched,
    // which differs from false.
    std::map<WindowControl, bool> enabled;
    // Empty by default, so a test that expects a file to be opened must set a path first; the same
    // goes for saveAnswer.
    std::optional<std::string> openAnswer;
    std::optional<std::string> saveAnswer;
    std::vector<UnsavedChoice> unsavedAnswers;  // taken in order; Cancel when none is left
    // Counts every time the question is asked, also when no prepared answer is left.
    int unsavedQuestions = 0;
    std::vector<std::string> questions;  // asked Yes or No
    bool yesAnswer = false;
    bool modifiedMarker = false;
    std::string undoName;
    std::string redoName;
    std::vector<DriveRoot> drives;
    LocalDate date{2007, 12, 27};
    std::vector<std::string> messages;
    std::vector<std::string> actionMessages;  // the status bar's, in order
    // Keeps the latest text of each slot, while numbers below keeps every text a box was given, in
    // order, so that repeated updates can be counted.
    std::map<editor::StatusSlot, std::string> status;
    std::map<editor::NumberBox, std::vector<std::string>> numbers;
    // One entry per request, repeats included, which lets a test check how often a grid was asked
    // to redraw its marks.
    std::vector<SortableGrid> sortMarkRefreshes;

    ServicePage activePage() const override { return page; }
    void setActivePage(ServicePage p) override { page = p; }
    FavouritesTab activeFavouritesTab() const override { return favouritesTab; }
    bool filterChecked() const override { return filter; }
    void setFilterChecked(bool checked) override { filter = checked; }
    void setCaption(const std::string& text) override { caption = text; }
    void setModifiedMarker(bool modified) override { modifiedMarker = modified; }
    void showUndoRedo(const channeldb::MarkedText& undo,
                      const channeldb::MarkedText& redo) override {
        undoName = undo.English();
        redoName = redo.English();
    }
    void setControlEnabled(WindowControl control, bool on) override { enabled[control] = on; }
    std::optional<std::string> askOpenPath() override { return openAnswer; }
    std::optional<std::string> askSavePath() override { return saveAnswer; }
    UnsavedChoice askSaveChanges() override {
        ++unsavedQuestions;
        // Falling back to Cancel keeps an unprepared question from being answered with a save or a
        // discard. With {x, y} prepared, the first three calls give x, y and Cancel.
        if (unsavedAnswers.empty()) return UnsavedChoice::Cancel;
        const UnsavedChoice answer = unsavedAnswers.front();
        unsavedAnswers.erase(unsavedAnswers.begin());
        return answer;
    }
    bool askYesNo(const channeldb::MarkedText& question) override {
        questions.push_back(question.English());
        // The same answer serves every question until the test changes it; the texts asked are in
        // questions.
        return yesAnswer;
    }
    std::vector<DriveRoot> driveRoots() const override { return drives; }
    LocalDate today() const override { return date; }
    void refreshSortMarks(SortableGrid grid) override { sortMarkRefreshes.push_back(grid); }
    void showStatus(editor::StatusSlot slot, const std::string& text) override {
        status[slot] = text;
    }
    void showNumber(editor::NumberBox box, const std::string& text) override {
        numbers[box].push_back(text);
    }
    void showMessage(const channeldb::MarkedText& text) override {
        messages.push_back(text.English());
    }
    void showActionMessage(const ActionMessage& message) override {
        actionMessages.push_back(message.text.English());
    }

    // True only if the logic has explicitly enabled all five controls. One that was never set
    // counts as disabled, so a fresh window gives false.
    bool allDocumentControlsEnabled() const {
        for (auto control :
             {WindowControl::SaveItem, WindowControl::SaveAsItem, WindowControl::TBXSubmenuItem3,
              WindowControl::PageControl1, WindowControl::FilterItem}) {
            const auto found = enabled.find(control);
            if (found == enabled.end() || !found->second) return false;
        }
        return true;
    }
};

}  // namespace zalvon::editor::testing
