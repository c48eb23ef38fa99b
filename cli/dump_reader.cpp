#include "cli/dump_reader.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "cli/table_keys.h"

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

// A table's rows as the dump writes them: a member for each stored field, in field order.
// The values of one row are kept until its object ends; their storage serves every row.
class RowFields {
public:
    void start(Table& table, std::string_view key) {
        table_ = &table;
        fields_.clear();
        const auto& defs = table.fields();
        for (std::size_t f = 0; f < defs.size(); ++f)
            if (defs[f].kind == FieldKind::Stored)
                fields_.push_back(
                    {static_cast<FieldIndex>(f), defs[f].name, !MadeByLoadOrSave(key, defs[f])});
        values_.resize(fields_.size());
    }

    void clear() {
        given_.assign(fields_.size(), false);
        next_ = 0;
    }

    // Where the value of member `key` goes; a member no field takes goes to `scratch`. The
    // member that follows the last one found is tried first.
    DumpValue& slot(std::string_view key, DumpValue& scratch) {
        std::size_t at = next_;
        if (at >= fields_.size() || fields_[at].name != key) {
            at = 0;
            while (at < fields_.size() && fields_[at].name != key) ++at;
            if (at == fields_.size()) return scratch;
        }
        next_ = at + 1;
        given_[at] = true;
        return values_[at];
    }

    void fill(const std::string& rowPlace) const {
        table_->append();
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (!fields_[i].taken) continue;
            const Place place{rowPlace, fields_[i].name};
            if (!given_[i]) Refuse(place, "missing");
            SetField(*table_, fields_[i].index, values_[i], place);
        }
        try {
            table_->post();
        } catch (const channeldb::TableError& error) {
            Refuse({rowPlace}, error.what());
        }
    }

private:
    struct Field {
        FieldIndex index;
        std::string_view name;
        bool taken;  // false: a load or a save makes it
    };
    Table* table_ = nullptr;
    std::vector<Field> fields_;
    std::vector<DumpValue> values_;
    std::vector<bool> given_;
    std::size_t next_ = 0;
};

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

