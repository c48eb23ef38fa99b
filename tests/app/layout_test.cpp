// The layout file and the file association across starts of the window.

#include <QDockWidget>
#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QTest>

#include "app/file_association.h"
#include "app/grid_view.h"
#include "app/layout_store.h"
#include "app/service_tab.h"
#include "app/table_model.h"
#include "window_fixture.h"

using namespace zalvon::app;
using namespace zalvon::app::testing;

namespace {

// A file that is missing or cannot be opened reads as an empty string, so the caller's own check
// fails and shows what was expected.
QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Opening for writing empties an existing file, but QFile creates no missing folders, so the
// parent folder must exist first. A failed open ends the whole test program, since the checks that
// follow would mean nothing without the content.
void writeAll(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    file.write(content);
}

// The result is the model's column, which is the header's logical index. It stays the same when
// the user drags columns about; where a column stands on screen comes from visualIndex().
int columnOf(GridView* grid, std::string_view field) {
    const TableModel* model = grid->tableModel();
    return model->columnOfField(model->definition().fieldIndex(field));
}

}  // namespace

// Tests that start a window declare the folders and dialogs before it, so both are destroyed after
// the window that was given them.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    // The first window lives in its own block and is gone before the second starts on the same
    // folders, so the second can learn the arrangement only from what was stored.
    void columnsAndPanelsComeBackAtTheNextStart() {
        ScratchFolders folders;
        ScriptedDialogs dialogs;
        {
            RunningWindow run(folders, dialogs);
            GridView* tv = run.window().tvTab()->grid();
            QHeaderView* header = tv->horizontalHeader();
            // moveSection() takes visual positions, so the logical column is converted first;
            // resizeSection() below takes the logical one as it is.
            header->moveSection(header->visualIndex(columnOf(tv, "SvcId")), 0);
            header->resizeSection(columnOf(tv, "Name"), 123);
            QDockWidget* transponders = run.window().panels().transponder;
            transponders->setFloating(true);
            transponders->move(300, 200);
            run.window().panels().lnb->hide();
            run.close();
        }
        // The file is read with plain QSettings, so the section and key names are checked
        // themselves and not just that the window understands its own output.
        QSettings ini(folders.layoutFile(), QSettings::IniFormat);
        for (const char* section : {"Sat", "LNB", "Tp", "SVC_Ch", "SVC_R", "TfrmMain"})
            QVERIFY2(ini.childGroups().contains(section), section);
        QCOMPARE(ini.value("TfrmMain/Doc3").toBool(), true);
        QCOMPARE(ini.value("TfrmMain/Doc3_X").toInt(), 300);
        QCOMPARE(ini.value("TfrmMain/Doc3_Y").toInt(), 200);
        QCOMPARE(ini.value("TfrmMain/Doc1").toBool(), false);

        RunningWindow again(folders, dialogs);
        GridView* tv = again.window().tvTab()->grid();
        QCOMPARE(tv->horizontalHeader()->visualIndex(columnOf(tv, "SvcId")), 0);
        QCOMPARE(tv->columnWidth(columnOf(tv, "Name")), 123);
        // The radio grid keeps a layout of its own.
        GridView* radio = again.window().radioTab()->grid();
        QCOMPARE(radio->horizontalHeader()->visualIndex(columnOf(radio, "N")), 0);
        QDockWidget* transponders = again.window().panels().transponder;
        QVERIFY(transponders->isFloating());
        QCOMPARE(transponders->pos(), QPoint(300, 200));
        QVERIFY(!again.window().panels().lnb->isVisible());
        // The satellite panel was never touched, which shows that hiding one panel does not hide
        // its neighbour.
        QVERIFY(again.window().panels().satellite->isVisible());
    }

    void aMissingDamagedOrUnwritableLayoutFileIsHarmless_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("folder is a file") << "file";
        QTest::newRow("damaged file") << "damaged";
    }

    void aMissingDamagedOrUnwritableLayoutFileIsHarmless() {
        QFETCH(QString, kind);
        ScratchFolders folders;
        ScriptedDialogs dialogs;
        // Neither level of this path is created, which is all the "missing" row needs; the other
        // rows replace it.
        QString folder = folders.path(QStringLiteral("nowhere/deeper"));
        if (kind == "file") {
            // An ordinary file stands where the folder should be, so no layout file can be created
            // beneath it.
            folder = folders.path(QStringLiteral("plain"));
            writeAll(folder, "not a folder");
        } else if (kind == "damaged") {
            folder = folders.layoutFolder();
            // Each value is wrong in its own way: a placement of junk bytes, a word that is
            // neither true nor false, an unknown column beside the known N, and a negative width.
            writeAll(folders.layoutFile(),
                     "[TfrmMain]\nPlacement=@ByteArray(zz)\nPanels=7\n"
                     "Doc1=maybe\n[SVC_Ch]\nColumns=Nothing, N\nWidths=-5\n");
        }
        RunningWindow run(folders, dialogs, {}, folder);
        TfrmMain& window = run.window();
        // The window must come up in its usual arrangement, and the first column must have a
        // positive width despite the stored -5.
        QCOMPARE(window.dockWidgetArea(window.panels().satellite), Qt::LeftDockWidgetArea);
        QVERIFY(window.panels().satellite->isVisible() && !window.panels().satellite->isFloating());
        QVERIFY(window.tvTab()->grid()->columnWidth(0) > 0);
        // Closing comes before the message check, so a complaint raised while closing would be
        // caught too.
        run.close();
        QVERIFY(dialogs.messages.isEmpty());
    }

    void theLayoutFileGoesWhereTheProgramMayWrite() {
        ScratchFolders folders;
        QCOMPARE(LayoutStore::folderFor(folders.path(), QStringLiteral("/chosen")),
                 QStringLiteral("/chosen"));
        QCOMPARE(LayoutStore::folderFor(folders.path(), {}), folders.path());
        // With no chosen folder and an absent program folder, the answer falls under the scratch
        // config folder. Only the start of the path is compared, leaving the rest free.
        const QString userFolder =
            LayoutStore::folderFor(folders.path(QStringLiteral("absent")), {});
        QVERIFY(userFolder.startsWith(folders.path(QStringLiteral("config"))));
    }

    void startingMakesThisProgramOpenRirFiles() {
        ScratchFolders folders;
        QDir().mkpath(folders.path(QStringLiteral("config")));
        // Another program already holds the .rir type here, among lines that have nothing to do
        // with it. After the start only that one value may differ.
        writeAll(folders.path(QStringLiteral("config/mimeapps.list")),
                 "[Added Associations]\ntext/plain=editor.desktop;\n\n[Default Applications]\n"
                 "text/html=browser.desktop\napplication/x-zalvon-rir=other.desktop\n");
        ScriptedDialogs dialogs;
        RunningWindow run(folders, dialogs);
        const QString entry =
            readAll(folders.path(QStringLiteral("data/applications/zalvon.desktop")));
        // arg() fills the numbered %1 and leaves %f alone, the desktop entry's own mark for the
        // file to open.
        QVERIFY2(
            entry.contains(
                QStringLiteral("Exec=\"%1\" %f\n").arg(folders.path(QStringLiteral("bin/zalvon")))),
            qPrintable(entry));
        QVERIFY(entry.contains("MimeType=application/x-zalvon-rir;"));
        const QString package =
            readAll(folders.path(QStringLiteral("data/mime/packages/zalvon-rir.xml")));
        QVERIFY(package.contains("<glob pattern=\"*.rir\"/>"));
        QVERIFY(package.contains("<comment>Zalvon Settings file</comment>"));
        QCOMPARE(readAll(folders.path(QStringLiteral("config/mimeapps.list"))),
                 QStringLiteral("[Added Associations]\ntext/plain=editor.desktop;\n\n"
                                "[Default Applications]\ntext/html=browser.desktop\n"
                                "application/x-zalvon-rir=zalvon.desktop\n"));
    }

    void desktopExecLineQuotesThePath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("line");
        // Two layers of escaping add up. Inside the quotes a quote, dollar or backslash gets a
        // backslash before it, then the entry's string rules double every backslash. So a dollar
        // ends up behind two backslashes, and a single backslash becomes two and then four. A
        // blank needs nothing beyond the surrounding quotes.
        QTest::newRow("plain") << "/opt/zalvon/zalvon"
                               << "\"/opt/zalvon/zalvon\" %f";
        QTest::newRow("blank") << "/home/a b/zalvon"
                               << "\"/home/a b/zalvon\" %f";
        QTest::newRow("quote and dollar") << "/x/\"$y/z"
                                          << "\"/x/\\\\\"\\\\$y/z\" %f";
        QTest::newRow("backslash") << "/x\\y"
                                   << "\"/x\\\\\\\\y\" %f";
    }

    void desktopExecLineQuotesThePath() {
        QFETCH(QString, path);
        QFETCH(QString, line);
        QCOMPARE(desktopExecLine(path), line);
    }

    void mimeappsKeepsEveryOtherLine_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString entry = QStringLiteral("application/x-zalvon-rir=zalvon.desktop\n");
        QTest::newRow("empty") << ""
                               << "[Default Applications]\n" + entry;
        QTest::newRow("other section only")
            << "[Added Associations]\na=b.desktop;\n"
            << "[Added Associations]\na=b.desktop;\n[Default Applications]\n" + entry;
        // The new line goes at the end of its own section, before the next header; placed after
        // that header it would count as a removed association.
        QTest::newRow("section followed by another")
            << "[Default Applications]\na=b.desktop\n[Removed Associations]\nc=d.desktop\n"
            << "[Default Applications]\na=b.desktop\n" + entry +
                   "[Removed Associations]\nc=d.desktop\n";
        // A second pass changes nothing, so repeated starts do not pile up duplicate lines.
        QTest::newRow("already set")
            << "[Default Applications]\n" + entry << "[Default Applications]\n" + entry;
    }

    void mimeappsKeepsEveryOtherLine() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QCOMPARE(withDefaultApplication(before), after);
    }
};

// The macro supplies main() with an application object. The moc output is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
