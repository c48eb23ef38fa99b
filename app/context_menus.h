#pragma once

// The grids' context menus and their Del shortcuts.

#include <QMenu>

namespace zalvon::app {

class DockPanels;
class FavouritesTab;
class GridView;
struct WindowContext;

struct ContextMenus {
    QMenu* SatPopupMenu;
    QMenu* TpPopupMenu;
    QMenu* SVCPopupMenu;
    QMenu* TBXSubmenuItem2;  // "Добавить в группу фаворитов", built each time it opens
    QMenu* FavPopupMenu;
};

ContextMenus installContextMenus(const WindowContext& context, DockPanels& panels,
                                 GridView* tvServices, GridView* radioServices,
                                 FavouritesTab& favourites);

}  // namespace zalvon::app
