// How long the window takes on the large file (20,000 services): opening it, switching
// pages, a satellite click with "Фильтр" checked, a title-click sort, and one cell edit, add
// or delete (each one undo step), each with one repaint of the grids that show the change;
// and at 5,000 and 20,000 services the commands on a selection (a block move of 1,000
// channels, a delete of a quarter of the channels with their favourites) and one keystroke
// in the search box; and "Сравнить с…" with a newer copy of the large file, from the click to
// the tree painted; the menu bar's commands and the status panels; a switch of the window's
// language (target 300 ms); printing 15,000 rows to a PDF file (target 10 s, 100 MB more peak
// memory) and the first page of their preview (target 1 s). Prints the figures; asserts
// nothing.

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>

#include "app/comparison_dialog.h"
#include "app/grid_status.h"
#include "app/grid_view.h"
#include "app/print_preview.h"
#include "app/printed_list.h"
#include "app/search_bar.h"
#include "app/service_tab.h"
#include "app/table_model.h"
#include "channeldb/change_journal.h"
#include "demo/demo_content.h"
#include "demo/newer_list.h"
#include "editor/document.h"
#include "window_fixture.h"

using namespace zalvon::app;
using namespace zalvon::app::testing;

namespace {

void writeDemoFile(const QString& path, const zalvon::demo::DemoSize& size) {
    zalvon::channeldb::TDM_7xx db;
    zalvon::settingsfile::CRir rir(db);
    zalvon::demo::FillDemoContent(db, rir, size);
    rir.SaveFile(QFile::encodeName(path).toStdString());
}

void writeLargeFile(const QString& path) { writeDemoFile(path, zalvon::demo::kLargeDemoSize); }

// The least of several rounds of `work`, in milliseconds; `prepare` runs untimed before each
// round and `restore` after it.
double bestOf(int rounds, const std::function<void()>& prepare, const std::function<void()>& work,
              const std::function<void()>& restore) {
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
        restore();
    }
    return best;
}

// One frame: every grid is painted whole, once, with whatever else the change made dirty.
// A repaint after the event loop would paint a grid that the change had already painted a
// second time.
void repaint(std::initializer_list<QWidget*> grids) {
    for (QWidget* grid : grids) static_cast<GridView*>(grid)->viewport()->update();
    QCoreApplication::processEvents();
}

// The process's peak resident memory so far, in MB.
double peakMemoryMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// Prints to a PDF file through the window's own print path, and times the preview's first
// page, instead of showing the dialogs.
class BenchDialogs : public ScriptedDialogs {
public:
    void print(QWidget* parent, PrintedList& list, bool preview) override {
        QElapsedTimer timer;
        timer.start();
        if (preview) {
            PrintPreview dialog(
                list, [] {}, parent);
            firstPreviewPageMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            return;
        }
        printToPdf(list, pdfPath, parent);
        printMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        pages = list.pageCount();
    }

    QString pdfPath;
    double printMs = 0;
    double firstPreviewPageMs = 0;
    int pages = 0;
};

}  // namespace

class AppBench : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScratchFolders> folders;
    BenchDialogs dialogs;
    std::unique_ptr<RunningWindow> run;
    QString large;

