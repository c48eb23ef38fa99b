/*
 * Turns the table and field names of a script into ScriptTable values and field indexes, or into
 * the text of a refusal. A ScriptTable value doubles as the position in kTableKeys and in
 * dataTables(), so the enum, the keys and the tables must keep one order. EditableFieldNamed looks
 * the name up in the table's definition and then asks kEditable whether a script may set the
 * field; the tests after that just choose the reason for refusing. SortColumnNamed takes its own
 * path through the definitions and does not consult kEditable.
 */
#include "cli/script_tables.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string>

#include "channeldb/table_definitions.h"

namespace zalvon::cli {
namespace {

using channeldb::FieldDef;
using channeldb::FieldIndex;
using channeldb::FieldKind;
using channeldb::TDM_7xx;
namespace definitions = channeldb::definitions;

// Folds case byte by byte. The casts matter because tolower is undefined for a negative char,
// which a byte above 127 can be. Names of different lengths do not match.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The result is the position in `fields`, so the span has to be a table's whole field list in
// order, not a part of it.
std::optional<FieldIndex> FieldNamed(std::span<const FieldDef> fields, std::string_view name) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (SameName(fields[i].name, name)) return static_cast<FieldIndex>(i);
    return std::nullopt;
}

// Field indexes count from 0 within each table, so an index identifies a field only together with
// its table.
struct EditableRow {
    ScriptTable table;
    EditableField field;
};

// What the window edits: the grid cells (a lookup column stores its key field), the
// selectors and the check boxes of the toolbars.
constexpr EditableRow kEditable[] = {
    {ScriptTable::Satellites, {channeldb::SatField::N}},
    {ScriptTable::Satellites, {channeldb::SatField::Name}},
    {ScriptTable::Satellites, {channeldb::SatField::USALS}},
    {ScriptTable::Satellites, {channeldb::SatField::Lnb_Index, &TDM_7xx::LnbTable}},
    {ScriptTable::Lnbs, {channeldb::LnbField::N}},
    {ScriptTable::Lnbs, {channeldb::LnbField::Type, &TDM_7xx::TypLNBMode}},
    {ScriptTable::Lnbs, {channeldb::LnbField::Freq}},
    {ScriptTable::Lnbs, {channeldb::LnbField::LowFreq}},
    {ScriptTable::Lnbs, {channeldb::LnbField::HighFreq}},
    {ScriptTable::Lnbs, {channeldb::LnbField::Diseqc10, &TDM_7xx::DiSEqC_10Mode}},
    {ScriptTable::Lnbs, {channeldb::LnbField::Diseqc11, &TDM_7xx::DiSEqC_11Mode}},
    {ScriptTable::Lnbs, {channeldb::LnbField::LnbPower}},
    {ScriptTable::Lnbs, {channeldb::LnbField::V12}},
    {ScriptTable::Lnbs, {channeldb::LnbField::Kh22}},
    {ScriptTable::Lnbs, {channeldb::LnbField::Positioner, &TDM_7xx::PositionerMode}},
    {ScriptTable::Lnbs, {channeldb::LnbField::Used}},
    {ScriptTable::Transponders, {channeldb::TpField::N}},
    {ScriptTable::Transponders, {channeldb::TpField::NetName}},
    {ScriptTable::Transponders, {channeldb::TpField::Freq}},
    {ScriptTable::Transponders, {channeldb::TpField::Sr}},
    {ScriptTable::Transponders, {channeldb::TpField::TsId}},
    {ScriptTable::Transponders, {channeldb::TpField::Polar, &TDM_7xx::PolarName}},
    {ScriptTable::Services, {channeldb::SvcField::N}},
    {ScriptTable::Services, {channeldb::SvcField::Name}},
    {ScriptTable::Services, {channeldb::SvcField::SvcId}},
    {ScriptTable::Services, {channeldb::SvcField::PmtPid}},
    {ScriptTable::Services, {channeldb::SvcField::PcrPid}},
    {ScriptTable::Services, {channeldb::SvcField::VideoPid}},
    {ScriptTable::Services, {channeldb::SvcField::AudioPid}},
    {ScriptTable::Services, {channeldb::SvcField::IsAc3}},
    {ScriptTable::Services, {channeldb::SvcField::IsSkip}},
    {ScriptTable::Services, {channeldb::SvcField::IsCas}},
    {ScriptTable::Services, {channeldb::SvcField::IsLock}},
    {ScriptTable::Services, {channeldb::SvcField::SoundMode, &TDM_7xx::SoundMode}},
    {ScriptTable::Services, {channeldb::SvcField::TypCh, &TDM_7xx::ChMode}},
    {ScriptTable::Services, {channeldb::SvcField::CaSystem}},
    {ScriptTable::FavGroups, {channeldb::GroupField::Name}},
    {ScriptTable::Favourites, {channeldb::FavField::N}},
};

// Points into the static kEditable, so the result stays valid; null means that a script may not
// set the field.
const EditableField* FindEditable(ScriptTable table, FieldIndex field) {
    for (const EditableRow& row : kEditable)
        if (row.table == table && row.field.field == field) return &row.field;
    return nullptr;
}

}  // namespace

