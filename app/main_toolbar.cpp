/*
 * Builds the toolbar, its submenus and their shortcuts; what the items do is connected elsewhere.
 * The constructor creates nearly all items without text, and setTexts fills in the captions, so
 * that a change of language needs no rebuilding. The names of the current Undo and Redo steps are
 * kept as the core wrote them, and setTexts passes them through showUndoRedo again to have them
 * translated anew.
 */
#include "app/main_toolbar.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QStyle>
#include <QToolButton>
#include <tuple>

#include "app/core_texts.h"
#include "app/language.h"

namespace zalvon::app {

namespace {

// The text stays empty here because setTexts supplies it.
QAction* documentItem(QToolBar* bar, QStyle::StandardPixmap icon) {
    return bar->addAction(bar->style()->standardIcon(icon), QString());
}

void setCaption(QAction* action, const QString& caption, const QString& hint = {}) {
    action->setText(caption);
    // Tool buttons would drop the trailing dots of "Сохранить как...".
    action->setIconText(caption);
    // Without a hint the caption doubles as the tooltip.
    action->setToolTip(hint.isEmpty() ? caption : hint);
}

// The bar owns the menu and shows it through the menu's own action, so enabling or disabling that
// action governs the button.
QMenu* submenu(QToolBar* bar, const QIcon& icon) {
    auto* menu = new QMenu(bar);
    menu->menuAction()->setIcon(icon);
    bar->addAction(menu->menuAction());
    // The button exists only once the action is on the bar, so this lookup has to follow
    // addAction. InstantPopup opens the menu on a press anywhere on the button, which has no
    // command of its own.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(menu->menuAction())))
        button->setPopupMode(QToolButton::InstantPopup);
    return menu;
}

void setCaption(QMenu* menu, const QString& caption, const QString& hint = {}) {
    menu->setTitle(caption);
    menu->menuAction()->setToolTip(hint.isEmpty() ? caption : hint);
}

// Undo and Redo: icons only on the toolbar, since their text grows with the step's name.
QAction* historyItem(QToolBar* bar, QStyle::StandardPixmap icon,
                     const QList<QKeySequence>& shortcuts) {
    QAction* action = bar->addAction(bar->style()->standardIcon(icon), QString());
    action->setShortcuts(shortcuts);
    // Overrides, for this one button, the text-beside-icon style set on the whole bar.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return action;
}

}  // namespace

MainToolbar::MainToolbar(QMainWindow& window) : bar(new QToolBar(&window)) {
    // Qt's saveState and restoreState recognise a toolbar by its object name, so a new name would
    // not match a state saved under the old one.
    bar->setObjectName(QStringLiteral("TBXToolbar3"));
    bar->setWindowTitle(QStringLiteral("TBXToolbar3"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Takes the bar's entry out of the main window's context menu, where the bar could otherwise
    // be switched off.
    bar->toggleViewAction()->setVisible(false);
    window.addToolBar(Qt::TopToolBarArea, bar);

    TBXItem1 = documentItem(bar, QStyle::SP_DialogOpenButton);
    SaveItem = documentItem(bar, QStyle::SP_DialogSaveButton);
    bar->addSeparator();
    SaveAsItem = documentItem(bar, QStyle::SP_DriveHDIcon);
    TBXSubmenuItem3 = submenu(bar, bar->style()->standardIcon(QStyle::SP_DriveFDIcon));
    fileMenu = submenu(bar, {});
    exportCsvItem = fileMenu->addAction(QString());
    exportAllCsvItem = fileMenu->addAction(QString());
    exportHtmlItem = fileMenu->addAction(QString());
    fileMenu->addSeparator();
    printItem = fileMenu->addAction(QString());
    printItem->setShortcut(QKeySequence::Print);
    printPreviewItem = fileMenu->addAction(QString());
    fileMenu->addSeparator();
    orderLikeItem = fileMenu->addAction(QString());
    compareItem = fileMenu->addAction(QString());
    importTranspondersItem = fileMenu->addAction(QString());
    checkListItem = fileMenu->addAction(QString());
    bar->addSeparator();
    UndoItem = historyItem(bar, QStyle::SP_ArrowBack, {QKeySequence::Undo});
    // Both key combinations are fixed here and do not depend on the desktop's standard Redo key,
    // unlike Undo above.
    RedoItem = historyItem(
        bar, QStyle::SP_ArrowForward,
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    bar->addSeparator();
    FilterItem = documentItem(bar, QStyle::SP_FileDialogContentsView);
    FilterItem->setCheckable(true);
    bar->addSeparator();
    viewMenu = submenu(bar, {});
    // addPanelToggle inserts before the second entry from the end. With this separator and
    // TBXItem3 as the tail, the panel toggles land above the separator.
    viewMenu->addSeparator();
    TBXItem3 = viewMenu->addAction(QString());
    editMenu = submenu(bar, {});
    // The menu shares the toolbar's two actions, so the text, enabled state and shortcuts set once
    // by showUndoRedo and historyItem hold in both places.
    editMenu->addActions({UndoItem, RedoItem});
    bar->addSeparator();
    TBXItem9 = bar->addAction(QStringLiteral("?"));

    TBXItem1->setShortcut(QKeySequence::Open);
    SaveItem->setShortcut(QKeySequence::Save);
    // Some desktops have no standard key for Save As.
    SaveAsItem->setShortcuts(
        QKeySequence::keyBindings(QKeySequence::SaveAs).isEmpty()
            ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}
            : QKeySequence::keyBindings(QKeySequence::SaveAs));
    // Undo and Redo are not in this list because showUndoRedo disables them itself while their
    // step names are empty.
    for (QAction* action : {SaveItem, SaveAsItem, TBXSubmenuItem3->menuAction(), FilterItem})
        action->setEnabled(false);
    // Comes last because setTexts touches the items created above, and their pointers must be set
    // before it can run.
    keepTranslated(bar, [this] { setTexts(); });
}

// MainToolbar is not a QObject and has no tr() of its own, so each text names its translation
// context explicitly. That context has to stay the same as in the translation files.
void MainToolbar::setTexts() {
    setCaption(TBXItem1, QCoreApplication::translate("MainToolbar", "Открыть"),
               QCoreApplication::translate("MainToolbar", "Open"));
    setCaption(SaveItem, QCoreApplication::translate("MainToolbar", "Сохранить"),
               QCoreApplication::translate("MainToolbar", "Save"));
    setCaption(SaveAsItem, QCoreApplication::translate("MainToolbar", "Сохранить как..."),
               QCoreApplication::translate("MainToolbar", "Save As..."));
    setCaption(TBXSubmenuItem3, QCoreApplication::translate("MainToolbar", "Записать на флешку"));
    setCaption(fileMenu, QCoreApplication::translate("MainToolbar", "Файл"),
               QCoreApplication::translate("MainToolbar", "File"));
    exportCsvItem->setText(
        QCoreApplication::translate("MainToolbar", "Экспорт в CSV: the list as shown…"));
    exportAllCsvItem->setText(
        QCoreApplication::translate("MainToolbar", "Экспорт в CSV: all services…"));
    exportHtmlItem->setText(QCoreApplication::translate("MainToolbar", "Экспорт в HTML…"));
    printItem->setText(QCoreApplication::translate("MainToolbar", "Печать…"));
    printPreviewItem->setText(
        QCoreApplication::translate("MainToolbar", "Предварительный просмотр…"));
    orderLikeItem->setText(QCoreApplication::translate("MainToolbar", "Order like…"));
    compareItem->setText(QCoreApplication::translate("MainToolbar", "Сравнить с…"));
    importTranspondersItem->setText(
        QCoreApplication::translate("MainToolbar", "Импорт транспондеров…"));
    checkListItem->setText(QCoreApplication::translate("MainToolbar", "Проверить список"));
    setCaption(FilterItem, QCoreApplication::translate("MainToolbar", "Фильтр"));
    setCaption(viewMenu, QCoreApplication::translate("MainToolbar", "Вид"),
               QCoreApplication::translate("MainToolbar", "View"));
    TBXItem3->setText(QCoreApplication::translate("MainToolbar", "По умолчанию"));
    setCaption(editMenu, QCoreApplication::translate("MainToolbar", "Правка"),
               QCoreApplication::translate("MainToolbar", "Edit"));
    TBXItem9->setToolTip(QCoreApplication::translate("MainToolbar", "About the program"));
    showUndoRedo(undoStep_, redoStep_);
}

void MainToolbar::showUndoRedo(const channeldb::MarkedText& undoStep,
                               const channeldb::MarkedText& redoStep) {
    // Kept for the next change of language, when setTexts passes these same members back in.
    undoStep_ = undoStep;
    redoStep_ = redoStep;
    for (const auto& [item, word, withName, name] :
         {std::tuple{UndoItem, QCoreApplication::translate("MainToolbar", "Undo"),
                     QCoreApplication::translate("MainToolbar", "Undo %1"), Translated(undoStep)},
          std::tuple{RedoItem, QCoreApplication::translate("MainToolbar", "Redo"),
                     QCoreApplication::translate("MainToolbar", "Redo %1"),
                     Translated(redoStep)}}) {
        // The whole phrase is translated with a %1 in it, so a language may put the name where it
        // needs it. A step named "Sort" gives "Undo Sort"; an empty name gives plain "Undo" and a
        // disabled item.
        const QString text = name.isEmpty() ? word : withName.arg(name);
        item->setText(text);
        item->setToolTip(text);
        item->setEnabled(!name.isEmpty());
    }
}

void MainToolbar::addPanelToggle(QAction* toggle) {
    // With only the separator and TBXItem3 in the menu the size is 2 and the toggle goes before
    // entry 0, the separator. The next call sees size 3 and inserts before entry 1, again the
    // separator, so toggles keep the order of the calls. The menu must already hold two entries,
    // or the index is out of range.
    viewMenu->insertAction(viewMenu->actions().at(viewMenu->actions().size() - 2), toggle);
}

}  // namespace zalvon::app
