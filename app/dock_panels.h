#pragma once

// The three dockable panels: satellites, LNBs and transponders, each a toolbar over a grid.

#include <QDockWidget>
#include <array>

class QMainWindow;
class QToolBar;

namespace zalvon::app {

class GridView;
class LookupSelector;
class NumberBox;
struct WindowContext;

class DockPanels {
public:
    explicit DockPanels(QMainWindow& window);

    // Binds the panels' views to the channel database and forwards their events.
    void populate(const WindowContext& context);
    // "По умолчанию": satellites over LNBs in the first left column, transponders in the
    // second, all visible. Sizes are left alone unless `designSizes`.
    void arrangeDefault(bool designSizes);
    // Widens the panels so that every item of their toolbars shows without the overflow menu.
    void fitToolbars();

    // In the order of the stored values Doc1, Doc2, Doc3.
    std::array<QDockWidget*, 3> inStoredOrder() const { return {satellite, lnb, transponder}; }

    QDockWidget* satellite;    // TBXDockablePanel4
    QDockWidget* lnb;          // TBXDockablePanel1
    QDockWidget* transponder;  // TBXDockablePanel2

    GridView* SatDBGrid = nullptr;
    GridView* LNBDBGrid = nullptr;
    GridView* TpDBGrid = nullptr;
    NumberBox* TBXSpinEditItem3 = nullptr;  // satellite number
    NumberBox* TBXSpinEditItem4 = nullptr;  // transponder number
    LookupSelector* lnbSelector = nullptr;
    QAction* TBXItem18 = nullptr;  // "Clear LNB"

private:
    QWidget* satellitePage(const WindowContext& context);
    QWidget* lnbPage(const WindowContext& context);
    QWidget* transponderPage(const WindowContext& context);

    QMainWindow& window_;
    QToolBar* satelliteBar_ = nullptr;
    QToolBar* lnbBar_ = nullptr;
};

}  // namespace zalvon::app
