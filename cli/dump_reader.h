#pragma once

// The JSON of `rirtool dump` read back into a Document: the tables are filled row by row as a
// load fills them, and the blocks and the size of the file read restored, so that a save
// writes the file the dump came from. Whatever the writers number again or a load works out
// for itself (`N`, `NameIndex`, `CaSystem`, the transponders' `Used`, the favourite rows) is
// not taken from the dump; `Code`s are kept.

#include <string_view>

#include "cli/dump_values.h"
#include "editor/document.h"

namespace zalvon::cli {

// In place of whatever `document` held, as an open is. Throws DumpRefusal: for text that is not
// JSON "not JSON at line L, column C: why", else "place: why"; the document is then to be thrown
// away.
void FillFromDump(editor::Document& document, std::string_view json);

}  // namespace zalvon::cli
