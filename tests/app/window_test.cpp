// The main window driven through its real widgets, offscreen, on sample files written by
// our own writer; only the dialogs answer from a script.

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

#include "app/bound_controls.h"
#include "app/comparison_dialog.h"
#include "app/favourites_tab.h"
#include "app/grid_view.h"
#include "app/service_tab.h"
#include "app/sort_header.h"
#include "app/table_model.h"
#include "app/tray.h"
#include "channeldb/change_journal.h"
#include "editor/document.h"
#include "exchange/service_listing.h"
#include "window_fixture.h"

using namespace zalvon::app;
using namespace zalvon::app::testing;
using zalvon::editor::StatusSlot;

namespace {

// Separators become "|", so one comparison of lists checks the captions, their order and their
// grouping.
QStringList captionsOf(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions)
        captions << (action->isSeparator() ? "|" : action->text());
    return captions;
}

// Looks through the menu's own items, not its submenus, and returns the first match. A missing
// caption ends the whole test program, so callers use the result without a null check.
QAction* actionNamed(const QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions()) {
        if (action->text() == caption) return action;
    }
    qFatal("no menu item %s", qPrintable(caption));
}

// The mark is the arrow alone for a single sorted column, as "▲", and carries the column's rank
// when several are sorted, as "▲2". It is empty for an unsorted column.
QString titleMark(GridView* grid, std::string_view field) {
    const TableModel* model = grid->tableModel();
    return grid->sortHeader()->markText(
        model->columnOfField(model->definition().fieldIndex(field)));
}

// The sample as a friend's newer list has it: "TV 0a" renamed, "TV 1b" gone, "TV new" on
// the third transponder.
void writeNewerSample(const QString& sample, const QString& path) {
    using namespace zalvon::channeldb;
    // A document of its own, apart from the window's, so the changes reach the window under test
    // only through the file saved at the end.
    zalvon::editor::Document document;
    if (!document.open(sample.toStdString()).accepted()) qFatal("the sample cannot be read");
    {
        // The inner block destroys `paused` before saveAs runs.
        JournalPause paused(document.journal());
        Table& services = document.db().ServiceTable;
        services.setFilterText("");
        for (services.first(); !services.eof(); services.next()) {
            if (services.asText(SvcField::Name) == "TV 0a") {
                services.edit();
                services.setText(SvcField::Name, "TV 0a HD");
                services.post();
            }
        }
        // The sample has a single "TV 1b", so this walk removes one row.
        for (services.first(); !services.eof(); services.next())
            if (services.asText(SvcField::Name) == "TV 1b") services.remove();
        // The transponder must be made current before the append: the new service is given no
        // TpIdx below, and its place comes from the current transponder. Codes count from 0, so 2
        // is the third.
        document.db().TrTable.locate(TpField::Code, 2);
        services.append();
        services.setInt(SvcField::TypCh, 1);
        services.setInt(SvcField::SvcId, 777);
        services.setText(SvcField::Name, "TV new");
        services.post();
    }
    if (!document.saveAs(path.toStdString())) qFatal("the newer sample cannot be written");
}

// The iterator goes depth first through the levels of the tree, so a row is found without knowing
// its parents. A prefix is enough because the row's text may go on after the name.
QTreeWidgetItem* itemStartingWith(QTreeWidget* tree, const QString& text) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0).startsWith(text)) return *it;
    qFatal("no tree item %s", qPrintable(text));
}

}  // namespace

// Each test function starts from a fresh scene and opens its own window. The window is a local of
// the test, so it is gone before cleanup destroys the scene it borrows. Cleanup does not look at
// the collected errors, because some tests provoke them; a test that wants none checks
// scene->errors itself. Dialog answers are queued before the action that asks for them, as an
// empty queue answers with an empty name, which counts as a cancel.
class WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WindowScene> scene;

    // The window started on the sample file.
    std::unique_ptr<RunningWindow> openSample() {
        // The sample path is the single command line argument, so the file is already loaded when
        // the caller gets the window.
        return std::make_unique<RunningWindow>(scene->folders, scene->dialogs,
                                               QStringList{scene->sample});
    }

