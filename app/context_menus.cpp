/*
 * Builds the right-click menus of the satellite, transponder, service and favourite grids and ties
 * their items to the main form's logic. For each, menuFor() makes one menu and opens it from its
 * grids, and addItems() fills it in order from a table of captions and handlers. An item marked
 * for Del also becomes an action of the grids, which makes the key work while the menu is closed.
 * The favourite groups submenu is filled when it is about to open, and its lambdas keep a
 * reference to the logic, which must outlive it.
 */
#include "app/context_menus.h"

#include "app/dock_panels.h"
#include "app/favourites_tab.h"
#include "app/grid_view.h"
#include "app/language.h"
#include "app/text.h"
#include "app/window_context.h"

namespace zalvon::app {

using editor::MainFormLogic;

namespace {

QMenu* menuFor(std::initializer_list<GridView*> grids) {
    // The first grid owns the menu, so the list must not be empty.
    auto* menu = new QMenu(*grids.begin());
    for (GridView* grid : grids) {
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        // The point is in viewport coordinates for a scrolling view; mapping it from the grid
        // itself would shift the menu by the size of the headers. Each grid is captured
        // separately, so a shared menu opens over the one clicked.
        QObject::connect(
            grid, &QWidget::customContextMenuRequested, menu,
            [menu, grid](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    }
    return menu;
}

// One item of a context menu; an item without a caption is a separator. Captions are marked
// for translation and follow the language.
struct MenuItem {
    const char* caption = nullptr;
    void (MainFormLogic::*handler)() = nullptr;
    // Del runs the item while one of the menu's grids has the focus; a cell editor takes
    // Del for itself.
    bool onDelete = false;
};

void addItems(QMenu* menu, const WindowContext& context, std::initializer_list<GridView*> grids,
              std::initializer_list<MenuItem> items) {
    for (const MenuItem& item : items) {
        if (!item.caption) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString());
        // The caption pointer is copied because item is gone once the caller's list is; the string
        // literal it points at stays.
        keepTranslated(action,
                       [action, caption = item.caption] { action->setText(windowText(caption)); });
        QObject::connect(action, &QAction::triggered, menu, context.forward(item.handler));
        if (!item.onDelete) continue;
        action->setShortcut(QKeySequence(Qt::Key_Delete));
        // The default window-wide context would make the Del actions of several menus ambiguous
        // and let the key act with the focus elsewhere.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        for (GridView* grid : grids) grid->addAction(action);
    }
}

QMenu* favouriteGroupsSubmenu(QMenu* menu, const WindowContext& context) {
    QMenu* groups = menu->addMenu(QString());
    keepTranslated(groups, [groups] {
        groups->setTitle(QCoreApplication::translate("Window", "Добавить в группу фаворитов"));
    });
    QObject::connect(groups, &QMenu::aboutToShow, groups, [groups, &logic = context.logic] {
        // clear() deletes the actions of the last opening; without it three groups would show as
        // six the second time.
        groups->clear();
        guarded([&] {
            for (const auto& item : logic.favouriteGroupItems()) {
                QAction* action = groups->addAction(fromCp1251(item.caption));
                action->setEnabled(item.enabled);
                QObject::connect(
                    action, &QAction::triggered, groups,
                    [&logic, code = item.groupCode] { guarded([&] { logic.addToGroup(code); }); });
            }
        });
    });
    return groups;
}

}  // namespace

ContextMenus installContextMenus(const WindowContext& context, DockPanels& panels,
                                 GridView* tvServices, GridView* radioServices,
                                 FavouritesTab& favourites) {
    using Logic = MainFormLogic;
    ContextMenus menus{};
    GridView* satellites = panels.SatDBGrid;
    menus.SatPopupMenu = menuFor({satellites});
    // The trailing true gives Del to deleting the satellite; deleting its channels has no shortcut
    // and must be picked.
    addItems(menus.SatPopupMenu, context, {satellites},
             {{QT_TRANSLATE_NOOP("Window", "Добавить спутник"), &Logic::addSatellite},
              {QT_TRANSLATE_NOOP("Window", "Добавить транспондер"), &Logic::addTransponder},
              {},
              {QT_TRANSLATE_NOOP("Window", "Удалить спутник"), &Logic::deleteSatellite, true},
              {QT_TRANSLATE_NOOP("Window", "Удалить каналы"), &Logic::deleteChannelsOfSatellite}});

    GridView* transponders = panels.TpDBGrid;
    menus.TpPopupMenu = menuFor({transponders});
    addItems(
        menus.TpPopupMenu, context, {transponders},
        {{QT_TRANSLATE_NOOP("Window", "Добавить транспондер"), &Logic::addTransponder},
         {QT_TRANSLATE_NOOP("Window", "Добавить канал"), &Logic::addChannel},
         {},
         {QT_TRANSLATE_NOOP("Window", "Удалить транспондер"), &Logic::deleteTransponder, true},
         {QT_TRANSLATE_NOOP("Window", "Удалить каналы"), &Logic::deleteChannelsOfTransponder}});

    menus.SVCPopupMenu = menuFor({tvServices, radioServices});
    // The submenu is added before the items, so it comes first, and the empty item at the head of
    // the list draws the line below it.
    menus.TBXSubmenuItem2 = favouriteGroupsSubmenu(menus.SVCPopupMenu, context);
    addItems(menus.SVCPopupMenu, context, {tvServices, radioServices},
             {{},
              {QT_TRANSLATE_NOOP("Window", "Добавить канал"), &Logic::addChannel},
              {QT_TRANSLATE_NOOP("Window", "Удалить канал"), &Logic::deleteChannel, true}});

    GridView* tvFavourites = favourites.DBGridEh9;
    GridView* radioFavourites = favourites.DBGridEh7;
    menus.FavPopupMenu = menuFor({tvFavourites, radioFavourites});
    addItems(menus.FavPopupMenu, context, {tvFavourites, radioFavourites},
             {{QT_TRANSLATE_NOOP("Window", "Удалить фаворит"), &Logic::deleteFavourite, true}});
    return menus;
}

}  // namespace zalvon::app
