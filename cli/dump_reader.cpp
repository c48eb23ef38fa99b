#include "cli/dump_reader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "channeldb/change_journal.h"
#include "cli/json_reader.h"
#include "cli/table_keys.h"
#include "editor/view_brackets.h"
#include "text/cp1251.h"

namespace zalvon::cli {
namespace {

using channeldb::FieldDef;
using channeldb::FieldIndex;
using channeldb::FieldKind;
using channeldb::FieldType;
using channeldb::Table;

// Where a value stands in the dump: `services[12]` and `SvcId`, or `size` alone. The text is
// made only for a refusal.
struct Place {
    std::string_view at;
    std::string_view field = {};
    std::string text() const {
        return field.empty() ? std::string(at) : std::string(at) + "." + std::string(field);
    }
};

[[noreturn]] void Refuse(const Place& place, const std::string& why) {
    throw DumpRefusal(place.text() + ": " + why);
}

// The dump's favourite rows only mirror the services' `FavIdx` bits, which a load expands again.
constexpr std::string_view kFavouritesKey = "favourites";

// Fields a save or a load makes for itself: the numbers and name indices the writers give, the
// CA system name a load reads from its number, and whether a transponder carries services.
bool MadeByLoadOrSave(std::string_view table, const FieldDef& field) {
    if (field.name == "N" || field.name == "NameIndex") return true;
    if (table == "services") return field.name == "CaSystem";
    if (table == "transponders") return field.name == "Used";
    return false;
}

const json::Value& Member(const json::Value& object, std::string_view key, const Place& place,
                          std::size_t hint = 0) {
    const json::Value* value = object.member(key, hint);
    if (!value) Refuse(place, "missing");
    return *value;
}

std::int64_t Integer(const json::Value& value, const Place& place, std::int64_t low,
                     std::int64_t high) {
    if (value.kind != json::Kind::Number) Refuse(place, "not a number");
    std::int64_t number = 0;
    const char* end = value.text.data() + value.text.size();
    const auto [ptr, error] = std::from_chars(value.text.data(), end, number);
    if (error == std::errc::result_out_of_range) Refuse(place, "out of range");
    if (error != std::errc() || ptr != end) Refuse(place, "not an integer");
    if (number < low || number > high)
        Refuse(place, "out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")");
    return number;
}

double Float(const json::Value& value, const Place& place) {
    if (value.kind != json::Kind::Number) Refuse(place, "not a number");
    double number = 0;
    const char* end = value.text.data() + value.text.size();
    const auto [ptr, error] = std::from_chars(value.text.data(), end, number);
    if (error != std::errc() || ptr != end || !std::isfinite(number)) Refuse(place, "out of range");
    return number;
}

// UTF-8 text as the core holds it; refused when Windows-1251 lacks a character or the field is
// too short for it.
std::string Text(const json::Value& value, const Place& place, int size) {
    if (value.kind != json::Kind::String) Refuse(place, "not a string");
    std::string cp1251 = text::Utf8ToCp1251(value.text);
    // Every byte of Windows-1251 has its character, so only a lacking one fails to come back.
    if (text::Cp1251ToUtf8(cp1251) != value.text) Refuse(place, "a character Windows-1251 lacks");
    if (cp1251.size() > static_cast<std::size_t>(size))
        Refuse(place, "longer than " + std::to_string(size) + " bytes");
    return cp1251;
}

// A null is a field the load never set; the new row leaves it as its insert left it.
void SetField(Table& table, FieldIndex field, const json::Value& value, const Place& place) {
    if (value.kind == json::Kind::Null) return;
    const FieldDef& def = table.fields()[static_cast<std::size_t>(field)];
    switch (def.type) {
        case FieldType::Integer:
            table.setInt(field, static_cast<std::int32_t>(
                                    Integer(value, place, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max())));
            break;
        case FieldType::Boolean:
            if (value.kind != json::Kind::Boolean) Refuse(place, "not true or false");
            table.setBool(field, value.boolean);
            break;
        case FieldType::Float:
            table.setFloat(field, Float(value, place));
            break;
        case FieldType::Text:
            table.setText(field, Text(value, place, def.size));
            break;
    }
}

void FillRow(Table& table, std::string_view key, const json::Value& row,
             const std::string& rowPlace) {
    if (row.kind != json::Kind::Object) Refuse({rowPlace}, "not an object");
    const auto& fields = table.fields();
    table.append();
    // The dump writes the stored fields in field order: member k is the k-th stored field.
    std::size_t hint = 0;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (fields[f].kind != FieldKind::Stored) continue;
        const std::size_t at = hint++;
        if (MadeByLoadOrSave(key, fields[f])) continue;
        const Place place{rowPlace, fields[f].name};
        SetField(table, static_cast<FieldIndex>(f), Member(row, fields[f].name, place, at), place);
    }
    try {
        table.post();
    } catch (const channeldb::TableError& error) {
        Refuse({rowPlace}, error.what());
    }
}

// Row by row as the text is read, so the dump of a large file never stands in memory whole.
void FillTable(Table& table, std::string_view key, json::Reader& reader) {
    const std::string tablePlace(key);
    if (reader.next() != json::Kind::Array) Refuse({tablePlace}, "not a list");
    reader.beginArray();
    for (std::size_t r = 0; reader.nextItem(); ++r)
        FillRow(table, key, reader.value(), tablePlace + "[" + std::to_string(r) + "]");
}

void FillBlock(std::span<std::uint8_t> block, const json::Value& hex, const Place& place) {
    if (hex.kind != json::Kind::String) Refuse(place, "not a string");
    if (hex.text.size() != block.size() * 2)
        Refuse(place, "not " + std::to_string(block.size()) + " bytes of hex");
    for (std::size_t i = 0; i < block.size(); ++i) {
        const char* digits = hex.text.data() + 2 * i;
        const auto [ptr, error] = std::from_chars(digits, digits + 2, block[i], 16);
        if (error != std::errc() || ptr != digits + 2) Refuse(place, "not hex");
    }
}

// Where each member of the dump goes; the favourite rows and names the dump does not know
// are passed over.
class DumpFiller {
public:
    explicit DumpFiller(editor::Document& document) : document_(document) {}

