/*
 * Moves records between file bytes and table rows by following a layout instead of code written
 * per field. Readers bound the count with RecordsToRead, then unpack each record into the table's
 * current row. Writers pass a value source that WriteRecordFields asks for each field's value, and
 * can write the framing last, when the count is known.
 */
#include "settingsfile/record_chunk.h"

#include <algorithm>
#include <array>

namespace zalvon::settingsfile {

namespace {

std::uint32_t ReadUnit(const ByteReader& body, std::size_t offset, std::uint8_t width) {
    switch (width) {
        case 1:
            return body.u8(offset);
        case 2:
            return body.u16(offset);
        default:
            return body.u32(offset);
    }
}

constexpr std::size_t kLargestRecord = 64;
static_assert(kSatelliteRecord.size <= kLargestRecord && kLnbRecord.size <= kLargestRecord &&
              kTransponderRecord.size <= kLargestRecord && kServiceRecord.size <= kLargestRecord);

}  // namespace

std::size_t RecordsToRead(const ByteReader& body, std::size_t recordSize, std::size_t limit) {
    // The test keeps the unsigned subtraction from wrapping on a short body. With 48-byte records,
    // a 120-byte body gives 104 / 48 = 2 and its last 8 bytes are ignored.
    const std::size_t held =
        body.size() > kRecordsOffset ? (body.size() - kRecordsOffset) / recordSize : 0;
    return std::min({static_cast<std::size_t>(body.u16(0)), limit, held});
}

void WriteLeadingCount(ByteWriter& out, std::size_t count) {
    static constexpr std::array<std::uint8_t, kRecordsOffset - 2> kReserved{};
    out.u16(0, static_cast<std::uint16_t>(count));
    out.bytes(2, kReserved);
}

std::size_t WriteRecordFraming(ByteWriter& out, std::size_t count, std::size_t recordSize) {
    WriteLeadingCount(out, count);
    return RecordStart(count, recordSize);
}

std::uint32_t ReadFieldValue(const ByteReader& body, std::size_t recordStart,
                             const RecordField& field) {
    // The shift binds tighter than the mask. For AudioPid (shift 3, 13 bits) a unit of 0x0809
    // gives 0x0101.
    return ReadUnit(body, recordStart + field.offset, field.width) >> field.shift & field.mask;
}

void ReadRecordFields(channeldb::Table& table, const RecordLayout& layout, const ByteReader& body,
                      std::size_t recordStart) {
    for (const RecordField& field : layout.fields) {
        const std::uint32_t value = ReadFieldValue(body, recordStart, field);
        if (field.coding == FieldCoding::Boolean)
            table.setBool(field.field, value != 0);
        else
            table.setInt(field.field, static_cast<std::int32_t>(value));
    }
}

std::uint32_t StoredFieldValue(const channeldb::StoredRow& row, const RecordField& field) {
    if (field.coding == FieldCoding::Boolean) return row.asBool(field.field) ? 1 : 0;
    // Reverses the cast in ReadRecordFields: a unit of 0xFFFFFFFF sits in the row as -1 and
    // returns bit for bit.
    return static_cast<std::uint32_t>(row.asInt(field.field));
}

FieldValueSource FromRow(const channeldb::StoredRow& row) {
    return [&row](const RecordField& field) { return StoredFieldValue(row, field); };
}

FieldValueSource FromRowLinked(const channeldb::StoredRow& row, channeldb::FieldIndex link,
                               const IndexMap& writtenIndex) {
    // The returned function keeps references to the row and the map, so both must outlive it.
    return [&row, link, &writtenIndex](const RecordField& field) {
        return field.field == link ? writtenIndex.at(row.asInt(link))
                                   : StoredFieldValue(row, field);
    };
}

void WriteRecordFields(ByteWriter& out, const RecordLayout& layout, std::size_t recordStart,
                       const FieldValueSource& valueOf) {
    std::array<std::uint8_t, kLargestRecord> record{};
    for (const RecordField& field : layout.fields) {
        // Masking before the shift keeps an oversized value out of its neighbours' bits: 5 in the
        // two-bit Positioner becomes 1, then 0x08.
        const std::uint32_t bits = (valueOf(field) & field.mask) << field.shift;
        for (std::size_t i = 0; i < field.width; ++i)
            record[field.offset + i] |= static_cast<std::uint8_t>(bits >> (8 * i));
    }
    // This covers the whole record, so bytes placed by other code, such as the satellite name,
    // must be written afterwards.
    out.bytes(recordStart, std::span(record).first(layout.size));
}

}  // namespace zalvon::settingsfile
