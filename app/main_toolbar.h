#pragma once

// The main toolbar TBXToolbar3: document commands, "Фильтр", the view submenu and "?".

#include <QAction>
#include <QMenu>
#include <QToolBar>

class QMainWindow;

namespace zalvon::app {

struct MainToolbar {
    explicit MainToolbar(QMainWindow& window);

    QToolBar* bar;
    QAction* TBXItem1;       // "Открыть"
    QAction* SaveItem;       // "Сохранить"
    QAction* SaveAsItem;     // "Сохранить как..."
    QMenu* TBXSubmenuItem3;  // "Записать на флешку"
    QAction* FilterItem;     // "Фильтр"
    QMenu* viewMenu;         // "Вид"
    QAction* TBXItem3;       // "По умолчанию"
    QAction* TBXItem9;       // "?"

    // The view submenu's check items follow the panels' visibility.
    void addPanelToggle(QAction* toggle);
};

}  // namespace zalvon::app
