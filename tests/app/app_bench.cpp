// How long the window takes on the large file (20,000 services): opening it, switching
// pages, a satellite click with "Фильтр" checked, a title-click sort, and one cell edit, add
// or delete (each one undo step), each with one repaint of the grids that show the change.
// Prints the figures; asserts nothing.

#include <QTabWidget>
#include <QTest>

#include "app/grid_view.h"
#include "app/service_tab.h"
#include "app/table_model.h"
#include "demo/demo_content.h"
#include "editor/document.h"
#include "window_fixture.h"

using namespace zalvon::app;
using namespace zalvon::app::testing;

namespace {

void writeLargeFile(const QString& path) {
    zalvon::channeldb::TDM_7xx db;
    zalvon::settingsfile::CRir rir(db);
    zalvon::demo::FillDemoContent(db, rir, zalvon::demo::kLargeDemoSize);
    rir.SaveFile(QFile::encodeName(path).toStdString());
}

// One frame: every grid is painted whole, once, with whatever else the change made dirty.
// A repaint after the event loop would paint a grid that the change had already painted a
// second time.
void repaint(std::initializer_list<QWidget*> grids) {
    for (QWidget* grid : grids) static_cast<GridView*>(grid)->viewport()->update();
    QCoreApplication::processEvents();
}

}  // namespace

class AppBench : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScratchFolders> folders;
    ScriptedDialogs dialogs;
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
            w.logic().OpenSettingsFile(path);
            repaint({w.tvTab()->grid(), w.panels().SatDBGrid, w.panels().TpDBGrid});
        }
        QCOMPARE(w.tvTab()->grid()->model()->rowCount(), 20000);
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
            w.logic().TBXItem12Click();
            repaint({tv});
            w.logic().TBXItem2Click();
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
            w.logic().TBXItem12Click();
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
            w.logic().TBXItem2Click();
            repaint({tv});
            ++deleted;
        }
        QCOMPARE(tv->model()->rowCount(), 20000 - deleted);
        undo(deleted);
        QCOMPARE(tv->model()->rowCount(), 20000);
    }

private:
    void undo(int steps) {
        while (steps-- > 0) run->window().logic().UndoItemClick();
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(AppBench)
#include "app_bench.moc"