    void fill(json::Reader& reader) {
        if (reader.next() != json::Kind::Object) Refuse({"the dump"}, "not an object");
        // As a load does: no history, no views, every table empty before the rows come.
        channeldb::JournalPause paused(document_.journal());
        editor::ViewsDetached detached(document_.db());
        reader.beginObject();
        for (std::string_view key; reader.nextMember(key);) {
            if (!seen_.insert(std::string(key)).second) Refuse({key}, "twice");
            fillMember(key, reader);
        }
        reader.end();
        for (const std::string_view key : RequiredKeys())
            if (!seen_.contains(key)) Refuse({key}, "missing");
    }

private:
    static std::vector<std::string_view> RequiredKeys() {
        std::vector<std::string_view> keys{kSizeKey};
        keys.insert(keys.end(), kBlockKeys.begin(), kBlockKeys.end());
        for (const std::string_view key : kTableKeys)
            if (key != kFavouritesKey) keys.push_back(key);
        return keys;
    }

    void fillMember(std::string_view key, json::Reader& reader) {
        settingsfile::CRir& rir = document_.rir();
        const Place place{key};
        if (key == kSizeKey) {
            rir.LoadedSize = static_cast<std::uint32_t>(
                Integer(reader.value(), place, 0, std::numeric_limits<std::uint32_t>::max()));
            return;
        }
        const std::array<std::span<std::uint8_t>, 3> blocks{rir.FavGroupBlock, rir.stores.KeptBlock,
                                                            rir.stores.KeptRecords};
        for (std::size_t b = 0; b < blocks.size(); ++b)
            if (key == kBlockKeys[b]) return FillBlock(blocks[b], reader.value(), place);
        const auto tables = document_.db().dataTables();
        for (std::size_t t = 0; t < tables.size(); ++t)
            if (key == kTableKeys[t] && key != kFavouritesKey)
                return FillTable(*tables[t], key, reader);
        reader.value();
    }

    editor::Document& document_;
    std::set<std::string, std::less<>> seen_;
};

}  // namespace

void FillFromDump(editor::Document& document, std::string_view json) {
    json::Reader reader(json);
    DumpFiller(document).fill(reader);
}

}  // namespace zalvon::cli
