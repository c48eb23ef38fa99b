#include "editor/shown_numbers.h"

#include <string>

namespace zalvon::editor {

namespace SatField = channeldb::SatField;
namespace SvcField = channeldb::SvcField;
namespace TpField = channeldb::TpField;

ShownNumbers::ShownNumbers(channeldb::TDM_7xx& db, WindowPort& window) : db_(db), window_(window) {
    db_.setEvents(this);
}

ShownNumbers::~ShownNumbers() { db_.setEvents(nullptr); }

namespace {

std::string TextOf(std::optional<std::int32_t> number) {
    return number ? std::to_string(*number) : std::string();
}

}  // namespace

void ShownNumbers::rowInserted(const channeldb::Table& table) {
    if (&table == &db_.SatelliteTable) {
        show(StatusSlot::Sat, keptStatus_, table.asInt(SatField::N));
    } else if (&table == &db_.TrTable) {
        show(StatusSlot::Tp, keptStatus_, table.asInt(TpField::N));
    } else if (&table == &db_.ServiceTable) {
        show(StatusSlot::Ch, keptStatus_, table.asInt(SvcField::LogicalChNum));
    }
}

void ShownNumbers::currentRowMoved(const channeldb::Table& table) {
    // Without a current row the box shows nothing.
    const auto number = [&table](channeldb::FieldIndex field) -> std::optional<std::int32_t> {
        if (!table.hasCurrentRow()) return std::nullopt;
        return table.asInt(field);
    };
    if (&table == &db_.SatelliteTable) {
        show(NumberBox::Satellite, keptBoxes_, number(SatField::N));
    } else if (&table == &db_.TrTable) {
        show(NumberBox::Transponder, keptBoxes_, number(TpField::N));
    } else if (&table == &db_.ServiceTable) {
        show(NumberBox::Channel, keptBoxes_, number(SvcField::N));
    }
}

void ShownNumbers::showKept() {
    if (!anyKept_) return;
    anyKept_ = false;
    showKept<StatusSlot>(keptStatus_);
    showKept<NumberBox>(keptBoxes_);
}

template <typename Place>
void ShownNumbers::showKept(KeptNumbers& kept) {
    for (std::size_t place = 0; place < kept.size(); ++place) {
        if (!kept[place].waiting) continue;
        kept[place].waiting = false;
        tell(static_cast<Place>(place), TextOf(kept[place].number));
    }
}

template <typename Place>
void ShownNumbers::show(Place place, KeptNumbers& kept, std::optional<std::int32_t> number) {
    if (viewsDetached()) {
        kept[static_cast<std::size_t>(place)] = {true, number};
        anyKept_ = true;
        return;
    }
    showKept();
    tell(place, TextOf(number));
}

// Every view is detached at once; the service list stands for them all.
bool ShownNumbers::viewsDetached() const { return db_.ServiceTable_DataSource.table() == nullptr; }

}  // namespace zalvon::editor
