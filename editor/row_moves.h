#pragma once

// Moving a row to a typed position through the number boxes.

#include <string>

#include "channeldb/channel_tables.h"
#include "editor/document.h"
#include "editor/window_port.h"

namespace zalvon::editor {

// Moves the current row to position n of the row order (1-based, hidden rows counted).
// Nothing changes while the table is sorted, for n outside 1..row count, or without a
// current row.
void MoveRowToPosition(channeldb::Table& table, int n);

// Reads a number box text as a whole decimal number; throws std::invalid_argument with the
// text the user sees ("'x' is not a valid integer value") otherwise.
int ParseWholeNumber(const std::string& text);

class NumberBoxes {
public:
    NumberBoxes(Document& document, WindowPort& window) : document_(document), window_(window) {}

    // The user typed `text` into either channel number box (TV or radio tab).
    void moveChannelTo(const std::string& text);
    void moveSatelliteTo(const std::string& text);
    void moveTransponderTo(const std::string& text);

private:
    void jump(channeldb::Table& table, channeldb::NumberBox box, const std::string& text);

    Document& document_;
    WindowPort& window_;
};

}  // namespace zalvon::editor
