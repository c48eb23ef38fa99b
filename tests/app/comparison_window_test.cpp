// "Сравнить с…" driven through the real window, offscreen: the differences as a tree with
// check boxes, the open list's own rows unchecked, and "Применить" as one undo step.

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

#include "app/comparison_dialog.h"
#include "app/grid_view.h"
#include "app/main_toolbar.h"
#include "app/main_window.h"
#include "app/service_tab.h"
#include "channeldb/change_journal.h"
#include "editor/document.h"
#include "window_fixture.h"

using namespace zalvon::app;
using namespace zalvon::app::testing;
using namespace zalvon::channeldb;

namespace {

// The sample as a friend's newer list has it: "TV 0a" renamed, "TV 1b" gone, "TV new" on
// the third transponder.
void writeNewerSample(const QString& sample, const QString& path) {
    // Opened in a Document of its own, so the sample file stays as it was and the changes land in
    // a second file.
    zalvon::editor::Document document;
    if (!document.open(sample.toStdString()).accepted()) qFatal("the sample cannot be read");
    {
        // The pause ends with this block, before saveAs runs, so it covers just the three changes
        // made to the list.
        JournalPause paused(document.journal());
        Table& services = document.db().ServiceTable;
        // The walks below have to meet "TV 0a" and "TV 1b" wherever they stand, so no filter text
        // may narrow the table.
        services.setFilterText("");
        for (services.first(); !services.eof(); services.next()) {
            if (services.asText(SvcField::Name) == "TV 0a") {
                services.edit();
                services.setText(SvcField::Name, "TV 0a HD");
                services.post();
            }
        }
        for (services.first(); !services.eof(); services.next())
            if (services.asText(SvcField::Name) == "TV 1b") services.remove();
        // The appended service is given no transponder of its own below. It depends on the current
        // row of TrTable, so this locate has to come before append.
        document.db().TrTable.locate(TpField::Code, 2);
        services.append();
        // Type 1 is what the tree later shows as the first "TV" in "TV TV new"; the second belongs
        // to the name.
        services.setInt(SvcField::TypCh, 1);
        services.setInt(SvcField::SvcId, 777);
        services.setText(SvcField::Name, "TV new");
        services.post();
    }
    if (!document.saveAs(path.toStdString())) qFatal("the newer sample cannot be written");
}

// Walks the tree depth first, collapsed branches included, and returns the first match. A prefix
// is enough, so callers leave out whatever follows the name. When nothing matches, qFatal ends the
// whole run, which is why callers use the result without a null check.
QTreeWidgetItem* itemStartingWith(QTreeWidget* tree, const QString& text) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0).startsWith(text)) return *it;
    qFatal("no tree item %s", qPrintable(text));
}

}  // namespace

// Each test starts from two files that differ in three known ways: one service renamed, one gone,
// one added. The expected counts, labels and check states all follow from those three.
class ComparisonWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScratchFolders> folders;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<ShownErrors> errors;
    // The name newer.rir is part of what is tested: it appears in the tree's labels and in the
    // undo text.
    QString sample, newer;

