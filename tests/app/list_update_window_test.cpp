// "Импорт транспондеров…" and "Проверить список" driven through the window's menu, offscreen:
// the preview, the one undo step, and the findings list whose double click goes to the row.

#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "app/grid_view.h"
#include "app/main_window.h"
#include "app/service_tab.h"
#include "window_fixture.h"

using namespace zalvon::app;
using namespace zalvon::app::testing;

namespace {

// A view takes a double click as the second click on the row a first one chose.
void doubleClick(QListWidget* list, int row) {
    // visualItemRect answers in viewport coordinates, so a row outside the visible part has to be
    // scrolled in before its rectangle is taken, or the clicks would land outside the viewport.
    list->scrollToItem(list->item(row));
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

class ListUpdateWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WindowScene> scene;

    // Returns the path, which a test queues as the answer to the file question. The file is opened
    // without the Text flag, so "\r\n" and "\n" reach the importer exactly as the test wrote them.
    QString writeList(const QString& name, const QByteArray& text) {
        const QString path = scene->file(name);
        QFile file(path);
        // A short write counts as a failure too. QVERIFY cannot be used here: it leaves with a
        // bare return, and this method returns a string. The destructor closes the file on return,
        // so its bytes are on disk before the window reads it.
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("the list could not be written");
        return path;
    }

private slots:
    // A fresh scene for each test keeps queued answers and recorded messages from carrying over.
    // The window is a local of the test, so it is gone before cleanup drops the folders and
    // dialogs it was given.
    void init() { scene = std::make_unique<WindowScene>(); }
    void cleanup() { scene.reset(); }

    // The sample's satellites all stand at 0.0E; the list updates Astra's first transponder,
    // adds one, and names a satellite at 5.0W the sample lacks.
    void importShowsWhatChangesAndIsOneUndoStep() {
        RunningWindow run(scene->folders, scene->dialogs, {scene->sample});
        TfrmMain& w = run.window();
        scene->dialogs.exchangeAnswers
            << writeList(QStringLiteral("sat.ini"),
                         "[SATTYPE]\r\n1=0000\r\n2=Astra\r\n[DVB]\r\n0=2\r\n1=11001;V;30000;34\r\n"
                         "2=12500,R,22000,56\r\n");
        // A value accepts the preview; an empty optional, as in the next test, cancels it.
        scene->dialogs.importAnswer = zalvon::exchange::ImportOptions{false, false};
        // Kept for the end of the test: if the caption returns to this text after a single undo,
        // the import left no second step behind.
        const QString undoBefore = w.toolbar().UndoItem->text();
        const int transponders = w.panels().TpDBGrid->model()->rowCount();

        w.toolbar().importTranspondersItem->trigger();

        QVERIFY2(scene->errors.isEmpty(), qPrintable(scene->errors.join(u'\n')));
        QCOMPARE(scene->dialogs.importPreviews.size(), 1);
        const QStringList preview = scene->dialogs.importPreviews.first().split(u'\n');
        QCOMPARE(preview.mid(0, 3),
                 QStringList({"Satellites: matched 1, added 0, not in the list 0",
                              "Transponders: added 1, updated 1, unchanged 0, deleted 0",
                              "Circular: 1 kept as linear (L as H, R as V)"}));
        // The list says 11001 and the preview names 11000, so a frequency that is 1 off still
        // meets the existing transponder and updates it instead of adding another.
        QVERIFY(preview.contains(QStringLiteral("Update 11000 V: Sr 27500 -> 30000")));
        // The list gives this one as R; it arrives as V and is the 1 counted in the "Circular"
        // line.
        QVERIFY(preview.contains(QStringLiteral("Add 12500 V 22000")));
        QCOMPARE(w.panels().TpDBGrid->model()->rowCount(), transponders + 1);
        QVERIFY(columnTexts(w.panels().TpDBGrid, "Sr").contains(QStringLiteral("30000")));
        QCOMPARE(w.toolbar().UndoItem->text(), QStringLiteral("Undo Import transponders"));
        QCOMPARE(w.tvTab()->grid()->model()->rowCount(), kSampleTv);

        // One trigger has to take back both the added row and the changed Sr, hence the two checks
        // that follow.
        w.toolbar().UndoItem->trigger();
        QCOMPARE(w.panels().TpDBGrid->model()->rowCount(), transponders);
        QVERIFY(!columnTexts(w.panels().TpDBGrid, "Sr").contains(QStringLiteral("30000")));
        QCOMPARE(w.toolbar().UndoItem->text(), undoBefore);
    }

    void aRefusedListOrACancelChangesNothing() {
        RunningWindow run(scene->folders, scene->dialogs, {scene->sample});
        TfrmMain& w = run.window();
        scene->dialogs.exchangeAnswers
            << writeList(QStringLiteral("far.ini"), "[SATTYPE]\n1=99999\n2=Far away\n");
        w.toolbar().importTranspondersItem->trigger();
        QCOMPARE(scene->dialogs.messages,
                 QStringList({"far.ini: line 2: position code \"99999\" is not four digits from "
                              "0000 to 3600"}));
        QVERIFY(scene->dialogs.importPreviews.isEmpty());

        scene->dialogs.exchangeAnswers << writeList(
            QStringLiteral("sat.ini"), "[SATTYPE]\n1=0000\n[DVB]\n1=12000,H,27500,34\n");
        scene->dialogs.importAnswer.reset();
        w.toolbar().importTranspondersItem->trigger();
        // The first list was refused before any preview, so the single one counted here belongs to
        // the second, readable list.
        QCOMPARE(scene->dialogs.importPreviews.size(), 1);
        // Both attempts ran in the same window, so this one check covers the refusal and the
        // cancel.
        QVERIFY(!run.window().logic().document().canUndo());
        QVERIFY2(scene->errors.isEmpty(), qPrintable(scene->errors.join(u'\n')));
    }

    // The sample's TV channels have no video PID, the channels of a transponder share their
    // SvcId, and its satellites share one position.
    void checkListsFindingsAndADoubleClickGoesToTheRow() {
        RunningWindow run(scene->folders, scene->dialogs, {scene->sample});
        TfrmMain& w = run.window();
        w.toolbar().checkListItem->trigger();
        auto* window = w.findChild<QDialog*>(QStringLiteral("findingsWindow"));
        QVERIFY(window && window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* list = window->findChild<QListWidget*>(QStringLiteral("findings"));
        QVERIFY(list);
        QCOMPARE(list->count(), 26);
        QCOMPARE(list->item(0)->text(), QStringLiteral("No video: ServiceTable (TV) N 1: a TV "
                                                       "channel with VideoPid 0"));
        QCOMPARE(list->item(25)->text(),
                 QStringLiteral("Same position: SatelliteTable N 3: the same position as "
                                "satellite N 1"));

        // "TV 3b" is the eighth TV channel.
        const int row = 7;
        // The text counts from 1 and the list from 0, so row 7 is N 8. Checking it before the
        // click makes a changed order fail here and not in the grid.
        QVERIFY(
            list->item(row)->text().startsWith(QStringLiteral("No video: ServiceTable (TV) N 8:")));
        doubleClick(list, row);
        GridView* grid = w.tvTab()->grid();
        const QStringList names = columnTexts(grid, "Name");
        // Without a current index the row is -1, for which value() gives an empty string, so the
        // comparison fails cleanly instead of reading out of range.
        QCOMPARE(names.value(grid->currentIndex().row()), QStringLiteral("TV 3b"));

        // The last finding is about a satellite, so the same double click must now choose a row in
        // another grid: N 3 is "Amos".
        doubleClick(list, 25);
        QCOMPARE(columnTexts(w.panels().SatDBGrid, "Name")
                     .value(w.panels().SatDBGrid->currentIndex().row()),
                 QStringLiteral("Amos"));
        QVERIFY(!w.logic().document().canUndo());
        QVERIFY2(scene->errors.isEmpty(), qPrintable(scene->errors.join(u'\n')));
    }
};

QTEST_MAIN(ListUpdateWindowTest)
#include "list_update_window_test.moc"