// The value is used as an index without a range check: FavGroups is 4 and gives "fav_groups".
std::string_view TableKey(ScriptTable table) { return kTableKeys[static_cast<std::size_t>(table)]; }

std::string AboutTable(ScriptTable table, std::string_view text) {
    return std::string(TableKey(table)) + ": " + std::string(text);
}

// Matches exactly, unlike the field names: "services" is found, "Services" gives nullopt.
std::optional<ScriptTable> TableNamed(std::string_view key) {
    for (std::size_t i = 0; i < kTableKeys.size(); ++i)
        if (kTableKeys[i] == key) return static_cast<ScriptTable>(i);
    return std::nullopt;
}

channeldb::Table& TableOf(channeldb::TDM_7xx& db, ScriptTable table) {
    return *db.dataTables()[static_cast<std::size_t>(table)];
}

std::span<const FieldDef> FieldsOf(ScriptTable table) {
    // With no default label, a compiler can point out an enumerator that has no case here. Such a
    // value would end up with the favourites' fields below.
    switch (table) {
        case ScriptTable::Satellites:
            return definitions::kSatelliteTable.fields;
        case ScriptTable::Lnbs:
            return definitions::kLnbTable.fields;
        case ScriptTable::Transponders:
            return definitions::kTrTable.fields;
        case ScriptTable::Services:
            return definitions::kServiceTable.fields;
        case ScriptTable::FavGroups:
            return definitions::kGroupFavTable.fields;
        case ScriptTable::Favourites:
            break;
    }
    return definitions::kFavTable.fields;
}

FieldLookup EditableFieldNamed(ScriptTable table, std::string_view name) {
    const std::span<const FieldDef> fields = FieldsOf(table);
    const std::optional<FieldIndex> index = FieldNamed(fields, name);
    if (!index) return {std::nullopt, AboutTable(table, "no field " + std::string(name))};
    const FieldDef& def = fields[static_cast<std::size_t>(*index)];
    // Refusals about a known field use the definition's spelling, whatever case the script used.
    const std::string field(def.name);
    if (const EditableField* editable = FindEditable(table, *index)) return {*editable, {}};
    // Tests the position, not the name, so the message relies on Code being the first field of the
    // table.
    if (*index == 0) return {std::nullopt, AboutTable(table, "Code is the automatic key")};
    if (def.kind == FieldKind::Lookup) {
        // The lookup column itself stores its key field; say so where that one is editable.
        const std::optional<FieldIndex> key = FieldNamed(fields, def.keyField);
        // For Polar_Lookup the key field is Polar, which kEditable lists, so the refusal ends in
        // "; set Polar instead". A key field that is not editable gets no hint.
        const std::string hint = key && FindEditable(table, *key)
                                     ? "; set " + std::string(def.keyField) + " instead"
                                     : "";
        return {std::nullopt, AboutTable(table, field + " is a lookup field" + hint)};
    }
    if (def.kind == FieldKind::Calculated)
        return {std::nullopt, AboutTable(table, field + " is a calculated field")};
    return {std::nullopt,
            AboutTable(table, field + " is not edited by any column, selector or check box")};
}

bool IsSortable(ScriptTable table) {
    return table == ScriptTable::Satellites || table == ScriptTable::Transponders ||
           table == ScriptTable::Services;
}

// A lookup column matched through its key field returns its own index, not the key field's,
// because the grid sorts by its columns. The first match in field order wins.
std::optional<channeldb::FieldIndex> SortColumnNamed(ScriptTable table, std::string_view name) {
    if (!IsSortable(table)) return std::nullopt;
    const std::span<const FieldDef> fields = FieldsOf(table);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldDef& def = fields[i];
        // Hidden fields are passed over before their names are compared, so a hidden key field
        // does not end the search ahead of the lookup column that shows it.
        if (!def.shown) continue;
        if (SameName(def.name, name) ||
            (def.kind == FieldKind::Lookup && SameName(def.keyField, name)))
            return static_cast<FieldIndex>(i);
    }
    return std::nullopt;
}

}  // namespace zalvon::cli
