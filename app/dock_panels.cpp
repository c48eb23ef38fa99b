/*
 * Builds the satellite, LNB and transponder docks in two stages. The constructor makes them empty
 * and arranges them; populate() then gives each a page with a toolbar over a grid, bound to the
 * document's tables, and fills the public grid and control pointers, which are null until then.
 * Clicks, keys and number box entries are passed to MainFormLogic through the context.
 * fitToolbars() measures toolbars that populate() creates, so it has to come after it.
 */
#include "app/dock_panels.h"

#include <QMainWindow>
#include <QToolBar>
#include <algorithm>
#include <climits>

#include "app/bound_controls.h"
#include "app/grid_models.h"
#include "app/grid_view.h"
#include "app/language.h"
#include "app/page_layout.h"
#include "app/window_context.h"

namespace zalvon::app {

using namespace channeldb;
using editor::MainFormLogic;

namespace {

// `caption` and `viewCaption` are marked for translation and follow the language.
QDockWidget* dockablePanel(QMainWindow& window, const char* name, const char* caption,
                           const char* viewCaption) {
    auto* dock = new QDockWidget(&window);
    // QMainWindow's saveState() and restoreState() tell docks apart by object name, so each name
    // has to be unique and stay the same.
    dock->setObjectName(QString::fromLatin1(name));
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    keepTranslated(dock, [dock, caption, viewCaption] {
        dock->setWindowTitle(windowText(caption));
        // Has to follow setWindowTitle(): Qt copies a new dock title into the toggle action, so in
        // the other order the action would lose its own caption.
        dock->toggleViewAction()->setText(windowText(viewCaption));
    });
    return dock;
}

// The satellite and transponder grids: title clicks sort, and with "Фильтр" checked a click
// or a key restricts the lists below them.
GridView* filteringGrid(const WindowContext& context, editor::SortableGrid id, TableModel* model,
                        const QString& name, void (MainFormLogic::*mouseDown)(),
                        void (MainFormLogic::*keyDown)()) {
    GridView* grid = sortableGrid(context, id, model);
    grid->setObjectName(name);
    grid->setDeleteAllowed(true);
    // The grid is the context object of both connections, so they end when it is destroyed.
    QObject::connect(grid, &GridView::rowPressed, grid, context.forward(mouseDown));
    QObject::connect(grid, &GridView::keyReleased, grid, context.forward(keyDown));
    return grid;
}

}  // namespace

// The docks are built from the parameter `window`, not from window_: members are initialised in
// the order they are declared, and window_ comes after the docks, so it is not yet bound here.
DockPanels::DockPanels(QMainWindow& window)
    : satellite(dockablePanel(window, "TBXDockablePanel4",
                              QT_TRANSLATE_NOOP("Window", "Satellite:"),
                              QT_TRANSLATE_NOOP("Window", "Спутники:"))),
      lnb(dockablePanel(window, "TBXDockablePanel1", QT_TRANSLATE_NOOP("Window", "LNB:"),
                        QT_TRANSLATE_NOOP("Window", "LNB"))),
      transponder(dockablePanel(window, "TBXDockablePanel2",
                                QT_TRANSLATE_NOOP("Window", "Transponders:"),
                                QT_TRANSLATE_NOOP("Window", "Транспондеры:"))),
      window_(window) {
    arrangeDefault(true);
}

void DockPanels::arrangeDefault(bool designSizes) {
    // Floating panels are docked again first, so that the splits below work on docks that sit in
    // the main window.
    for (QDockWidget* dock : inStoredOrder()) dock->setFloating(false);
    window_.addDockWidget(Qt::LeftDockWidgetArea, satellite);
    // The order of the two splits makes the layout. Splitting sideways first gives the
    // transponders a full-height column, and the second split then divides just the satellites'
    // column. The other way round, the LNBs would stretch below both.
    window_.splitDockWidget(satellite, transponder, Qt::Horizontal);
    window_.splitDockWidget(satellite, lnb, Qt::Vertical);
    // Brings back the panels that the user has closed.
    for (QDockWidget* dock : inStoredOrder()) dock->show();
    if (!designSizes) return;
    // The sizes are pixels, but Qt treats them as proportions when they don't fill the space. With
    // 910 pixels of height to share, 155 and 300 give the satellites about 310 and the LNBs about
    // 600.
    window_.resizeDocks({satellite, transponder}, {320, 249}, Qt::Horizontal);
    window_.resizeDocks({satellite, lnb}, {155, 300}, Qt::Vertical);
}

void DockPanels::fitToolbars() {
    // The dock's frame and the toolbar's handle take a few pixels beside the items.
    constexpr int kDockFrame = 12;
    // Satellites and LNBs share a column by default, so the wider toolbar decides: hints of 300
    // and 260 pixels ask for 312 with the frame. Both pointers are null before populate().
    const int left = std::max(satelliteBar_->sizeHint().width(), lnbBar_->sizeHint().width());
    // Resizing the satellite dock is enough in the default layout, since the LNB dock below it
    // takes the column's width.
    window_.resizeDocks({satellite}, {left + kDockFrame}, Qt::Horizontal);
}

void DockPanels::populate(const WindowContext& context) {
    // setWidget() makes the dock the page's parent, so the page is destroyed with its dock.
    satellite->setWidget(satellitePage(context));
    lnb->setWidget(lnbPage(context));
    transponder->setWidget(transponderPage(context));
}

QWidget* DockPanels::satellitePage(const WindowContext& context) {
    TDM_7xx& db = context.db;
    auto* bar = panelToolbar(satellite);
    satelliteBar_ = bar;
    // The range covers every int, so the box itself holds back no number on its way to
    // moveSatelliteTo.
    TBXSpinEditItem3 = addNumberBox(bar, QT_TRANSLATE_NOOP("Window", " Номер "), INT_MIN, INT_MAX,
                                    0, context, &MainFormLogic::moveSatelliteTo);
    addLabel(bar, QT_TRANSLATE_NOOP("Window", " LNB "));
    // Two tables meet here: Lnb_Index belongs to the satellite side, while the rows offered come
    // from LnbTable, shown with the listed columns in this order.
    lnbSelector = new LookupSelector(context.document, db.SatelliteTable_DataSource,
                                     SatField::Lnb_Index, db.LnbTable_DataSource, db.LnbTable,
                                     {{LnbField::N},
                                      {LnbField::Diseqc10Name},
                                      {LnbField::Diseqc11Name},
                                      {LnbField::Freq},
                                      {LnbField::LowFreq},
                                      {LnbField::HighFreq}},
                                     bar);
    lnbSelector->showOptionsAsGrid(400);
    bar->addWidget(lnbSelector);
    TBXItem18 = bar->addAction(QString());
    // Copies the action's pointer into the lambda, which can run again on a language change long
    // after this function has returned.
    keepTranslated(TBXItem18, [item = TBXItem18] {
        item->setText(QCoreApplication::translate("Window", "Clear LNB"));
    });
    QObject::connect(TBXItem18, &QAction::triggered, bar,
                     context.forward(&MainFormLogic::clearLnb));

    // Click and key share one method, so reaching a row by keyboard filters just as clicking it
    // does.
    SatDBGrid =
        filteringGrid(context, editor::SortableGrid::SatDBGrid,
                      makeSatelliteModel(context.document, satellite), QStringLiteral("SatDBGrid"),
                      &MainFormLogic::applySatelliteFilter, &MainFormLogic::applySatelliteFilter);
    showMovedRows(TBXSpinEditItem3, SatDBGrid);
    return stackedPage({bar, SatDBGrid});
}

QWidget* DockPanels::lnbPage(const WindowContext& context) {
    TDM_7xx& db = context.db;
    auto* bar = panelToolbar(lnb);
    lnbBar_ = bar;
    addNameSelector(bar, QT_TRANSLATE_NOOP("Window", " Typ LNB "), context.document,
                    db.LnbTable_DataSource, LnbField::Type, db.TypLNBMode_DataSource,
                    db.TypLNBMode);
    addNameSelector(bar, QT_TRANSLATE_NOOP("Window", "Positioner "), context.document,
                    db.LnbTable_DataSource, LnbField::Positioner, db.PositionerMode_DataSource,
                    db.PositionerMode);

    // Made directly instead of through filteringGrid(), so this grid gets none of that wiring: no
    // sortable setup, no filter on click or key, and no call that allows deleting.
    LNBDBGrid = new GridView(context.dialogs);
    LNBDBGrid->setObjectName(QStringLiteral("LNBDBGrid"));
    LNBDBGrid->setTableModel(makeLnbModel(context.document, lnb));
    return stackedPage({bar, LNBDBGrid});
}

QWidget* DockPanels::transponderPage(const WindowContext& context) {
    auto* bar = panelToolbar(transponder);
    TBXSpinEditItem4 = addNumberBox(bar, QT_TRANSLATE_NOOP("Window", " Номер"), INT_MIN, INT_MAX, 0,
                                    context, &MainFormLogic::moveTransponderTo);

    TpDBGrid = filteringGrid(context, editor::SortableGrid::TpDBGrid,
                             makeTransponderModel(context.document, transponder),
                             QStringLiteral("TpDBGrid"), &MainFormLogic::applyTransponderFilter,
                             &MainFormLogic::applyTransponderFilter);
    // Appending is switched on here alone; the satellite and LNB pages make no such call.
    TpDBGrid->setAppendAllowed(true);
    showMovedRows(TBXSpinEditItem4, TpDBGrid);
    return stackedPage({bar, TpDBGrid});
}

}  // namespace zalvon::app
