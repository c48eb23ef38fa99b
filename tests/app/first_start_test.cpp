// The window's first start, without a layout file, on a 1280×800 screen: it fits the screen
// and uses it, its columns and toolbars read in full; a saved layout still wins.

#include <QAbstractItemView>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/bound_controls.h"
#include "app/grid_view.h"
#include "app/service_tab.h"
#include "app/table_model.h"
#include "demo/demo_content.h"
#include "window_fixture.h"

using namespace zalvon::app;
using namespace zalvon::app::testing;

namespace {

// Goes from the field's name to its index in the table definition, from there to the model's
// column, and so to the width in pixels. The tests thus do not depend on the order of the columns.
int columnWidthOf(GridView* grid, std::string_view field) {
    const TableModel* model = grid->tableModel();
    return grid->columnWidth(model->columnOfField(model->definition().fieldIndex(field)));
}

// Whether every item of the toolbar shows without the overflow menu.
bool showsEveryItem(const QDockWidget* dock) {
    const auto* bar = dock->findChild<QToolBar*>();
    // This is the object name Qt itself gives to a toolbar's overflow button, which shows only
    // when some items do not fit. A toolbar without such a button counts as showing everything.
    const auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    return overflow == nullptr || !overflow->isVisible();
}

}  // namespace

// The sizes expected here hold only on the 1280×800 screen that main sets up before the
// application exists.
class FirstStartTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScratchFolders> folders;
    ScriptedDialogs dialogs;

private slots:
    // New folders for each test keep a layout left by one test from turning the next one's first
    // start into a later one.
    void init() { folders = std::make_unique<ScratchFolders>(); }
    void cleanup() { folders.reset(); }

    void theWindowFitsTheScreenAndUsesIt() {
        // Checked first, because the limits below mean nothing if the screen configuration did not
        // take effect.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 800));
        RunningWindow run(*folders, dialogs);
        // The frame geometry includes the title bar and borders, which must fit on the screen too.
        const QRect frame = run.window().frameGeometry();
        QVERIFY2(QRect(0, 0, 1280, 800).contains(frame), qPrintable(QString("%1,%2 %3x%4")
                                                                        .arg(frame.x())
                                                                        .arg(frame.y())
                                                                        .arg(frame.width())
                                                                        .arg(frame.height())));
        // At most 80 pixels may stay unused in each direction: 1280 - 1200 and 800 - 720.
        QVERIFY(frame.width() >= 1200);
        QVERIFY(frame.height() >= 720);
    }

    void columnsAndToolbarsReadInFull() {
        RunningWindow run(*folders, dialogs);
        TfrmMain& w = run.window();
        for (GridView* grid : {w.panels().SatDBGrid, w.panels().TpDBGrid, w.panels().LNBDBGrid,
                               w.tvTab()->grid(), w.radioTab()->grid()}) {
            // Measured in bold, since the grids draw some rows bold and those digits can be wider.
            // The column must be wider than five of them.
            QFont bold = grid->font();
            bold.setBold(true);
            QVERIFY2(columnWidthOf(grid, "N") >
                         QFontMetrics(bold).horizontalAdvance(QStringLiteral("00000")),
                     qPrintable(grid->objectName()));
        }
        GridView* tv = w.tvTab()->grid();
        QVERIFY(columnWidthOf(tv, "Name") >= 24 * tv->fontMetrics().averageCharWidth());

        QVERIFY(showsEveryItem(w.panels().satellite));
        QVERIFY(showsEveryItem(w.panels().lnb));
        // Asks for this one button by its action as well: a toolbar hides the button of an item
        // that has gone into the overflow menu.
        QVERIFY(w.panels()
                    .satellite->findChild<QToolBar*>()
                    ->widgetForAction(w.panels().TBXItem18)
                    ->isVisible());

        // The LNB drop-down shows all of its columns.
        const QAbstractItemView* options = w.panels().lnbSelector->view();
        // Adds up the widths of the drop-down's columns. The view's minimum width is what lets the
        // popup open wider than the box it belongs to, so it has to reach that sum.
        int columns = 0;
        const auto* table = qobject_cast<const QTableView*>(options);
        QVERIFY(table);
        for (int column = 0; column < table->model()->columnCount(); ++column)
            columns += table->columnWidth(column);
        QVERIFY(options->minimumWidth() >= columns);
    }

    // The demo file named on the command line: every column reads its title and its widest
    // value in full, bold as the grids draw some rows.
    void everyColumnFitsItsTitleAndWidestValue() {
        const QString demo = folders->path(QStringLiteral("demo.rir"));
        {
            zalvon::channeldb::TDM_7xx db;
            zalvon::settingsfile::CRir rir(db);
            zalvon::demo::FillDemoContent(db, rir, zalvon::demo::kDemoSize);
            // A result of 0 means the file was written; anything else stops the test before a
            // window opens.
            QCOMPARE(rir.SaveFile(QFile::encodeName(demo).toStdString()), 0);
        }
        RunningWindow run(*folders, dialogs, {demo});
        TfrmMain& w = run.window();
        for (GridView* grid : {w.panels().SatDBGrid, w.panels().TpDBGrid, w.panels().LNBDBGrid,
                               w.tvTab()->grid(), w.radioTab()->grid()}) {
            QFont bold = grid->font();
            bold.setBold(true);
            const QFontMetrics metrics(bold);
            const QAbstractItemModel* model = grid->model();
            // An empty grid would pass the loop over the rows without a single value being
            // measured.
            QVERIFY(model->rowCount() > 0);
            for (int column = 0; column < model->columnCount(); ++column) {
                const QString title = model->headerData(column, Qt::Horizontal).toString();
                const int width = grid->columnWidth(column);
                // The header's own hint covers the title together with its margins, so it asks for
                // more than the bare text width.
                QVERIFY2(width >= grid->horizontalHeader()->sectionSizeHint(column),
                         qPrintable(grid->objectName() + u' ' + title));
                for (int row = 0; row < model->rowCount(); ++row) {
                    const QString text = model->index(row, column).data().toString();
                    // The width must be strictly greater, so a value exactly as wide as its column
                    // already fails.
                    QVERIFY2(width > metrics.horizontalAdvance(text),
                             qPrintable(grid->objectName() + u' ' + title + u' ' + text));
                }
            }
        }
    }

    void aSavedLayoutStillWins() {
        {
            // Both windows use the same folders, so the second starts from what the first left
            // there. The first is closed and destroyed within this block, before the second is
            // made.
            RunningWindow run(*folders, dialogs);
            run.window().setGeometry(100, 100, 900, 500);
            run.close();
        }
        RunningWindow run(*folders, dialogs);
        // 900×500 is well below the 1200×720 that a first start reaches at least, so this size can
        // only come from the first window.
        QCOMPARE(run.window().size(), QSize(900, 500));
    }
};

// The offscreen platform's screen is 800×600 unless a configuration names another.
int main(int argc, char** argv) {
    // Lives until main returns, so the configuration file is there for the whole run and is
    // removed afterwards.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1280, "height": 800,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Closed before the application is made, so the platform plugin reads the complete text.
    file.close();
    // Qt picks its platform while QApplication is being constructed, so the variable has to be set
    // before that. QTEST_MAIN would leave no place for this step, hence the main written out here.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    FirstStartTest test;
    // qExec returns 0 when no test failed, which makes it fit as the exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "first_start_test.moc"
