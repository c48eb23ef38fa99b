// The menu bar and the status bar offscreen: the menus hold the toolbar's own actions, every
// key is bound once and is the desktop's standard one, the recent files survive a restart,
// and the status bar tells the current grid's rows and selection and what the last action did.

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "app/grid_view.h"
#include "app/service_tab.h"
#include "window_fixture.h"

using namespace zalvon::app;
using namespace zalvon::app::testing;

namespace {

// The menu is never opened here, so its aboutToShow is emitted by hand to let whatever fills or
// refreshes it run before the actions are read. A separator becomes "|", which lets one comparison
// check captions, order and grouping.
QStringList captionsOf(QMenu* menu) {
    emit menu->aboutToShow();
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return captions;
}

}  // namespace

class MenuAndStatusTest : public SceneTest {
    Q_OBJECT

private slots:
    void theMenusHoldTheToolbarsActions() {
        RunningWindow run(scene->folders, scene->dialogs, {scene->sample});
        TfrmMain& w = run.window();
        QStringList titles;
        for (const QAction* menu : w.menuBar()->actions()) titles << menu->text();
        QCOMPARE(titles, QStringList({"Файл", "Правка", "Вид", "Справка"}));

        MainMenuBar& menus = w.mainMenus();
        // The references stay valid for the whole test, and the toolbar and the menu bar are
        // compared by action pointer below. An action with the same caption but a separate object
        // would fail.
        MainToolbar& bar = w.toolbar();
        // An item another change adds to the toolbar's "Файл" shows in the menu bar's too.
        QAction* added = bar.fileMenu->addAction(QStringLiteral("Сравнить с…"));
        emit menus.file->aboutToShow();
        // actions() returns a list by value, so it has to be taken after the signal; a copy taken
        // earlier would lack the added item.
        const QList<QAction*> file = menus.file->actions();
        for (QAction* action :
             {bar.TBXItem1, menus.recentFiles->menuAction(), bar.SaveItem, bar.SaveAsItem,
              bar.TBXSubmenuItem3->menuAction(), bar.exportCsvItem, bar.exportAllCsvItem,
              bar.exportHtmlItem, bar.printItem, bar.printPreviewItem, added, menus.quit})
            QVERIFY2(file.contains(action), qPrintable(action->text()));
        // The added item must go in before "Выход", which stays at the end however many items the
        // toolbar's menu gains.
        QCOMPARE(file.last(), menus.quit);

        QCOMPARE(captionsOf(menus.edit),
                 QStringList({"Undo", "Redo", "|", "Удалить", "Выделить всё", "Найти", "|",
                              "Order like…"}));
        QCOMPARE(captionsOf(menus.view), QStringList({"|", "Спутники:", "LNB", "Транспондеры:", "|",
                                                      "По умолчанию", "|", "Toolbar", "Язык"}));
        // Triggered twice: the first hides the toolbar, the second brings it back, so the rest of
        // the test runs with the toolbar shown.
        menus.showToolbar->trigger();
        QVERIFY(!bar.bar->isVisible());
        menus.showToolbar->trigger();
        QVERIFY(bar.bar->isVisible());

        menus.about->trigger();
        QVERIFY(scene->dialogs.messages.last().contains(QStringLiteral(ZALVON_VERSION_FOR_TESTS)));
        QVERIFY(scene->dialogs.messages.last().contains(QStringLiteral("Licence")));
        menus.shortcutsList->trigger();
        // Each line is the key, a tab and the caption. The literals hold Cyrillic as UTF-8 bytes,
        // hence fromUtf8.
        for (const char* line : {"Ctrl+Z\tUndo", "Ctrl+S\tСохранить", "Ctrl+Q\tВыход",
                                 "Ctrl+F\tНайти", "Ctrl+Up, Ctrl+Down"})
            QVERIFY2(scene->dialogs.messages.last().contains(QString::fromUtf8(line)),
                     qPrintable(scene->dialogs.messages.last()));

        // "Выделить всё" and "Найти" act on the current page; "Выход" closes the window.
        w.tvTab()->grid()->setFocus();
        menus.selectAll->trigger();
        QCOMPARE(w.tvTab()->grid()->selectionModel()->selectedRows().size(),
                 w.tvTab()->grid()->model()->rowCount());
        // Starting from the third page shows that "Найти" changes the page itself: it has to end
        // on the first one.
        w.pageControl()->setCurrentIndex(2);
        menus.find->trigger();
        QCOMPARE(w.pageControl()->currentIndex(), 0);
        // Kept for last, because the window is closed afterwards and nothing more can be tried in
        // it.
        menus.quit->trigger();
        QVERIFY(!w.isVisible());
    }

