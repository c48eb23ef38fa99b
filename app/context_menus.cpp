#include "app/context_menus.h"

#include "app/dock_panels.h"
#include "app/favourites_tab.h"
#include "app/grid_view.h"
#include "app/text.h"
#include "app/window_context.h"

namespace zalvon::app {

using editor::MainFormLogic;

namespace {

QMenu* menuFor(std::initializer_list<GridView*> grids) {
    auto* menu = new QMenu(*grids.begin());
    for (GridView* grid : grids) {
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(grid, &QWidget::customContextMenuRequested, menu,
                         [menu, grid](const QPoint& at) {
                             menu->popup(grid->viewport()->mapToGlobal(at));
                         });
    }
    return menu;
}

QAction* addItem(QMenu* menu, const WindowContext& context, const QString& caption,
                 void (MainFormLogic::*handler)()) {
    QAction* action = menu->addAction(caption);
    QObject::connect(action, &QAction::triggered, menu, context.forward(handler));
    return action;
}

// Del runs the item while one of the grids has the focus; a cell editor takes Del for itself.
void addDeleteShortcut(QAction* action, std::initializer_list<GridView*> grids) {
    action->setShortcut(QKeySequence(Qt::Key_Delete));
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    for (GridView* grid : grids) grid->addAction(action);
}

QMenu* favouriteGroupsSubmenu(QMenu* menu, const WindowContext& context) {
    QMenu* groups = menu->addMenu(QStringLiteral("Добавить в группу фаворитов"));
    QObject::connect(groups, &QMenu::aboutToShow, groups, [groups, &logic = context.logic] {
        groups->clear();
        guarded([&] {
            for (const auto& item : logic.TBXSubmenuItem2Popup()) {
                QAction* action = groups->addAction(fromCp1251(item.caption));
                action->setEnabled(item.enabled);
                QObject::connect(action, &QAction::triggered, groups,
                                 [&logic, code = item.groupCode] {
                                     guarded([&] { logic.GrFavItemClick(code); });
                                 });
            }
        });
    });
    return groups;
}

}  // namespace

ContextMenus installContextMenus(const WindowContext& context, DockPanels& panels,
                                 GridView* tvServices, GridView* radioServices,
                                 FavouritesTab& favourites) {
    ContextMenus menus{};
    GridView* satellites = panels.SatDBGrid;
    menus.SatPopupMenu = menuFor({satellites});
    addItem(menus.SatPopupMenu, context, QStringLiteral("Добавить спутник"),
            &MainFormLogic::TBXItem16Click);
    addItem(menus.SatPopupMenu, context, QStringLiteral("Добавить транспондер"),
            &MainFormLogic::TBXItem7Click);
    menus.SatPopupMenu->addSeparator();
    addDeleteShortcut(addItem(menus.SatPopupMenu, context, QStringLiteral("Удалить спутник"),
                              &MainFormLogic::TBXItem17Click),
                      {satellites});
    addItem(menus.SatPopupMenu, context, QStringLiteral("Удалить каналы"),
            &MainFormLogic::TBXItem4Click);

    GridView* transponders = panels.TpDBGrid;
    menus.TpPopupMenu = menuFor({transponders});
    addItem(menus.TpPopupMenu, context, QStringLiteral("Добавить транспондер"),
            &MainFormLogic::TBXItem7Click);
    addItem(menus.TpPopupMenu, context, QStringLiteral("Добавить канал"),
            &MainFormLogic::TBXItem12Click);
    menus.TpPopupMenu->addSeparator();
    addDeleteShortcut(addItem(menus.TpPopupMenu, context, QStringLiteral("Удалить транспондер"),
                              &MainFormLogic::TBXItem5Click),
                      {transponders});
    addItem(menus.TpPopupMenu, context, QStringLiteral("Удалить каналы"),
            &MainFormLogic::TBXItem19Click);

    menus.SVCPopupMenu = menuFor({tvServices, radioServices});
    menus.TBXSubmenuItem2 = favouriteGroupsSubmenu(menus.SVCPopupMenu, context);
    menus.SVCPopupMenu->addSeparator();
    addItem(menus.SVCPopupMenu, context, QStringLiteral("Добавить канал"),
            &MainFormLogic::TBXItem12Click);
    addDeleteShortcut(addItem(menus.SVCPopupMenu, context, QStringLiteral("Удалить канал"),
                              &MainFormLogic::TBXItem2Click),
                      {tvServices, radioServices});

    menus.FavPopupMenu = menuFor({favourites.DBGridEh9, favourites.DBGridEh7});
    addDeleteShortcut(addItem(menus.FavPopupMenu, context, QStringLiteral("Удалить фаворит"),
                              &MainFormLogic::TBXItem6Click),
                      {favourites.DBGridEh9, favourites.DBGridEh7});
    return menus;
}

}  // namespace zalvon::app
