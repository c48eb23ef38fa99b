// The keys and moves of the service lists as a desktop user tries them: the document's
// shortcuts wherever the focus is, a moved block kept in view, a split block gathered where
// it starts, steps named for their count, and edits that stop where the file does.

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "app/bound_controls.h"
#include "app/grid_view.h"
#include "app/search_bar.h"
#include "app/service_tab.h"
#include "app/sort_header.h"
#include "app/table_model.h"
#include "channeldb/field_value.h"
#include "editor/document.h"
#include "window_fixture.h"

using namespace zalvon::app;
using namespace zalvon::app::testing;

namespace {

// The names of the rows from the top of the grid's view to its bottom.
QStringList namesInView(GridView* grid) {
    const QStringList names = columnTexts(grid, "Name");
    const int top = grid->rowAt(0);
    int bottom = grid->rowAt(grid->viewport()->height() - 1);
    if (bottom < 0) bottom = static_cast<int>(names.size()) - 1;
    return names.mid(top, bottom - top + 1);
}

// Whether every one of `names` and the current row are in the grid's view.
bool blockInView(GridView* grid, const QStringList& names) {
    const QStringList shown = namesInView(grid);
    const QString current = columnTexts(grid, "Name").value(grid->currentIndex().row());
    for (const QString& name : names)
        if (!shown.contains(name)) return false;
    return names.contains(current);
}

}  // namespace

class KeysAndMovesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScratchFolders> folders;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<ShownErrors> errors;
    std::unique_ptr<RunningWindow> run;

    // The TV list of the sample, filtered to TV services as after a tab change, in an active
    // window so that its shortcuts work.
    GridView* tvGrid() {
        TfrmMain& w = run->window();
        w.pageControl()->setCurrentIndex(1);
        w.pageControl()->setCurrentIndex(0);
        QApplication::setActiveWindow(&w);
        if (!QTest::qWaitForWindowActive(&w)) qWarning("the window is not active");
        return w.tvTab()->grid();
    }

    QString undoText() { return run->window().toolbar().UndoItem->text(); }

