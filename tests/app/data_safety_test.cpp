// The window refuses what would lose or mangle data later without a word, and says what it
// could not do.

#include <QFile>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <variant>

#include "app/bound_controls.h"
#include "app/grid_view.h"
#include "app/service_tab.h"
#include "app/table_model.h"
#include "demo/demo_content.h"
#include "window_fixture.h"

using namespace zalvon::app;
using namespace zalvon::app::testing;
namespace channeldb = zalvon::channeldb;

// Each test writes a generated list of the size it needs and opens it in a real window. Refusals
// are read from the collected errors, and the data is read back to show that it did not change.
class DataSafetyTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScratchFolders> folders;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<ShownErrors> errors;

    // Fills a database in memory and saves it as demo.rir in the scratch folder. The name is
    // fixed, so a second call within one test would replace the first file. The fourth number of
    // the size is the count of channels.
    QString writeDemoFile(const zalvon::demo::DemoSize& size) {
        const QString path = folders->path(QStringLiteral("demo.rir"));
        channeldb::TDM_7xx db;
        zalvon::settingsfile::CRir rir(db);
        zalvon::demo::FillDemoContent(db, rir, size);
        rir.SaveFile(QFile::encodeName(path).toStdString());
        return path;
    }

private slots:
    void init() {
        folders = std::make_unique<ScratchFolders>();
        dialogs = std::make_unique<ScriptedDialogs>();
        errors = std::make_unique<ShownErrors>();
    }

    void cleanup() {
        errors.reset();
        dialogs.reset();
        folders.reset();
    }

    // In a list of 5,000 channels the arrows stop at 3000, but every place can be typed.
    void channelNumberBoxReachesEveryPlaceByTyping() {
        RunningWindow run(*folders, *dialogs, {writeDemoFile({2, 2, 4, 5000, 0})});
        ServiceTab* tab = run.window().tvTab();
        channeldb::Table& services = run.db().ServiceTable;
        clickRow(tab->grid(), 0);
        // The code stays with the channel when its place changes. Finding the same code at record
        // 4000 shows that the channel itself moved, not just the cursor.
        const std::int32_t moved = services.asInt(channeldb::SvcField::Code);
        enterNumber(tab->number(), QStringLiteral("4000"));
        QCOMPARE(services.recNo(), 4000);
        QCOMPARE(services.asInt(channeldb::SvcField::Code), moved);

        // The box is set to the arrows' limit without moving the channel. One step up must then
        // leave the box at 3000 and the channel at 4000.
        tab->number()->showNumber(QStringLiteral("3000"));
        tab->number()->stepBy(1);
        QCOMPARE(tab->number()->value(), 3000);
        QCOMPARE(services.recNo(), 4000);
        QVERIFY(errors->isEmpty());
    }

    // Windows-1251 has no "ü": the grid must not store "T?rk?e" in its place.
    void gridRefusesNamesTheFileWouldChange() {
        RunningWindow run(*folders, *dialogs, {writeDemoFile({2, 2, 4, 10, 0})});
        GridView* grid = run.window().tvTab()->grid();
        TableModel* model = grid->tableModel();
        const QModelIndex name = model->index(0, model->columnOfField(channeldb::SvcField::Name));
        const QString before = model->data(name, Qt::DisplayRole).toString();
        // A code page takes one of the 32 places of the name.
        const auto codePage = run.db().ServiceTable.valueAt(0, channeldb::SvcField::CodePage);
        // With a code page above 0 the name has 31 places left, otherwise 32. The too long name
        // below is therefore 32 or 33 letters, exactly one over.
        const int width = codePage && std::get<std::int32_t>(*codePage) > 0 ? 31 : 32;
        // Three different reasons to refuse: a character the file's encoding lacks, one that can
        // be stored but not shown by the receiver, and a name that is one character too long.
        for (const auto& [typed, refusal] :
             {std::pair{QStringLiteral("Türkçe"),
                        QStringLiteral("Name: the character \"ü\" cannot be stored")},
              std::pair{QStringLiteral("Ёлка"),
                        QStringLiteral("Name: the receiver cannot show the character \"Ё\"")},
              std::pair{QString(width + 1, u'x'),
                        QStringLiteral("Name: at most %1 characters").arg(width)}}) {
            // Cleared for each case, so the comparison below proves exactly one message, and the
            // right one.
            errors->clear();
            QVERIFY(!model->setData(name, typed, Qt::EditRole));
            QCOMPARE(QStringList(*errors), QStringList{refusal});
            QCOMPARE(model->data(name, Qt::DisplayRole).toString(), before);
        }
        // An ordinary Cyrillic name goes through, so the refusals above are not aimed at every
        // non-Latin letter.
        QVERIFY(model->setData(name, QStringLiteral("Первый канал"), Qt::EditRole));
        QCOMPARE(model->data(name, Qt::DisplayRole).toString(), QStringLiteral("Первый канал"));
    }

    // The main button opens the drive list, and an empty list says why it is empty.
    void driveMenuOpensFromItsButtonAndSaysWhenNoDriveIsThere() {
        RunningWindow run(*folders, *dialogs, {writeDemoFile({2, 2, 4, 10, 0})});
        TfrmMain& w = run.window();
        QMenu* drives = w.toolbar().TBXSubmenuItem3;
        // The toolbar makes this button itself for the menu's action, so it can only be reached
        // through that action.
        auto* button =
            qobject_cast<QToolButton*>(w.toolbar().bar->widgetForAction(drives->menuAction()));
        QVERIFY(button);
        // With InstantPopup a click anywhere on the button opens the menu, not just one on a small
        // arrow.
        QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
        // Emitting the signal lets the menu fill itself without a popup appearing on the screen.
        emit drives->aboutToShow();
        const std::vector<std::string> roots = w.logic().driveCaptions();
        // The text for an empty list can be checked only where no drive is present. The button has
        // been checked by now on every machine.
        if (!roots.empty()) QSKIP("this machine has a removable drive");
        QCOMPARE(drives->actions().size(), 1);
        QCOMPARE(drives->actions()[0]->text(), NoRemovableDriveText());
        // The line is a notice, so it must not be something the user can choose.
        QVERIFY(!drives->actions()[0]->isEnabled());
    }
};

QTEST_MAIN(DataSafetyTest)
#include "data_safety_test.moc"
