// What a user does every day, on whatever system the window runs: start on the demo list, edit
// and undo and save, export, print to a PDF file, save on a removable drive, and find ".rir"
// files associated with the program. The Windows leg runs it under Wine on a display; when
// ZALVON_TEST_OUTPUT names a folder, the saved list and the export are copied there, so the
// leg can compare them with what the Linux build writes for the same steps.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <algorithm>

#include "app/bound_controls.h"
#include "app/grid_view.h"
#include "app/main_window.h"
#include "app/service_tab.h"
#include "app/table_model.h"
#include "demo/demo_content.h"
#include "window_fixture.h"

using namespace zalvon::app;
using namespace zalvon::app::testing;

namespace {

class PdfDialogs : public ScriptedDialogs {
public:
    void print(QWidget* parent, PrintedList& list, bool) override {
        printToPdf(list, pdfPath, parent);
    }
    QString pdfPath;
};

void keepForComparison(const QString& file) {
    const QString folder = qEnvironmentVariable("ZALVON_TEST_OUTPUT");
    if (folder.isEmpty()) return;
    const QString copy = QDir(folder).filePath(QFileInfo(file).fileName());
    QFile::remove(copy);
    QVERIFY(QFile::copy(file, copy));
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class EverydayUseTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScratchFolders> folders;
    std::unique_ptr<PdfDialogs> dialogs;
    std::unique_ptr<ShownErrors> errors;
    QString demo;

private slots:
    void init() {
        folders = std::make_unique<ScratchFolders>();
        dialogs = std::make_unique<PdfDialogs>();
        errors = std::make_unique<ShownErrors>();
        demo = folders->path(QStringLiteral("demo.rir"));
        zalvon::channeldb::TDM_7xx db;
        zalvon::settingsfile::CRir rir(db);
        zalvon::demo::FillDemoContent(db, rir, zalvon::demo::kDemoSize);
        rir.SaveFile(QFile::encodeName(demo).toStdString());
    }

    void cleanup() {
        QVERIFY2(errors->isEmpty(), qPrintable(errors->join(u'\n')));
        errors.reset();
        dialogs.reset();
        folders.reset();
    }

    void startsOnTheDemoListWithEveryGridFilled() {
        RunningWindow run(*folders, *dialogs, {demo});
        TfrmMain& w = run.window();
        QVERIFY(w.isVisible());
        QCOMPARE(w.panels().SatDBGrid->model()->rowCount(), zalvon::demo::kDemoSize.satellites);
        for (const GridView* grid :
             {w.panels().SatDBGrid, w.panels().TpDBGrid, w.tvTab()->grid()}) {
            const QModelIndex first = grid->model()->index(0, 1);
            QVERIFY(!first.data().toString().isEmpty());
            QVERIFY(!grid->visualRect(first).isEmpty());
        }
        // The number boxes show the current rows' numbers.
        w.status();
        QCOMPARE(w.panels().TBXSpinEditItem3->text(), QStringLiteral("1"));
        QCOMPARE(w.tvTab()->number()->text(), QStringLiteral("1"));
    }

    // The file a user saves after an edit and an undo and an edit is the same on every system.
    void editUndoEditAndSave() {
        RunningWindow run(*folders, *dialogs, {demo});
        TfrmMain& w = run.window();
        QAbstractItemModel* satellites = w.panels().SatDBGrid->model();
        const QModelIndex name = satellites->index(0, 1);
        const QString before = name.data().toString();
        QVERIFY(satellites->setData(name, QStringLiteral("Первый спутник")));
        w.toolbar().UndoItem->trigger();
        QCOMPARE(name.data().toString(), before);
        QVERIFY(satellites->setData(name, QStringLiteral("Спутник")));

        const QString saved = folders->path(QStringLiteral("edited.rir"));
        dialogs->saveAnswers << saved;
        w.toolbar().SaveAsItem->trigger();
        dialogs->openAnswers << saved;
        w.toolbar().TBXItem1->trigger();
        QCOMPARE(w.panels().SatDBGrid->model()->index(0, 1).data().toString(),
                 QStringLiteral("Спутник"));
        keepForComparison(saved);
    }

    void exportsEveryServiceToCsv() {
        RunningWindow run(*folders, *dialogs, {demo});
        TfrmMain& w = run.window();
        const QString csv = folders->path(QStringLiteral("services.csv"));
        dialogs->exchangeAnswers << csv;
        w.toolbar().exportAllCsvItem->trigger();
        const QByteArray bytes = contentsOf(csv);
        QVERIFY(bytes.contains("N,Name,Type,Satellite,Position,Freq,Polar,Sr,SvcId,PmtPid"));
        QCOMPARE(bytes.count('\n'), 1 + zalvon::demo::kDemoSize.services);
        keepForComparison(csv);
    }

    void printsToAPdfFile() {
        RunningWindow run(*folders, *dialogs, {demo});
        dialogs->pdfPath = folders->path(QStringLiteral("list.pdf"));
        run.window().toolbar().printItem->trigger();
        const QByteArray pdf = contentsOf(dialogs->pdfPath);
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") +
                    pdf.count("/Type /Page ") >
                1);
    }

    // The leg maps a folder as a removable drive and names its root here.
    void savesOnTheRemovableDriveFromItsMenu() {
        const QString root = qEnvironmentVariable("ZALVON_TEST_REMOVABLE_DRIVE");
        if (root.isEmpty()) QSKIP("no removable drive is named in ZALVON_TEST_REMOVABLE_DRIVE");
        RunningWindow run(*folders, *dialogs, {demo});
        QMenu* drives = run.window().toolbar().TBXSubmenuItem3;
        emit drives->aboutToShow();
        QAction* item = nullptr;
        for (QAction* action : drives->actions())
            if (action->text() == root) item = action;
        QVERIFY2(item, qPrintable(root));
        // The drive may hold the copy of an earlier run today, which this save replaces.
        const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
        item->trigger();
        const QFileInfoList lists =
            QDir(root).entryInfoList({QStringLiteral("*.rir")}, QDir::Files);
        QVERIFY(std::any_of(lists.begin(), lists.end(), [&](const QFileInfo& list) {
            return list.lastModified() >= started && list.size() > 0;
        }));
    }

    // Windows keeps the association in the registry, per user, written at every start.
    void startingAssociatesRirFilesWithTheProgram() {
#ifdef Q_OS_WIN
        RunningWindow run(*folders, *dialogs, {demo});
        const QString executable =
            QDir::toNativeSeparators(folders->path(QStringLiteral("bin/zalvon")));
        QSettings classes(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"),
                          QSettings::NativeFormat);
        QCOMPARE(classes.value(QStringLiteral(".rir/.")).toString(), QStringLiteral("rir.File"));
        QCOMPARE(classes.value(QStringLiteral("rir.File/shell/open/command/.")).toString(),
                 QStringLiteral("\"%1\" \"%2\"").arg(executable, QStringLiteral("%1")));
#else
        QSKIP("the freedesktop association has tests of its own");
#endif
    }
};

QTEST_MAIN(EverydayUseTest)
#include "everyday_use_test.moc"
