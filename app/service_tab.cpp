/*
 * Builds a page of two toolbars bound to the current service, a search bar and a sortable grid,
 * stacked in that order. When the page is hidden it notes the grid's scroll place and current row.
 * Showing it again does not restore them by itself: the owner calls showKeptScrollPlace once the
 * list has been filled.
 */
#include "app/service_tab.h"

#include <QScrollBar>

#include "app/bound_controls.h"
#include "app/grid_view.h"
#include "app/page_layout.h"
#include "app/search_bar.h"
#include "app/window_context.h"

namespace zalvon::app {

using namespace channeldb;

namespace {

constexpr int kLastChannelNumber = 3000;
// Most channel names read in full at this width.
constexpr int kNameChars = 24;

}  // namespace

ServiceTab::ServiceTab(const WindowContext& context, TableModel* services, editor::SortableGrid id,
                       QWidget* parent)
    : QWidget(parent) {
    // The typing limit below captures this reference and reads the row count when it is called, so
    // the database must outlive the page.
    TDM_7xx& db = context.db;
    auto* numbers = panelToolbar(this);
    number_ = addNumberBox(numbers, QT_TRANSLATE_NOOP("Window", " Номер канала"), 1,
                           kLastChannelNumber, 1, context, &editor::MainFormLogic::moveChannelTo);
    // A long list has more places than the arrows reach; typing reaches every one of them.
    number_->allowTypingUpTo([&db] { return db.ServiceTable.rowCount(); });
    addNameSelector(numbers, QT_TRANSLATE_NOOP("Window", "Sound Mode "), context.document,
                    db.ServiceTable_DataSource, SvcField::SoundMode, db.SoundMode_DataSource,
                    db.SoundMode);
    addNameSelector(numbers, QT_TRANSLATE_NOOP("Window", "Typ Ch "), context.document,
                    db.ServiceTable_DataSource, SvcField::TypCh, db.ChMode_DataSource, db.ChMode);

    auto* flags = panelToolbar(this);
    // These captions are shown as they stand; unlike those of the selectors above they are not
    // marked for translation.
    for (const auto& [caption, field] :
         {std::pair{"Ac3", SvcField::IsAc3}, std::pair{"Skip", SvcField::IsSkip},
          std::pair{"Cas", SvcField::IsCas}, std::pair{"Lock", SvcField::IsLock}}) {
        flags->addWidget(new BoundCheckBox(QString::fromLatin1(caption), context.document,
                                           db.ServiceTable_DataSource, field, flags));
    }

    grid_ = sortableGrid(context, id, services);
    grid_->setDeleteAllowed(true);
    grid_->setBlockMovesAllowed(true);
    // Takes both pointers, so the number box and the grid must already exist.
    showMovedRows(number_, grid_);
    grid_->widenColumn(SvcField::Name, kNameChars);
    search_ = new SearchBar(context, services, this);
    stackedPage({numbers, flags, search_, grid_}, this);
}

void ServiceTab::showKeptScrollPlace() {
    // Before the page is first hidden these are 0 and -1: the top of the list and no current row.
    grid_->showScrollPlace(keptScrollPlace_, keptCurrentRow_);
}

void ServiceTab::hideEvent(QHideEvent* event) {
    keptScrollPlace_ = grid_->verticalScrollBar()->value();
    // Gives -1 when the grid has no current cell.
    keptCurrentRow_ = grid_->currentIndex().row();
    QWidget::hideEvent(event);
}

}  // namespace zalvon::app
