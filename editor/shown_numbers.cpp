#include "editor/shown_numbers.h"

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
        window_.showStatus(StatusSlot::Sat, table.asText(SatField::N));
    } else if (&table == &db_.TrTable) {
        window_.showStatus(StatusSlot::Tp, table.asText(TpField::N));
    } else if (&table == &db_.ServiceTable) {
        window_.showStatus(StatusSlot::Ch, table.asText(SvcField::LogicalChNum));
    }
}

void ShownNumbers::currentRowMoved(const channeldb::Table& table) {
    // Without a current row the box shows nothing.
    const auto number = [&table](channeldb::FieldIndex field) {
        return table.hasCurrentRow() ? table.asText(field) : std::string();
    };
    if (&table == &db_.SatelliteTable) {
        window_.showNumber(NumberBox::Satellite, number(SatField::N));
    } else if (&table == &db_.TrTable) {
        window_.showNumber(NumberBox::Transponder, number(TpField::N));
    } else if (&table == &db_.ServiceTable) {
        window_.showNumber(NumberBox::Channel, number(SvcField::N));
    }
}

}  // namespace zalvon::editor
