#pragma once

// The JSON of `rirtool dump` read back into rows, so that tests can look at fields by name.
// Only the shape the dump writes is understood: one table key a line, one row a line.

#include <map>
#include <string>
#include <vector>

namespace zalvon::cli::testing {

// A field's value as the dump wrote it; a string without its quotes and escapes.
using DumpRow = std::map<std::string, std::string>;
using DumpTables = std::map<std::string, std::vector<DumpRow>>;

DumpTables ParseDump(const std::string& json);

// The rows of `table` whose `field` has `value`.
std::vector<DumpRow> RowsWhere(const DumpTables& tables, const std::string& table,
                               const std::string& field, const std::string& value);

}  // namespace zalvon::cli::testing
