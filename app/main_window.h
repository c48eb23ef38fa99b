#pragma once

// TfrmMain, the one main window: it shows the channel database and forwards every event
// to the editor logic, which talks back through WindowPort.

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>

#include "app/context_menus.h"
#include "app/dock_panels.h"
#include "app/language.h"
#include "app/main_toolbar.h"
#include "app/menu_bar.h"
#include "app/recent_files.h"
#include "app/status_panels.h"
#include "editor/document.h"
#include "editor/main_form_logic.h"
#include "editor/window_port.h"

class QTabWidget;

namespace zalvon::app {

class Dialogs;
class DocumentShortcuts;
class FavouritesTab;
class GridStatus;
class GridView;
class LatestValues;
class LayoutStore;
class ServiceTab;
class Tray;

// What the drive menu shows when no removable drive can be saved to.
QString NoRemovableDriveText();

struct WindowOptions {
    QStringList arguments;   // the command line after the program's name
    QString executablePath;  // the running program
    QString layoutFolder;    // where "Zalvon.ini" lives; empty: beside the executable
    bool registerFileType = true;
};

class TfrmMain : public QMainWindow, public editor::WindowPort {
    Q_OBJECT
public:
    // Builds the window's controls; the views are bound later, by bindDocument.
    TfrmMain(WindowOptions options, Dialogs& dialogs);
    ~TfrmMain() override;

    // Restores the placement and panel state and registers the file association.
    void FormCreate();
    // Binds the views to the document's channel database, which exists from here on.
    void bindDocument(editor::Document& document);

    void arrangeDefaultLayout();  // "По умолчанию"
    void showAbout();             // "?"

    MainToolbar& toolbar() { return toolbar_; }
    MainMenuBar& mainMenus() { return menuBar_; }
    const RecentFiles& recentFiles() const { return recent_; }
    // The grid the status panels and "Выделить всё" act on.
    GridView* currentGrid() const;
    DockPanels& panels() { return panels_; }
    QTabWidget* pageControl() const { return PageControl1_; }
    ServiceTab* tvTab() const { return tvTab_; }
    ServiceTab* radioTab() const { return radioTab_; }
    FavouritesTab* favouritesTab() const { return favouritesTab_; }
    const ContextMenus& menus() const { return menus_; }
    // The status slots and number boxes as last shown; values still on their way are shown first.
    const StatusPanels& status();
    Tray& tray() const { return *tray_; }
    const LayoutStore& layoutStore() const { return *layout_; }
    editor::MainFormLogic& logic() { return *logic_; }
    // The language kept in the layout file, or the system's when none is kept; applied at once.
    void applyStoredLanguage();
    // "Вид" → "Язык": applied at once and kept in the layout file.
    void chooseLanguage(Language language);
    // The caption as the desktop shows it: the modified marker drawn or left out.
    QString shownCaption() const;

    // WindowPort.
    editor::ServicePage activePage() const override;
    void setModifiedMarker(bool modified) override;
    void showUndoRedo(const channeldb::MarkedText& undoStep,
                      const channeldb::MarkedText& redoStep) override;
    editor::UnsavedChoice askSaveChanges() override;
    void setActivePage(editor::ServicePage page) override;
    editor::FavouritesTab activeFavouritesTab() const override;
    bool filterChecked() const override;
    void setFilterChecked(bool checked) override;
    void setCaption(const std::string& caption) override;
    void setControlEnabled(editor::WindowControl control, bool enabled) override;
    std::optional<std::string> askOpenPath() override;
    std::optional<std::string> askSavePath() override;
    std::vector<editor::DriveRoot> driveRoots() const override;
    editor::LocalDate today() const override;
    void refreshSortMarks(editor::SortableGrid grid) override;
    void showStatus(editor::StatusSlot slot, const std::string& text) override;
    void showNumber(editor::NumberBox box, const std::string& text) override;
    void showMessage(const channeldb::MarkedText& text) override;
    bool askYesNo(const channeldb::MarkedText& question) override;
    void showActionMessage(const editor::ActionMessage& message) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormShow();
    void FormClose();
    void connectToolbar();
    void connectMenuBar();
    void setTexts();
    // The grid of the current page (of its current inner tab on "Фавориты").
    GridView* pageGrid() const;
    void deleteSelectedRows();
    void findInList();
    // Every grid of the window.
    std::vector<GridView*> shownGrids() const;
    void rebuildDriveMenu();
    // The grids whose column layouts the layout file keeps, with their sections.
    std::array<std::pair<QString, GridView*>, 5> layoutGrids() const;
    GridView* gridOf(editor::SortableGrid grid) const;
    void showLatest(int key, const QString& text);
    // Without a layout file: the window takes the screen and the panels their toolbars' width.
    void fitFirstStart();

    WindowOptions options_;
    Dialogs& dialogs_;
    MainToolbar toolbar_;
    MainMenuBar menuBar_;
    DockPanels panels_;
    QTabWidget* PageControl1_;
    StatusPanels status_;
    RecentFiles recent_;
    GridStatus* gridStatus_;
    DocumentShortcuts* shortcuts_;
    Tray* tray_;
    LatestValues* shownNumbers_;
    QString applicationFolder_;
    std::unique_ptr<LayoutStore> layout_;
    std::unique_ptr<editor::MainFormLogic> logic_;
    ServiceTab* tvTab_ = nullptr;
    ServiceTab* radioTab_ = nullptr;
    FavouritesTab* favouritesTab_ = nullptr;
    ContextMenus menus_{};
    // The last action's message as the core wrote it, for a change of language.
    channeldb::MarkedText actionMessage_;
    bool shown_ = false;
    bool firstStart_ = false;
    // At a first start the columns take the widths of the first file's values.
    bool fitColumnsToFile_ = false;
};

}  // namespace zalvon::app
