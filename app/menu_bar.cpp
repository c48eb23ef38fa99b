/*
 * Builds the window's four menus from the toolbar's actions and a few new ones, and composes the
 * key list and the about text. The constructor makes menus and actions without texts; setTexts,
 * which it hands to keepTranslated, supplies them. "Файл" and "Вид" get their items from
 * mirrorOnOpen's handler each time they open, so code that reads them has to emit aboutToShow
 * first, as ShortcutsList does. "Правка" and "Справка" are filled once.
 */
#include "app/menu_bar.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

#include "app/language.h"
#include "app/main_toolbar.h"
#include "editor/document_commands.h"

namespace zalvon::app {

namespace {

// Fills `menu` anew from `head`, the actions `source` holds now, and `tail`.
void mirrorOnOpen(QMenu* menu, QList<QAction*> head, const QMenu* source, QList<QAction*> tail) {
    // The lists and pointers are captured by copy because the parameters are gone when the menu
    // opens. The connection ends with `menu`, its context object, but `source` must live as long
    // as the menu does.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [=] {
        // clear() deletes only actions that the menu itself owns, here the separators. The
        // mirrored actions have other owners, so they survive and can be added again.
        menu->clear();
        menu->addActions(head);
        // With an empty `head` this separator comes first, where QMenu by default does not draw
        // it.
        menu->addSeparator();
        menu->addActions(source->actions());
        if (tail.isEmpty()) return;
        menu->addSeparator();
        menu->addActions(tail);
    });
}

// Who may use the program and on what terms.
const char* const kLicence = QT_TRANSLATE_NOOP(
    "MainMenuBar",
    "Licence: © the Zalvon developers, all rights reserved. The program is provided as it is, "
    "without any warranty.");

// The keys that the grids take themselves, not through an action.
const char* const kGridKeys[][2] = {
    {"Ctrl+Up, Ctrl+Down", QT_TRANSLATE_NOOP("MainMenuBar", "Move the selected rows one place")},
    {"Ctrl+Home, Ctrl+End",
     QT_TRANSLATE_NOOP("MainMenuBar", "Move the selected rows to the top or the bottom")},
    {"Del", QT_TRANSLATE_NOOP("MainMenuBar", "Delete the selected rows (the grid's menu)")},
    {"Ctrl+Del", QT_TRANSLATE_NOOP("MainMenuBar", "Delete the current row after a question")},
    {"F2", QT_TRANSLATE_NOOP("MainMenuBar", "Edit the current cell")},
};

// Walks the submenus depth first and appends "keys, tab, text" for each item that has a shortcut.
// It reads a submenu as it stands, without emitting its aboutToShow.
void listActions(const QMenu* menu, QStringList& lines) {
    for (const QAction* action : menu->actions()) {
        if (action->menu()) listActions(action->menu(), lines);
        if (action->shortcut().isEmpty()) continue;
        QString text = action->text();
        // The mnemonic mark goes, so that "&Undo" is listed as "Undo".
        text.remove(u'&');
        lines << action->shortcut().toString(QKeySequence::NativeText) + u'\t' + text;
    }
}

}  // namespace

