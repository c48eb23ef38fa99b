// The service lists offscreen: the extended selection (clicks with Shift and Ctrl, Ctrl+A),
// the keys that move a block, a drop, and the search box.

#include <QApplication>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/bound_controls.h"
#include "app/grid_view.h"
#include "app/search_bar.h"
#include "app/service_tab.h"
#include "app/table_model.h"
#include "editor/current_row.h"
#include "window_fixture.h"

using namespace zalvon::app;
using namespace zalvon::app::testing;

namespace {

// The names of the rows the editor has selected in the grid's table.
QStringList documentSelection(TfrmMain& window, GridView* grid) {
    const zalvon::channeldb::Table& table = *grid->tableModel()->table();
    QStringList names;
    for (const std::int32_t code : window.logic().document().selection().shownCodes(table)) {
        const int row = table.visibleIndexOfCode(code);
        names << QString::fromStdString(
            table.displayTextAt(row, zalvon::channeldb::SvcField::Name));
    }
    return names;
}

// The names of the rows the grid draws selected, top to bottom.
QStringList gridSelection(GridView* grid) {
    const QStringList names = columnTexts(grid, "Name");
    QStringList selected;
    for (int row = 0; row < names.size(); ++row)
        if (grid->selectionModel()->isRowSelected(row, {})) selected << names[row];
    return selected;
}

// Drags the grid's selection over it and drops it in front of `row`, as the system's drag
// and drop delivers it to the grid.
void dropSelectionBefore(GridView* grid, int row) {
    const int rows = grid->model()->rowCount();
    const QRect target = grid->visualRect(grid->model()->index(std::min(row, rows - 1), 0));
    const QPoint at =
        row < rows ? target.topLeft() + QPoint(4, 2) : target.bottomLeft() + QPoint(4, 4);
    const std::unique_ptr<QMimeData> data(grid->selectionDragData());
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &enter);
    QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    QVERIFY(move.isAccepted());
    QCOMPARE(grid->shownDropRow(), row);
    QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &drop);
    QCOMPARE(grid->shownDropRow(), -1);
}

// Types `text` key by key, Cyrillic included (QTest's key clicks take ASCII only).
void typeText(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &release);
    }
}

}  // namespace

class ServiceListWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScratchFolders> folders;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<RunningWindow> run;

    // The TV list of the sample, filtered to TV services as after a tab change.
    GridView* tvGrid() {
        TfrmMain& w = run->window();
        w.pageControl()->setCurrentIndex(1);
        w.pageControl()->setCurrentIndex(0);
        return w.tvTab()->grid();
    }