// The reader's reason as a refusal words it: "Invalid value." becomes "invalid value".
std::string Reason(rapidjson::ParseErrorCode code) {
    std::string why = rapidjson::GetParseError_En(code);
    if (why.ends_with('.')) why.pop_back();
    if (!why.empty()) why[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
    return why;
}

// The reader's events turned into rows, one row at a time, so that the dump of a large file
// never stands in memory whole. Containers the dump does not know are passed over without
// being kept. Every refusal throws. The base answers the typed number events, which never come.
class DumpFiller : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, DumpFiller> {
public:
    DumpFiller(channeldb::TDM_7xx& db, settingsfile::CRir& rir, std::string_view json)
        : db_(db), rir_(rir), json_(json) {}

    void fill() {
        parse();
        for (const std::string_view key : RequiredKeys())
            if (!seen_.contains(key)) Refuse({key}, "missing");
    }

    // The reader's events. Numbers come as their text: an integer is taken here, anything else
    // is kept for the field that wants it.
    bool Null() {
        slot().kind = Kind::Null;
        return take();
    }
    bool Bool(bool value) {
        DumpValue& into = slot();
        into.kind = Kind::Boolean;
        into.boolean = value;
        return take();
    }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        DumpValue& into = slot();
        const char* end = text + length;
        const auto [ptr, error] = std::from_chars(text, end, into.integer);
        if (error == std::errc() && ptr == end) {
            into.kind = Kind::Integer;
        } else {
            into.kind = Kind::Number;
            into.text.assign(text, length);
        }
        return take();
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        DumpValue& into = slot();
        into.kind = Kind::String;
        into.text.assign(text, length);
        return take();
    }
    bool StartObject() { return enter(true); }
    bool StartArray() { return enter(false); }
    bool EndObject(rapidjson::SizeType) { return leave(); }
    bool EndArray(rapidjson::SizeType) { return leave(); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        if (skipping_ > 0) return true;
        const std::string_view key(text, length);
        if (depth_ == kMember) {
            if (!seen_.emplace(key).second) Refuse({key}, "twice");
            member_.assign(key);
        } else {
            field_ = &row_.slot(key, value_);
        }
        return true;
    }

private:
    // Strings are checked as UTF-8 as the core's conversion expects it. The reader works in
    // place, on a copy of the text: strings and numbers are handed over where they stand, and
    // its own stack, whose first use does arithmetic on a null pointer, is never used.
    static constexpr unsigned kParseFlags = rapidjson::kParseInsituFlag |
                                            rapidjson::kParseValidateEncodingFlag |
                                            rapidjson::kParseNumbersAsStringsFlag;
    // The reader descends by recursion, a few hundred bytes of stack for each list or object
    // entered; the dump itself nests three deep.
    static constexpr int kDeepestNesting = 256;

    void parse() {
        // A byte-order mark that a text editor put before the dump is passed over.
        const std::size_t start = json_.starts_with("\xEF\xBB\xBF") ? 3 : 0;
        // The reader takes a zero byte for the end of the text. It reads all the continuation
        // bytes a character's first byte announces before it checks them, so a dump that ends
        // inside a character would have it read past the end: three more zero bytes stop it.
        std::string text(json_);
        text.append(3, '\0');
        rapidjson::InsituStringStream stream(text.data() + start);
        rapidjson::Reader reader;
        const rapidjson::ParseResult result = reader.Parse<kParseFlags>(stream, *this);
        if (result.IsError()) notJson(start + result.Offset(), result.Code());
        if (start + stream.Tell() != json_.size())
            notJson(start + stream.Tell(), rapidjson::kParseErrorDocumentRootNotSingular);
    }

    [[noreturn]] void notJson(std::size_t offset, rapidjson::ParseErrorCode code) const {
        throw DumpRefusal("not JSON at " + LineAndColumn(json_, offset) + ": " + Reason(code));
    }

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
        const auto tables = db_.dataTables();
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
        const Place place{member_};
        if (member_ == kSizeKey) {
            rir_.LoadedSize = static_cast<std::uint32_t>(
                Integer(value_, place, 0, std::numeric_limits<std::uint32_t>::max()));
            return;
        }
        const std::array<std::span<std::uint8_t>, 3> blocks{
            rir_.FavGroupBlock, rir_.stores.KeptBlock, rir_.stores.KeptRecords};
        for (std::size_t b = 0; b < blocks.size(); ++b)
            if (member_ == kBlockKeys[b]) return FillBlock(blocks[b], value_, place);
        if (tableNamed(member_)) Refuse(place, "not a list");
    }

    bool enter(bool object) {
        if (depth_ + skipping_ == kDeepestNesting)
            Refuse({member_}, "nested deeper than " + std::to_string(kDeepestNesting));
        if (skipping_ > 0) return ++skipping_, true;
        switch (depth_) {
            case kTop:
                if (!object) Refuse({"the dump"}, "not an object");
                break;
            case kMember:
                if (Table* table = tableNamed(member_)) {
                    if (object) Refuse({member_}, "not a list");
                    row_.start(*table, member_);
                } else {
                    return ++skipping_, true;
                }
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
            row_.fill(rowPlace());
            ++rowNumber_;
        }
        return true;
    }

    channeldb::TDM_7xx& db_;
    settingsfile::CRir& rir_;
    std::string_view json_;
    std::set<std::string, std::less<>> seen_;
    int depth_ = kTop;
    int skipping_ = 0;    // containers entered that nothing takes
    std::string member_;  // the dump's member being read
    std::size_t rowNumber_ = 0;
    DumpValue* field_ = nullptr;  // the row's member being read
    RowFields row_;
    DumpValue value_;
};

}  // namespace

void FillFromDump(editor::Document& document, std::string_view json) {
    document.fill([json](channeldb::TDM_7xx& db, settingsfile::CRir& rir) {
        DumpFiller(db, rir, json).fill();
    });
}

}  // namespace zalvon::cli
