// A grid's cells painted from laid-out texts look exactly as the style paints them: the
// colour of the state, the bold font, the alignment, the cut of a text too wide for its
// column, and the cells the style keeps (check boxes); a changed text is never painted stale.

#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

#include "app/cached_text_delegate.h"

using zalvon::app::CachedTextDelegate;

namespace {

// A grid of one cell, drawn as the window draws its grids.
class OneCellGrid {
public:
    // The model owns the item, but the view does not own the model. model_ is declared before
    // view_, so it is destroyed after the view that shows it.
    OneCellGrid() {
        model_.setItem(0, 0, new QStandardItem);
        view_.setModel(&model_);
        view_.setWordWrap(false);
        view_.setSelectionBehavior(QAbstractItemView::SelectRows);
        view_.verticalHeader()->hide();
        view_.resize(260, 60);
    }

    QStandardItem& cell() { return *model_.item(0, 0); }
    QTableView& view() { return view_; }

    // The grid is never shown: grab() lays the view out and renders it off screen. Both pictures
    // of a comparison come from the same view, so only the delegate can make them differ.
    QImage paintedBy(QAbstractItemDelegate& delegate) {
        view_.setItemDelegate(&delegate);
        const QImage image = view_.grab().toImage();
        // A view does not own its delegate, and the tests destroy theirs before the grid, so the
        // grid's own delegate goes back before returning.
        view_.setItemDelegate(&standard_);
        return image;
    }
    QImage paintedByStyle() { return paintedBy(standard_); }

private:
    QStandardItemModel model_{1, 1};
    QTableView view_;
    QStyledItemDelegate standard_;
};

}  // namespace

class CellPaintingTest : public QObject {
    Q_OBJECT

private slots:
    // The width decides whether a text is cut: the same name is given 200 pixels in "plain" and 60
    // in "cut".
    void looksAsTheStylePaints_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<int>("width");
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int centre = Qt::AlignCenter;
        const QString name = QStringLiteral("Первый канал HD");
        QTest::newRow("plain") << name << left << false << false << false << 200;
        QTest::newRow("cut") << name << left << false << false << false << 60;
        QTest::newRow("centred") << QStringLiteral("17") << centre << false << false << false << 80;
        QTest::newRow("centred and cut")
            << QStringLiteral("12345") << centre << false << false << false << 24;
        // The cast is needed because test data must match the column's declared type exactly, and
        // the combined flags are a Qt::Alignment, not an int.
        QTest::newRow("right") << QStringLiteral("11727") << int(Qt::AlignRight | Qt::AlignVCenter)
                               << false << false << false << 90;
        QTest::newRow("bold") << name << left << true << false << false << 200;
        QTest::newRow("bold and cut") << name << left << true << false << false << 70;
        QTest::newRow("selected") << name << left << false << true << false << 200;
        QTest::newRow("selected, bold, cut") << name << left << true << true << false << 70;
        // Selected although it has no text, so the row compares the highlight alone.
        QTest::newRow("empty") << QString() << left << false << true << false << 100;
        QTest::newRow("check box") << QString() << left << false << false << true << 100;
    }

    void looksAsTheStylePaints() {
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(bool, bold);
        QFETCH(bool, selected);
        QFETCH(bool, checkable);
        QFETCH(int, width);
        OneCellGrid grid;
        QStandardItem& cell = grid.cell();
        cell.setText(text);
        cell.setTextAlignment(Qt::Alignment(alignment));
        QFont font = grid.view().font();
        font.setBold(bold);
        cell.setFont(font);
        // A value under CheckStateRole is enough for the style to draw a check box; the other rows
        // leave the role unset.
        if (checkable) cell.setData(Qt::Checked, Qt::CheckStateRole);
        grid.view().setColumnWidth(0, width);
        if (selected) grid.view().selectRow(0);
        // Selecting the row also makes its cell current; without focus, no focus frame depends on
        // the platform.
        grid.view().clearFocus();

        CachedTextDelegate cached;
        QCOMPARE(grid.paintedBy(cached), grid.paintedByStyle());
    }

    // One delegate paints every step, so anything it keeps from an earlier step would show in a
    // later comparison.
    void aChangedCellIsPaintedAnew() {
        OneCellGrid grid;
        CachedTextDelegate cached;
        grid.cell().setText(QStringLiteral("New Channel"));
        grid.view().setColumnWidth(0, 200);
        (void)grid.paintedBy(cached);

        // Same cell, font and width: only the text tells this painting from the last.
        grid.cell().setText(QStringLiteral("Канал 1"));
        QCOMPARE(grid.paintedBy(cached), grid.paintedByStyle());
        // The text now has 40 pixels instead of 200, so a layout made for the wider column no
        // longer matches.
        grid.view().setColumnWidth(0, 40);
        QCOMPARE(grid.paintedBy(cached), grid.paintedByStyle());
        // Text and width stay as they were, leaving the font as the only change.
        QFont bold = grid.view().font();
        bold.setBold(true);
        grid.cell().setFont(bold);
        QCOMPARE(grid.paintedBy(cached), grid.paintedByStyle());
    }
};

// Creates the QApplication that the widgets and fonts above need before running the tests.
QTEST_MAIN(CellPaintingTest)
#include "cell_painting_test.moc"
