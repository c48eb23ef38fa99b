#pragma once

// The name pools built while writing: every row written adds its own entry, also when an
// equal text is already there, and keeps the entry's index as its `NameIndex`.

#include <cstdint>
#include <string>
#include <vector>

#include "channeldb/stored_row.h"

namespace zalvon::settingsfile {

// Appends `text` and gives its index.
std::int32_t AddPoolEntry(std::vector<std::string>& pool, std::string text);

// A service's entry: the `CodePage` byte first when there is one, then `Name`.
std::string ServicePoolEntry(const channeldb::StoredRow& service);

}  // namespace zalvon::settingsfile
