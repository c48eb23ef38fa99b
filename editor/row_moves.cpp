/*
 * Turns the text of a number box into a move of rows in that box's table. The entry points only
 * pick the table and the box; jump() shows the text, parses it and hands the position to the
 * document.
 */
#include "editor/row_moves.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

#include "editor/current_row.h"

namespace zalvon::editor {

int ParseWholeNumber(const std::string& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts no plus sign, so one is stepped over: "+7" gives 7, while "+" alone
    // leaves nothing and throws.
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // Stopping short of the end means trailing characters, so "12a" throws, as does a number too
    // large for int.
    if (first == last || error != std::errc{} || end != last) {
        throw std::invalid_argument("'" + text + "' is not a valid integer value");
    }
    return value;
}

void NumberBoxes::moveChannelTo(const std::string& text) {
    jump(document_.db().ServiceTable, NumberBox::Channel, text);
}

void NumberBoxes::moveSatelliteTo(const std::string& text) {
    jump(document_.db().SatelliteTable, NumberBox::Satellite, text);
}

void NumberBoxes::moveTransponderTo(const std::string& text) {
    jump(document_.db().TrTable, NumberBox::Transponder, text);
}

void NumberBoxes::jump(channeldb::Table& table, NumberBox box, const std::string& text) {
    if (text.empty()) return;
    window_.showNumber(box, text);
    const int position = ParseWholeNumber(text);
    if (!table.hasCurrentRow()) return;
    // The position changes with the move, the code does not.
    const std::int32_t code = CurrentCode(table);
    document_.moveRowToPosition(table, position);
    // The move told the views where each row went, which keeps their selection; no refresh.
    table.locate(kCodeField, code);
}

}  // namespace zalvon::editor
