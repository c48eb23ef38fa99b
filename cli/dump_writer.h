#pragma once

// The JSON of `rirtool dump`: everything a load fills and a save writes (cli/dump_reader.h
// reads it back).

#include <ostream>

#include "editor/document.h"

namespace zalvon::cli {

void WriteDump(std::ostream& out, editor::Document& document);

}  // namespace zalvon::cli
