/*
 * Shows a list page by page in a dialog and prints it with a progress bar. The constructor lays
 * the list out for the paper of ListPageLayout; the arrows and the number box then lead to
 * showPage, which paints one page through pageImage. PrintWithProgress lays the list out again for
 * the printer's paper. A PrintedList holds one layout at a time, so the latest layOut decides what
 * both of them paint.
 */
#include "app/print_preview.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/printed_list.h"

namespace zalvon::app {

namespace {

// Pixels per point at 96 pixels to the inch: A4, 595 by 842 points, becomes an image of 793 by
// 1123 pixels.
constexpr double kScreenScale = 96.0 / 72.0;
// A print shorter than this shows no progress bar.
constexpr int kProgressDelayMs = 400;

}  // namespace

PrintPreview::PrintPreview(PrintedList& list, std::function<void()> print, QWidget* parent)
    : QDialog(parent),
      list_(list),
      pageView_(new QLabel(this)),
      scroll_(new QScrollArea(this)),
      pageNumber_(new QSpinBox(this)),
      pageCount_(new QLabel(this)) {
    setWindowTitle(QCoreApplication::translate("PrintPreview", "Print preview"));
    const QPageLayout layout = ListPageLayout();
    paper_ = layout.fullRect(QPageLayout::Point).size();
    margins_ = layout.paintRect(QPageLayout::Point).topLeft();
    // Has to come before the page count is read below. It makes at least one page even for an
    // empty list, so the number box's range is valid.
    list_.layOut(layout.paintRect(QPageLayout::Point).size());

    auto* previous = new QToolButton(this);
    previous->setArrowType(Qt::LeftArrow);
    auto* next = new QToolButton(this);
    next->setArrowType(Qt::RightArrow);
    pageNumber_->setRange(1, list_.pageCount());
    auto* printButton =
        new QPushButton(QCoreApplication::translate("PrintPreview", "Печать…"), this);
    auto* close = new QPushButton(QCoreApplication::translate("PrintPreview", "Close"), this);
    auto* bar = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{previous, pageNumber_, pageCount_, next})
        bar->addWidget(widget);
    bar->addStretch();
    bar->addWidget(printButton);
    bar->addWidget(close);
    scroll_->setWidget(pageView_);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    auto* column = new QVBoxLayout(this);
    column->addLayout(bar);
    column->addWidget(scroll_, 1);
    pageCount_->setText(
        QCoreApplication::translate("PrintPreview", "of %1").arg(list_.pageCount()));
    // For A4 this is 793 + 60 = 853 pixels wide. The page is higher than the 800 pixels of the
    // dialog and scrolls.
    resize(static_cast<int>(paper_.width() * kScreenScale) + 60, 800);

    // page_ counts from 0 and the number box from 1. The arrows may step past either end, since
    // showPage clamps the page.
    connect(previous, &QToolButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next, &QToolButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(pageNumber_, &QSpinBox::valueChanged, this,
            [this](int number) { showPage(number - 1); });
    // `print` reports no result, so the preview closes whatever came of the printing.
    connect(printButton, &QPushButton::clicked, this, [this, print] {
        print();
        accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // page_ starts at -1, so page 0 counts as a change and is painted.
    showPage(0);
}

QImage PrintPreview::pageImage(int page) const {
    QImage image((paper_ * kScreenScale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScreenScale, kScreenScale);
    // Follows the scaling, so the margins are taken in points: 36 points move the origin by 48
    // pixels.
    painter.translate(margins_);
    list_.paintPage(painter, page);
    return image;
}

bool PrintWithProgress(PrintedList& list, QPrinter& printer, QWidget* parent) {
    // The printer's paper and margins may differ from the preview's, so the pages are divided anew
    // and the page count below is the printer's.
    list.layOut(printer.pageLayout().paintRect(QPageLayout::Point).size());
    QProgressDialog progress(QCoreApplication::translate("PrintPreview", "Печать…"),
                             QCoreApplication::translate("PrintPreview", "Cancel"), 0,
                             list.pageCount(), parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressDelayMs);
    return PrintPages(list, printer, printer.resolution(), [&](int done, int) {
        // The modal progress bar lets the window repaint and takes the click on Cancel.
        progress.setValue(done);
        if (!progress.wasCanceled()) return true;
        // abort() drops the print job where the printer can still do so, and returning false ends
        // the loop in PrintPages.
        printer.abort();
        return false;
    });
}

void PrintPreview::showPage(int page) {
    // With three pages, a request for page 3 gives 2, the last. If that one is already shown,
    // nothing is painted again.
    page = std::clamp(page, 0, list_.pageCount() - 1);
    if (page == page_) return;
    page_ = page;
    pageView_->setPixmap(QPixmap::fromImage(pageImage(page)));
    // The scroll area does not resize its widget by default, so the label has to take the size of
    // its new pixmap itself.
    pageView_->adjustSize();
    // Keeps the number set here from coming back through valueChanged as another request for a
    // page.
    const QSignalBlocker quiet(pageNumber_);
    pageNumber_->setValue(page + 1);
}

}  // namespace zalvon::app