private slots:
    void initTestCase() {
        folders = std::make_unique<ScratchFolders>();
        large = folders->path(QStringLiteral("large.rir"));
        writeLargeFile(large);
        run = std::make_unique<RunningWindow>(*folders, dialogs);
        run->window().resize(1280, 800);
    }

    void cleanupTestCase() {
        run.reset();
        folders.reset();
    }

    void selectionCommands_data() {
        QTest::addColumn<int>("services");
        QTest::newRow("5000") << 5000;
        QTest::newRow("20000") << 20000;
    }

    void selectionCommands() {
        QFETCH(int, services);
        const QString path = folders->path(QStringLiteral("services-%1.rir").arg(services));
        zalvon::demo::DemoSize size = zalvon::demo::kLargeDemoSize;
        size.services = services;
        size.memberships = services;
        writeDemoFile(path, size);
        TfrmMain& w = run->window();
        w.logic().openFile(QFile::encodeName(path).toStdString());
        w.pageControl()->setCurrentIndex(1);
        w.pageControl()->setCurrentIndex(0);
        GridView* tv = w.tvTab()->grid();
        zalvon::editor::Document& document = w.logic().document();
        zalvon::channeldb::Table& table = run->db().ServiceTable;
        const auto selectShown = [&](int first, int count) {
            std::vector<std::int32_t> codes;
            for (int row = first; row < first + count; ++row)
                codes.push_back(std::get<std::int32_t>(*table.valueAt(row, 0)));
            table.goToVisible(first);
            document.selection().select(table, codes);
        };
        const auto nothing = [] {};

        selectShown(1000, 1000);
        int round = 0;
        const double move = bestOf(
            10, nothing,
            [&] {
                w.logic().moveChannelTo(round++ % 2 ? "1" : std::to_string(services / 2));
                repaint({tv});
            },
            nothing);

        const int quarter = services / 4;
        const double remove = bestOf(
            3, [&] { selectShown(0, quarter); },
            [&] {
                w.logic().deleteChannel();
                repaint({tv});
            },
            [&] { document.undo(); });
        QCOMPARE(table.rowCount(), services);

        QLineEdit* box = w.tvTab()->search()->box();
        const QString typed = QStringLiteral("ка");
        const double keystroke = bestOf(
            5, [&] { box->clear(); },
            [&] {
                box->setText(typed.left(1));
                repaint({tv});
            },
            [&] { box->clear(); });
        qInfo(
            "%d services: block move of 1,000 %.2f ms; delete of %d with favourites %.2f ms; "
            "one search keystroke %.2f ms",
            services, move, quarter, remove, keystroke);
    }

    // The newer copy read, compared with the open list and shown as a tree: at most 300 ms.
    void compareWithANewerCopy() {
        const QString newer = folders->path(QStringLiteral("newer.rir"));
        {
            zalvon::editor::Document document;
            document.open(QFile::encodeName(large).toStdString());
            {
                zalvon::channeldb::JournalPause paused(document.journal());
                zalvon::demo::MakeNewerList(document.db());
            }
            QVERIFY(document.saveAs(QFile::encodeName(newer).toStdString()));
        }
        TfrmMain& w = run->window();
        w.logic().openFile(QFile::encodeName(large).toStdString());
        QBENCHMARK {
            dialogs.exchangeAnswers << newer;
            w.toolbar().compareItem->trigger();
            auto* dialog = w.findChild<ComparisonDialog*>();
            QVERIFY(dialog);
            QCoreApplication::processEvents();
            delete dialog;
        }
    }

    void printFifteenThousandRows() {
        const QString path = folders->path(QStringLiteral("tv-15000.rir"));
        // Three in four demo services are TV, and the TV tab lists TV alone.
        zalvon::demo::DemoSize size = zalvon::demo::kLargeDemoSize;
        size.services = 20000;
        size.memberships = 15000;
        writeDemoFile(path, size);
        TfrmMain& w = run->window();
        w.logic().openFile(QFile::encodeName(path).toStdString());
        QCoreApplication::processEvents();
        QCOMPARE(w.tvTab()->grid()->model()->rowCount(), 15000);
        dialogs.pdfPath = folders->path(QStringLiteral("list.pdf"));
        const double before = peakMemoryMb();
        w.toolbar().printItem->trigger();
        const double growth = peakMemoryMb() - before;
        w.toolbar().printPreviewItem->trigger();
        qInfo(
            "15,000 rows: %d pages to PDF in %.0f ms (target 10,000), peak memory +%.1f MB "
            "(target 100); first preview page %.0f ms (target 1,000); PDF %.1f MB",
            dialogs.pages, dialogs.printMs, growth, dialogs.firstPreviewPageMs,
            static_cast<double>(QFile(dialogs.pdfPath).size()) / 1e6);
    }

    // Each ≤ 16 ms with its repaint (20,000 services): the menu bar's "Выделить всё", the
    // "Файл" menu filled as it opens, a Ctrl+Down of one row, the status panels' update.
    void menuCommandsMovesAndStatusPanels() {
        TfrmMain& w = run->window();
        w.logic().openFile(QFile::encodeName(large).toStdString());
        w.pageControl()->setCurrentIndex(0);
        GridView* tv = w.tvTab()->grid();
        tv->setFocus();
        QCoreApplication::processEvents();
        const auto nothing = [] {};
        const double selectAll = bestOf(
            5, [&] { tv->clearSelection(); },
            [&] {
                w.mainMenus().selectAll->trigger();
                repaint({tv});
            },
            nothing);
        const double fileMenu = bestOf(
            5, nothing, [&] { emit w.mainMenus().file->aboutToShow(); }, nothing);
        zalvon::editor::Document& document = w.logic().document();
        zalvon::channeldb::Table& table = run->db().ServiceTable;
        const double move = bestOf(
            5,
            [&] {
                table.goToVisible(10000);
                document.selection().collapseAll();
            },
            [&] {
                document.moveSelection(table, zalvon::editor::BlockStep::Down);
                tv->showSelectedBlock();
                repaint({tv});
            },
            [&] { document.undo(); });
        const double status = bestOf(
            5, nothing,
            [&] {
                w.status();
                w.statusBar()->repaint();
            },
            nothing);
        qInfo(
            "20,000 services: select all %.2f ms, File menu %.2f ms, Ctrl+Down %.2f ms, "
            "status panels %.2f ms (each target 16)",
            selectAll, fileMenu, move, status);
    }

    // ≤ 300 ms with the 20,000-service file open: "Вид" → "Язык", from the click to the window
    // repainted in the other language. The slowest of ten switches is printed.
    void switchLanguage() {
        TfrmMain& w = run->window();
        w.logic().openFile(QFile::encodeName(large).toStdString());
        QCoreApplication::processEvents();
        double slowest = 0;
        for (int i = 0; i < 10; ++i) {
            QAction* item = i % 2 == 0 ? w.mainMenus().english : w.mainMenus().russian;
            QElapsedTimer timer;
            timer.start();
            item->trigger();
            QCoreApplication::processEvents();
            w.repaint();
            repaint({w.tvTab()->grid(), w.panels().SatDBGrid, w.panels().TpDBGrid});
            slowest = std::max(slowest, static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        qInfo("20,000 services: language switch %.2f ms at the slowest (target 300)", slowest);
    }

    // The same load without a window, for comparison.
    void loadWithoutWindow() {
        zalvon::editor::Document document;
        const std::string path = QFile::encodeName(large).toStdString();
        QBENCHMARK { document.open(path); }
    }

    void openLargeFile() {
        TfrmMain& w = run->window();
        const std::string path = QFile::encodeName(large).toStdString();
        QBENCHMARK {
            w.logic().openFile(path);
            repaint({w.tvTab()->grid(), w.panels().SatDBGrid, w.panels().TpDBGrid});
        }
        // The TV tab lists the TV services alone.
        const zalvon::channeldb::Table& services = w.logic().document().db().ServiceTable;
        const auto codes = services.codesInOrder();
        const auto tv = std::count_if(codes.begin(), codes.end(), [&](std::int32_t code) {
            return services.valueOfCode(code, zalvon::channeldb::SvcField::TypCh) ==
                   zalvon::channeldb::FieldValue{std::int32_t{1}};
        });
        QCOMPARE(codes.size(), std::size_t{20000});
        QCOMPARE(w.tvTab()->grid()->model()->rowCount(), static_cast<int>(tv));
    }

    // What a list named on the command line adds to its opening: every shown grid sizes its
    // columns to their widest values.
    void fitColumnsToALargeFile() {
        TfrmMain& w = run->window();
        w.logic().openFile(QFile::encodeName(large).toStdString());
        QBENCHMARK {
            for (GridView* grid : {w.panels().SatDBGrid, w.panels().TpDBGrid, w.panels().LNBDBGrid,
                                   w.tvTab()->grid(), w.radioTab()->grid()})
                grid->fitColumnsToContents();
        }
    }

    void switchPages() {
        TfrmMain& w = run->window();
        QBENCHMARK {
            w.pageControl()->setCurrentIndex(1);
            repaint({w.radioTab()->grid()});
            w.pageControl()->setCurrentIndex(0);
            repaint({w.tvTab()->grid()});
        }
    }

    void clickSatelliteWithFilter() {
        TfrmMain& w = run->window();
        if (!w.toolbar().FilterItem->isChecked()) w.toolbar().FilterItem->trigger();
        int row = 0;
        QBENCHMARK {
            clickRow(w.panels().SatDBGrid, row++ % 50);
            repaint({w.panels().TpDBGrid, w.tvTab()->grid()});
        }
        w.toolbar().FilterItem->trigger();
    }

    void sortByName() {
        TfrmMain& w = run->window();
        GridView* tv = w.tvTab()->grid();
        const int name = tv->tableModel()->columnOfField(zalvon::channeldb::SvcField::Name);
        QBENCHMARK {
            emit tv->titleClicked(name);
            repaint({tv});
        }
    }

    void editOneCell() {
        TfrmMain& w = run->window();
        GridView* tv = w.tvTab()->grid();
        QAbstractItemModel* model = tv->model();
        const int name = tv->tableModel()->columnOfField(zalvon::channeldb::SvcField::Name);
        const QModelIndex cell = model->index(10000, name);
        int edit = 0;
        QBENCHMARK {
            model->setData(cell, QStringLiteral("Канал %1").arg(edit++ % 2), Qt::EditRole);
            repaint({tv});
        }
    }

    // An add and the delete of the added row, so that every round starts from the same list.
    void addAndDeleteOneChannel() {
        TfrmMain& w = run->window();
        GridView* tv = w.tvTab()->grid();
        QBENCHMARK {
            w.logic().addChannel();
            repaint({tv});
            w.logic().deleteChannel();
            repaint({tv});
        }
        QCOMPARE(tv->model()->rowCount(), 20000);
    }

    // The add alone; the added rows are undone afterwards.
    void addOneChannel() {
        TfrmMain& w = run->window();
        GridView* tv = w.tvTab()->grid();
        int added = 0;
        QBENCHMARK {
            w.logic().addChannel();
            repaint({tv});
            ++added;
        }
        QCOMPARE(tv->model()->rowCount(), 20000 + added);
        undo(added);
        QCOMPARE(tv->model()->rowCount(), 20000);
    }

    // The delete alone, of the current row; the deleted rows are undone afterwards.
    void deleteOneChannel() {
        TfrmMain& w = run->window();
        GridView* tv = w.tvTab()->grid();
        int deleted = 0;
        QBENCHMARK {
            w.logic().deleteChannel();
            repaint({tv});
            ++deleted;
        }
        QCOMPARE(tv->model()->rowCount(), 20000 - deleted);
        undo(deleted);
        QCOMPARE(tv->model()->rowCount(), 20000);
    }

private:
    void undo(int steps) {
        while (steps-- > 0) run->window().logic().undo();
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(AppBench)
#include "app_bench.moc"
