#pragma once

// The status bar's panels for the current grid: the rows it shows of its table's rows and how
// many of them are selected. The current grid is the one that last had the focus while it is
// still shown, else the current page's grid. Changes are gathered and shown once per pass of
// the event loop.

#include <QObject>
#include <QPointer>
#include <functional>

namespace zalvon::app {

class GridView;
class StatusPanels;

class GridStatus : public QObject {
    Q_OBJECT
public:
    GridStatus(StatusPanels& panels, std::function<GridView*()> pageGrid, QObject* parent);

    // Follows the rows and the selection of `grid`.
    void watch(GridView* grid);
    GridView* current() const;
    // Shows the current grid's figures now.
    void refresh();
    // Shows them once the event loop comes round.
    void refreshSoon();

private:
    StatusPanels& panels_;
    std::function<GridView*()> pageGrid_;
    QPointer<GridView> focused_;
    bool pending_ = false;
};

}  // namespace zalvon::app
