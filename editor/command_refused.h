#pragma once

// A command that would lose or misplace data is refused before it changes anything; the
// window shows the reason in its language, a script stops with what() in the core's English
// (Windows-1251, as the core keeps its texts).

#include <stdexcept>

#include "channeldb/marked_text.h"

namespace zalvon::editor {

class CommandRefused : public std::runtime_error {
public:
    explicit CommandRefused(channeldb::MarkedText why)
        : std::runtime_error(why.English()), why_(std::move(why)) {}

    const channeldb::MarkedText& why() const { return why_; }

private:
    channeldb::MarkedText why_;
};

}  // namespace zalvon::editor
