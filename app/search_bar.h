#pragma once

// The search box above a service list: typing shows only the matching services (or, with
// "Весь список" pressed, keeps the list whole and Enter goes to the next match), Esc clears
// it, and the count of matches ("12 found") stands beside it. "Duplicates" shows only the services
// that share `SvcId` on one transponder. Both service tabs have one; they share the editor's one
// search, and each shows it again when its tab comes up.

#include <QWidget>

#include "app/window_context.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace zalvon::app {

class TableModel;

class SearchBar : public QWidget {
    Q_OBJECT
public:
    SearchBar(const WindowContext& context, TableModel* services, QWidget* parent = nullptr);

    QLineEdit* box() const { return box_; }
    QToolButton* keepWhole() const { return keepWhole_; }
    QToolButton* duplicates() const { return duplicates_; }
    QLabel* count() const { return count_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void typed(const QString& text);
    void showCount();
    void setTexts();

    WindowContext context_;
    QLineEdit* box_;
    QToolButton* keepWhole_;
    QToolButton* duplicates_;
    QLabel* count_;
};

}  // namespace zalvon::app
