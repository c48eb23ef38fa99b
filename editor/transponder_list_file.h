#pragma once

// A published transponder list read from a file (satellites.xml or a satellite's .ini), the
// size checked before anything is read. The path is UTF-8; a file that cannot be opened
// throws std::system_error.

#include <string>

#include "exchange/transponder_list.h"

namespace zalvon::editor {

exchange::ListReadResult ReadTransponderListFile(const std::string& path);

}  // namespace zalvon::editor
