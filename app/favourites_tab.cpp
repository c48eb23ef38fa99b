/*
 * Builds the favourites page: a group grid beside two inner tabs whose grids share one favourites
 * model. A press or key release in the group grid, or a change of inner tab, has MainFormLogic
 * apply the favourites filter again. The arrow buttons of both tabs lead to the same two move
 * commands, so the tabs differ in their widgets and not in what they do.
 */
#include "app/favourites_tab.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QStyle>

#include "app/grid_models.h"
#include "app/grid_view.h"
#include "app/language.h"
#include "app/page_layout.h"
#include "app/table_model.h"
#include "app/window_context.h"

namespace zalvon::app {

using editor::MainFormLogic;

// The grids and the tab widget start without a parent; the layout code at the end of the
// constructor places them in the splitter.
FavouritesTab::FavouritesTab(const WindowContext& context, QWidget* parent)
    : QWidget(parent),
      DBGridEh6(new GridView(context.dialogs)),
      glPageControl2(new QTabWidget),
      DBGridEh9(new GridView(context.dialogs)),
      DBGridEh7(new GridView(context.dialogs)) {
    DBGridEh6->setObjectName(QStringLiteral("DBGridEh6"));
    DBGridEh6->setTableModel(makeGroupModel(context.document, this));
    connect(DBGridEh6, &GridView::rowPressed, this,
            context.forward(&MainFormLogic::applyFavouritesFilter));
    connect(DBGridEh6, &GridView::keyReleased, this,
            context.forward(&MainFormLogic::applyFavouritesFilter));

    // One model serves both grids, so a change of its rows reaches both, whichever tab is in
    // front.
    TableModel* favourites = makeFavouritesModel(context.document, this);
    for (GridView* grid : {DBGridEh9, DBGridEh7}) {
        grid->setTableModel(favourites);
        grid->setDeleteAllowed(true);
        grid->setRowSelectionKept(true);
        grid->setBlockMovesAllowed(true);
    }
    DBGridEh9->setObjectName(QStringLiteral("DBGridEh9"));
    DBGridEh7->setObjectName(QStringLiteral("DBGridEh7"));
    glPageControl2->setObjectName(QStringLiteral("glPageControl2"));
    // innerPage() fills in the two action pointers through its reference parameters, so they must
    // not be used before this call.
    glPageControl2->addTab(innerPage(context, DBGridEh9, UPItem, DownItem, true), QString());
    glPageControl2->addTab(innerPage(context, DBGridEh7, TBXItem13, TBXItem14, false), QString());
    // The tabs and actions are created with empty texts and get them here. The radio tab's actions
    // get none, since its toolbar shows icons only.
    keepTranslated(this, [this] {
        glPageControl2->setTabText(0, tr("ТВ"));
        glPageControl2->setTabText(1, tr("Радио"));
        UPItem->setText(tr("Up"));
        DownItem->setText(tr("Down"));
    });
    // Connected after the tabs are added, because adding the first one already changes the current
    // index and would run the filter during construction.
    connect(glPageControl2, &QTabWidget::currentChanged, this,
            context.forward(&MainFormLogic::applyFavouritesFilter));

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(DBGridEh6);
    splitter->addWidget(glPageControl2);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
}

QWidget* FavouritesTab::innerPage(const WindowContext& context, GridView* grid, QAction*& up,
                                  QAction*& down, bool captioned) {
    auto* bar = panelToolbar(this);
    if (!captioned) bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    up = bar->addAction(style()->standardIcon(QStyle::SP_ArrowUp), QString());
    down = bar->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QString());
    connect(up, &QAction::triggered, this, context.forward(&MainFormLogic::moveFavouriteUp));
    connect(down, &QAction::triggered, this, context.forward(&MainFormLogic::moveFavouriteDown));
    return stackedPage({bar, grid});
}

editor::FavouritesTab FavouritesTab::activeInnerTab() const {
    // Any index other than 1 counts as TV, including -1 for no tab.
    return glPageControl2->currentIndex() == 1 ? editor::FavouritesTab::Radio
                                               : editor::FavouritesTab::TV;
}

}  // namespace zalvon::app
