/*
 * Divides a list into pages and paints them one at a time. layOut fixes the column widths, the row
 * height and the first row of each page; paintPage only reads these, so layOut must run first and
 * again for each new paper size. PrintPages goes through the pages on a device and scales the
 * painter from points to its dots. Cell texts are not stored but asked for both in measuring and
 * in painting, so the rows should not change in between.
 */
#include "app/printed_list.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/widest_text.h"

namespace zalvon::app {

namespace {

// Sizes in points.
constexpr double kTextSize = 7.5;
constexpr double kTitleSize = 11;
// Applied on both sides of the text, so a column is 6 points wider than its widest text.
constexpr double kCellPadding = 3;
constexpr double kLineSpacing = 1.35;
constexpr double kPointsPerInch = 72;

}  // namespace

// Reads no cell yet. A pixel size is a whole number, so the text size of 7.5 is rounded to 8.
PrintedList::PrintedList(QString title, QStringList headers, int rows, CellText cell)
    : title_(std::move(title)), headers_(std::move(headers)), rows_(rows), cell_(std::move(cell)) {
    font_.setFamily(QStringLiteral("Sans Serif"));
    // Pixel sizes, since the painter draws in points whatever the device's resolution.
    font_.setPixelSize(static_cast<int>(std::lround(kTextSize)));
    // Copied once the family and size are set, so that the two fonts differ only in weight.
    bold_ = font_;
    bold_.setBold(true);
}

void PrintedList::measureColumns(double width) {
    const QFontMetricsF text(font_);
    const QFontMetricsF titles(bold_);
    columnWidths_.assign(static_cast<std::size_t>(headers_.size()), 0);
    for (qsizetype column = 0; column < headers_.size(); ++column) {
        const double widest = WidestText(
            rows_, [&](int row) { return cell_(row, static_cast<int>(column)); },
            [&](const QString& cell) { return text.horizontalAdvance(cell); });
        // Titles are measured in bold because paintPage draws them so; a long title can make its
        // column wider than any cell does.
        columnWidths_[static_cast<std::size_t>(column)] =
            std::max(widest, titles.horizontalAdvance(headers_[column])) + 2 * kCellPadding;
    }
    // Too wide a list is narrowed to the page, each column in proportion.
    double total = 0;
    // Columns of 400 and 200 on a page 450 wide are multiplied by 450 / 600 and become 300 and
    // 150. A list that fits keeps its widths.
    for (const double column : columnWidths_) total += column;
    if (total > width && total > 0)
        for (double& column : columnWidths_) column *= width / total;
}

void PrintedList::layOut(const QSizeF& area) {
    area_ = area;
    measureColumns(area.width());
    rowHeight_ = QFontMetricsF(font_).height() * kLineSpacing;
    const double titleHeight = kTitleSize * 2;
    const double rowsHeight = area.height() - 2 * rowHeight_;  // the titles and the foot
    firstRows_.clear();
    int row = 0;
    // Runs at least once, so an empty list still has a page. With 740 points for rows and a row
    // height of 12, the first page loses 22 to the title and takes 718 / 12, 59 rows, and later
    // pages take 61; 100 rows give the starts 0 and 59.
    do {
        firstRows_.push_back(row);
        const double height = rowsHeight - (firstRows_.size() == 1 ? titleHeight : 0);
        // At least one row per page, or an area lower than a row would keep this loop from ending.
        row += std::max(1, static_cast<int>(height / rowHeight_));
    } while (row < rows_);
}

void PrintedList::paintPage(QPainter& painter, int page) const {
    // Before the first layOut there are no pages, so every call ends here.
    if (page < 0 || page >= pageCount()) return;
    const auto index = static_cast<std::size_t>(page);
    double y = 0;
    if (page == 0) {
        QFont title = bold_;
        title.setPixelSize(static_cast<int>(kTitleSize));
        painter.setFont(title);
        painter.drawText(QRectF(0, 0, area_.width(), kTitleSize * 1.6),
                         Qt::AlignLeft | Qt::AlignVCenter, title_);
        // The same height that layOut sets aside as titleHeight. The two must change together, or
        // the rows of the first page run into the foot.
        y = kTitleSize * 2;
    }
    // Draws one row at `y` and moves `y` below it, for the column titles and the list's rows
    // alike. It measures with the painter's current font, so setFont has to come before the call.
    const auto drawRow = [&](const auto& textOf) {
        double x = 0;
        for (std::size_t column = 0; column < columnWidths_.size(); ++column) {
            const QRectF cell(x + kCellPadding, y, columnWidths_[column] - 2 * kCellPadding,
                              rowHeight_);
            // The extra point makes up for cutting the width to a whole number: 50.6 gives 51 and
            // not 50, which would shorten a text that just fits.
            const QString text =
                painter.fontMetrics().elidedText(textOf(static_cast<int>(column)), Qt::ElideRight,
                                                 static_cast<int>(cell.width() + 1));
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, text);
            x += columnWidths_[column];
        }
        y += rowHeight_;
    };
    painter.setFont(bold_);
    drawRow([&](int column) { return headers_[column]; });
    painter.drawLine(QPointF(0, y), QPointF(area_.width(), y));
    painter.setFont(font_);
    // A page ends where the next one begins, and the last page ends with the list.
    const int last = index + 1 < firstRows_.size() ? firstRows_[index + 1] : rows_;
    for (int row = firstRows_[index]; row < last; ++row)
        drawRow([&](int column) { return cell_(row, column); });
    // Uses the lowest of the two row heights that layOut kept free of rows.
    painter.drawText(
        QRectF(0, area_.height() - rowHeight_, area_.width(), rowHeight_),
        Qt::AlignRight | Qt::AlignVCenter,
        QCoreApplication::translate("PrintedList", "Page %1 of %2").arg(page + 1).arg(pageCount()));
}

QPageLayout ListPageLayout() {
    constexpr double kMargin = 36;
    // On A4 this leaves 523 by 770 points for the list.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Point);
}

bool PrintPages(const PrintedList& list, QPagedPaintDevice& device, double resolution,
                const std::function<bool(int done, int total)>& progress) {
    QPainter painter(&device);
    // Device dots per point: at 600 dots to the inch it is 600 / 72, about 8.33.
    const double scale = resolution / kPointsPerInch;
    for (int page = 0; page < list.pageCount(); ++page) {
        // The painter opens the first page itself. Asking for a page just before painting it means
        // that a stopped print leaves no blank one behind.
        if (page > 0) device.newPage();
        // Each page starts from the unscaled state; without restore the scales would multiply from
        // page to page.
        painter.save();
        painter.scale(scale, scale);
        list.paintPage(painter, page);
        painter.restore();
        // Also asked after the last page, so a stop there returns false although every page was
        // painted.
        if (!progress(page + 1, list.pageCount())) return false;
    }
    return true;
}

}  // namespace zalvon::app
