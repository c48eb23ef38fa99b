#pragma once

// The menu bar over the toolbar: "Файл", "Правка", "Вид" and "Справка". Its items are the
// toolbar's and the window's own actions, so that each command and its key exist once; "Файл"
// and "Вид" show, each time they open, what the toolbar's menus of the same names hold, so an
// action added to one of those appears in both places.

#include <QAction>
#include <QMenu>

class QMainWindow;

namespace zalvon::app {

struct MainToolbar;

struct MainMenuBar {
    MainMenuBar(QMainWindow& window, MainToolbar& toolbar);

    QMenu* file;
    QMenu* recentFiles;  // "Последние файлы"
    QMenu* edit;
    QMenu* view;
    QMenu* help;
    QAction* quit;         // "Выход"
    QAction* deleteRows;   // "Удалить": the selected rows of the current page
    QAction* selectAll;    // "Выделить всё": every row of the current grid
    QAction* find;         // "Найти": the current page's search box
    QAction* showToolbar;  // the main toolbar shown or hidden
    QMenu* language;       // "Язык": one check item per language
    QAction* russian;
    QAction* english;
    QAction* shortcutsList;  // the keys of every command
    QAction* about;          // version and licence

private:
    void setTexts();
};

// Every item of the menus with a key, one line each ("Ctrl+Z\tUndo"), then the grids' own keys.
QString ShortcutsList(const MainMenuBar& menus);

// The program's name, version and licence.
QString AboutText();

}  // namespace zalvon::app
