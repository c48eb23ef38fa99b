#pragma once

// Moving the selected rows to a typed position through the number boxes.

#include <string>

#include "channeldb/channel_tables.h"
#include "editor/document.h"
#include "editor/window_port.h"

namespace zalvon::editor {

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
    void jump(channeldb::Table& table, NumberBox box, const std::string& text);

    Document& document_;
    WindowPort& window_;
};

}  // namespace zalvon::editor
