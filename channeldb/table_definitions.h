/*
 * Holds only compile-time constants from which tables can be built. The arrays in `layout` give
 * fields and lookup rows, and the definitions after them tie a name, a field list and options
 * together through spans, without copying. A field's place in its array is its FieldIndex, so a
 * list and its enum have to change together. The assertions stop the build when a list and its
 * enum end differently or a lookup name is too long for its field.
 */
#pragma once

// Every channel table described once as data: its fields in field order (the grids' column
// order) with type, size, column title and width, its options, and the fixed rows of the
// lookup tables. The field index enums of channel_tables.h follow these orders.

#include <cstdint>
#include <span>
#include <string_view>

#include "channeldb/channel_tables.h"
#include "channeldb/table.h"

namespace zalvon::channeldb::definitions {

// Owns nothing: the name and the fields are views, so they must refer to storage that outlives the
// definition, as the constexpr arrays below do.
struct TableDefinition {
    std::string_view name;
    std::span<const FieldDef> fields;
    TableOptions options;
};

// `code` is the number a data table's field stores, and `name` is the text a lookup field shows
// for it.
struct LookupRow {
    std::int32_t code;
    std::string_view name;
};

struct LookupDefinition {
    TableDefinition table;
    std::span<const LookupRow> rows;
};

namespace layout {
inline constexpr auto Int = FieldType::Integer;
inline constexpr auto Bool = FieldType::Boolean;
inline constexpr auto Float = FieldType::Float;
inline constexpr auto Text = FieldType::Text;
inline constexpr auto Stored = FieldKind::Stored;
inline constexpr auto Lookup = FieldKind::Lookup;
inline constexpr auto Calculated = FieldKind::Calculated;
// Names for the `shown` argument, which would otherwise stand as a bare true or false among the
// positional arguments of `field`.
inline constexpr bool Shown = true;
inline constexpr bool Hidden = false;

// One field as data: name, type, size, kind, shown, column title, width, and for lookup fields
// the key field and the looked-up table's key and result fields.
constexpr FieldDef field(std::string_view name, FieldType type, int size = 0,
                         FieldKind kind = FieldKind::Stored, bool shown = false,
                         std::string_view label = {}, int width = 0, std::string_view keyField = {},
                         std::string_view lookupKeyField = {},
                         std::string_view lookupResultField = {}) {
    // The defaults describe a plain stored field that is not shown: field("ResByte", Int) has no
    // size, no width and an empty label, so its title is its own name.
    FieldDef def;
    def.name = name;
    def.type = type;
    def.size = size;
    def.kind = kind;
    def.shown = shown;
    def.label = label;
    def.width = width;
    def.keyField = keyField;
    def.lookupKeyField = lookupKeyField;
    def.lookupResultField = lookupResultField;
    return def;
}

// An empty label makes title() fall back to the field name. `Code` is labelled "N" and the field
// `N` has that title too, but only the latter is shown. `USALS` is the one Float among these
// lists.
inline constexpr FieldDef kSatelliteFields[] = {
    field("Code", Int, 0, Stored, Hidden, "N", 8),
    field("N", Int, 0, Stored, Shown, "", 6),
    field("Name", Text, 32, Stored, Shown, "", 27),
    field("USALS", Float, 0, Stored, Shown, "", 10),
    field("Position", Int, 0, Stored, Hidden, "", 12),
    field("Lnb_Index", Int, 0, Stored, Hidden, "", 12),
};

// The two Diseqc name fields store nothing: each takes its number from the field named as its key.
// With `Diseqc10` at 2 and the lookup bound to a table filled from kDiseqcRows, `Diseqc10Name`
// reads "2/4". Renaming a key field means changing the text in the lookup entry as well.
inline constexpr FieldDef kLnbFields[] = {
    field("Code", Int, 0, Stored, Hidden, "N"),
    field("N", Int, 0, Stored, Shown, "", 3),
    field("Type", Int, 0, Stored, Hidden, "type"),
    field("ResByte", Int),
    field("Freq", Int, 0, Stored, Shown, "Freq\\Single", 5),
    field("LowFreq", Int, 0, Stored, Shown, "LowFreq\\Universal", 10),
    field("HighFreq", Int, 0, Stored, Shown, "HighFreq\\Universal", 4),
    field("Diseqc10Name", Text, 10, Lookup, Shown, "Diseqc 1.0 ", 6, "Diseqc10", "Code", "Name"),
    field("Diseqc11Name", Text, 10, Lookup, Shown, "Diseqc 1.1", 6, "Diseqc11", "Code", "Name"),
    field("Diseqc10", Int),
    field("Diseqc11", Int),
    field("Legacy", Int),
    field("SkewHor", Int),
    field("SkewVer", Int),
    field("LnbPower", Bool, 0, Stored, Shown, "", 5),
    field("V12", Bool, 0, Stored, Shown, "", 3),
    field("Kh22", Bool, 0, Stored, Shown, "", 4),
    field("Positioner", Int),
    field("Used", Bool, 0, Stored, Shown, "", 3),
    field("ResBit", Int),
    field("PositionerIdx", Int),
};

// `Polar_Lookup` turns the number in `Polar` into a name, 1 giving "H" with the rows of
// kPolarRows. `SatName` is calculated, so it has a value only through the table's calc-fields rule
// and takes part in no stored row.
inline constexpr FieldDef kTransponderFields[] = {
    field("Code", Int),
    field("N", Int, 0, Stored, Shown, "", 3),
    field("NetName", Text, 32, Stored, Shown, "", 5),
    field("Freq", Int, 0, Stored, Shown, "", 5),
    field("Sr", Int, 0, Stored, Shown, "", 4),
    field("OrgNetId", Int),
    field("TsId", Int, 0, Stored, Shown, "", 4),
    field("SatIdx", Int),
    field("NameIndex", Int),
    field("Polar", Int),
    field("EchoEit", Int),
    field("BellEit", Int),
    field("ResBit", Int),
    field("Polar_Lookup", Text, 1, Lookup, Shown, "Polar", 4, "Polar", "Code", "Name"),
    field("SatName", Text, 32, Calculated, Shown, "", 7),
    field("Used", Bool),
};

// Types do not always follow the names. `TpName` is a calculated integer, not a text, and
// `IsRenamed` and `IsEitAvail` are integers, while `IsAc3`, `IsSkip`, `IsCas` and `IsLock` are
// Booleans. Code that reads or sets these fields has to use the accessor of the declared type.
inline constexpr FieldDef kServiceFields[] = {
    field("Code", Int, 0, Stored, Hidden, "", 6),
    field("N", Int, 0, Stored, Shown, "", 4),
    field("LogicalChNum", Int, 0, Stored, Hidden, "N", 3),
    field("CodePage", Int),
    field("Name", Text, 32, Stored, Shown, "", 8),
    field("SvcId", Int, 0, Stored, Shown, "", 5),
    field("PmtPid", Int, 0, Stored, Shown, "", 6),
    field("PcrPid", Int, 0, Stored, Shown, "", 5),
    field("VideoPid", Int, 0, Stored, Shown, "", 7),
    field("AudioPid", Int, 0, Stored, Shown, "", 6),
    field("SatName", Text, 32, Calculated, Shown, "", 8),
    field("TpName", Int, 0, Calculated, Shown, "", 7),
    field("IsAc3", Bool, 0, Stored, Hidden, "Ac3", 3),
    field("AudioAuto", Int),
    field("AudioRes", Int),
    field("NameIndex", Int),
    field("TpIdx", Int),
    field("FavIdx", Int),
    field("CaSystemId", Int),
    field("CurCaSystem", Int),
    field("TunerNum", Int),
    field("IsSkip", Bool, 0, Stored, Hidden, "Skip", 4),
    field("IsCas", Bool, 0, Stored, Hidden, "Cas", 3),
    field("IsLock", Bool, 0, Stored, Hidden, "Lock", 4),
    field("IsRenamed", Int),
    field("IsEitAvail", Int),
    field("SoundMode", Int),
    field("SoundLevel", Int),
    field("MarkBit", Int),
    field("DelCheck", Int),
    field("ResBit", Int),
    field("TypCh", Int),
    field("SatIdx", Int),
    field("CaSystem", Text, 10, Stored, Shown, "", 7),
};

// A name is cut at 127 bytes, which in Windows-1251 is 127 characters; the names in the satellite,
// transponder and service lists stop at 32.
inline constexpr FieldDef kGroupFields[] = {
    field("Code", Int),
    field("N", Int, 0, Stored, Shown),
    field("Name", Text, 127, Stored, Shown),
};

// `SeviceName` in the title belongs to a lookup that follows `Service_Code` to the service's
// `Name`; both are 32 bytes, so nothing is cut. `SatName` is stored here, unlike the calculated
// field of that name in the transponder and service lists, so it keeps what was written until it
// is set again.
inline constexpr FieldDef kFavouriteFields[] = {
    field("Code", Int, 0, Stored, Shown, "", 10),
    field("N", Int, 0, Stored, Shown),
    field("GroupFav_Code", Int, 0, Stored, Shown, "", 16),
    field("Service_Code", Int, 0, Stored, Shown, "", 20),
    field("TypCh", Int, 0, Stored, Shown),
    field("SeviceName", Text, 32, Lookup, Shown, "Sevice Name", 0, "Service_Code", "Code", "Name"),
    field("SatName", Text, 32, Stored, Shown),
};

// The lookup field lists differ only in the size of the name. Ten bytes is just enough for "DiSEqC
// 1.2", the longest name of the tables that use that size.
inline constexpr FieldDef kLookupFieldsName1[] = {field("Code", Int), field("Name", Text, 1)};
inline constexpr FieldDef kLookupFieldsName10[] = {field("Code", Int), field("Name", Text, 10)};
// The LNB type names are longer than the other lookup names; "Legacy Quad 2" must stay whole.
inline constexpr FieldDef kLookupFieldsName13[] = {field("Code", Int), field("Name", Text, 13)};

// Without an automatic key, post makes no duplicate check, so the codes in each lookup row list
// have to be distinct by themselves. The filter switch decides whether a table's filter text is
// applied at all.
inline constexpr TableOptions kDataTable{.autoKey = true, .filterSwitch = false};
inline constexpr TableOptions kFilteredDataTable{.autoKey = true, .filterSwitch = true};
inline constexpr TableOptions kLookupTable{.autoKey = false, .filterSwitch = false};

inline constexpr LookupRow kPolarRows[] = {{0, "V"}, {1, "H"}};
inline constexpr LookupRow kSoundRows[] = {{0, "Stereo"}, {1, "Mono"}, {2, "Left"}, {3, "Right"}};
inline constexpr LookupRow kChannelRows[] = {{0, "Radio"}, {1, "TV"}};
inline constexpr LookupRow kPositionerRows[] = {{0, "Off"}, {1, "DiSEqC 1.2"}, {2, "USALS"}};
// Used by both DiSEqC lookup tables, so a change here alters the two together.
inline constexpr LookupRow kDiseqcRows[] = {
    {0, "Off"}, {1, "1/4"}, {2, "2/4"}, {3, "3/4"}, {4, "4/4"}};
// The codes are the values kept in data rows: renumbering one would give existing rows another
// name, so a new type should take a new code.
inline constexpr LookupRow kLnbTypeRows[] = {
    {0, "Single"},        {1, "Universal"},     {2, "OCS-DP"},        {3, "Legacy Twin 1"},
    {4, "Legacy Twin 2"}, {5, "Legacy Quad 1"}, {6, "Legacy Quad 2"},
};

// Compares the length and the last name. kSatelliteFields has six entries, so SatField::Lnb_Index
// must be 5; a field added to the list alone breaks the build. Two fields swapped in the middle
// still pass, so a reordering must be made in the enum by hand as well.
constexpr bool endsWith(std::span<const FieldDef> fields, FieldIndex last, std::string_view name) {
    return fields.size() == static_cast<std::size_t>(last) + 1 && fields.back().name == name;
}
static_assert(endsWith(kSatelliteFields, SatField::Lnb_Index, "Lnb_Index"));
static_assert(endsWith(kLnbFields, LnbField::PositionerIdx, "PositionerIdx"));
static_assert(endsWith(kTransponderFields, TpField::Used, "Used"));
static_assert(endsWith(kServiceFields, SvcField::CaSystem, "CaSystem"));
static_assert(endsWith(kGroupFields, GroupField::Name, "Name"));
static_assert(endsWith(kFavouriteFields, FavField::SatName, "SatName"));
}  // namespace layout

// The transponder, service and favourites tables have the filter switch on; the satellite, LNB and
// group tables do not, so a filter text set on those hides no rows.
inline constexpr TableDefinition kSatelliteTable{"SatelliteTable", layout::kSatelliteFields,
                                                 layout::kDataTable};
inline constexpr TableDefinition kLnbTable{"LnbTable", layout::kLnbFields, layout::kDataTable};
inline constexpr TableDefinition kTrTable{"TrTable", layout::kTransponderFields,
                                          layout::kFilteredDataTable};
inline constexpr TableDefinition kServiceTable{"ServiceTable", layout::kServiceFields,
                                               layout::kFilteredDataTable};
inline constexpr TableDefinition kGroupFavTable{"GroupFavTable", layout::kGroupFields,
                                                layout::kDataTable};
inline constexpr TableDefinition kFavTable{"FavTable", layout::kFavouriteFields,
                                           layout::kFilteredDataTable};

// Filled at creation in this order.
inline constexpr LookupDefinition kPolarName{
    {"PolarName", layout::kLookupFieldsName1, layout::kLookupTable}, layout::kPolarRows};
inline constexpr LookupDefinition kSoundMode{
    {"SoundMode", layout::kLookupFieldsName10, layout::kLookupTable}, layout::kSoundRows};
inline constexpr LookupDefinition kChMode{
    {"ChMode", layout::kLookupFieldsName10, layout::kLookupTable}, layout::kChannelRows};
inline constexpr LookupDefinition kPositionerMode{
    {"PositionerMode", layout::kLookupFieldsName10, layout::kLookupTable}, layout::kPositionerRows};
inline constexpr LookupDefinition kDiSEqC_10Mode{
    {"DiSEqC_10Mode", layout::kLookupFieldsName10, layout::kLookupTable}, layout::kDiseqcRows};
inline constexpr LookupDefinition kDiSEqC_11Mode{
    {"DiSEqC_11Mode", layout::kLookupFieldsName10, layout::kLookupTable}, layout::kDiseqcRows};
// Needs the 13-byte name field: with the 10-byte one, "Legacy Twin 1" would fail the check below.
inline constexpr LookupDefinition kTypLNBMode{
    {"TypLNBMode", layout::kLookupFieldsName13, layout::kLookupTable}, layout::kLnbTypeRows};

// A lookup name cut to its field would no longer name its code.
constexpr bool rowsFitTheirNameField(const LookupDefinition& lookup) {
    // Sizes are compared in bytes, and a name that exactly fills its field passes: "DiSEqC 1.2"
    // has 10 bytes in a field of 10.
    for (const LookupRow& row : lookup.rows)
        if (row.name.size() > static_cast<std::size_t>(lookup.table.fields[LookupField::Name].size))
            return false;
    return true;
}
// Each lookup definition is listed by hand, so a new one is checked only once it is added here.
static_assert(rowsFitTheirNameField(kPolarName) && rowsFitTheirNameField(kSoundMode) &&
              rowsFitTheirNameField(kChMode) && rowsFitTheirNameField(kPositionerMode) &&
              rowsFitTheirNameField(kDiSEqC_10Mode) && rowsFitTheirNameField(kDiSEqC_11Mode) &&
              rowsFitTheirNameField(kTypLNBMode));

}  // namespace zalvon::channeldb::definitions
