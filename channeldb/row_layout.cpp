/*
 * Lays out the stored fields of a row in one block of bytes and reads and writes values there. The
 * block starts with one bit per stored field, set while the field has a value, and the values
 * follow in field order without padding. Setters write the value and then mark it set.
 * valueBytes() and restoreValue() are a pair: the bytes one gives can be put back by the other.
 */
#include "channeldb/row_layout.h"

#include <algorithm>
#include <cstring>

namespace zalvon::channeldb {

namespace {

std::size_t storedWidth(FieldType type, int textSize) {
    switch (type) {
        case FieldType::Integer:
            return sizeof(std::int32_t);
        case FieldType::Boolean:
            return 1;
        case FieldType::Float:
            return sizeof(double);
        case FieldType::Text:
            // Text takes a two-byte length and then room for its full size, so offsets stay the
            // same however long the text is.
            return sizeof(std::uint16_t) + static_cast<std::size_t>(std::max(textSize, 0));
    }
    return 0;
}

}  // namespace

RowLayout::RowLayout(const std::vector<FieldDef>& fields) : slots_(fields.size()) {
    int storedCount = 0;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].kind == FieldKind::Stored) slots_[i].nullBit = storedCount++;
    // Rounds the bits up to whole bytes: nine stored fields take two. With stored Integer, Text of
    // size 10 and Float, the bits take one byte, the values start at 1, 5 and 17, and the record
    // is 25 bytes.
    std::size_t offset = (static_cast<std::size_t>(storedCount) + 7) / 8;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].kind != FieldKind::Stored) continue;
        slots_[i].stored = true;
        slots_[i].type = fields[i].type;
        slots_[i].offset = offset;
        if (fields[i].type == FieldType::Text)
            slots_[i].textCapacity = static_cast<std::size_t>(std::max(fields[i].size, 0));
        offset += storedWidth(fields[i].type, fields[i].size);
    }
    recordSize_ = std::max<std::size_t>(offset, 1);
}

double RowLayout::getFloat(const std::byte* record, FieldIndex field) const {
    double value;
    // Offsets are not aligned, so values are copied out and not read through a typed pointer.
    std::memcpy(&value, record + slot(field).offset, sizeof value);
    return value;
}

std::string_view RowLayout::getText(const std::byte* record, FieldIndex field) const {
    const Slot& s = slot(field);
    std::uint16_t length;
    std::memcpy(&length, record + s.offset, sizeof length);
    // The view points into the record and holds only while those bytes stay in place and
    // unchanged.
    return {reinterpret_cast<const char*>(record + s.offset + sizeof length), length};
}

void RowLayout::setFloat(std::byte* record, FieldIndex field, double value) const {
    const Slot& s = slot(field);
    std::memcpy(record + s.offset, &value, sizeof value);
    markSet(record, s);
}

void RowLayout::setText(std::byte* record, FieldIndex field, std::string_view value) const {
    const Slot& s = slot(field);
    // Longer text is cut to the capacity, as the next field begins right after it.
    const auto length = static_cast<std::uint16_t>(std::min(value.size(), s.textCapacity));
    std::memcpy(record + s.offset, &length, sizeof length);
    std::memcpy(record + s.offset + sizeof length, value.data(), length);
    markSet(record, s);
}

std::span<const std::byte> RowLayout::valueBytes(const std::byte* record, FieldIndex field) const {
    const Slot& s = slot(field);
    std::size_t width = storedWidth(s.type, 0);
    // Stops at the present length, because bytes beyond it may be left from a longer text and
    // would make equal values differ in sameValue().
    if (s.type == FieldType::Text) width = sizeof(std::uint16_t) + getText(record, field).size();
    return {record + s.offset, width};
}

bool RowLayout::sameValue(const std::byte* a, const std::byte* b, FieldIndex field) const {
    const bool setA = !isNull(a, field);
    if (setA != !isNull(b, field)) return false;
    // Two unset values are equal whatever bytes lie in their places.
    if (!setA) return true;
    const auto bytesA = valueBytes(a, field);
    const auto bytesB = valueBytes(b, field);
    return bytesA.size() == bytesB.size() &&
           std::memcmp(bytesA.data(), bytesB.data(), bytesA.size()) == 0;
}

void RowLayout::restoreValue(std::byte* record, FieldIndex field, bool isSet,
                             std::span<const std::byte> bytes) const {
    const Slot& s = slot(field);
    const auto bit = std::byte(1u << (s.nullBit % 8));
    if (!isSet) {
        // Only the bit is cleared; the old value bytes stay in the record.
        record[s.nullBit / 8] &= ~bit;
        return;
    }
    // The bytes are written as they come, so they must be from valueBytes() for the same field, a
    // text's length included.
    std::memcpy(record + s.offset, bytes.data(), bytes.size());
    record[s.nullBit / 8] |= bit;
}

}  // namespace zalvon::channeldb
