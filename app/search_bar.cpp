/*
 * Joins a line edit, two toggles and a count label to the one search object held by the document's
 * filters. A widget signal writes the new setting into the search through guarded(), and the count
 * is then read back from it. The count is also refreshed when the service model resets or gains or
 * loses rows. As another bar may drive the same search, showEvent copies the search's settings
 * back into the widgets.
 */
#include "app/search_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "app/language.h"
#include "app/table_model.h"
#include "app/text.h"

namespace zalvon::app {

SearchBar::SearchBar(const WindowContext& context, TableModel* services, QWidget* parent)
    : QWidget(parent),
      context_(context),
      box_(new QLineEdit(this)),
      keepWhole_(new QToolButton(this)),
      duplicates_(new QToolButton(this)),
      count_(new QLabel(this)) {
    box_->setClearButtonEnabled(true);
    // Esc and Enter are taken in eventFilter, before the line edit handles them.
    box_->installEventFilter(this);
    keepWhole_->setCheckable(true);
    duplicates_->setCheckable(true);
    keepTranslated(this, [this] { setTexts(); });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(box_, 1);
    layout->addWidget(count_);
    layout->addWidget(keepWhole_);
    layout->addWidget(duplicates_);

    connect(box_, &QLineEdit::textChanged, this, &SearchBar::typed);
    connect(keepWhole_, &QToolButton::toggled, this, [this](bool keep) {
        guarded([&] { context_.document.filters().search().setKeepListWhole(keep); });
        showCount();
    });
    connect(duplicates_, &QToolButton::toggled, this, [this](bool only) {
        guarded([&] { context_.document.filters().search().setDuplicatesOnly(only); });
        showCount();
    });
    // Any filter the views compose changes what the search finds among.
    connect(services, &TableModel::modelReset, this, &SearchBar::showCount);
    connect(services, &TableModel::rowsInserted, this, &SearchBar::showCount);
    connect(services, &TableModel::rowsRemoved, this, &SearchBar::showCount);
}

void SearchBar::setTexts() {
    box_->setPlaceholderText(tr("Поиск: имя, номер или SvcId"));
    keepWhole_->setText(tr("Весь список"));
    keepWhole_->setToolTip(tr("Keep the list whole; Enter goes to the next match"));
    duplicates_->setText(tr("Duplicates"));
    duplicates_->setToolTip(tr("Only the services that share SvcId on a transponder"));
    // The count's wording is translated too, so it is written again with the other texts.
    showCount();
}

void SearchBar::typed(const QString& text) {
    editor::ServiceSearch& search = context_.document.filters().search();
    // Compared in the encoding the search stores, so a text that converts to the same bytes does
    // not set the search again.
    if (search.text() == toCp1251(text)) return;
    guarded([&] { search.setText(toCp1251(text)); });
    showCount();
}

void SearchBar::showCount() {
    const editor::ServiceSearch& search = context_.document.filters().search();
    // With an empty box and duplicates off the label stays blank instead of counting the whole
    // list; a search without matches still shows "0 found".
    const bool counting = !search.text().empty() || search.duplicatesOnly();
    count_->setText(counting ? tr("%1 found").arg(search.matchCount()) : QString());
}

// The other tab's box may have changed the search meanwhile.
void SearchBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const editor::ServiceSearch& search = context_.document.filters().search();
    // The blockers hold until the function returns. Without them setText and setChecked would emit
    // their signals and send the values just read back into the search.
    const QSignalBlocker quietBox(box_);
    const QSignalBlocker quietToggle(keepWhole_);
    const QSignalBlocker quietDuplicates(duplicates_);
    box_->setText(fromCp1251(search.text()));
    keepWhole_->setChecked(search.keepListWhole());
    duplicates_->setChecked(search.duplicatesOnly());
    showCount();
}

bool SearchBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            // Clearing emits textChanged, so typed() empties the search as well.
            box_->clear();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guarded([&] { context_.document.filters().search().goToNextMatch(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace zalvon::app
