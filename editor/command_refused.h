#pragma once

// A command that would lose or misplace data is refused before it changes anything; the
// window shows the text, a script stops with it. The text is Windows-1251, as the core keeps
// its texts.

#include <stdexcept>

namespace zalvon::editor {

class CommandRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zalvon::editor
