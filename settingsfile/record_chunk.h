#pragma once

// What every record chunk shares: the framing (a 16-bit count, 14 reserved bytes, the
// records from offset 16), and the generic reading and writing of a record's fields from
// its layout.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "channeldb/channel_tables.h"
#include "channeldb/stored_row.h"
#include "channeldb/table.h"
#include "settingsfile/byte_cursor.h"
#include "settingsfile/record_layouts.h"
#include "settingsfile/rir.h"

namespace zalvon::settingsfile {

inline constexpr std::size_t kRecordsOffset = 16;

constexpr std::size_t RecordStart(std::size_t index, std::size_t recordSize) {
    return kRecordsOffset + index * recordSize;
}

// The layout entry of a table field; the layouts are checked at compile time to hold it.
constexpr const RecordField& LayoutField(const RecordLayout& layout, channeldb::FieldIndex field) {
    for (const RecordField& entry : layout.fields)
        if (entry.field == field) return entry;
    throw std::logic_error("field not in the record layout");
}

// The number of records to read: the count the body claims, at most `limit`, and never more
// whole records than the body holds.
std::size_t RecordsToRead(const ByteReader& body, std::size_t recordSize, std::size_t limit);

// Writes the leading 16-bit count or size (cut to 16 bits) and the 14 reserved bytes as zero.
void WriteLeadingCount(ByteWriter& out, std::size_t count);

// Writes the framing of `count` records; returns the body length.
std::size_t WriteRecordFraming(ByteWriter& out, std::size_t count, std::size_t recordSize);

// The value of one field in the record starting at `recordStart`.
std::uint32_t ReadFieldValue(const ByteReader& body, std::size_t recordStart,
                             const RecordField& field);

// Sets every field of the layout in the table's current row from the record's bytes.
void ReadRecordFields(channeldb::Table& table, const RecordLayout& layout, const ByteReader& body,
                      std::size_t recordStart);

// Gives the value to write for a field; the default reads a stored row.
using FieldValueSource = std::function<std::uint32_t(const RecordField&)>;

// A stored row's value of a field as the record holds it (Booleans as 1 or 0).
std::uint32_t StoredFieldValue(const channeldb::StoredRow& row, const RecordField& field);
FieldValueSource FromRow(const channeldb::StoredRow& row);
// The same, except that the `link` field (a satellite or transponder `Code`) is written as
// the record index its row was written under, from `writtenIndex`.
FieldValueSource FromRowLinked(const channeldb::StoredRow& row, channeldb::FieldIndex link,
                               const IndexMap& writtenIndex);

// Writes the whole record: every layout field cut to its bits, every other byte zero.
void WriteRecordFields(ByteWriter& out, const RecordLayout& layout, std::size_t recordStart,
                       const FieldValueSource& valueOf);

// Visits every row the filter lets through, in the table's current order. A row left in
// edit by `visit` is posted by the move to the next one.
template <typename Visit>
void ForEachRow(channeldb::Table& table, Visit visit) {
    table.first();
    while (!table.eof()) {
        visit();
        table.next();
    }
}

// Visits every stored row, hidden ones included, in the table's order (the sort order while
// sorted), leaving the current row, the filter and the search alone. The order is taken when
// the walk begins, so a writer may renumber the field the table is sorted by (`N`).
template <typename Visit>
void ForEachStoredRow(const channeldb::Table& table, Visit visit) {
    for (const std::int32_t code : table.codesInOrder()) visit(channeldb::StoredRow(table, code));
}

}  // namespace zalvon::settingsfile