private slots:
    void init() {
        folders = std::make_unique<ScratchFolders>();
        dialogs = std::make_unique<ScriptedDialogs>();
        const QString sample = folders->path(QStringLiteral("sample.rir"));
        writeSampleFile(sample);
        run = std::make_unique<RunningWindow>(*folders, *dialogs, QStringList{sample});
    }

    void cleanup() {
        run.reset();
        dialogs.reset();
        folders.reset();
    }

    // After Open and after Save the TV tab lists TV services only, without a tab change, so
    // Ctrl+A and Del there leave the radio services alone.
    void theTvTabListsTvServicesOnlyAfterOpenAndSave() {
        TfrmMain& w = run->window();
        GridView* tv = w.tvTab()->grid();
        const auto expectTvOnly = [&] {
            QCOMPARE(w.pageControl()->currentIndex(), 0);
            QCOMPARE(tv->model()->rowCount(), kSampleTv);
            for (const QString& name : columnTexts(tv, "Name"))
                QVERIFY2(name.startsWith(QStringLiteral("TV ")), qPrintable(name));
        };
        expectTvOnly();

        w.pageControl()->setCurrentIndex(1);
        clickRow(w.radioTab()->grid(), 2);
        w.toolbar().SaveItem->trigger();
        expectTvOnly();

        clickRow(tv, 0);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        pressKey(tv, Qt::Key_A, Qt::ControlModifier);
        pressKey(tv, Qt::Key_Delete);
        QCOMPARE(tv->model()->rowCount(), 0);
        QCOMPARE(run->db().ServiceTable.rowCount(), kSampleRadio);
        w.pageControl()->setCurrentIndex(1);
        QCOMPARE(w.radioTab()->grid()->model()->rowCount(), kSampleRadio);
    }

    void clicksWithShiftAndCtrlSelectInTheEditor() {
        GridView* tv = tvGrid();
        clickRow(tv, 1);
        clickRow(tv, 3, Qt::ShiftModifier);
        clickRow(tv, 5, Qt::ControlModifier);
        const QStringList selected{"TV 0b", "TV 1a", "TV 1b", "TV 2b"};
        QCOMPARE(documentSelection(run->window(), tv), selected);
        QCOMPARE(gridSelection(tv), selected);
        // The last click made its row current; the number box shows it.
        QCOMPARE(QString::fromStdString(
                     run->db().ServiceTable.asText(zalvon::channeldb::SvcField::Name)),
                 QStringLiteral("TV 2b"));

        pressKey(tv, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(documentSelection(run->window(), tv).size(), kSampleTv);
    }

    void keysMoveTheSelectionAndItStaysSelected() {
        GridView* tv = tvGrid();
        clickRow(tv, 1);
        clickRow(tv, 3, Qt::ShiftModifier);
        clickRow(tv, 5, Qt::ControlModifier);
        const QStringList block{"TV 0b", "TV 1a", "TV 1b", "TV 2b"};

        pressKey(tv, Qt::Key_Up, Qt::ControlModifier);
        const QStringList afterUp = QStringList(block) << "TV 0a"
                                                       << "TV 2a"
                                                       << "TV 3a"
                                                       << "TV 3b"
                                                       << "TV 4a"
                                                       << "TV 4b"
                                                       << "TV 5a"
                                                       << "TV 5b";
        QCOMPARE(columnTexts(tv, "Name"), afterUp);
        QCOMPARE(gridSelection(tv), block);
        QCOMPARE(documentSelection(run->window(), tv), block);

        pressKey(tv, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(columnTexts(tv, "Name").mid(8), block);
        QCOMPARE(gridSelection(tv), block);

        // One undo takes the last move back; the selection is the current row again.
        run->window().toolbar().UndoItem->trigger();
        QCOMPARE(columnTexts(tv, "Name"), afterUp);
        QCOMPARE(gridSelection(tv), QStringList{"TV 2b"});
        QCOMPARE(documentSelection(run->window(), tv), QStringList{"TV 2b"});
    }

    // The file keeps its TV services before the radio ones (the writer's order), so the TV
    // row r stands at position r + 1 of the row order.
    void aDropGivesTheOrderOfTheNumberBox_data() {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("dropBefore");
        QTest::addColumn<QString>("number");
        QTest::newRow("up") << QList<int>{5, 6} << 2 << QStringLiteral("3");
        QTest::newRow("down") << QList<int>{0, 1} << 4 << QStringLiteral("3");
        QTest::newRow("split, below the last")
            << QList<int>{1, 7} << kSampleTv << QStringLiteral("11");
    }

    void aDropGivesTheOrderOfTheNumberBox() {
        QFETCH(QList<int>, selected);
        QFETCH(int, dropBefore);
        QFETCH(QString, number);
        GridView* tv = tvGrid();
        TfrmMain& w = run->window();
        const auto select = [&] {
            clickRow(tv, selected.front());
            for (const int row : selected.mid(1)) clickRow(tv, row, Qt::ControlModifier);
        };
        select();
        const QStringList block = gridSelection(tv);
        dropSelectionBefore(tv, dropBefore);
        const QStringList dropped = columnTexts(tv, "Name");
        QCOMPARE(gridSelection(tv), block);

        w.toolbar().UndoItem->trigger();
        select();
        enterNumber(w.tvTab()->number(), number);
        QCOMPARE(columnTexts(tv, "Name"), dropped);
        QCOMPARE(gridSelection(tv), block);
    }

    void theSearchBoxShowsCyrillicLatinAndNumberMatches() {
        GridView* tv = tvGrid();
        TfrmMain& w = run->window();
        // "TV 1a" is renamed in Cyrillic first.
        clickRow(tv, 2);
        w.logic().document().setField(run->db().ServiceTable, zalvon::channeldb::SvcField::Name,
                                      std::string("\xCF\xE5\xF0\xE2\xFB\xE9"));  // Первый
        QLineEdit* box = w.tvTab()->search()->box();
        box->setFocus();
        typeText(box, QStringLiteral("пЕРв"));
        QCOMPARE(columnTexts(tv, "Name"), QStringList{"Первый"});
        QCOMPARE(w.tvTab()->search()->count()->text(), QStringLiteral("1 found"));

        box->clear();
        QTest::keyClicks(box, QStringLiteral("tv 2"));
        QCOMPARE(columnTexts(tv, "Name"), QStringList({"TV 2a", "TV 2b"}));
        // A number finds the channel number and SvcId (100 + transponder) too.
        box->clear();
        QTest::keyClicks(box, QStringLiteral("103"));
        QCOMPARE(columnTexts(tv, "Name"), QStringList({"TV 3a", "TV 3b"}));
        QCOMPARE(w.tvTab()->search()->count()->text(), QStringLiteral("2 found"));

        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(box->text(), QString());
        QCOMPARE(tv->model()->rowCount(), kSampleTv);

        // Kept whole, the list shows every row and Enter goes from match to match.
        w.tvTab()->search()->keepWhole()->click();
        QTest::keyClicks(box, QStringLiteral("b"));
        QCOMPARE(tv->model()->rowCount(), kSampleTv);
        QCOMPARE(w.tvTab()->search()->count()->text(), QStringLiteral("6 found"));
        clickRow(tv, 0);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(tv->currentIndex().row(), 1);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(tv->currentIndex().row(), 3);
    }

    // On each transponder of the sample the services share one SvcId; "TV 0a" and "TV 0b" get
    // their own, so that only the other transponders' channels are duplicates.
    void theDuplicatesButtonShowsOnlyTheServicesThatShareSvcId() {
        GridView* tv = tvGrid();
        TfrmMain& w = run->window();
        for (const auto& [row, svcId] : {std::pair{0, 998}, std::pair{1, 999}}) {
            clickRow(tv, row);
            w.logic().document().setField(run->db().ServiceTable,
                                          zalvon::channeldb::SvcField::SvcId, svcId);
        }
        QToolButton* duplicates = w.tvTab()->search()->duplicates();
        duplicates->click();
        QCOMPARE(tv->model()->rowCount(), kSampleTv - 2);
        QCOMPARE(columnTexts(tv, "Name").first(), QStringLiteral("TV 1a"));
        QCOMPARE(w.tvTab()->search()->count()->text(),
                 QStringLiteral("%1 found").arg(kSampleTv - 2));
        duplicates->click();
        QCOMPARE(tv->model()->rowCount(), kSampleTv);
    }
};

QTEST_MAIN(ServiceListWindowTest)
#include "service_list_window_test.moc"
