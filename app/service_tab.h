#pragma once

// A service tab ("ТВ Каналы" or "Радио Каналы"): the channel number box, the sound mode
// and channel type selectors, the flag check boxes and the service grid.

#include <QWidget>

#include "editor/window_port.h"

namespace zalvon::app {

class GridView;
class NumberBox;
class SearchBar;
class TableModel;
struct WindowContext;

class ServiceTab : public QWidget {
    Q_OBJECT
public:
    ServiceTab(const WindowContext& context, TableModel* services, editor::SortableGrid id,
               QWidget* parent = nullptr);

    NumberBox* number() const { return number_; }
    GridView* grid() const { return grid_; }
    SearchBar* search() const { return search_; }

private:
    NumberBox* number_;
    GridView* grid_;
    SearchBar* search_;
};

}  // namespace zalvon::app
