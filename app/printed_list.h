#pragma once

// A list laid out on pages by our own painter: the title on the first page, the column titles
// repeated at the top of every page, the rows, and "page n of m" at the foot. Each page is
// painted on its own, straight from the rows, so that printing can show its progress and
// stop, and a preview paints only the page it shows. Geometry is in points (1/72 inch).

#include <QFont>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace zalvon::app {

class PrintedList {
public:
    using CellText = std::function<QString(int row, int column)>;

    PrintedList(QString title, QStringList headers, int rows, CellText cell);

    const QString& title() const { return title_; }
    const QStringList& headers() const { return headers_; }
    int rowCount() const { return rows_; }
    QString cell(int row, int column) const { return cell_(row, column); }

    // Lays the rows out on pages whose printable area is `area` (points).
    void layOut(const QSizeF& area);
    int pageCount() const { return static_cast<int>(firstRows_.size()); }
    // Paints page `page` (from 0) with `painter` in points, the area's top left at 0,0.
    void paintPage(QPainter& painter, int page) const;

private:
    void measureColumns(double width);

    QString title_;
    QStringList headers_;
    int rows_;
    CellText cell_;
    QFont font_;
    QFont bold_;
    QSizeF area_;
    double rowHeight_ = 0;
    std::vector<double> columnWidths_;
    std::vector<int> firstRows_;  // the first row of each page
};

// A4 upright with half-inch margins: what the lists are printed and previewed on.
QPageLayout ListPageLayout();

// Prints every page on `device`, whose painter is scaled to points; `progress` hears after
// each page how many are done and stops the print by returning false. False when stopped.
bool PrintPages(const PrintedList& list, QPagedPaintDevice& device, double resolution,
                const std::function<bool(int done, int total)>& progress);

}  // namespace zalvon::app