    void everyKeyIsStandardAndBoundOnce() {
        RunningWindow run(scene->folders, scene->dialogs, {scene->sample});
        TfrmMain& w = run.window();
        const MainToolbar& bar = w.toolbar();
        // The standard keys are resolved by Qt for the running platform, so the expected values
        // follow the desktop. "Выход" is compared with a literal Ctrl+Q, since QKeySequence::Quit
        // has no key on some platforms.
        QCOMPARE(bar.TBXItem1->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(bar.SaveItem->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(bar.UndoItem->shortcut(), QKeySequence(QKeySequence::Undo));
        QCOMPARE(bar.printItem->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(w.mainMenus().selectAll->shortcut(), QKeySequence(QKeySequence::SelectAll));
        QCOMPARE(w.mainMenus().find->shortcut(), QKeySequence(QKeySequence::Find));
        QCOMPARE(w.mainMenus().quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

        // Keys of the whole window once each; a grid's own keys (Del) once in that grid.
        QMap<QString, QString> owners;
        // The search goes through all descendants of the window, so it also meets actions owned by
        // the grids and not just those of the menus and the toolbar.
        for (const QAction* action : w.findChildren<QAction*>()) {
            for (const QKeySequence& key : action->shortcuts()) {
                // Lists the places where the action's keys work. Any context other than
                // WidgetWithChildrenShortcut counts as the whole window; otherwise the places are
                // the object names of the grids that hold the action. An action with that context
                // and no grid gives an empty list, and its keys are not compared.
                const QStringList widgets = [&] {
                    QStringList names;
                    if (action->shortcutContext() != Qt::WidgetWithChildrenShortcut)
                        return QStringList{QStringLiteral("window")};
                    for (const QObject* widget : action->associatedObjects())
                        if (qobject_cast<const GridView*>(widget)) names << widget->objectName();
                    return names;
                }();
                for (const QString& widget : widgets) {
                    // Place and key together form the map key, such as "window Ctrl+Z", so two
                    // grids may each have their own Del. Within one place a key may turn up again
                    // only under the same caption.
                    const QString place = widget + u' ' + key.toString();
                    QVERIFY2(!owners.contains(place) || owners[place] == action->text(),
                             qPrintable(place + u' ' + owners[place] + u'/' + action->text()));
                    owners[place] = action->text();
                }
            }
        }
        // Shows that the loop really met the window's keys; with no actions found, the checks
        // above would pass without testing anything. Del must stay with the grids and not act on
        // the whole window.
        QVERIFY(owners.contains(QStringLiteral("window Ctrl+Z")));
        QVERIFY(!owners.contains(QStringLiteral("window Del")));
    }

    void recentFilesKeepTheLastEightAcrossRestarts() {
        QStringList files;
        // Nine files, list0 to list8, against a limit of eight: opening them in order has to push
        // out list0 and leave list8 in front.
        for (int i = 0; i < 9; ++i) {
            files << scene->file(QStringLiteral("list%1.rir").arg(i));
            QFile::copy(scene->sample, files.last());
        }
        {
            // The inner scope destroys the first window before the second one is built on the same
            // folders, which is what makes this a restart. The paths can only reach the second
            // window through what was stored there.
            RunningWindow run(scene->folders, scene->dialogs);
            for (const QString& file : files) run.window().logic().openFile(file.toStdString());
            QCOMPARE(run.window().recentFiles().paths().size(), 8);
            QCOMPARE(run.window().recentFiles().paths().first(), files.last());
            run.close();
        }
        RunningWindow run(scene->folders, scene->dialogs);
        TfrmMain& w = run.window();
        QCOMPARE(w.recentFiles().paths().size(), 8);
        QVERIFY(!w.recentFiles().paths().contains(files.first()));
        QMenu* recent = w.mainMenus().recentFiles;
        QCOMPARE(recent->actions().size(), 8);
        // The newest comes first: list8, list7, list6, so index 2 is files[6]. Opening it moves it
        // to the front, as the last check shows.
        recent->actions().at(2)->trigger();
        QCOMPARE(w.shownCaption(), QStringLiteral("Zalvon for OpenBox 7X0 [%1]").arg(files[6]));
        QCOMPARE(w.recentFiles().paths().first(), files[6]);
    }

    void theStatusBarTellsRowsSelectionAndTheLastAction() {
        RunningWindow run(scene->folders, scene->dialogs, {scene->sample});
        TfrmMain& w = run.window();
        QCOMPARE(w.status().actionMessage(), QStringLiteral("Opened 18 channels from sample.rir"));
        w.pageControl()->setCurrentIndex(1);
        // The sample's 18 services are 6 radio and 12 TV ones; the first number is what the
        // current page shows, the second is the whole table.
        QCOMPARE(w.status().rowsText(), QStringLiteral("Rows: 6 of 18"));
        w.pageControl()->setCurrentIndex(0);
        GridView* tv = w.tvTab()->grid();
        clickRow(tv, 1);
        // Shift extends from row 1 to row 3, both included, which makes 3 selected rows.
        clickRow(tv, 3, Qt::ShiftModifier);
        QCOMPARE(w.status().rowsText(), QStringLiteral("Rows: 12 of 18"));
        QCOMPARE(w.status().selectedText(), QStringLiteral("Selected: 3"));
        // A click in the satellites grid makes it the current one, so both the row count and the
        // selection switch to it although the TV page is still open.
        clickRow(w.panels().SatDBGrid, 0);
        QCOMPARE(w.status().rowsText(), QStringLiteral("Rows: 3 of 3"));
        QCOMPARE(w.status().selectedText(), QStringLiteral("Selected: 1"));

        w.toolbar().SaveItem->trigger();
        QCOMPARE(w.status().actionMessage(), QStringLiteral("Saved 18 channels to sample.rir"));
        // The message fades after a few seconds.
        QTRY_VERIFY_WITH_TIMEOUT(w.status().actionMessage().isEmpty(), 8000);
        // Only the message fades; the row count of the current grid stays.
        QCOMPARE(w.status().rowsText(), QStringLiteral("Rows: 3 of 3"));
    }
};

QTEST_MAIN(MenuAndStatusTest)
#include "menu_and_status_test.moc"
