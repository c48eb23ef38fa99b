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

    // The page is current again and its list composed anew: the grid back where the user left
    // it, though the current row be out of view, as it was then. Both tabs show the one service
    // table, which each page change fills afresh.
    void showKeptScrollPlace();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    NumberBox* number_;
    GridView* grid_;
    SearchBar* search_;
    int keptScrollPlace_ = 0;
    int keptCurrentRow_ = -1;
};

}  // namespace zalvon::app
