#pragma once

// The six data tables as `rirtool dump` and edit scripts name them, and what of each a
// script may edit and sort: the fields that the window's columns, selectors and check boxes
// edit, and the columns of the grids whose titles sort.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "channeldb/channel_tables.h"
#include "cli/table_keys.h"

namespace zalvon::cli {

enum class ScriptTable { Satellites, Lnbs, Transponders, Services, FavGroups, Favourites };

std::string_view TableKey(ScriptTable table);
// A message about `table`: "services: " + text.
std::string AboutTable(ScriptTable table, std::string_view text);
std::optional<ScriptTable> TableNamed(std::string_view key);
channeldb::Table& TableOf(channeldb::TDM_7xx& db, ScriptTable table);
// The table's fields in field order, as its definition gives them.
std::span<const channeldb::FieldDef> FieldsOf(ScriptTable table);

// A field a script may set. A selector or a lookup column offers only the rows of its
// choices table and stores their Code.
struct EditableField {
    channeldb::FieldIndex field = 0;
    channeldb::Table channeldb::TDM_7xx::*choices = nullptr;
};

// The editable field named `name` (case-insensitive), or why there is none: the text of
// the refusal, e.g. "services: SatName is a calculated field".
struct FieldLookup {
    std::optional<EditableField> editable;
    std::string refusal;
};
FieldLookup EditableFieldNamed(ScriptTable table, std::string_view name);

// The column of a sortable grid named `name` (case-insensitive): a shown field, or for a
// lookup column also its key field ("Polar" for "Polar_Lookup"). nullopt for the tables
// without a sortable grid and for names that are no column.
bool IsSortable(ScriptTable table);
std::optional<channeldb::FieldIndex> SortColumnNamed(ScriptTable table, std::string_view name);

}  // namespace zalvon::cli