private slots:
    void init() { scene = std::make_unique<WindowScene>(); }

    void cleanup() { scene.reset(); }

    // Started without arguments, the window has no file, so this checks both the fixed captions
    // and the state of the controls before the first open.
    void startsWithTheDesignLayout() {
        RunningWindow run(scene->folders, scene->dialogs);
        TfrmMain& w = run.window();
        QCOMPARE(w.shownCaption(), QStringLiteral("Zalvon for OpenBox 7X0"));
        QCOMPARE(captionsOf(w.toolbar().bar->actions()),
                 QStringList({"Открыть", "Сохранить", "|", "Сохранить как...", "Записать на флешку",
                              "Файл", "|", "Undo", "Redo", "|", "Фильтр", "|", "Вид", "Правка", "|",
                              "?"}));
        QCOMPARE(captionsOf(w.toolbar().fileMenu->actions()),
                 QStringList({"Экспорт в CSV: the list as shown…", "Экспорт в CSV: all services…",
                              "Экспорт в HTML…", "|", "Печать…", "Предварительный просмотр…", "|",
                              "Order like…", "Сравнить с…", "Импорт транспондеров…",
                              "Проверить список"}));
        QCOMPARE(w.toolbar().TBXItem1->toolTip(), QStringLiteral("Open"));
        QCOMPARE(w.toolbar().SaveItem->toolTip(), QStringLiteral("Save"));
        QCOMPARE(w.toolbar().SaveAsItem->toolTip(), QStringLiteral("Save As..."));
        QCOMPARE(w.toolbar().viewMenu->menuAction()->toolTip(), QStringLiteral("View"));
        QCOMPARE(captionsOf(w.toolbar().viewMenu->actions()),
                 QStringList({"Спутники:", "LNB", "Транспондеры:", "|", "По умолчанию"}));

        // Open is the one file action that makes sense with no list loaded; saving, the menu of
        // TBXSubmenuItem3 and the filter wait for a file.
        QVERIFY(w.toolbar().TBXItem1->isEnabled());
        for (QAction* disabled :
             {w.toolbar().SaveItem, w.toolbar().SaveAsItem,
              w.toolbar().TBXSubmenuItem3->menuAction(), w.toolbar().FilterItem})
            QVERIFY2(!disabled->isEnabled(), qPrintable(disabled->text()));
        QVERIFY(!w.pageControl()->isEnabled());

        const QStringList titles{"Satellite:", "LNB:", "Transponders:"};
        for (int i = 0; i < 3; ++i) {
            // The stored order is satellites, LNBs, transponders, which is the order of the titles
            // above, so one index serves both.
            QDockWidget* dock = w.panels().inStoredOrder()[static_cast<std::size_t>(i)];
            QCOMPARE(dock->windowTitle(), titles[i]);
            QCOMPARE(w.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
            QVERIFY(dock->isVisible() && !dock->isFloating());
        }
        // Satellites over LNBs in the first column, transponders in the second.
        QVERIFY(w.panels().lnb->y() > w.panels().satellite->y());
        QVERIFY(w.panels().transponder->x() > w.panels().satellite->x());

        QStringList tabs;
        for (int i = 0; i < w.pageControl()->count(); ++i) tabs << w.pageControl()->tabText(i);
        QCOMPARE(tabs, QStringList({"ТВ Каналы", "Радио Каналы", "Фавориты"}));
        QStringList status;
        // findChildren returns the labels in the order they were added, so captions and values
        // alternate. Only the first six are compared, which leaves room for further labels.
        for (const QLabel* label : w.statusBar()->findChildren<QLabel*>()) status << label->text();
        QCOMPARE(status.mid(0, 6), QStringList({"Sat:", "", "Tp:", "", "Ch:", ""}));
        QCOMPARE(w.panels().SatDBGrid->model()->rowCount(), 0);
    }

    // Goes through export, print and "Order like" in one window, since each depends on what the
    // lists show at that moment. The steps share the queue of exchange answers and must keep their
    // order.
    void exportsPrintsAndOrdersTheListAsShown() {
        auto run = openSample();
        TfrmMain& w = run->window();
        // Each page's list as its grid shows it: a header, then the grid's rows.
        for (const int page : {1, 0}) {
            // Radio comes first and TV last, so the loop leaves the TV page current; the print
            // preview further down relies on that when it looks for "TV 0a".
            w.pageControl()->setCurrentIndex(page);
            const QString csv = scene->file(QStringLiteral("list%1.csv").arg(page));
            scene->dialogs.exchangeAnswers << csv;
            w.toolbar().exportCsvItem->trigger();
            QFile exported(csv);
            QVERIFY(exported.open(QIODevice::ReadOnly));
            const QByteArray bytes = exported.readAll();
            // The three bytes are the UTF-8 byte order mark.
            QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
            const GridView* grid = page == 0 ? w.tvTab()->grid() : w.radioTab()->grid();
            // Lines end in CR LF, so counting the pairs counts the lines: 13 for TV, a header and
            // 12 rows, and 7 for radio.
            QCOMPARE(bytes.count("\r\n"), 1 + grid->model()->rowCount());
            // "Radio 0" must be present on one page and absent on the other, so an export that
            // ignored the page would fail in one of the passes.
            QCOMPARE(bytes.contains("Radio 0"), page == 1);
        }

        // Every service, exactly as rirtool exports the file, whatever the page shows.
        const QString all = scene->file(QStringLiteral("all.csv"));
        scene->dialogs.exchangeAnswers << all;
        w.toolbar().exportAllCsvItem->trigger();
        // The tool reads the sample from disk while the window exports from its tables. Nothing
        // has been edited yet, so both must give the same bytes.
        QProcess rirtool;
        rirtool.start(QStringLiteral(RIRTOOL_PATH),
                      {QStringLiteral("export"), scene->sample, QStringLiteral("--format"),
                       QStringLiteral("csv")});
        // Waiting for the process to end makes sure the whole output has arrived before it is read
        // and compared.
        QVERIFY(rirtool.waitForFinished());
        QFile allFile(all);
        QVERIFY(allFile.open(QIODevice::ReadOnly));
        const QByteArray written = allFile.readAll();
        QCOMPARE(written, rirtool.readAllStandardOutput());
        // Without this, two empty outputs would pass the comparison above.
        QVERIFY(written.contains("N,Name,Type,Satellite,Position,Freq,Polar,Sr,SvcId,PmtPid"));

        w.toolbar().printPreviewItem->trigger();
        QCOMPARE(scene->dialogs.previews, 1);
        QVERIFY(scene->dialogs.printed.last().contains(QStringLiteral("TV 0a")));

        const QString names = scene->file(QStringLiteral("names.csv"));
        QFile reference(names);
        QVERIFY(reference.open(QIODevice::WriteOnly));
        // The names differ from the sample in letter case, so a match shows that case is ignored.
        // They also stand in the opposite order to the list, "TV 1b" before "TV 0a", so the result
        // cannot be the old order by chance.
        reference.write("\xEF\xBB\xBFName\r\ntv 1b\r\nTV 0A\r\n");
        // Closing flushes the text to disk; the action below reads the file by its name.
        reference.close();
        scene->dialogs.exchangeAnswers << names;
        // Sorts first so that there is a sort, with its mark, for the next step to drop.
        w.logic().sortByTitle(zalvon::editor::SortableGrid::SVC_TVGridEh,
                              zalvon::channeldb::SvcField::Name);
        w.toolbar().orderLikeItem->trigger();
        // The sort is gone, and its marks with it.
        QVERIFY(!w.logic().document().db().ServiceTable.isSorted());
        QVERIFY(w.logic()
                    .sortState()
                    .markedColumns(zalvon::editor::SortableGrid::SVC_TVGridEh)
                    .empty());
        QVERIFY2(scene->errors.isEmpty(), qPrintable(scene->errors.join(u'\n')));
        // The unmatched services are named, in their old order: the one the sort by name gave.
        const QStringList report = scene->dialogs.messages.last().split(u'\n');
        // The sample has 12 + 6 = 18 services and the reference names two, which leaves 16. Sorted
        // by name, the radios come before the TV services, so "Radio 0" leads the unmatched ones.
        QCOMPARE(report.mid(0, 4), QStringList({"Matched: 2", "Unmatched: 16", "", "1 Radio 0"}));
        // Two lines of counts and a blank one stand before the 16 names, 19 lines in all.
        QCOMPARE(report.size(), 3 + 16);
        QVERIFY2(report.contains(QStringLiteral("6 Radio 5")), qPrintable(report.join(u'|')));
        // Read from the tables and not from a grid, which proves that the order of the data
        // changed and not just its display.
        const auto listing = zalvon::exchange::ListServices(w.logic().document().db());
        QCOMPARE(QString::fromStdString(listing.services[0].name), QStringLiteral("TV 1b"));
        QCOMPARE(QString::fromStdString(listing.services[1].name), QStringLiteral("TV 0a"));
        QCOMPARE(w.toolbar().UndoItem->text(), QStringLiteral("Undo Order like"));
        // The TV tab still lists TV alone, after the step and after its undo.
        QCOMPARE(w.tvTab()->grid()->model()->rowCount(), kSampleTv);
        w.toolbar().UndoItem->trigger();
        QCOMPARE(w.tvTab()->grid()->model()->rowCount(), kSampleTv);
    }

    // The newer file differs from the sample in exactly one renamed, one removed and one added TV
    // service, so each kind of difference appears once in the tree and once in the counts reported
    // at the end.
    void comparesWithAFileAndAppliesTheCheckedDifferencesAsOneStep() {
        const QString newer = scene->file(QStringLiteral("newer.rir"));
        writeNewerSample(scene->sample, newer);
        RunningWindow run(scene->folders, scene->dialogs, {scene->sample});
        TfrmMain& w = run.window();
        scene->dialogs.exchangeAnswers << newer;
        w.toolbar().compareItem->trigger();
        // The dialog is still open after trigger() returns, so it is found among the window's
        // children and worked through its own widgets.
        auto* dialog = w.findChild<ComparisonDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY2(scene->errors.isEmpty(), qPrintable(scene->errors.join(u'\n')));

        // Table, satellite, transponder, row.
        QTreeWidget* tree = dialog->tree();
        // A single top item means that services are the only table with differences; satellites
        // and transponders of the two files agree.
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* services = tree->topLevelItem(0);
        QCOMPARE(services->text(0), QStringLiteral("Каналы"));
        QCOMPARE(services->child(0)->text(0), QStringLiteral("Astra (0)"));
        // The transponder is named by its Freq, Polar and Sr: transponder 0 has 11000, Polar 0,
        // shown as V, and 27500.
        QCOMPARE(services->child(0)->child(0)->text(0), QStringLiteral("11000 V 27500"));
        // The doubled "TV" is no slip: the second one belongs to the service's name.
        QTreeWidgetItem* renamed = itemStartingWith(tree, QStringLiteral("changed: TV TV 0a"));
        QCOMPARE(renamed->text(1), QStringLiteral("Name: TV 0a → TV 0a HD"));
        // The open list's own names stay unless checked.
        QCOMPARE(renamed->checkState(0), Qt::Unchecked);
        QTreeWidgetItem* gone =
            itemStartingWith(tree, QStringLiteral("only in the open list: TV TV 1b"));
        QCOMPARE(gone->checkState(0), Qt::Unchecked);
        QTreeWidgetItem* added =
            itemStartingWith(tree, QStringLiteral("only in newer.rir: TV TV new"));
        // Additions are checked from the start while renames and removals are not, so applying at
        // once would only add to the open list and change nothing the user already has.
        QCOMPARE(added->checkState(0), Qt::Checked);
        // Checking Astra's group checks its rows.
        QCOMPARE(services->child(0)->checkState(0), Qt::Unchecked);
        // Astra holds transponders 0 and 1, and so both "TV 0a" and "TV 1b". "TV new" lies on
        // transponder 2, under another satellite, and keeps the check it had.
        services->child(0)->setCheckState(0, Qt::Checked);
        QCOMPARE(gone->checkState(0), Qt::Checked);
        QCOMPARE(renamed->checkState(0), Qt::Checked);

        dialog->applyButton()->click();
        QVERIFY2(scene->errors.isEmpty(), qPrintable(scene->errors.join(u'\n')));
        // One of each: "TV new" added, "TV 0a" renamed, "TV 1b" deleted. With any of the three
        // rows left unchecked its count would be lower.
        QCOMPARE(scene->dialogs.messages.last(),
                 QStringLiteral("Added: 1\nUpdated: 1\nDeleted: 1"));
        const QStringList merged = columnTexts(w.tvTab()->grid(), "Name");
        QVERIFY(merged.contains(QStringLiteral("TV 0a HD")));
        QVERIFY(merged.contains(QStringLiteral("TV new")));
        QVERIFY(!merged.contains(QStringLiteral("TV 1b")));
        // One TV service came and one went; the TV tab lists no radio.
        QCOMPARE(merged.size(), kSampleTv);
        QCOMPARE(w.toolbar().UndoItem->text(), QStringLiteral("Undo Merge from newer.rir"));

        w.toolbar().UndoItem->trigger();
        const QStringList undone = columnTexts(w.tvTab()->grid(), "Name");
        QVERIFY(undone.contains(QStringLiteral("TV 0a")));
        QVERIFY(undone.contains(QStringLiteral("TV 1b")));
        QVERIFY(!undone.contains(QStringLiteral("TV new")));
        // One undo brought everything back and nothing is left to undo, so the three changes were
        // a single step.
        QVERIFY(!w.toolbar().UndoItem->isEnabled());
    }

    // Both actions read a file chosen through the same dialog, so the same broken file is put to
    // each of them in turn.
    void comparingWithOrOrderingLikeAnUnreadableFileShowsTheErrorAndChangesNothing() {
        RunningWindow run(scene->folders, scene->dialogs, {scene->sample});
        const QString broken = scene->file(QStringLiteral("broken.rir"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a settings file");
        file.close();
        for (QAction* item :
             {run.window().toolbar().compareItem, run.window().toolbar().orderLikeItem}) {
            // Cleared in each pass so that the comparison below sees the messages of this action
            // alone.
            scene->dialogs.messages.clear();
            scene->dialogs.exchangeAnswers << broken;
            item->trigger();
            QCOMPARE(scene->dialogs.messages, QStringList{QStringLiteral(" Error")});
        }
        // The comparison must fail before a dialog is made, and neither action may leave a step to
        // undo.
        QVERIFY(!run.window().findChild<ComparisonDialog*>());
        QVERIFY(!run.window().toolbar().UndoItem->isEnabled());
        QVERIFY2(scene->errors.isEmpty(), qPrintable(scene->errors.join(u'\n')));
    }
    // The counterpart of the start without a file: the same controls are now enabled and the
    // caption names the path.
    void opensTheFileNamedOnTheCommandLine() {
        auto run = openSample();
        TfrmMain& w = run->window();
        QCOMPARE(w.shownCaption(),
                 QStringLiteral("Zalvon for OpenBox 7X0 [%1]").arg(scene->sample));
        for (QAction* enabled : {w.toolbar().SaveItem, w.toolbar().SaveAsItem,
                                 w.toolbar().TBXSubmenuItem3->menuAction(), w.toolbar().FilterItem})
            QVERIFY2(enabled->isEnabled(), qPrintable(enabled->text()));
        QVERIFY(w.pageControl()->isEnabled());
        QCOMPARE(columnTexts(w.panels().SatDBGrid, "Name"),
                 QStringList({"Astra", "Hot Bird", "Amos"}));
        QCOMPARE(w.panels().TpDBGrid->model()->rowCount(), kSampleTransponders);
        // After opening the TV grid lists the TV services.
        QCOMPARE(w.tvTab()->grid()->model()->rowCount(), kSampleTv);
        QCOMPARE(w.status().text(StatusSlot::Sat), QStringLiteral("3"));
        QCOMPARE(w.status().text(StatusSlot::Tp), QStringLiteral("6"));
        // Polar_Lookup shows the stored number as a letter, 0 as V and 1 as H; the first two
        // transponders have one of each.
        QCOMPARE(columnTexts(w.panels().TpDBGrid, "Polar_Lookup").mid(0, 2),
                 QStringList({"V", "H"}));
        // SatName is looked up through the satellite index. The last transponder is 5, and 5 / 2 =
        // 2 is "Amos".
        QCOMPARE(columnTexts(w.panels().TpDBGrid, "SatName").last(), QStringLiteral("Amos"));
        QVERIFY(scene->errors.isEmpty());
    }

    // Guards the cost of loading: a grid told of each row separately would slow down with the size
    // of the list.
    void openingRedrawsEachGridAFewTimesNotPerRow() {
        auto run = openSample();
        TfrmMain& w = run->window();
        QAbstractItemModel* services = w.tvTab()->grid()->model();
        // The spies are attached after the first load and the file is then opened again, so they
        // count the signals of one complete open.
        QSignalSpy resets(services, &QAbstractItemModel::modelReset);
        QSignalSpy rows(services, &QAbstractItemModel::dataChanged);
        w.logic().openFile(QFile::encodeName(scene->sample).toStdString());
        QCOMPARE(rows.count(), 0);
        // An upper limit and not an exact count, so the steps of loading may change a little. It
        // stays well below the 18 services, so a reset for each row would break it.
        QVERIFY2(resets.count() <= 3, qPrintable(QString::number(resets.count())));
        QCOMPARE(services->rowCount(), kSampleTv);
    }

    // QTest calls this function before init makes the scene, so the sample's path is not known
    // yet. One-letter placeholders stand for it until the test itself runs.
    void ignoresACommandLineThatNamesNoSingleFile_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("two arguments") << QStringList{"A", "B"};
        QTest::newRow("missing file") << QStringList{"/nonexistent/missing.rir"};
    }

    void ignoresACommandLineThatNamesNoSingleFile() {
        QFETCH(QStringList, arguments);
        for (QString& argument : arguments) {
            // Both placeholders become the path of a file that can be opened, so it is the number
            // of arguments that makes the program ignore them.
            if (argument.size() == 1) argument = scene->sample;
        }
        RunningWindow run(scene->folders, scene->dialogs, arguments);
        QCOMPARE(run.window().shownCaption(), QStringLiteral("Zalvon for OpenBox 7X0"));
        QVERIFY(!run.window().toolbar().SaveItem->isEnabled());
        QVERIFY(scene->errors.isEmpty() && scene->dialogs.messages.isEmpty());
    }

    // With the filter on, a click on a satellite narrows the transponders and services, and a
    // click on a transponder narrows the services further. The expected names follow from the
    // sample: satellite s has transponders 2s and 2s + 1, each with two TV services and one radio.
    void filterFollowsSatelliteAndTransponderClicks() {
        auto run = openSample();
        TfrmMain& w = run->window();
        GridView* satellites = w.panels().SatDBGrid;
        GridView* transponders = w.panels().TpDBGrid;
        GridView* tv = w.tvTab()->grid();
        GridView* radio = w.radioTab()->grid();
        w.toolbar().FilterItem->trigger();
        QVERIFY(w.toolbar().FilterItem->isChecked());

        clickRow(satellites, 1);
        QCOMPARE(columnTexts(transponders, "NetName"), QStringList({"Net 2", "Net 3"}));
        QCOMPARE(columnTexts(tv, "Name"), QStringList({"TV 2a", "TV 2b", "TV 3a", "TV 3b"}));
        // Row 1 is counted in the narrowed list, which holds "Net 2" and "Net 3", so the click
        // selects transponder 3.
        clickRow(transponders, 1);
        QCOMPARE(columnTexts(tv, "Name"), QStringList({"TV 3a", "TV 3b"}));

        // The tab change shows every radio service until the next click.
        w.pageControl()->setCurrentIndex(1);
        QCOMPARE(radio->model()->rowCount(), kSampleRadio);
        clickRow(satellites, 2);
        QCOMPARE(columnTexts(radio, "Name"), QStringList({"Radio 4", "Radio 5"}));
        // The satellite click left "Net 4" and "Net 5", so row 0 is transponder 4 and its single
        // radio service remains.
        clickRow(transponders, 0);
        QCOMPARE(columnTexts(radio, "Name"), QStringList({"Radio 4"}));

        // On the favourites page a satellite restricts the transponders only.
        w.pageControl()->setCurrentIndex(2);
        clickRow(satellites, 0);
        QCOMPARE(columnTexts(transponders, "NetName"), QStringList({"Net 0", "Net 1"}));
        // The TV and radio grids show one services table. On this page it has no filter by type,
        // so the TV grid counts 12 + 6 = 18 rows.
        QCOMPARE(tv->model()->rowCount(), kSampleTv + kSampleRadio);

        // Unchecked, the satellite grid imposes nothing.
        w.toolbar().FilterItem->trigger();
        // Switching the filter off widens the list at once, without waiting for another click.
        QCOMPARE(transponders->model()->rowCount(), kSampleTransponders);
        clickRow(satellites, 1);
        QCOMPARE(transponders->model()->rowCount(), kSampleTransponders);
        w.pageControl()->setCurrentIndex(0);
        // Returning to the TV page puts its filter by type back: 12 of the 18 services.
        QCOMPARE(tv->model()->rowCount(), kSampleTv);
    }

    // The two grids share one table and so one current record. Each tab therefore has to remember
    // its own row and scroll value when it is left and restore them on return.
    void eachTabComesBackToItsOwnCurrentChannelAndScrollPlace() {
        auto run = openSample();
        TfrmMain& w = run->window();
        // Small enough that the twelve TV rows do not fit, otherwise there would be nothing to
        // scroll.
        w.resize(500, 260);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        GridView* tv = w.tvTab()->grid();
        GridView* radio = w.radioTab()->grid();
        clickRow(tv, 5);
        // Scrolled to the end, past the current channel, as a user looking further down.
        tv->verticalScrollBar()->setValue(tv->verticalScrollBar()->maximum());
        const int scrolled = tv->verticalScrollBar()->value();
        // When a grid scrolls by whole rows this value is the top row in view, so above 5 means
        // the current row has gone off the top. Restoring the row alone would then scroll the grid
        // back to it.
        QVERIFY(scrolled > 5);
        w.pageControl()->setCurrentIndex(1);
        // The click on TV row 5 must not carry over: the radio tab starts at its own first row.
        QCOMPARE(radio->currentIndex().row(), 0);
        clickRow(radio, 2);
        w.pageControl()->setCurrentIndex(0);
        QCOMPARE(tv->currentIndex().row(), 5);
        QCOMPARE(tv->verticalScrollBar()->value(), scrolled);
        // The number box follows through the event loop, so the check is repeated until it holds.
        // Row 5 counts from 0 and the box from 1, hence 6.
        QTRY_COMPARE(w.tvTab()->number()->text(), QStringLiteral("6"));
        w.pageControl()->setCurrentIndex(1);
        QCOMPARE(radio->currentIndex().row(), 2);
        QVERIFY(scene->errors.isEmpty());
    }

    // Clicks on one title go round three states: ascending, descending, no mark. A click on a
    // second title adds that column as a further key instead of replacing the first.
    void titleClicksSortAndMarkTheColumns() {
        auto run = openSample();
        GridView* tv = run->window().tvTab()->grid();
        clickTitle(tv, "Name");
        QCOMPARE(columnTexts(tv, "Name").first(), QStringLiteral("TV 0a"));
        QCOMPARE(titleMark(tv, "Name"), QStringLiteral("▲"));
        clickTitle(tv, "Name");
        QCOMPARE(columnTexts(tv, "Name").first(), QStringLiteral("TV 5b"));
        QCOMPARE(titleMark(tv, "Name"), QStringLiteral("▼"));
        // Each sort put the rows in its order: without marks the grid shows the last one's.
        clickTitle(tv, "Name");
        QCOMPARE(columnTexts(tv, "Name").first(), QStringLiteral("TV 5b"));
        QVERIFY(titleMark(tv, "Name").isEmpty());

        GridView* transponders = run->window().panels().TpDBGrid;
        clickTitle(transponders, "Polar_Lookup");
        clickTitle(transponders, "Freq");
        QCOMPARE(titleMark(transponders, "Polar_Lookup"), QStringLiteral("▲1"));
        QCOMPARE(titleMark(transponders, "Freq"), QStringLiteral("▲2"));
        // Sorted by polarity first and frequency second: transponders 0, 2 and 4 are V and come
        // first, then 1, 3 and 5, each group in rising frequency.
        QCOMPARE(columnTexts(transponders, "Freq"),
                 QStringList({"11000", "11200", "11400", "11100", "11300", "11500"}));
    }

    // Typing a place in the number box moves the current row there, and the rows between shift by
    // one.
    void numberBoxMovesTheCurrentService() {
        auto run = openSample();
        ServiceTab* tab = run->window().tvTab();
        // Row 4 is "TV 2a", since transponders 0 and 1 take rows 0 to 3.
        clickRow(tab->grid(), 4);
        // The box is refreshed through the event loop after the current row changes; without this
        // it could still show the earlier number.
        QCoreApplication::processEvents();
        QCOMPARE(tab->number()->text(), QStringLiteral("5"));
        enterNumber(tab->number(), QStringLiteral("1"));
        QCoreApplication::processEvents();
        QCOMPARE(columnTexts(tab->grid(), "Name").mid(0, 5),
                 QStringList({"TV 2a", "TV 0a", "TV 0b", "TV 1a", "TV 1b"}));
        QCOMPARE(tab->grid()->currentIndex().row(), 0);
        // The moved row keeps its number until the next save; both boxes show it.
        QCOMPARE(tab->number()->text(), QStringLiteral("5"));
        QCOMPARE(run->window().radioTab()->number()->text(), QStringLiteral("5"));

        GridView* satellites = run->window().panels().SatDBGrid;
        clickRow(satellites, 0);
        QCoreApplication::processEvents();
        enterNumber(run->window().panels().TBXSpinEditItem3, QStringLiteral("3"));
        // "Astra" goes from place 1 to place 3, and the other two move up.
        QCOMPARE(columnTexts(satellites, "Name"), QStringList({"Hot Bird", "Amos", "Astra"}));
    }

    void typingSearchesTheCurrentColumn() {
        auto run = openSample();
        GridView* tv = run->window().tvTab()->grid();
        const int name = tv->tableModel()->columnOfField(zalvon::channeldb::SvcField::Name);
        // The search looks in the current column, so a cell of the name column has to be current
        // before typing.
        tv->setCurrentIndex(tv->model()->index(0, name));
        tv->setFocus();
        QTest::keyClicks(tv, QStringLiteral("TV 3"));
        // Two TV services for each transponder put "TV 3a" at row 3 × 2 = 6.
        QCOMPARE(tv->currentIndex().row(), 6);
        // The table's current record must follow the grid, since commands work on that record.
        QCOMPARE(run->db().ServiceTable.asText(zalvon::channeldb::SvcField::Name),
                 std::string("TV 3a"));
    }

    // Deletes in three ways and follows the row counts: the plain Delete key takes a satellite
    // with what belongs to it, the channels command takes its services, and Ctrl+Delete takes the
    // row alone. Each step works on what the one before left.
    void satelliteMenuCommands() {
        auto run = openSample();
        TfrmMain& w = run->window();
        GridView* satellites = w.panels().SatDBGrid;
        QMenu* menu = w.menus().SatPopupMenu;
        QCOMPARE(captionsOf(menu->actions()),
                 QStringList({"Добавить спутник", "Добавить транспондер", "|", "Удалить спутник",
                              "Удалить каналы"}));
        QCOMPARE(actionNamed(menu, "Удалить спутник")->shortcut(), QKeySequence(Qt::Key_Delete));

        actionNamed(menu, "Добавить спутник")->trigger();
        QCOMPARE(columnTexts(satellites, "Name").last(), QStringLiteral("New_Satellite"));
        QCOMPARE(w.status().text(StatusSlot::Sat), QStringLiteral("4"));

        // Del takes the satellite with its transponders and channels.
        clickRow(satellites, 0);
        // Delete is a menu shortcut, and Qt delivers shortcuts only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        pressKey(satellites, Qt::Key_Delete);
        QCOMPARE(columnTexts(satellites, "Name"),
                 QStringList({"Hot Bird", "Amos", "New_Satellite"}));
        // "Astra" took its two transponders along, 6 - 2 = 4. Its four TV services went too, which
        // the next check counts.
        QCOMPARE(w.panels().TpDBGrid->model()->rowCount(), 4);
        // Without "Фильтр" the tab's type filter comes back: TV services only.
        QCOMPARE(w.tvTab()->grid()->model()->rowCount(), kSampleTv - 4);

        // With "Astra" gone, row 0 is "Hot Bird"; its four TV services leave 12 - 8 = 4.
        clickRow(satellites, 0);
        actionNamed(menu, "Удалить каналы")->trigger();
        QCOMPARE(w.tvTab()->grid()->model()->rowCount(), kSampleTv - 8);

        // Ctrl+Delete asks first and then deletes the row alone.
        scene->dialogs.confirmAnswer = false;
        // The answer is No, so the three satellites stay. The question is still counted, which
        // makes two confirmations by the end.
        pressKey(satellites, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(satellites->model()->rowCount(), 3);
        scene->dialogs.confirmAnswer = true;
        pressKey(satellites, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(scene->dialogs.confirmations, 2);
        QCOMPARE(columnTexts(satellites, "Name"), QStringList({"Amos", "New_Satellite"}));
        // The satellite row went but its two transponders stayed, so there are still four; the
        // plain Delete above would have left two.
        QCOMPARE(w.panels().TpDBGrid->model()->rowCount(), 4);
        QVERIFY(scene->errors.isEmpty());
    }

    // Also checks the Down key: pressed on the last transponder it adds a new one, as the menu
    // command does.
    void transponderMenuCommandsAndAppendPastTheEnd() {
        auto run = openSample();
        TfrmMain& w = run->window();
        GridView* transponders = w.panels().TpDBGrid;
        QMenu* menu = w.menus().TpPopupMenu;
        QCOMPARE(captionsOf(menu->actions()),
                 QStringList({"Добавить транспондер", "Добавить канал", "|", "Удалить транспондер",
                              "Удалить каналы"}));
        // The new transponder belongs to the current satellite, so the click decides that its
        // SatName reads "Hot Bird".
        clickRow(w.panels().SatDBGrid, 1);
        actionNamed(menu, "Добавить транспондер")->trigger();
        QCOMPARE(transponders->model()->rowCount(), kSampleTransponders + 1);
        QCOMPARE(columnTexts(transponders, "SatName").last(), QStringLiteral("Hot Bird"));

        clickRow(transponders, transponders->model()->rowCount() - 1);
        pressKey(transponders, Qt::Key_Down);
        QCOMPARE(transponders->model()->rowCount(), kSampleTransponders + 2);

        clickRow(transponders, 0);
        actionNamed(menu, "Добавить канал")->trigger();
        // The new channel's number counts the services the list showed.
        QCOMPARE(w.tvTab()->grid()->model()->rowCount(), kSampleTv + 1);
        QCOMPARE(w.status().text(StatusSlot::Ch), QString::number(kSampleTv));

        clickRow(transponders, 0);
        actionNamed(menu, "Удалить каналы")->trigger();
        // Transponder 0 had "TV 0a", "TV 0b" and the channel just added; deleting the three leaves
        // 13 - 3 = 10.
        QCOMPARE(w.tvTab()->grid()->model()->rowCount(), kSampleTv - 2);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        clickRow(transponders, 0);
        pressKey(transponders, Qt::Key_Delete);
        // Two transponders were added and one deleted, 6 + 2 - 1 = 7.
        QCOMPARE(transponders->model()->rowCount(), kSampleTransponders + 1);
        QCOMPARE(columnTexts(transponders, "NetName").first(), QStringLiteral("Net 1"));
    }

    void serviceMenuCommands() {
        auto run = openSample();
        TfrmMain& w = run->window();
        GridView* tv = w.tvTab()->grid();
        QCOMPARE(
            captionsOf(w.menus().SVCPopupMenu->actions()),
            QStringList({"Добавить в группу фаворитов", "|", "Добавить канал", "Удалить канал"}));
        // As with the satellites, the Delete shortcut needs an active window.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        clickRow(tv, 0);
        pressKey(tv, Qt::Key_Delete);
        QCOMPARE(columnTexts(tv, "Name").first(), QStringLiteral("TV 0b"));
        // No click is needed between the two deletions, as the row after the deleted one becomes
        // current. The scripted dialog answers the Ctrl+Delete question with Yes by default.
        pressKey(tv, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(columnTexts(tv, "Name").first(), QStringLiteral("TV 1a"));
        actionNamed(w.menus().SVCPopupMenu, "Добавить канал")->trigger();
        QCOMPARE(columnTexts(tv, "Name").last(), QStringLiteral("New Channel"));
    }

    // Adds, deletes and moves reach the grid as row signals, not a reset: the row the user
    // selected stays selected where it went, and the grid keeps its scroll position.
    void gridKeepsSelectionAndScrollAcrossRowChanges() {
        auto run = openSample();
        TfrmMain& w = run->window();
        w.resize(500, 320);
        GridView* tv = w.tvTab()->grid();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const TableModel* model = tv->tableModel();
        // Counts resets over the whole test; the final check for zero covers the moves, the added
        // row and the removed one together.
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        const int nameColumn = model->columnOfField(zalvon::channeldb::SvcField::Name);
        const auto selectedName = [&] {
            const QModelIndexList rows = tv->selectionModel()->selectedRows(nameColumn);
            return rows.size() == 1 ? rows.first().data().toString() : QString("<none>");
        };
        clickRow(tv, 6);
        QCoreApplication::processEvents();
        const QString chosen = selectedName();
        // Scrolled away from the top so that a jump back to the start would be noticed.
        tv->verticalScrollBar()->setValue(2);
        const int scrolled = tv->verticalScrollBar()->value();
        zalvon::channeldb::Table& services = run->db().ServiceTable;

        // Table rows count from 1 and grid rows from 0, so moving the record to 1 must make grid
        // row 0 current.
        services.moveRow(services.recNo(), 1);  // the chosen row to the top
        QCOMPARE(selectedName(), chosen);
        QCOMPARE(tv->currentIndex().row(), 0);

        services.moveRow(2, services.rowCount());  // another row past the chosen one
        QCOMPARE(selectedName(), chosen);

        const int rowsBefore = model->rowCount();
        // Attached after the single moves, and expected to count 1 after a block move and an
        // append, so a move must not reach the grid as an inserted row.
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        services.moveRowsTo({3, 5}, 8);
        QCOMPARE(selectedName(), chosen);  // after a block move of other rows
        QCOMPARE(tv->verticalScrollBar()->value(), scrolled);

        actionNamed(w.menus().SVCPopupMenu, "Добавить канал")->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model->rowCount(), rowsBefore + 1);

        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        services.remove();  // the new channel, current since it was added
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model->rowCount(), rowsBefore);
        QCOMPARE(resets.count(), 0);
    }

    // Ctrl+Z after a cell edit re-reads that row alone: the grid keeps its rows and scroll
    // place, and the edited row is current and selected, as after any undo.
    void undoOfACellEditReReadsThatRowAlone() {
        auto run = openSample();
        TfrmMain& w = run->window();
        w.resize(500, 320);
        GridView* tv = w.tvTab()->grid();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TableModel* model = tv->tableModel();
        const int nameColumn = model->columnOfField(zalvon::channeldb::SvcField::Name);
        clickRow(tv, 3);
        const QString name = model->index(3, nameColumn).data().toString();
        QVERIFY(
            model->setData(model->index(3, nameColumn), QStringLiteral("Renamed"), Qt::EditRole));
        // Scrolled after the edit and before the undo, so the later check of this value concerns
        // the undo alone. Row 3 comes right after row 2, so making it current again should need no
        // scrolling.
        tv->verticalScrollBar()->setValue(2);
        // The spies are attached after the edit, whose own signal would otherwise be counted with
        // the one from the undo.
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

        QTest::keyClick(tv, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(model->index(3, nameColumn).data().toString(), name);
        QCOMPARE(resets.count(), 0);
        // Exactly one change signal and no reset mean that the grid was told of the edited row and
        // nothing else.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(tv->verticalScrollBar()->value(), 2);
        QCOMPARE(tv->currentIndex().row(), 3);
        QCOMPARE(tv->selectionModel()->selectedRows().size(), 1);
        QVERIFY(scene->errors.isEmpty());
    }

    // Follows one service, "TV 1a", from joining the second group to being moved within it, then
    // turns to the radio members of the first group.
    void favouritesAreAddedAndMoved() {
        auto run = openSample();
        TfrmMain& w = run->window();
        GridView* tv = w.tvTab()->grid();
        QMenu* groups = w.menus().TBXSubmenuItem2;

        clickRow(tv, 1);  // "TV 0b" is in both groups
        // The menu is never opened on screen, so the signal that brings its items up to date for
        // the current service is sent by hand.
        emit groups->aboutToShow();
        // The file keeps sixteen group slots; the sample names the first two.
        QCOMPARE(captionsOf(groups->actions()).mid(0, 3), QStringList({"Новости", "Спорт", ""}));
        // A group that already has the service is disabled, so it cannot be added twice.
        QVERIFY(!groups->actions()[0]->isEnabled() && !groups->actions()[1]->isEnabled());
        // Bold marks a service that is in a group: row 1, "TV 0b", is in two, and row 2, "TV 1a",
        // in none yet.
        QVERIFY(tv->model()->data(tv->model()->index(1, 0), Qt::FontRole).value<QFont>().bold());
        QVERIFY(!tv->model()->data(tv->model()->index(2, 0), Qt::FontRole).value<QFont>().bold());

        clickRow(tv, 2);  // "TV 1a"
        // Sent again because the current service has changed and the items still describe the
        // previous one.
        emit groups->aboutToShow();
        QVERIFY(groups->actions()[1]->isEnabled());
        actionNamed(groups, "Спорт")->trigger();
        QVERIFY(tv->model()->data(tv->model()->index(2, 0), Qt::FontRole).value<QFont>().bold());

        FavouritesTab* favourites = w.favouritesTab();
        w.pageControl()->setCurrentIndex(2);
        clickRow(favourites->DBGridEh6, 1);
        GridView* members = favourites->DBGridEh9;
        // Row 1 of the groups is "Спорт". It held "TV 0b" from the sample, and the service just
        // added comes after it.
        QCOMPARE(columnTexts(members, "SeviceName"), QStringList({"TV 0b", "TV 1a"}));
        QCOMPARE(columnTexts(members, "N"), QStringList({"1", "2"}));
        clickRow(members, 1);
        favourites->UPItem->trigger();
        QCOMPARE(columnTexts(members, "SeviceName"), QStringList({"TV 1a", "TV 0b"}));
        // The names changed places while the N column still reads 1 and 2 from the top.
        QCOMPARE(columnTexts(members, "N"), QStringList({"1", "2"}));
        // No click in between: the moved row stays current, so Down takes the same service back.
        favourites->DownItem->trigger();
        QCOMPARE(columnTexts(members, "SeviceName"), QStringList({"TV 0b", "TV 1a"}));

        favourites->glPageControl2->setCurrentIndex(1);
        clickRow(favourites->DBGridEh6, 0);
        // "Radio 0" is the one radio service the sample puts in "Новости".
        QCOMPARE(columnTexts(favourites->DBGridEh7, "SeviceName"), QStringList({"Radio 0"}));
        QVERIFY(favourites->TBXItem13->text().isEmpty() && !favourites->TBXItem13->icon().isNull());
        QCOMPARE(favourites->UPItem->text(), QStringLiteral("Up"));
        QCOMPARE(favourites->DownItem->text(), QStringLiteral("Down"));
        actionNamed(w.menus().FavPopupMenu, "Удалить фаворит")->trigger();
        QCOMPARE(favourites->DBGridEh7->model()->rowCount(), 0);
    }

    // Checks that the controls beside the grids write straight to the current record, and that the
    // grids allow editing only where a value is stored in the row.
    void boundControlsEditTheCurrentRow() {
        auto run = openSample();
        TfrmMain& w = run->window();
        auto& db = run->db();
        clickRow(w.panels().SatDBGrid, 0);
        LookupSelector* lnb = w.panels().lnbSelector;
        // The record holds index 0 and the selector shows 1, as LNBs are numbered from 1 for the
        // user.
        QCOMPARE(lnb->currentText(), QStringLiteral("1"));
        // A satellite with an LNB is bold. The same cell is checked again after the LNB is
        // cleared, so both states are covered.
        QVERIFY(
            w.panels().SatDBGrid->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
        w.panels().TBXItem18->trigger();
        QCOMPARE(lnb->currentIndex(), -1);
        // 255 is stored for "no LNB", while the selector shows it as no selection.
        QCOMPARE(db.SatelliteTable.asInt(zalvon::channeldb::SatField::Lnb_Index), 255);
        QVERIFY(
            !w.panels().SatDBGrid->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
        // Qt sends activated only when the user picks an entry, so setting the index from code
        // would not write the record.
        emit lnb->activated(1);
        QCOMPARE(db.SatelliteTable.asInt(zalvon::channeldb::SatField::Lnb_Index), 1);

        clickRow(w.tvTab()->grid(), 0);
        const auto flags = w.tvTab()->findChildren<BoundCheckBox*>();
        QCOMPARE(flags.size(), 4);
        QCOMPARE(flags[0]->text(), QStringLiteral("Ac3"));
        QVERIFY(!flags[0]->isChecked());
        // click() goes the way a mouse click does, and the value is in the table at once without a
        // separate post.
        flags[0]->click();
        QVERIFY(db.ServiceTable.asBool(zalvon::channeldb::SvcField::IsAc3));

        // Editing a cell stores the value in the table.
        QAbstractItemModel* satellites = w.panels().SatDBGrid->model();
        QVERIFY(satellites->setData(satellites->index(1, 1), QStringLiteral("Экспресс")));
        QCOMPARE(columnTexts(w.panels().SatDBGrid, "Name")[1], QStringLiteral("Экспресс"));
        QVERIFY(satellites->flags(satellites->index(0, 1)) & Qt::ItemIsEditable);
        QAbstractItemModel* transponders = w.panels().TpDBGrid->model();
        const int satName =
            w.panels().TpDBGrid->tableModel()->columnOfField(zalvon::channeldb::TpField::SatName);
        // SatName is looked up from the satellite and not typed here, so its cells must not be
        // editable, while the satellite's own name above is.
        QVERIFY(!(transponders->flags(transponders->index(0, satName)) & Qt::ItemIsEditable));
    }

    void savesAsAndReopens() {
        auto run = openSample();
        TfrmMain& w = run->window();
        // The added satellite makes the copy differ from the sample, so the later opens show which
        // of the two files was read.
        actionNamed(w.menus().SatPopupMenu, "Добавить спутник")->trigger();
        const QString copy = scene->file(QStringLiteral("copy.rir"));
        scene->dialogs.saveAnswers << copy;
        w.toolbar().SaveAsItem->trigger();
        QVERIFY(QFile::exists(copy));
        QCOMPARE(w.shownCaption(), QStringLiteral("Zalvon for OpenBox 7X0 [%1]").arg(copy));

        scene->dialogs.openAnswers << scene->sample;
        w.toolbar().TBXItem1->trigger();
        // Three satellites again: saving under a new name left the original file untouched.
        QCOMPARE(w.panels().SatDBGrid->model()->rowCount(), kSampleSatellites);
        scene->dialogs.openAnswers << copy;
        w.toolbar().TBXItem1->trigger();
        // The fourth satellite was read back from disk, because the tables held the sample's three
        // just before.
        QCOMPARE(columnTexts(w.panels().SatDBGrid, "Name"),
                 QStringList({"Astra", "Hot Bird", "Amos", "New_Satellite"}));
        QVERIFY(scene->errors.isEmpty());
    }

    // Checks that the undo and redo items name their step, and that the star in the caption goes
    // away when undo returns to the saved state, not only after a save.
    void undoAndRedoNameTheStepAndFollowTheModifiedMarker() {
        auto run = openSample();
        TfrmMain& w = run->window();
        const QString saved = QStringLiteral("Zalvon for OpenBox 7X0 [%1]").arg(scene->sample);
        QAction* undo = w.toolbar().UndoItem;
        QAction* redo = w.toolbar().RedoItem;
        // Loading the file must leave no step of its own behind.
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());
        QCOMPARE(w.toolbar().editMenu->actions(), QList<QAction*>({undo, redo}));

        clickRow(w.panels().SatDBGrid, 1);
        pressKey(w.panels().SatDBGrid, Qt::Key_Delete);  // "Удалить спутник"
        QCOMPARE(w.panels().SatDBGrid->model()->rowCount(), kSampleSatellites - 1);
        QCOMPARE(undo->text(), QStringLiteral("Undo Delete satellite"));
        QVERIFY(undo->isEnabled() && !redo->isEnabled());
        QCOMPARE(w.shownCaption(), saved + u'*');

        QTest::keyClick(w.panels().SatDBGrid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(columnTexts(w.panels().SatDBGrid, "Name"),
                 QStringList({"Astra", "Hot Bird", "Amos"}));
        // The document equals the file again, so the caption is the saved one without the star.
        QCOMPARE(w.shownCaption(), saved);
        QCOMPARE(redo->text(), QStringLiteral("Redo Delete satellite"));
        QVERIFY(!undo->isEnabled() && redo->isEnabled());

        // Both redo shortcuts make the step again.
        for (const Qt::KeyboardModifiers modifiers : {Qt::ControlModifier | Qt::ShiftModifier,
                                                      Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            // Shift chooses the key: Ctrl+Shift+Z in the first pass, Ctrl+Y in the second.
            const Qt::Key key = modifiers & Qt::ShiftModifier ? Qt::Key_Z : Qt::Key_Y;
            QTest::keyClick(w.panels().SatDBGrid, key, modifiers);
            QCOMPARE(columnTexts(w.panels().SatDBGrid, "Name"), QStringList({"Astra", "Amos"}));
            QVERIFY(!redo->isEnabled());
            // Undoing at the end of each pass gives the next one a step to redo and leaves the
            // sample unchanged for the cell edit below.
            QTest::keyClick(w.panels().SatDBGrid, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(w.shownCaption(), saved);
        }

        // A cell edit is one step of its own.
        QAbstractItemModel* satellites = w.panels().SatDBGrid->model();
        QVERIFY(satellites->setData(satellites->index(0, 1), QStringLiteral("Astra 1")));
        QCOMPARE(undo->text(), QStringLiteral("Undo Edit Name"));
        undo->trigger();
        QCOMPARE(columnTexts(w.panels().SatDBGrid, "Name")[0], QStringLiteral("Astra"));
        QVERIFY(scene->errors.isEmpty());
    }

    // Takes the three answers in turn, Cancel, Save and Discard, against opening, closing and the
    // tray's exit. The count of questions shows that changes are asked about once for each
    // attempt, and that a list without changes is not asked about.
    void unsavedChangesAreAskedAboutBeforeOpenAndClose() {
        auto run = openSample();
        TfrmMain& w = run->window();
        const QString other = scene->file(QStringLiteral("other.rir"));
        writeSampleFile(other);
        actionNamed(w.menus().SatPopupMenu, "Добавить спутник")->trigger();

        scene->dialogs.unsavedAnswer = zalvon::editor::UnsavedChoice::Cancel;
        scene->dialogs.openAnswers << other;
        w.toolbar().TBXItem1->trigger();
        QCOMPARE(scene->dialogs.unsavedQuestions, 1);
        QCOMPARE(w.panels().SatDBGrid->model()->rowCount(), kSampleSatellites + 1);
        QVERIFY(!w.close());
        w.tray().TBXItem10->trigger();
        QVERIFY(w.isVisible());
        // One question each for the open, the close and the tray's command; cancelling keeps the
        // window and its changes each time.
        QCOMPARE(scene->dialogs.unsavedQuestions, 3);

        // Save, but the file cannot be replaced: the window stays with its changes.
        QFile::remove(scene->sample);
        // A folder under the file's own name makes the save fail, which is the case under test.
        QVERIFY(QDir().mkdir(scene->sample));
        scene->dialogs.unsavedAnswer = zalvon::editor::UnsavedChoice::Save;
        QVERIFY(!w.close());
        QCOMPARE(scene->errors.size(), 1);
        // The folder has to go, or the next save would fail in the same way.
        QVERIFY(QDir().rmdir(scene->sample));

        // Save writes the changes, then the other file opens.
        scene->dialogs.openAnswers = {other};
        w.toolbar().TBXItem1->trigger();
        QCOMPARE(w.shownCaption(), QStringLiteral("Zalvon for OpenBox 7X0 [%1]").arg(other));
        // The failed save was the fourth question and this open the fifth.
        QCOMPARE(scene->dialogs.unsavedQuestions, 5);
        scene->dialogs.openAnswers = {scene->sample};
        w.toolbar().TBXItem1->trigger();
        // Four satellites in the reopened sample prove that the Save answer wrote the changes.
        // This open asked nothing, as the other file had not been edited.
        QCOMPARE(w.panels().SatDBGrid->model()->rowCount(), kSampleSatellites + 1);

        // Discard closes.
        actionNamed(w.menus().SatPopupMenu, "Добавить спутник")->trigger();
        scene->dialogs.unsavedAnswer = zalvon::editor::UnsavedChoice::Discard;
        QVERIFY(w.close());
        QCOMPARE(scene->dialogs.unsavedQuestions, 6);
    }

    // Two kinds of failure take two routes: a missing file reaches the error sink, while a file
    // with the wrong contents is reported through the dialogs' message.
    void errorsAreShownAndTheWindowGoesOn() {
        auto run = openSample();
        TfrmMain& w = run->window();
        scene->dialogs.openAnswers << scene->file(QStringLiteral("missing.rir"));
        w.toolbar().TBXItem1->trigger();
        QCOMPARE(scene->errors.size(), 1);

        QFile damaged(scene->file(QStringLiteral("damaged.rir")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // 2000 equal bytes give the reader something to examine, so it rejects the directory tag
        // and not an empty file.
        damaged.write(QByteArray(2000, 'x'));
        damaged.close();
        scene->dialogs.openAnswers << damaged.fileName();
        w.toolbar().TBXItem1->trigger();
        QCOMPARE(
            scene->dialogs.messages,
            QStringList({" Error\n" + damaged.fileName() +
                         "\nthe file has the wrong directory tag: it is not a settings file"}));
        // The failed open has already dropped the previous list, so the grid is empty and does not
        // still show the sample.
        QCOMPARE(w.panels().SatDBGrid->model()->rowCount(), 0);
        // The tables no longer hold the sample: the caption must not name it.
        QCOMPARE(w.shownCaption(), QStringLiteral("Zalvon for OpenBox 7X0"));

        w.toolbar().TBXItem9->trigger();
        // Compares the start alone, so the test holds when the version changes.
        QVERIFY(scene->dialogs.messages.last().startsWith("Zalvon for OpenBox 7X0, version "));
    }

    // A panel that floats and is hidden as well is the hardest state to restore: the command has
    // to show it, dock it and put it back on the left.
    void defaultLayoutBringsBackAHiddenFloatingPanel() {
        RunningWindow run(scene->folders, scene->dialogs);
        TfrmMain& w = run.window();
        QDockWidget* satellites = w.panels().satellite;
        satellites->setFloating(true);
        satellites->hide();
        // The first item of the view menu must follow the panel even when it is hidden from code
        // and not through the menu.
        QVERIFY(!w.toolbar().viewMenu->actions()[0]->isChecked());
        w.toolbar().TBXItem3->trigger();
        QVERIFY(satellites->isVisible() && !satellites->isFloating());
        QCOMPARE(w.dockWidgetArea(satellites), Qt::LeftDockWidgetArea);
        QVERIFY(w.toolbar().viewMenu->actions()[0]->isChecked());
    }

    void minimisingHidesTheWindowWhenThereIsATray() {
        RunningWindow run(scene->folders, scene->dialogs);
        TfrmMain& w = run.window();
        w.showMinimized();
        // The window reacts to the change of state through the event loop, so it needs a moment
        // before its visibility is read.
        QTest::qWait(20);
        // Holds on systems with and without a tray: with one the minimised window is hidden,
        // without one it must stay reachable in the usual way.
        QCOMPARE(w.isVisible(), !w.tray().present());
        w.tray().TBXItem8->trigger();
        QVERIFY(w.isVisible() && !w.isMinimized());
        // No file is open and nothing has changed, so the exit goes through without a question.
        w.tray().TBXItem10->trigger();
        QVERIFY(!w.isVisible());
    }

    void rendersTheLoadedFile() {
        auto run = openSample();
        const QImage image = run->window().grab().toImage();
        QVERIFY(!image.isNull());
        QSet<QRgb> colours;
        // Every third pixel in both directions is enough to judge the picture, at about a ninth of
        // the work.
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
        }
        // A blank or failed drawing has few colours; text, headers and icons give many more than
        // 20.
        QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));
        // Written to the scratch folder, so the picture disappears with the scene.
        image.save(scene->file(QStringLiteral("window.png")));
    }
};

// Widgets need a full QApplication, which this macro creates before running the tests. The moc
// file is included after it because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
