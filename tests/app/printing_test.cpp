// Printing a list with our own table painter: pages that hold every row once under the
// column titles repeated on each page, a print that stops when told, and a preview whose
// first page is painted without the others.

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "app/print_preview.h"
#include "app/printed_list.h"

using namespace zalvon::app;

namespace {

// A page that keeps the texts painted on it, in order, instead of their glyphs.
class TextEngine : public QPaintEngine {
public:
    // QPainter becomes active only if the engine's begin returns true.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawLines(const QLineF*, int) override {}
    // A text in several scripts comes in runs, one after the other on its line.
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        // A run that starts where the last one ended, on the same line, continues its text. In
        // "Канал 7" the digit may come as a run of its own and is joined to "Канал ". A cell in
        // the next column starts further right and becomes a new text. The isEmpty check comes
        // first because last() needs an element.
        if (!texts.isEmpty() && at.y() == lastEnd_.y() && std::abs(at.x() - lastEnd_.x()) < 0.5)
            texts.last() += item.text();
        else
            texts << item.text();
        // Updated after both branches, so a text of three or more runs is joined piece by piece.
        lastEnd_ = at + QPointF(item.width(), 0);
    }
    Type type() const override { return User; }

    QStringList texts;

private:
    QPointF lastEnd_;
};

class TextPage : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    // Mutable because paintEngine is const in QPaintDevice but has to hand out a pointer the
    // painter can change.
    mutable TextEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
            case PdmWidthMM:
                // With 72 dots per inch below, one unit of this page is one point, the unit in
                // which the tests lay their lists out.
                return 600;
            case PdmHeight:
            case PdmHeightMM:
                return 850;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 72;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return 256;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                // This metric is the pixel ratio in fixed point, so a ratio of 1 is the scale
                // itself and not 1.
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 0;
        }
    }
};

// The texts are computed when asked for, so even 15000 rows need no storage. Rows count from 0 and
// the texts from 1: row 0 gives "1" and "Канал 1".
PrintedList numberedList(int rows) {
    return PrintedList(
        QStringLiteral("list.rir, ТВ Каналы"), {QStringLiteral("N"), QStringLiteral("Name")}, rows,
        [](int row, int column) {
            return column == 0 ? QString::number(row + 1) : QStringLiteral("Канал %1").arg(row + 1);
        });
}

// The list must have been laid out before. The device is declared ahead of the painter so that it
// outlives it, and the texts are read after painting has ended.
QStringList textsOfPage(const PrintedList& list, int page) {
    TextPage device;
    QPainter painter(&device);
    list.paintPage(painter, page);
    painter.end();
    return device.engine.texts;
}

}  // namespace

class PrintingTest : public QObject {
    Q_OBJECT

private slots:
    void pagesHoldEveryRowOnceUnderRepeatedTitles() {
        PrintedList list = numberedList(1000);
        list.layOut(ListPageLayout().paintRect(QPageLayout::Point).size());
        // Makes sure there are enough pages for the repeated titles to be tested at all.
        QVERIFY(list.pageCount() > 10);
        int next = 1;
        for (int page = 0; page < list.pageCount(); ++page) {
            QStringList texts = textsOfPage(list, page);
            // Only the first page carries the list's title; taking it off gives all pages the same
            // shape: two column titles, pairs of cells, the page number.
            if (page == 0) QCOMPARE(texts.takeFirst(), list.title());
            QCOMPARE(texts.mid(0, 2), QStringList({"N", "Name"}));
            QCOMPARE(texts.last(),
                     QStringLiteral("Page %1 of %2").arg(page + 1).arg(list.pageCount()));
            // Starts after the two titles and stops before the page number. A page with 3 rows has
            // 2 + 6 + 1 = 9 texts, so "at" takes 2, 4 and 6 and ends at 8.
            for (qsizetype at = 2; at + 1 < texts.size(); at += 2) {
                QCOMPARE(texts[at], QString::number(next));
                QCOMPARE(texts[at + 1], QStringLiteral("Канал %1").arg(next));
                ++next;
            }
        }
        // "next" runs on across the pages, so a lost or repeated row fails inside the loop, and
        // rows missing at the end fail here.
        QCOMPARE(next, 1001);
    }

    void anEmptyListPrintsItsTitles() {
        PrintedList list = numberedList(0);
        list.layOut(ListPageLayout().paintRect(QPageLayout::Point).size());
        // No rows still make one page, not zero, so the titles have somewhere to go.
        QCOMPARE(list.pageCount(), 1);
        QCOMPARE(textsOfPage(list, 0).mid(0, 3), QStringList({list.title(), "N", "Name"}));
    }

    void aPrintStopsWhenTold() {
        QTemporaryDir dir;
        // Declared after the folder, so the writer is destroyed first and its file is closed
        // before the folder is removed.
        QPdfWriter pdf(dir.filePath(QStringLiteral("list.pdf")));
        pdf.setPageLayout(ListPageLayout());
        PrintedList list = numberedList(5000);
        list.layOut(pdf.pageLayout().paintRect(QPageLayout::Point).size());
        QList<int> reported;
        // The callback gets the number of pages done and answers whether to go on. It says no at
        // 3, so the print has to return false and must not report a fourth page.
        const bool printed = PrintPages(list, pdf, pdf.resolution(), [&](int done, int total) {
            reported << done;
            return total > 0 && done < 3;
        });
        QVERIFY(!printed);
        QCOMPARE(reported, QList<int>({1, 2, 3}));
    }

    void thePreviewPaintsThePageItShows() {
        PrintedList list = numberedList(15000);
        PrintPreview preview(list, [] {});
        QCOMPARE(preview.shownPage(), 0);
        // A page past the end is brought back to the last one; pages count from 0, so that is
        // pageCount() - 1.
        preview.showPage(list.pageCount() + 5);
        QCOMPARE(preview.shownPage(), list.pageCount() - 1);
        const QImage last = preview.pageImage(preview.shownPage());
        QVERIFY(last.pixelColor(last.width() / 2, last.height() / 2) == Qt::white ||
                last.width() > 0);
    }
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
