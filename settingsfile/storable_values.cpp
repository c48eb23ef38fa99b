/*
 * Tells whether a value would survive a save unchanged. WhyNotStorable picks the check by the kind
 * of value: a text is tested for its characters and width, an integer against the mask of its
 * place in the record layout. An empty result means no objection, which is also the answer for
 * fields the file does not limit. Nothing here changes a table.
 */
#include "settingsfile/storable_values.h"

#include <variant>

#include "settingsfile/record_layouts.h"
#include "settingsfile/text_codec.h"

namespace zalvon::settingsfile {
namespace {

using channeldb::FieldIndex;
using channeldb::Table;
using channeldb::TDM_7xx;

// Name slots of the file: the satellite record, the name pools and the group block.
constexpr std::size_t kNameWidth = 32;
constexpr std::size_t kGroupNameWidth = 127;

// Tables are recognised by address, so the table must be the object inside this db; a copy, or
// another db's table, would get no layout and so no number limits.
const RecordLayout* LayoutOf(const TDM_7xx& db, const Table& table) {
    if (&table == &db.SatelliteTable) return &kSatelliteRecord;
    if (&table == &db.LnbTable) return &kLnbRecord;
    if (&table == &db.TrTable) return &kTransponderRecord;
    if (&table == &db.ServiceTable) return &kServiceRecord;
    return nullptr;
}

std::optional<channeldb::MarkedText> WhyTextNotStorable(std::string_view name,
                                                        const std::string& text,
                                                        std::size_t width) {
    // Windows-1251 has one byte per character, so each char is a whole letter and size() counts
    // characters. The characters go first: a text that fails both tests reports the character.
    for (const char c : text) {
        if (!ReceiverShowsAsTyped(c))
            return channeldb::Filled(
                ZALVON_TR_NOOP("CoreText", "%1: the receiver cannot show the character \"%2\""),
                {std::string(name), std::string(1, c)});
    }
    // A text that fills the width exactly passes; the satellite reader, for one, stops at the
    // slot's end and needs no NUL.
    if (text.size() > width)
        return channeldb::Filled(ZALVON_TR_NOOP("CoreText", "%1: at most %2 characters"),
                                 {std::string(name), std::to_string(width)});
    return std::nullopt;
}

// Links to other rows go through the index maps and are checked against those rows.
bool IsLink(const TDM_7xx& db, const Table& table, FieldIndex field) {
    // These fields hold the other row's code, but the file gets its record index, so the mask does
    // not limit the code.
    return (&table == &db.TrTable && field == channeldb::TpField::SatIdx) ||
           (&table == &db.ServiceTable && field == channeldb::SvcField::TpIdx);
}

std::optional<channeldb::MarkedText> WhyNumberNotStorable(const TDM_7xx& db, const Table& table,
                                                          FieldIndex field, std::int32_t value) {
    const RecordLayout* layout = LayoutOf(db, table);
    if (layout == nullptr || IsLink(db, table, field)) return std::nullopt;
    for (const RecordField& place : layout->fields) {
        // A whole 32-bit unit keeps every value, the high bit included.
        if (place.field != field || place.mask == 0xFFFFFFFFu) continue;
        // AudioPid has 13 bits, so 8191 passes and 8192 is refused.
        if (value < 0 || static_cast<std::uint32_t>(value) > place.mask) {
            return channeldb::Filled(
                ZALVON_TR_NOOP("CoreText", "%1: from 0 to %2"),
                {std::string(table.fields()[field].name), std::to_string(place.mask)});
        }
    }
    return std::nullopt;
}

}  // namespace

std::size_t StorableTextWidth(const TDM_7xx& db, const Table& table, FieldIndex field,
                              std::int32_t codePage) {
    if (&table == &db.SatelliteTable && field == channeldb::SatField::Name)
        return kSatelliteNameWidth;
    if (&table == &db.TrTable && field == channeldb::TpField::NetName) return kNameWidth;
    // A code page takes the first byte of the name's pool entry.
    if (&table == &db.ServiceTable && field == channeldb::SvcField::Name)
        return codePage > 0 ? kNameWidth - 1 : kNameWidth;
    if (&table == &db.GroupFavTable && field == channeldb::GroupField::Name) return kGroupNameWidth;
    return 0;
}

std::optional<channeldb::MarkedText> WhyNotStorable(const TDM_7xx& db, const Table& table,
                                                    FieldIndex field,
                                                    const channeldb::FieldValue& value,
                                                    std::int32_t codePage) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        const std::size_t width = StorableTextWidth(db, table, field, codePage);
        // Must come before the text check, where a width of 0 would refuse any text but an empty
        // one.
        if (width == 0) return std::nullopt;
        return WhyTextNotStorable(table.fields()[field].name, *text, width);
    }
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return WhyNumberNotStorable(db, table, field, *number);
    return std::nullopt;
}

}  // namespace zalvon::settingsfile
