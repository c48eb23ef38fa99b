/*
 * Listens to the tables and passes numbers on to the window along two paths. A new row's number is
 * noted at the insert and shown once the store reports the finished step; a number box is read
 * from the table when its current row moves. While the views are detached both paths only leave a
 * note, and showKept() delivers the notes later.
 */
#include "editor/shown_numbers.h"

#include <string>
#include <utility>

namespace zalvon::editor {

namespace SatField = channeldb::SatField;
namespace SvcField = channeldb::SvcField;
namespace TpField = channeldb::TpField;

ShownNumbers::ShownNumbers(channeldb::TDM_7xx& db, WindowPort& window) : db_(db), window_(window) {
    // From here on the database calls into this object, so the destructor has to withdraw both
    // registrations.
    db_.setEvents(this);
    db_.setStoreListener(this);
}

ShownNumbers::~ShownNumbers() {
    db_.setEvents(nullptr);
    db_.setStoreListener(nullptr);
}

namespace {

std::string TextOf(std::optional<std::int32_t> number) {
    return number ? std::to_string(*number) : std::string();
}

// Each status slot: the table of the rows it numbers and the field it shows.
struct NewRowSlot {
    // A pointer to member lets the constant list name a table before there is a database to take
    // it from.
    channeldb::Table channeldb::TDM_7xx::*table;
    channeldb::FieldIndex number;
    StatusSlot slot;
};
constexpr NewRowSlot kNewRowSlots[] = {
    {&channeldb::TDM_7xx::SatelliteTable, SatField::N, StatusSlot::Sat},
    {&channeldb::TDM_7xx::TrTable, TpField::N, StatusSlot::Tp},
    {&channeldb::TDM_7xx::ServiceTable, SvcField::LogicalChNum, StatusSlot::Ch},
};

}  // namespace

// A later insert in the same step overwrites the number, so after three new services the third
// one's remains.
void ShownNumbers::rowInserted(const channeldb::Table& table) {
    for (const NewRowSlot& s : kNewRowSlots)
        if (&table == &(db_.*s.table))
            given_[static_cast<std::size_t>(s.slot)] = table.asInt(s.number);
}

void ShownNumbers::storeChanged(const channeldb::StoreChanges& changes) {
    for (const NewRowSlot& s : kNewRowSlots) {
        // Taken out even when it will not be shown; otherwise the number of a replayed step could
        // surface with a later one.
        const auto number = std::exchange(given_[static_cast<std::size_t>(s.slot)], std::nullopt);
        const channeldb::TableChanges* changed = changes.of(db_.*s.table);
        if (number && changed && !changed->inserted.empty() && !changes.replayed)
            show(s.slot, *number);
    }
}

void ShownNumbers::currentRowMoved(const channeldb::Table& table) {
    for (const NumberBox box : {NumberBox::Satellite, NumberBox::Transponder, NumberBox::Channel}) {
        if (&table != &tableOf(box)) continue;
        // A load moves the current rows thousands of times: the box is read once, when shown.
        if (viewsDetached()) {
            boxesWaiting_[static_cast<std::size_t>(box)] = true;
            anyKept_ = true;
            return;
        }
        // What waited for this box is the same current row.
        boxesWaiting_[static_cast<std::size_t>(box)] = false;
        // Older notes go out before the new number, so the window hears them first. This box's own
        // flag is already down, which spares it a second call.
        showKept();
        window_.showNumber(box, TextOf(currentNumber(box)));
    }
}

// Called from show() and currentRowMoved() once the views are attached, and from the document's
// change handler, which picks up notes that no later event would deliver.
void ShownNumbers::showKept() {
    if (!anyKept_) return;
    anyKept_ = false;
    // The array index is the enum's value, so a further StatusSlot or NumberBox needs larger
    // arrays as well.
    for (std::size_t slot = 0; slot < keptStatus_.size(); ++slot) {
        if (!keptStatus_[slot]) continue;
        window_.showStatus(static_cast<StatusSlot>(slot), TextOf(*keptStatus_[slot]));
        keptStatus_[slot].reset();
    }
    for (std::size_t box = 0; box < boxesWaiting_.size(); ++box) {
        if (!std::exchange(boxesWaiting_[box], false)) continue;
        const auto shown = static_cast<NumberBox>(box);
        window_.showNumber(shown, TextOf(currentNumber(shown)));
    }
}

void ShownNumbers::show(StatusSlot slot, std::int32_t number) {
    if (viewsDetached()) {
        // Each number replaces the one before, so a thousand inserts end in one call for the slot.
        keptStatus_[static_cast<std::size_t>(slot)] = number;
        anyKept_ = true;
        return;
    }
    showKept();
    window_.showStatus(slot, TextOf(number));
}

const channeldb::Table& ShownNumbers::tableOf(NumberBox box) const {
    switch (box) {
        case NumberBox::Satellite:
            return db_.SatelliteTable;
        case NumberBox::Transponder:
            return db_.TrTable;
        case NumberBox::Channel:
            break;
    }
    return db_.ServiceTable;
}

// Without a current row the box shows nothing. Every data table keeps `N` in one place.
std::optional<std::int32_t> ShownNumbers::currentNumber(NumberBox box) const {
    // One field index serves all three tables below; if N moved in one of them, the build would
    // stop here instead of a box showing another field.
    static_assert(SatField::N == TpField::N && TpField::N == SvcField::N);
    const channeldb::Table& table = tableOf(box);
    if (!table.hasCurrentRow()) return std::nullopt;
    return table.asInt(SvcField::N);
}

// Every view is detached at once; the service list stands for them all.
bool ShownNumbers::viewsDetached() const { return db_.ServiceTable_DataSource.table() == nullptr; }

}  // namespace zalvon::editor
