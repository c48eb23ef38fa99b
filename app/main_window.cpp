/*
 * Assembles the main window and hands what the user does to MainFormLogic, which answers through
 * the WindowPort side of the same class. The stages have a fixed order: the constructor makes the
 * controls, FormCreate opens the layout file, bindDocument creates the logic and the tabs, and the
 * first show runs FormShow. Until those stages have run, layout_, logic_ and the tab pointers are
 * null. On closing, FormClose writes back the columns, panel places and window placement that the
 * start restored.
 */
#include "app/main_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>

#include "app/app_icon.h"
#include "app/core_texts.h"
#include "app/dialogs.h"
#include "app/document_shortcuts.h"
#include "app/exchange_commands.h"
#include "app/favourites_tab.h"
#include "app/grid_models.h"
#include "app/grid_status.h"
#include "app/grid_view.h"
#include "app/latest_values.h"
#include "app/layout_store.h"
#include "app/list_update_commands.h"
#include "app/search_bar.h"
#include "app/service_tab.h"
#include "app/system_shell.h"
#include "app/tray.h"
#include "app/window_context.h"

namespace zalvon::app {

using editor::MainFormLogic;

QString NoRemovableDriveText() { return TfrmMain::tr("No removable drive is connected."); }

namespace {

const QString kLayoutFileName = QStringLiteral("Zalvon.ini");

}  // namespace

// Members are initialised in the order the header declares them, and several depend on earlier
// ones: the menu bar takes the toolbar, the recent files take a menu of the menu bar, and the grid
// status takes the status panels. The lambdas only capture the window here; the one that opens a
// recent file needs logic_, which exists from bindDocument on.
TfrmMain::TfrmMain(WindowOptions options, Dialogs& dialogs)
    : options_(std::move(options)),
      dialogs_(dialogs),
      toolbar_(*this),
      menuBar_(*this, toolbar_),
      panels_(*this),
      PageControl1_(new QTabWidget(this)),
      status_(*statusBar()),
      recent_(
          menuBar_.recentFiles,
          [this](const QString& path) { guarded([&] { logic_->openPath(path.toStdString()); }); }),
      gridStatus_(new GridStatus(
          status_, [this] { return pageGrid(); }, this)),
      shortcuts_(new DocumentShortcuts(
          *this, {toolbar_.TBXItem1, toolbar_.SaveItem, toolbar_.SaveAsItem, toolbar_.UndoItem,
                  toolbar_.RedoItem, menuBar_.selectAll, menuBar_.find})),
      tray_(new Tray(*this)),
      shownNumbers_(
          new LatestValues([this](int key, const QString& text) { showLatest(key, text); }, this)) {
    setObjectName(QStringLiteral("TfrmMain"));
    setCaption(editor::kWindowCaption);
    setWindowIcon(applicationIcon());
    move(222, 105);
    resize(1023, 473);
    setDockOptions(dockOptions() | QMainWindow::AllowNestedDocks);
    // The toggles are added in the same panel order that FormShow and FormClose use for the stored
    // values.
    for (QDockWidget* dock : panels_.inStoredOrder())
        toolbar_.addPanelToggle(dock->toggleViewAction());
    PageControl1_->setObjectName(QStringLiteral("PageControl1"));
    // Also serves as a flag: deleteSelectedRows and findInList do nothing while the pages are
    // disabled.
    PageControl1_->setEnabled(false);
    setCentralWidget(PageControl1_);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate() {
    // absolutePath ends without a slash, so one is added: for /opt/zalvon/app the folder becomes
    // /opt/zalvon/.
    applicationFolder_ = QFileInfo(options_.executablePath).absolutePath() + u'/';
    layout_ = std::make_unique<LayoutStore>(
        LayoutStore::folderFor(applicationFolder_, options_.layoutFolder) + u'/' + kLayoutFileName);
    // A failed restore counts as a first start. bindDocument reads firstStart_ to size the window,
    // so FormCreate has to run before it.
    firstStart_ = !layout_->restoreWindow(*this);
    fitColumnsToFile_ = firstStart_;
    recent_.keepIn(*layout_);
    if (options_.registerFileType) RegisterFileType(options_.executablePath.toStdString());
}

void TfrmMain::bindDocument(editor::Document& document) {
    // The logic comes first because the context on the next line dereferences it.
    logic_ = std::make_unique<MainFormLogic>(document, *this);
    const WindowContext context{document, document.db(), *logic_, dialogs_};
    panels_.populate(context);

    // Both service tabs work on this one model, so a change to the model concerns the TV and the
    // radio list alike.
    TableModel* services = makeServiceModel(document, this);
    tvTab_ = new ServiceTab(context, services, editor::SortableGrid::SVC_TVGridEh);
    tvTab_->grid()->setObjectName(QStringLiteral("SVC_TVGridEh"));
    radioTab_ = new ServiceTab(context, services, editor::SortableGrid::SVC_Rd_Grid);
    radioTab_->grid()->setObjectName(QStringLiteral("SVC_Rd_Grid"));
    favouritesTab_ = new FavouritesTab(context);
    // The order of these three calls fixes the page numbers: setTexts names pages 0, 1 and 2, and
    // findInList goes to page 0 for the TV list. A page inserted in between would need both
    // changed.
    PageControl1_->addTab(tvTab_, QString());
    PageControl1_->addTab(radioTab_, QString());
    PageControl1_->addTab(favouritesTab_, QString());
    // Follows the addTab calls because setTexts addresses the tabs by number.
    keepTranslated(PageControl1_, [this] { setTexts(); });
    // Qt runs directly connected slots in the order of their connection, so this filter has to be
    // connected before the scroll restoring below. It is also connected after the pages were
    // added, since adding the first page already emits currentChanged.
    connect(PageControl1_, &QTabWidget::currentChanged, this,
            context.forward(&MainFormLogic::applyTabFilter));
    // After the tab's list is composed.
    connect(PageControl1_, &QTabWidget::currentChanged, this, [this](int page) {
        if (auto* tab = qobject_cast<ServiceTab*>(PageControl1_->widget(page)))
            tab->showKeptScrollPlace();
    });

    menus_ =
        installContextMenus(context, panels_, tvTab_->grid(), radioTab_->grid(), *favouritesTab_);
    // shownGrids dereferences the three tabs, so it may be called only once they exist.
    for (GridView* grid : shownGrids()) gridStatus_->watch(grid);
    connect(PageControl1_, &QTabWidget::currentChanged, gridStatus_, &GridStatus::refreshSoon);
    connect(favouritesTab_->glPageControl2, &QTabWidget::currentChanged, gridStatus_,
            &GridStatus::refreshSoon);
    connectToolbar();
    connectMenuBar();
    if (firstStart_) fitFirstStart();
}

void TfrmMain::setTexts() {
    PageControl1_->setTabText(0, tr("ТВ Каналы"));
    PageControl1_->setTabText(1, tr("Радио Каналы"));
    PageControl1_->setTabText(2, tr("Фавориты"));
    gridStatus_->refresh();
    // The message is kept untranslated in actionMessage_, so it can be put into the new language
    // here.
    status_.replaceActionMessage(Translated(actionMessage_));
}

void TfrmMain::applyStoredLanguage() {
    // Nothing is written back, so without a stored choice the system's language is looked up again
    // at each start. Only chooseLanguage stores one.
    LanguageSwitch::instance().apply(layout_->readLanguage().value_or(SystemLanguage()));
}

void TfrmMain::chooseLanguage(Language language) {
    LanguageSwitch::instance().apply(language);
    layout_->writeLanguage(language);
}

void TfrmMain::fitFirstStart() {
    // The frame the desktop draws around the window is not known before it is shown.
    constexpr int kFrameWidth = 16;
    constexpr int kFrameHeight = 40;
    const QRect screenArea = screen()->availableGeometry();
    // setGeometry places the area inside the frame, so room is left around it. On a free area of
    // 1920 by 1040 at 0,0 the window starts at 8,32 and measures 1904 by 1000, which leaves 32
    // pixels above for the title bar and 8 at each side and below.
    setGeometry(screenArea.x() + kFrameWidth / 2, screenArea.y() + kFrameHeight - kFrameWidth / 2,
                screenArea.width() - kFrameWidth, screenArea.height() - kFrameHeight);
    panels_.fitToolbars();
}

void TfrmMain::connectToolbar() {
    editor::Document& document = logic_->document();
    const WindowContext context{document, document.db(), *logic_, dialogs_};
    connect(toolbar_.TBXItem1, &QAction::triggered, this, context.forward(&MainFormLogic::open));
    connect(toolbar_.SaveItem, &QAction::triggered, this, context.forward(&MainFormLogic::save));
    connect(toolbar_.SaveAsItem, &QAction::triggered, this,
            context.forward(&MainFormLogic::saveAs));
    connect(toolbar_.UndoItem, &QAction::triggered, this, context.forward(&MainFormLogic::undo));
    connect(toolbar_.RedoItem, &QAction::triggered, this, context.forward(&MainFormLogic::redo));
    connect(toolbar_.FilterItem, &QAction::triggered, this,
            context.forward(&MainFormLogic::applyFilterCheck));
    // Rebuilt at each opening, so drives connected or removed in the meantime are taken into
    // account.
    connect(toolbar_.TBXSubmenuItem3, &QMenu::aboutToShow, this, &TfrmMain::rebuildDriveMenu);
    connect(toolbar_.TBXItem3, &QAction::triggered, this, &TfrmMain::arrangeDefaultLayout);
    connect(toolbar_.TBXItem9, &QAction::triggered, this, &TfrmMain::showAbout);
    // Each pair shares one handler, and its flag is copied into the lambda because the list is
    // gone by the time of the click. The active page is asked for only at the click, so the list
    // exported is that of the page then in front.
    for (const auto& item :
         {std::pair{toolbar_.exportCsvItem, false}, std::pair{toolbar_.exportHtmlItem, true}})
        connect(item.first, &QAction::triggered, this, [this, context, html = item.second] {
            ExportShownList(context, this, activePage(), html);
        });
    connect(toolbar_.exportAllCsvItem, &QAction::triggered, this,
            [this, context] { ExportAllServices(context, this); });
    for (const auto& item :
         {std::pair{toolbar_.printItem, false}, std::pair{toolbar_.printPreviewItem, true}})
        connect(item.first, &QAction::triggered, this, [this, context, preview = item.second] {
            PrintShownList(context, this, activePage(), preview);
        });
    connect(toolbar_.orderLikeItem, &QAction::triggered, this,
            [this, context] { OrderLike(context, this); });
    connect(toolbar_.compareItem, &QAction::triggered, this,
            [this, context] { CompareWith(context, this); });
    connect(toolbar_.importTranspondersItem, &QAction::triggered, this,
            [this, context] { ImportTransponders(context, this); });
    connect(toolbar_.checkListItem, &QAction::triggered, this,
            [this, context] { CheckList(context, this); });
}

void TfrmMain::connectMenuBar() {
    // Quitting goes through close and so through closeEvent, which asks about unsaved changes and
    // saves the layout.
    connect(menuBar_.quit, &QAction::triggered, this, &QWidget::close);
    connect(menuBar_.deleteRows, &QAction::triggered, this, &TfrmMain::deleteSelectedRows);
    connect(menuBar_.selectAll, &QAction::triggered, this, [this] {
        // There may be no current grid, for instance before the tabs exist.
        if (GridView* grid = currentGrid()) grid->selectAll();
    });
    connect(menuBar_.find, &QAction::triggered, this, &TfrmMain::findInList);
    connect(menuBar_.shortcutsList, &QAction::triggered, this,
            [this] { dialogs_.message(this, ShortcutsList(menuBar_)); });
    connect(menuBar_.about, &QAction::triggered, this,
            [this] { dialogs_.message(this, AboutText()); });
    for (const auto& choice : {std::pair{menuBar_.russian, Language::Russian},
                               std::pair{menuBar_.english, Language::English}})
        connect(choice.first, &QAction::triggered, this,
                [this, language = choice.second] { chooseLanguage(language); });
}

std::vector<GridView*> TfrmMain::shownGrids() const {
    return {panels_.SatDBGrid,         panels_.LNBDBGrid,
            panels_.TpDBGrid,          tvTab_->grid(),
            radioTab_->grid(),         favouritesTab_->DBGridEh6,
            favouritesTab_->DBGridEh9, favouritesTab_->DBGridEh7};
}

// Gives null while the tabs do not exist yet, because the grid status holds a callback to this
// method from the constructor on. On the favourites page every inner tab other than Radio leads to
// DBGridEh9.
GridView* TfrmMain::pageGrid() const {
    switch (activePage()) {
        case editor::ServicePage::TV:
            return tvTab_ ? tvTab_->grid() : nullptr;
        case editor::ServicePage::Radio:
            return radioTab_ ? radioTab_->grid() : nullptr;
        case editor::ServicePage::Favourites:
            break;
    }
    if (!favouritesTab_) return nullptr;
    return activeFavouritesTab() == editor::FavouritesTab::Radio ? favouritesTab_->DBGridEh7
                                                                 : favouritesTab_->DBGridEh9;
}

GridView* TfrmMain::currentGrid() const { return gridStatus_->current(); }

// The page's own delete: its channels, or its favourites.
void TfrmMain::deleteSelectedRows() {
    if (!PageControl1_->isEnabled()) return;
    guarded([&] {
        if (activePage() == editor::ServicePage::Favourites) return logic_->deleteFavourite();
        logic_->deleteChannel();
    });
}

void TfrmMain::findInList() {
    if (!PageControl1_->isEnabled()) return;
    // The favourites have no search box; the TV list's serves, its tab rule run as a click.
    if (activePage() == editor::ServicePage::Favourites) PageControl1_->setCurrentIndex(0);
    // The page is asked for again because the line above may have changed it: coming from the
    // favourites it is now TV, so tvTab_ is taken.
    const ServiceTab* tab = activePage() == editor::ServicePage::Radio ? radioTab_ : tvTab_;
    QLineEdit* box = tab->search()->box();
    box->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing replaces it.
    box->selectAll();
}

void TfrmMain::rebuildDriveMenu() {
    QMenu* menu = toolbar_.TBXSubmenuItem3;
    // Clearing also deletes the items this menu owns, and their connections with them, so repeated
    // openings do not pile up handlers.
    menu->clear();
    guarded([&] {
        for (const std::string& root : logic_->driveCaptions()) {
            QAction* item = menu->addAction(QString::fromStdString(root));
            // The root is copied because the click comes after the loop has ended. For the same
            // reason the handler has a guard of its own; the outer one covers only the building of
            // the menu.
            connect(item, &QAction::triggered, this,
                    [this, root] { guarded([&] { logic_->saveToDrive(root); }); });
        }
    });
    // An empty menu would not open at all, and the click would seem lost.
    if (menu->isEmpty()) menu->addAction(NoRemovableDriveText())->setEnabled(false);
}

void TfrmMain::arrangeDefaultLayout() { panels_.arrangeDefault(false); }

void TfrmMain::showAbout() {
    dialogs_.message(this, tr("%1, version %2")
                               .arg(QString::fromLatin1(editor::kWindowCaption),
                                    QStringLiteral(ZALVON_VERSION)));
}

// The names are the layout file's section keys, and FormShow and FormClose both read them here.
// Columns saved under a renamed key would no longer be found.
std::array<std::pair<QString, GridView*>, 5> TfrmMain::layoutGrids() const {
    return {{{QStringLiteral("Sat"), panels_.SatDBGrid},
             {QStringLiteral("LNB"), panels_.LNBDBGrid},
             {QStringLiteral("Tp"), panels_.TpDBGrid},
             {QStringLiteral("SVC_Ch"), tvTab_->grid()},
             {QStringLiteral("SVC_R"), radioTab_->grid()}}};
}

void TfrmMain::FormShow() {
    for (const auto& [section, grid] : layoutGrids()) layout_->restoreColumns(section, *grid);
    const StoredValues values = layout_->readStoredValues();
    const auto docks = panels_.inStoredOrder();
    // Panels and stored values are matched by position alone, so inStoredOrder must keep its order
    // for existing layout files to fit.
    for (std::size_t i = 0; i < docks.size(); ++i) {
        docks[i]->setFloating(values[i].floating);
        // Only a floating panel is moved, after it has been detached; the place of a docked one is
        // decided by the main window's layout.
        if (values[i].floating) docks[i]->move(values[i].x, values[i].y);
    }
    // Only one argument naming an existing file is opened; anything else is ignored.
    if (options_.arguments.size() == 1 && QFileInfo(options_.arguments.first()).isFile()) {
        const std::string path = options_.arguments.first().toStdString();
        guarded([&] { logic_->openFile(path); });
    }
}

void TfrmMain::FormClose() {
    for (const auto& [section, grid] : layoutGrids()) layout_->saveColumns(section, *grid);
    StoredValues values;
    const auto docks = panels_.inStoredOrder();
    for (std::size_t i = 0; i < docks.size(); ++i) {
        // The position is stored for docked panels too, but FormShow uses it only for those marked
        // as floating.
        values[i] = {docks[i]->isFloating(), docks[i]->x(), docks[i]->y()};
    }
    layout_->writeStoredValues(values);
    layout_->saveWindow(*this);
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Coming back from the notification area is not a new show.
    if (shown_ || event->spontaneous()) return;
    // Set before the call, so FormShow runs once in the window's life, even if it causes another
    // show event.
    shown_ = true;
    FormShow();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Unsaved changes are saved or discarded first; a cancel or a failed save keeps the
    // window open.
    bool mayClose = false;
    // mayClose starts as false and is set only when the question has been answered, so an error on
    // the way keeps the window open. Before bindDocument there is no logic and nothing to ask.
    guarded([&] { mayClose = !logic_ || logic_->mayDiscardChanges(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // Saved only once the close is certain, while the window still has its place and its panels.
    FormClose();
    QMainWindow::closeEvent(event);
}

void TfrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The same event type also reports maximising and restoring, so the state itself is checked
    // before the tray is told.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) tray_->windowMinimised();
}

}  // namespace zalvon::app
