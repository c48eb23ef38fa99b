#pragma once

// The favourites tab "Фавориты": the group list on the left; on the right the inner tabs
// "ТВ" and "Радио", each with the Up and Down buttons and a favourites grid.

#include <QAction>
#include <QTabWidget>

#include "editor/window_port.h"

namespace zalvon::app {

class GridView;
struct WindowContext;

class FavouritesTab : public QWidget {
    Q_OBJECT
public:
    explicit FavouritesTab(const WindowContext& context, QWidget* parent = nullptr);

    editor::FavouritesTab activeInnerTab() const;

    GridView* DBGridEh6;  // groups
    QTabWidget* glPageControl2;
    GridView* DBGridEh9;  // TV favourites
    GridView* DBGridEh7;  // radio favourites
    QAction* UPItem;
    QAction* DownItem;
    QAction* TBXItem13;  // up, radio tab
    QAction* TBXItem14;  // down, radio tab

private:
    QWidget* innerPage(const WindowContext& context, GridView* grid, QAction*& up, QAction*& down,
                       bool captioned);
};

}  // namespace zalvon::app
