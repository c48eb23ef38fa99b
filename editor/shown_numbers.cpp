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

void ShownNumbers::rowInserted(const channeldb::Table& table) {
    if (&table == &db_.SatelliteTable) {
        show(SatStatus, table.asInt(SatField::N));
    } else if (&table == &db_.TrTable) {
        show(TpStatus, table.asInt(TpField::N));
    } else if (&table == &db_.ServiceTable) {
        show(ChStatus, table.asInt(SvcField::LogicalChNum));
    }
}

void ShownNumbers::currentRowMoved(const channeldb::Table& table) {
    // Without a current row the box shows nothing.
    const auto number = [&table](channeldb::FieldIndex field) -> std::optional<std::int32_t> {
        if (!table.hasCurrentRow()) return std::nullopt;
        return table.asInt(field);
    };
    if (&table == &db_.SatelliteTable) {
        show(SatBox, number(SatField::N));
    } else if (&table == &db_.TrTable) {
        show(TpBox, number(TpField::N));
    } else if (&table == &db_.ServiceTable) {
        show(ChBox, number(SvcField::N));
    }
}

void ShownNumbers::showKept() {
    if (!anyKept_) return;
    anyKept_ = false;
    for (int place = 0; place < kPlaces; ++place) {
        Kept& kept = kept_[static_cast<std::size_t>(place)];
        if (!kept.waiting) continue;
        kept.waiting = false;
        tell(static_cast<Place>(place), kept.number);
    }
}

void ShownNumbers::show(Place place, std::optional<std::int32_t> number) {
    if (viewsDetached()) {
        kept_[static_cast<std::size_t>(place)] = {true, number};
        anyKept_ = true;
        return;
    }
    showKept();
    tell(place, number);
}

void ShownNumbers::tell(Place place, std::optional<std::int32_t> number) {
    const std::string text = number ? std::to_string(*number) : std::string();
    switch (place) {
        case SatStatus:
            return window_.showStatus(StatusSlot::Sat, text);
        case TpStatus:
            return window_.showStatus(StatusSlot::Tp, text);
        case ChStatus:
            return window_.showStatus(StatusSlot::Ch, text);
        case SatBox:
            return window_.showNumber(NumberBox::Satellite, text);
        case TpBox:
            return window_.showNumber(NumberBox::Transponder, text);
        case ChBox:
            return window_.showNumber(NumberBox::Channel, text);
        case kPlaces:
            return;
    }
}

// Every view is detached at once; the service list stands for them all.
bool ShownNumbers::viewsDetached() const { return db_.ServiceTable_DataSource.table() == nullptr; }

}  // namespace zalvon::editor