private slots:
    // Runs before each test. The order matters: the paths need the folders, and the newer file is
    // made from the sample, which must be written first.
    void init() {
        folders = std::make_unique<ScratchFolders>();
        dialogs = std::make_unique<ScriptedDialogs>();
        errors = std::make_unique<ShownErrors>();
        sample = folders->path(QStringLiteral("sample.rir"));
        newer = folders->path(QStringLiteral("newer.rir"));
        writeSampleFile(sample);
        writeNewerSample(sample, newer);
    }

    // Releases in the reverse order of init. The window is a local of each test, so it is already
    // gone by now.
    void cleanup() {
        errors.reset();
        dialogs.reset();
        folders.reset();
    }

    void showsTheDifferencesAndAppliesTheCheckedOnesAsOneStep() {
        RunningWindow run(*folders, *dialogs, {sample});
        TfrmMain& w = run.window();
        // The file answer is queued before the action is triggered, because the action asks for it
        // while it runs.
        dialogs->exchangeAnswers << newer;
        w.toolbar().compareItem->trigger();
        // The trigger returns with the dialog still open, so the test can reach it as a child of
        // the window and work it from here.
        auto* dialog = w.findChild<ComparisonDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY2(errors->isEmpty(), qPrintable(errors->join(u'\n')));

        // Table, satellite, transponder, row.
        QTreeWidget* tree = dialog->tree();
        // The two files differ in their services alone, so no other table may have a branch.
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* services = tree->topLevelItem(0);
        QCOMPARE(services->text(0), QStringLiteral("Каналы"));
        QCOMPARE(services->child(0)->text(0), QStringLiteral("Astra (0)"));
        QCOMPARE(services->child(0)->child(0)->text(0), QStringLiteral("11000 V 27500"));
        QTreeWidgetItem* renamed = itemStartingWith(tree, QStringLiteral("changed: TV TV 0a"));
        QCOMPARE(renamed->text(1), QStringLiteral("Name: TV 0a → TV 0a HD"));
        QCOMPARE(renamed->checkState(0), Qt::Checked);
        QTreeWidgetItem* gone =
            itemStartingWith(tree, QStringLiteral("only in the open list: TV TV 1b"));
        // Applying this difference deletes a row of the open list, so it starts unchecked and
        // takes a deliberate check.
        QCOMPARE(gone->checkState(0), Qt::Unchecked);
        QTreeWidgetItem* added =
            itemStartingWith(tree, QStringLiteral("only in newer.rir: TV TV new"));
        QCOMPARE(added->checkState(0), Qt::Checked);
        // Astra's group holds a checked and an unchecked row; checking it checks both.
        QCOMPARE(services->child(0)->checkState(0), Qt::PartiallyChecked);
        // Without this the deletion would stay unchecked, and the message below could not count
        // "Deleted: 1".
        services->child(0)->setCheckState(0, Qt::Checked);
        QCOMPARE(gone->checkState(0), Qt::Checked);

        dialog->applyButton()->click();
        QVERIFY2(errors->isEmpty(), qPrintable(errors->join(u'\n')));
        QCOMPARE(dialogs->messages.last(), QStringLiteral("Added: 1\nUpdated: 1\nDeleted: 1"));
        const QStringList merged = columnTexts(w.tvTab()->grid(), "Name");
        QVERIFY(merged.contains(QStringLiteral("TV 0a HD")));
        QVERIFY(merged.contains(QStringLiteral("TV new")));
        QVERIFY(!merged.contains(QStringLiteral("TV 1b")));
        QCOMPARE(w.toolbar().UndoItem->text(), QStringLiteral("Undo Merge from newer.rir"));

        // A single undo has to bring back the old name and the deleted row and take out the added
        // one. The disabled item at the end shows that the merge left no second step behind.
        w.toolbar().UndoItem->trigger();
        const QStringList undone = columnTexts(w.tvTab()->grid(), "Name");
        QVERIFY(undone.contains(QStringLiteral("TV 0a")));
        QVERIFY(undone.contains(QStringLiteral("TV 1b")));
        QVERIFY(!undone.contains(QStringLiteral("TV new")));
        QVERIFY(!w.toolbar().UndoItem->isEnabled());
    }

    void anUnreadableFileShowsTheErrorAndNoDialog() {
        RunningWindow run(*folders, *dialogs, {sample});
        const QString broken = folders->path(QStringLiteral("broken.rir"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a settings file");
        file.close();
        dialogs->exchangeAnswers << broken;
        run.window().toolbar().compareItem->trigger();
        // findChild would also find a hidden dialog, so this shows that the window holds none at
        // all.
        QVERIFY(!run.window().findChild<ComparisonDialog*>());
        QCOMPARE(dialogs->messages.last(), QStringLiteral(" Error"));
    }
};

QTEST_MAIN(ComparisonWindowTest)
#include "comparison_window_test.moc"
