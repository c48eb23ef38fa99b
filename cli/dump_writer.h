#pragma once

// The JSON of `rirtool dump`: the chunks the load passed over, then everything a load fills
// and a save writes (cli/dump_reader.h reads it back).

#include <ostream>
#include <vector>

#include "editor/document.h"

namespace zalvon::cli {

void WriteDump(std::ostream& out, editor::Document& document,
               const std::vector<settingsfile::SkippedChunk>& skipped);

}  // namespace zalvon::cli
