#include "cli/dump_reader.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "channeldb/change_journal.h"
#include "cli/table_keys.h"
#include "editor/view_brackets.h"

namespace zalvon::cli {
namespace {

using channeldb::FieldDef;
using channeldb::FieldIndex;
using channeldb::FieldKind;
using channeldb::FieldType;
using channeldb::Table;
using Kind = DumpValue::Kind;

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

// A null is a field the load never set; the new row leaves it as its insert left it.
void SetField(Table& table, FieldIndex field, const DumpValue& value, const Place& place) {
    if (value.kind == Kind::Null) return;
    const FieldDef& def = table.fields()[static_cast<std::size_t>(field)];
    switch (def.type) {
        case FieldType::Integer:
            table.setInt(field, static_cast<std::int32_t>(
                                    Integer(value, place, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max())));
            break;
        case FieldType::Boolean:
            if (value.kind != Kind::Boolean) Refuse(place, "not true or false");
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

void FillBlock(std::span<std::uint8_t> block, const DumpValue& hex, const Place& place) {
    if (hex.kind != Kind::String) Refuse(place, "not a string");
    if (hex.text.size() != block.size() * 2)
        Refuse(place, "not " + std::to_string(block.size()) + " bytes of hex");
    for (std::size_t i = 0; i < block.size(); ++i) {
        const char* digits = hex.text.data() + 2 * i;
        const auto [ptr, error] = std::from_chars(digits, digits + 2, block[i], 16);
        if (error != std::errc() || ptr != digits + 2) Refuse(place, "not hex");
    }
}

// The members of one row as they came; their storage is kept from row to row.
class RowMembers {
public:
    void clear() { used_ = 0; }
    // The reader's own key text is taken, and the last row's storage given back to it.
    DumpValue& add(std::string& key) {
        if (used_ == members_.size()) members_.emplace_back();
        Member& member = members_[used_++];
        std::swap(member.key, key);
        return member.value;
    }
    // The member named `key`; nullptr when there is none. `hint` is where the dump writer puts
    // it, tried first.
    const DumpValue* find(std::string_view key, std::size_t hint) const {
        if (hint < used_ && members_[hint].key == key) return &members_[hint].value;
        for (std::size_t i = 0; i < used_; ++i)
            if (members_[i].key == key) return &members_[i].value;
        return nullptr;
    }

private:
    struct Member {
        std::string key;
        DumpValue value;
    };
    std::vector<Member> members_;
    std::size_t used_ = 0;
};

void FillRow(Table& table, std::string_view key, const RowMembers& row,
             const std::string& rowPlace) {
    const auto& fields = table.fields();
    table.append();
    // The dump writes the stored fields in field order: member k is the k-th stored field.
    std::size_t hint = 0;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (fields[f].kind != FieldKind::Stored) continue;
        const std::size_t at = hint++;
        if (MadeByLoadOrSave(key, fields[f])) continue;
        const Place place{rowPlace, fields[f].name};
        const DumpValue* value = row.find(fields[f].name, at);
        if (!value) Refuse(place, "missing");
        SetField(table, static_cast<FieldIndex>(f), *value, place);
    }
    try {
        table.post();
    } catch (const channeldb::TableError& error) {
        Refuse({rowPlace}, error.what());
    }
}

// Line and column, 1-based, of the byte at `offset`; columns count characters, not UTF-8
// continuation bytes.
std::string LineAndColumn(std::string_view text, std::size_t offset) {
    int line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The library's reason without its own numbering and position ("[json.exception...] parse
// error at line 1, column 4: syntax error while parsing value - unexpected ']'; ...").
std::string Reason(const std::string& what) {
    std::string_view why = what;
    if (const auto colon = why.find(": "); colon != std::string_view::npos)
        why.remove_prefix(colon + 2);
    if (const auto dash = why.find(" - "); dash != std::string_view::npos)
        why.remove_prefix(dash + 3);
    return std::string(why);
}

// The reader's events turned into rows, one row at a time, so that the dump of a large file
// never stands in memory whole. Containers the dump does not know are passed over without
// being kept. Every refusal throws.
class DumpFiller {
public:
    DumpFiller(editor::Document& document, std::string_view json)
        : document_(document), json_(json) {}

    void fill() {
        // As a load does: no history, no views, every table empty before the rows come.
        channeldb::JournalPause paused(document_.journal());
        editor::ViewsDetached detached(document_.db());
        nlohmann::json::sax_parse(json_.data(), json_.data() + json_.size(), this);
        for (const std::string_view key : RequiredKeys())
            if (!seen_.contains(key)) Refuse({key}, "missing");
    }

    // The reader's events.
    bool null() {
        slot().kind = Kind::Null;
        return take();
    }
    bool boolean(bool value) {
        DumpValue& into = slot();
        into.kind = Kind::Boolean;
        into.boolean = value;
        return take();
    }
    bool number_integer(std::int64_t value) {
        DumpValue& into = slot();
        into.kind = Kind::Integer;
        into.integer = value;
        return take();
    }
    bool number_unsigned(std::uint64_t value) {
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return number_integer(static_cast<std::int64_t>(value));
        return number_float(0, std::to_string(value));
    }
    bool number_float(double, const std::string& text) {
        DumpValue& into = slot();
        into.kind = Kind::Number;
        into.text = text;
        return take();
    }
    bool string(std::string& text) {
        DumpValue& into = slot();
        into.kind = Kind::String;
        std::swap(into.text, text);  // the reader clears its text before the next one
        return take();
    }
    bool binary(nlohmann::json::binary_t&) { return true; }  // JSON text has none
    bool start_object(std::size_t) { return enter(true); }
    bool start_array(std::size_t) { return enter(false); }
    bool end_object() { return leave(); }
    bool end_array() { return leave(); }
    bool key(std::string& key) {
        if (skipping_ > 0) return true;
        if (depth_ == kMember) {
            if (!seen_.insert(key).second) Refuse({key}, "twice");
            member_ = key;
        } else {
            field_ = &row_.add(key);
        }
        return true;
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::json::exception& error) {
        // `position` counts the bytes read, the one that failed included.
        const std::size_t failed = position > 0 ? position - 1 : 0;
        throw DumpRefusal("not JSON at " + LineAndColumn(json_, failed) + ": " +
                          Reason(error.what()));
    }

private:
    // How deep the reader stands: before the dump, in its members, in a table's rows, in a
    // row's fields.
    enum Depth { kTop = 0, kMember = 1, kTableRow = 2, kRowField = 3 };

    static std::vector<std::string_view> RequiredKeys() {
        std::vector<std::string_view> keys{kSizeKey};
        keys.insert(keys.end(), kBlockKeys.begin(), kBlockKeys.end());
        for (const std::string_view key : kTableKeys)
            if (key != kFavouritesKey) keys.push_back(key);
        return keys;
    }

    Table* tableNamed(std::string_view key) const {
        const auto tables = document_.db().dataTables();
        for (std::size_t t = 0; t < tables.size(); ++t)
            if (key == kTableKeys[t] && key != kFavouritesKey) return tables[t];
        return nullptr;
    }

    std::string rowPlace() const { return member_ + "[" + std::to_string(rowNumber_) + "]"; }

    // Where the next scalar goes: the row's field whose key came last, or a scratch value.
    DumpValue& slot() { return skipping_ == 0 && depth_ == kRowField ? *field_ : value_; }

    // A scalar just read into slot(): a member of the dump is taken at once, a row's field
    // stays where it is.
    bool take() {
        if (skipping_ > 0) return true;
        switch (depth_) {
            case kTop:
                Refuse({"the dump"}, "not an object");
            case kMember:
                takeMember();
                break;
            case kTableRow:
                Refuse({rowPlace()}, "not an object");
        }
        return true;
    }

    void takeMember() {
        settingsfile::CRir& rir = document_.rir();
        const Place place{member_};
        if (member_ == kSizeKey) {
            rir.LoadedSize = static_cast<std::uint32_t>(
                Integer(value_, place, 0, std::numeric_limits<std::uint32_t>::max()));
            return;
        }
        const std::array<std::span<std::uint8_t>, 3> blocks{rir.FavGroupBlock, rir.stores.KeptBlock,
                                                            rir.stores.KeptRecords};
        for (std::size_t b = 0; b < blocks.size(); ++b)
            if (member_ == kBlockKeys[b]) return FillBlock(blocks[b], value_, place);
        if (tableNamed(member_)) Refuse(place, "not a list");
    }

    bool enter(bool object) {
        if (skipping_ > 0) return ++skipping_, true;
        switch (depth_) {
            case kTop:
                if (!object) Refuse({"the dump"}, "not an object");
                break;
            case kMember:
                table_ = tableNamed(member_);
                if (table_ && object) Refuse({member_}, "not a list");
                if (!table_) return ++skipping_, true;
                rowNumber_ = 0;
                break;
            case kTableRow:
                if (!object) Refuse({rowPlace()}, "not an object");
                row_.clear();
                break;
            default:  // a list or an object as a field's value
                field_->kind = Kind::Container;
                return ++skipping_, true;
        }
        ++depth_;
        return true;
    }

    bool leave() {
        if (skipping_ > 0) return --skipping_, true;
        if (--depth_ == kTableRow) {
            FillRow(*table_, member_, row_, rowPlace());
            ++rowNumber_;
        }
        return true;
    }

    editor::Document& document_;
    std::string_view json_;
    std::set<std::string, std::less<>> seen_;
    int depth_ = kTop;
    int skipping_ = 0;    // containers entered that nothing takes
    std::string member_;  // the dump's member being read
    Table* table_ = nullptr;
    std::size_t rowNumber_ = 0;
    DumpValue* field_ = nullptr;  // the row's member being read
    RowMembers row_;
    DumpValue value_;
};

}  // namespace

void FillFromDump(editor::Document& document, std::string_view json) {
    DumpFiller(document, json).fill();
}

}  // namespace zalvon::cli
