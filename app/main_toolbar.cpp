#include "app/main_toolbar.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QStyle>
#include <QToolButton>
#include <tuple>

namespace zalvon::app {

namespace {

QAction* documentItem(QToolBar* bar, QStyle::StandardPixmap icon, const QString& caption,
                      const QString& hint) {
    QAction* action = bar->addAction(bar->style()->standardIcon(icon), caption);
    // Tool buttons would drop the trailing dots of "Сохранить как...".
    action->setIconText(caption);
    action->setToolTip(hint.isEmpty() ? caption : hint);
    return action;
}

QMenu* submenu(QToolBar* bar, const QString& caption, const QString& hint, const QIcon& icon) {
    auto* menu = new QMenu(caption, bar);
    menu->menuAction()->setIcon(icon);
    menu->menuAction()->setToolTip(hint.isEmpty() ? caption : hint);
    bar->addAction(menu->menuAction());
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(menu->menuAction())))
        button->setPopupMode(QToolButton::InstantPopup);
    return menu;
}

// Undo and Redo: icons only on the toolbar, since their text grows with the step's name.
QAction* historyItem(QToolBar* bar, QStyle::StandardPixmap icon,
                     const QList<QKeySequence>& shortcuts) {
    QAction* action = bar->addAction(bar->style()->standardIcon(icon), QString());
    action->setShortcuts(shortcuts);
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return action;
}

}  // namespace

MainToolbar::MainToolbar(QMainWindow& window) : bar(new QToolBar(&window)) {
    bar->setObjectName(QStringLiteral("TBXToolbar3"));
    bar->setWindowTitle(QStringLiteral("TBXToolbar3"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->toggleViewAction()->setVisible(false);
    window.addToolBar(Qt::TopToolBarArea, bar);

    TBXItem1 = documentItem(bar, QStyle::SP_DialogOpenButton, QStringLiteral("Открыть"),
                            QStringLiteral("Open"));
    SaveItem = documentItem(bar, QStyle::SP_DialogSaveButton, QStringLiteral("Сохранить"),
                            QStringLiteral("Save"));
    bar->addSeparator();
    SaveAsItem = documentItem(bar, QStyle::SP_DriveHDIcon, QStringLiteral("Сохранить как..."),
                              QStringLiteral("Save As..."));
    TBXSubmenuItem3 = submenu(bar, QStringLiteral("Записать на флешку"), {},
                              bar->style()->standardIcon(QStyle::SP_DriveFDIcon));
    fileMenu = submenu(bar, QStringLiteral("Файл"), QStringLiteral("File"), {});
    exportCsvItem = fileMenu->addAction(
        QCoreApplication::translate("MainToolbar", "Экспорт в CSV: the list as shown…"));
    exportAllCsvItem = fileMenu->addAction(
        QCoreApplication::translate("MainToolbar", "Экспорт в CSV: all services…"));
    exportHtmlItem = fileMenu->addAction(QStringLiteral("Экспорт в HTML…"));
    fileMenu->addSeparator();
    printItem = fileMenu->addAction(QStringLiteral("Печать…"));
    printItem->setShortcut(QKeySequence::Print);
    printPreviewItem = fileMenu->addAction(QStringLiteral("Предварительный просмотр…"));
    fileMenu->addSeparator();
    orderLikeItem = fileMenu->addAction(QStringLiteral("Order like…"));
    compareItem = fileMenu->addAction(QCoreApplication::translate("MainToolbar", "Сравнить с…"));
    importTranspondersItem =
        fileMenu->addAction(QCoreApplication::translate("MainToolbar", "Импорт транспондеров…"));
    checkListItem =
        fileMenu->addAction(QCoreApplication::translate("MainToolbar", "Проверить список"));
    bar->addSeparator();
    UndoItem = historyItem(bar, QStyle::SP_ArrowBack, {QKeySequence::Undo});
    RedoItem = historyItem(
        bar, QStyle::SP_ArrowForward,
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    bar->addSeparator();
    FilterItem = documentItem(bar, QStyle::SP_FileDialogContentsView, QStringLiteral("Фильтр"), {});
    FilterItem->setCheckable(true);
    bar->addSeparator();
    viewMenu = submenu(bar, QStringLiteral("Вид"), QStringLiteral("View"), {});
    viewMenu->addSeparator();
    TBXItem3 = viewMenu->addAction(QStringLiteral("По умолчанию"));
    editMenu = submenu(bar, QStringLiteral("Правка"), QStringLiteral("Edit"), {});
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
    for (QAction* action : {SaveItem, SaveAsItem, TBXSubmenuItem3->menuAction(), FilterItem})
        action->setEnabled(false);
    showUndoRedo({}, {});
}

void MainToolbar::showUndoRedo(const QString& undoName, const QString& redoName) {
    for (const auto& [item, word, name] :
         {std::tuple{UndoItem, QStringLiteral("Undo"), undoName},
          std::tuple{RedoItem, QStringLiteral("Redo"), redoName}}) {
        const QString text = name.isEmpty() ? word : word + u' ' + name;
        item->setText(text);
        item->setToolTip(text);
        item->setEnabled(!name.isEmpty());
    }
}

void MainToolbar::addPanelToggle(QAction* toggle) {
    viewMenu->insertAction(viewMenu->actions().at(viewMenu->actions().size() - 2), toggle);
}

}  // namespace zalvon::app
