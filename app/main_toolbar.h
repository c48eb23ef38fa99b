#pragma once

// The main toolbar TBXToolbar3: document commands, Undo and Redo, "Фильтр", the view and
// edit submenus and "?".

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include "channeldb/marked_text.h"

class QMainWindow;

namespace zalvon::app {

struct MainToolbar {
    explicit MainToolbar(QMainWindow& window);

    QToolBar* bar;
    QAction* TBXItem1;       // "Открыть"
    QAction* SaveItem;       // "Сохранить"
    QAction* SaveAsItem;     // "Сохранить как..."
    QMenu* TBXSubmenuItem3;  // "Записать на флешку"
    QMenu* fileMenu;  // "Файл": exports, printing, ordering, comparing, importing, checking
    QAction* exportCsvItem;     // the list as its grid shows it
    QAction* exportAllCsvItem;  // every service, as rirtool exports them
    QAction* exportHtmlItem;
    QAction* printItem;
    QAction* printPreviewItem;
    QAction* orderLikeItem;
    QAction* compareItem;             // "Сравнить с…"
    QAction* importTranspondersItem;  // "Импорт транспондеров…"
    QAction* checkListItem;           // "Проверить список"
    QAction* UndoItem;                // "Undo" + the step's name
    QAction* RedoItem;                // "Redo" + the step's name
    QAction* FilterItem;              // "Фильтр"
    QMenu* viewMenu;                  // "Вид"
    QAction* TBXItem3;                // "По умолчанию"
    QMenu* editMenu;                  // "Правка": Undo and Redo
    QAction* TBXItem9;                // "?"

    // The view submenu's check items follow the panels' visibility.
    void addPanelToggle(QAction* toggle);
    // Names the steps that Undo and Redo would take back or make again, as the core names
    // them; an empty name disables the item.
    void showUndoRedo(const channeldb::MarkedText& undoStep, const channeldb::MarkedText& redoStep);

private:
    void setTexts();

    channeldb::MarkedText undoStep_;
    channeldb::MarkedText redoStep_;
};

}  // namespace zalvon::app
