#pragma once

// The print preview of a list: one page at a time, painted when it is shown, so that the
// first page appears at once however long the list; "Печать…" prints from here.

#include <QDialog>
#include <QImage>
#include <functional>

class QLabel;
class QPrinter;
class QScrollArea;
class QSpinBox;

namespace zalvon::app {

class PrintedList;

// Lays the list out for the printer's paper and prints it, with a progress bar and Cancel;
// false when cancelled.
bool PrintWithProgress(PrintedList& list, QPrinter& printer, QWidget* parent);

class PrintPreview : public QDialog {
    Q_OBJECT
public:
    // `print` runs the print dialog and prints the list.
    PrintPreview(PrintedList& list, std::function<void()> print, QWidget* parent = nullptr);

    int shownPage() const { return page_; }
    void showPage(int page);
    // Page `page` as the preview draws it, at the screen's resolution.
    QImage pageImage(int page) const;

private:
    PrintedList& list_;
    QSizeF paper_;  // points
    QPointF margins_;
    QLabel* pageView_;
    QScrollArea* scroll_;
    QSpinBox* pageNumber_;
    QLabel* pageCount_;
    int page_ = -1;
};

}  // namespace zalvon::app
