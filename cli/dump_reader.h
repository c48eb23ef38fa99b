#pragma once

// The JSON of `rirtool dump` read back into a Document: the tables are filled row by row as a
// load fills them, and the blocks and the size of the file read restored, so that a save
// writes the file the dump came from. Whatever the writers number again or a load works out
// for itself (`N`, `NameIndex`, `CaSystem`, the transponders' `Used`, the favourite rows) is
// not taken from the dump; `Code`s are kept.

#include <stdexcept>
#include <string_view>

#include "editor/document.h"

namespace zalvon::cli {

// A value of the dump that cannot go into the file; what() is "place: why", the place as
// `services[12].SvcId`.
class DumpRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `document` must be fresh. Throws json::ParseError for text that is not JSON and DumpRefusal;
// the document is then to be thrown away.
void FillFromDump(editor::Document& document, std::string_view json);

}  // namespace zalvon::cli