MainMenuBar::MainMenuBar(QMainWindow& window, MainToolbar& toolbar) {
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("mainMenuBar"));
    file = bar->addMenu(QString());
    edit = bar->addMenu(QString());
    view = bar->addMenu(QString());
    help = bar->addMenu(QString());

    // `file` is only the parent here. The submenu enters the menu through its menuAction in the
    // head list below.
    recentFiles = new QMenu(file);
    quit = new QAction(&window);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // On macOS Qt moves an item with this role to the application menu. Set outright, the role
    // does not depend on Qt recognising a translated text.
    quit->setMenuRole(QAction::QuitRole);
    mirrorOnOpen(file,
                 {toolbar.TBXItem1, recentFiles->menuAction(), toolbar.SaveItem, toolbar.SaveAsItem,
                  toolbar.TBXSubmenuItem3->menuAction()},
                 toolbar.fileMenu, {quit});

    deleteRows = new QAction(&window);
    selectAll = new QAction(&window);
    selectAll->setShortcut(QKeySequence::SelectAll);
    find = new QAction(&window);
    find->setShortcut(QKeySequence::Find);
    // addActions shares the toolbar's action objects without owning them, so their text, key and
    // enabled state change in both places at once.
    edit->addActions({toolbar.UndoItem, toolbar.RedoItem});
    edit->addSeparator();
    edit->addActions({deleteRows, selectAll, find});
    edit->addSeparator();
    edit->addAction(toolbar.orderLikeItem);

    showToolbar = new QAction(&window);
    showToolbar->setCheckable(true);
    showToolbar->setChecked(true);
    // Connected after the check mark is set, so the initial state does not touch the toolbar's
    // visibility.
    QObject::connect(showToolbar, &QAction::toggled, toolbar.bar, &QToolBar::setVisible);
    language = new QMenu(view);
    russian = language->addAction(QString());
    english = language->addAction(QString());
    // An action group is exclusive by default, so choosing one language takes the mark off the
    // other.
    auto* languages = new QActionGroup(language);
    for (QAction* item : {russian, english}) {
        item->setCheckable(true);
        languages->addAction(item);
    }
    mirrorOnOpen(view, {}, toolbar.viewMenu, {showToolbar, language->menuAction()});

    shortcutsList = help->addAction(QString());
    about = help->addAction(QString());
    about->setMenuRole(QAction::AboutRole);
    // The window's keys work while the menu bar is hidden, and before a menu was opened.
    window.addActions({quit, deleteRows, selectAll, find});
    // Comes last because setTexts uses every menu and action made above. The callback holds
    // `this`, so the object must stay at its address for as long as the callback can run.
    keepTranslated(bar, [this] { setTexts(); });
}

// May run any number of times: it replaces texts and check marks and adds no items.
void MainMenuBar::setTexts() {
    file->setTitle(QCoreApplication::translate("MainMenuBar", "Файл"));
    edit->setTitle(QCoreApplication::translate("MainMenuBar", "Правка"));
    view->setTitle(QCoreApplication::translate("MainMenuBar", "Вид"));
    help->setTitle(QCoreApplication::translate("MainMenuBar", "Справка"));
    // Each language is named in itself in every translation, so that a reader finds theirs
    // whatever is shown.
    russian->setText(QCoreApplication::translate("MainMenuBar", "Русский"));
    english->setText(QCoreApplication::translate("MainMenuBar", "English"));
    recentFiles->setTitle(QCoreApplication::translate("MainMenuBar", "Последние файлы"));
    quit->setText(QCoreApplication::translate("MainMenuBar", "Выход"));
    deleteRows->setText(QCoreApplication::translate("MainMenuBar", "Удалить"));
    selectAll->setText(QCoreApplication::translate("MainMenuBar", "Выделить всё"));
    find->setText(QCoreApplication::translate("MainMenuBar", "Найти"));
    showToolbar->setText(QCoreApplication::translate("MainMenuBar", "Toolbar"));
    language->setTitle(QCoreApplication::translate("MainMenuBar", "Язык"));
    const std::optional<Language> current = LanguageSwitch::instance().current();
    // An empty `current` equals neither language, and then both items stay unchecked.
    russian->setChecked(current == Language::Russian);
    english->setChecked(current == Language::English);
    shortcutsList->setText(QCoreApplication::translate("MainMenuBar", "Keyboard shortcuts…"));
    about->setText(QCoreApplication::translate("MainMenuBar", "About Zalvon…"));
}

// `menus` is const but the menus it points to are not, so emitting the signal really refills them
// before they are read.
QString ShortcutsList(const MainMenuBar& menus) {
    QStringList lines;
    for (QMenu* menu : {menus.file, menus.edit, menus.view, menus.help}) {
        // "Файл" and "Вид" fill themselves when they open.
        emit menu->aboutToShow();
        listActions(menu, lines);
    }
    // The context passed to translate has to be the one in QT_TRANSLATE_NOOP above; with another
    // the lookup fails and the source text is shown.
    for (const auto& [keys, what] : kGridKeys)
        lines << QString::fromLatin1(keys) + u'\t' +
                     QCoreApplication::translate("MainMenuBar", what);
    // An action reached through two menus gives two equal lines. The first stays and the order is
    // kept.
    lines.removeDuplicates();
    return lines.join(u'\n');
}

QString AboutText() {
    // ZALVON_VERSION has to be defined as a string literal, since QStringLiteral accepts nothing
    // else.
    return QString::fromLatin1(editor::kWindowCaption) + u'\n' +
           QCoreApplication::translate("MainMenuBar", "Version %1")
               .arg(QStringLiteral(ZALVON_VERSION)) +
           QStringLiteral("\n\n") + QCoreApplication::translate("MainMenuBar", kLicence);
}

}  // namespace zalvon::app