private slots:
    void init() {
        folders = std::make_unique<ScratchFolders>();
        dialogs = std::make_unique<ScriptedDialogs>();
        errors = std::make_unique<ShownErrors>();
        const QString sample = folders->path(QStringLiteral("sample.rir"));
        writeSampleFile(sample);
        run = std::make_unique<RunningWindow>(*folders, *dialogs, QStringList{sample});
    }

    void cleanup() {
        run.reset();
        errors.reset();
        dialogs.reset();
        folders.reset();
    }

    void documentKeysWorkInANumberBoxUnlessItIsBeingEdited() {
        GridView* tv = tvGrid();
        NumberBox* box = run->window().tvTab()->number();
        const QStringList before = columnTexts(tv, "Name");
        clickRow(tv, 2);
        enterNumber(box, QStringLiteral("6"));
        QCOMPARE(undoText(), QStringLiteral("Undo Move channel"));
        QVERIFY(box->hasFocus());

        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(undoText(), QStringLiteral("Undo"));
        QCOMPARE(columnTexts(tv, "Name"), before);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(undoText(), QStringLiteral("Undo Move channel"));

        // While the box is being edited, Ctrl+Z is the box's; Esc ends the editing.
        QTest::keyClick(box, Qt::Key_3);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(undoText(), QStringLiteral("Undo Move channel"));
        QTest::keyClick(box, Qt::Key_Escape);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(undoText(), QStringLiteral("Undo"));

        // In the search box, untouched, Ctrl+S saves.
        QLineEdit* search = run->window().tvTab()->search()->box();
        clickRow(tv, 2);
        QCoreApplication::processEvents();
        enterNumber(box, QStringLiteral("6"));
        QVERIFY(run->window().logic().document().modified());
        search->setFocus();
        QTest::keyClick(search, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!run->window().logic().document().modified());
        QVERIFY2(errors->isEmpty(), qPrintable(errors->join(u'\n')));
    }

    void aMovedBlockStaysInView() {
        GridView* tv = tvGrid();
        // Five rows in view, of twelve.
        tv->setFixedHeight(tv->horizontalHeader()->height() + 5 * tv->rowHeight(0) +
                           2 * tv->frameWidth());
        QCoreApplication::processEvents();
        clickRow(tv, 1);
        clickRow(tv, 4, Qt::ShiftModifier);
        const QStringList block{"TV 0b", "TV 1a", "TV 1b", "TV 2a"};

        pressKey(tv, Qt::Key_End, Qt::ControlModifier);
        QVERIFY2(blockInView(tv, block), qPrintable(namesInView(tv).join(u',')));
        pressKey(tv, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(namesInView(tv).mid(0, 4), block);
        QVERIFY(blockInView(tv, block));

        // The number box moves the block down the list; it is followed there.
        enterNumber(run->window().tvTab()->number(), QStringLiteral("14"));
        QCOMPARE(columnTexts(tv, "Name").mid(8), block);
        QVERIFY2(blockInView(tv, block), qPrintable(namesInView(tv).join(u',')));
    }

    void ctrlDownGathersASplitBlockOneBelowItsFirstRow() {
        GridView* tv = tvGrid();
        clickRow(tv, 0);
        clickRow(tv, 9, Qt::ControlModifier);
        pressKey(tv, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(columnTexts(tv, "Name").mid(0, 5),
                 QStringList({"TV 0b", "TV 0a", "TV 4b", "TV 1a", "TV 1b"}));
        QCOMPARE(undoText(), QStringLiteral("Undo Move 2 channels"));
    }

    void stepsOnSeveralRowsAreNamedForTheirCount() {
        GridView* tv = tvGrid();
        clickRow(tv, 1);
        clickRow(tv, 4, Qt::ShiftModifier);
        run->window().logic().deleteChannel();
        QCOMPARE(undoText(), QStringLiteral("Undo Delete 4 channels"));
        QCOMPARE(run->window().status().actionMessage(), QStringLiteral("Deleted 4 channels"));
        run->window().toolbar().UndoItem->trigger();
        QCOMPARE(run->window().status().actionMessage(), QStringLiteral("Undo: Delete 4 channels"));
        clickRow(tv, 1);
        run->window().logic().deleteChannel();
        QCOMPARE(undoText(), QStringLiteral("Undo Delete channel"));
    }

    // A save writes what a sort shows, so the sort is a step of its own; while it shows, the
    // moves wait for its end and say so.
    void aTitleSortIsAStepThatSaveWritesAndMovesWaitForItsEnd() {
        TfrmMain& w = run->window();
        GridView* satellites = w.panels().SatDBGrid;
        const QStringList sorted{"Amos", "Astra", "Hot Bird"};
        clickTitle(satellites, "Name");
        QCOMPARE(columnTexts(satellites, "Name"), sorted);
        QCOMPARE(undoText(), QStringLiteral("Undo Sort by Name"));
        QVERIFY(w.shownCaption().endsWith(u'*'));
        QCOMPARE(w.status().actionMessage(), QStringLiteral("Sorted by Name"));

        clickRow(satellites, 0);
        enterNumber(w.panels().TBXSpinEditItem3, QStringLiteral("3"));
        QCOMPARE(columnTexts(satellites, "Name"), sorted);
        QCOMPARE(undoText(), QStringLiteral("Undo Sort by Name"));
        QCOMPARE(w.status().actionMessage(),
                 QStringLiteral("The list is sorted by a column: remove the sort to move rows"));

        w.toolbar().SaveItem->trigger();
        zalvon::editor::Document reread;
        reread.open(folders->path(QStringLiteral("sample.rir")).toStdString());
        QStringList saved;
        const zalvon::channeldb::Table& table = reread.db().SatelliteTable;
        for (int p = 1; p <= table.rowCount(); ++p)
            saved << QString::fromStdString(zalvon::channeldb::valueAsText(
                table.valueAtPosition(p, zalvon::channeldb::SatField::Name)));
        QCOMPARE(saved, sorted);

        QTest::keyClick(satellites, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(columnTexts(satellites, "Name"), QStringList({"Astra", "Hot Bird", "Amos"}));
        QVERIFY(satellites->sortHeader()->marks().empty());
        QVERIFY(w.shownCaption().endsWith(u'*'));  // the file holds the sorted order
        QVERIFY2(errors->isEmpty(), qPrintable(errors->join(u'\n')));
    }

    // DVB PIDs have 13 bits; the file's 16 bits still load and save (the settingsfile tests).
    void cellEditsRefusePidsAbove8191() {
        GridView* tv = tvGrid();
        TableModel* model = tv->tableModel();
        for (const char* field : {"PmtPid", "PcrPid", "VideoPid"}) {
            const QModelIndex cell =
                model->index(0, model->columnOfField(model->definition().fieldIndex(field)));
            errors->clear();
            model->setData(cell, 8192, Qt::EditRole);
            QCOMPARE(errors->size(), 1);
            QVERIFY2(errors->first().contains(QStringLiteral("8191")), qPrintable(errors->first()));
            QVERIFY(model->setData(cell, 8191, Qt::EditRole));
            QCOMPARE(cell.data(Qt::EditRole).toInt(), 8191);
        }
    }

    void theNameEditorStopsAtTheFieldsWidth() {
        GridView* tv = tvGrid();
        const TableModel* model = tv->tableModel();
        const QModelIndex name =
            model->index(0, model->columnOfField(model->definition().fieldIndex("Name")));
        tv->setCurrentIndex(name);
        tv->edit(name);
        auto* editor = tv->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QCOMPARE(editor->maxLength(), 32);
        editor->selectAll();
        QTest::keyClicks(editor, QString(40, u'x'));
        QCOMPARE(editor->text().size(), 32);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits the editor's text once the event loop comes round.
        QCoreApplication::processEvents();
        QVERIFY2(errors->isEmpty(), qPrintable(errors->join(u'\n')));
        QCOMPARE(columnTexts(tv, "Name").first(), QString(32, u'x'));
        QVERIFY2(errors->isEmpty(), qPrintable(errors->join(u'\n')));
    }
};

QTEST_MAIN(KeysAndMovesTest)
#include "keys_and_moves_test.moc"
