#pragma once

// The packed byte form of one row: a bitmap saying which stored fields hold a value,
// then each stored field at a fixed offset (integer 4 bytes, boolean 1, float 8,
// text(n) one length byte pair and n bytes). Lookup and calculated fields take no room.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "channeldb/table.h"

namespace zalvon::channeldb {

class RowLayout {
public:
    explicit RowLayout(const std::vector<FieldDef>& fields);

    std::size_t recordSize() const { return recordSize_; }
    bool isStored(FieldIndex field) const { return slots_[static_cast<std::size_t>(field)].stored; }
    // Whether `field` exists and is a stored field of `type`.
    bool storesType(FieldIndex field, FieldType type) const {
        return field >= 0 && static_cast<std::size_t>(field) < slots_.size() &&
               slot(field).stored && slot(field).type == type;
    }

    // The accessors are inline: loading a file calls them for every field of every row.
    bool isNull(const std::byte* record, FieldIndex field) const {
        const Slot& s = slot(field);
        return !s.stored ||
               (std::to_integer<unsigned>(record[s.nullBit / 8]) & (1u << (s.nullBit % 8))) == 0;
    }
    std::int32_t getInt(const std::byte* record, FieldIndex field) const {
        std::int32_t value;
        std::memcpy(&value, record + slot(field).offset, sizeof value);
        return value;
    }
    bool getBool(const std::byte* record, FieldIndex field) const {
        return record[slot(field).offset] != std::byte{0};
    }
    double getFloat(const std::byte* record, FieldIndex field) const;
    std::string_view getText(const std::byte* record, FieldIndex field) const;
    // The value must match the field's type; text is cut to the field's size.
    void setInt(std::byte* record, FieldIndex field, std::int32_t value) const {
        const Slot& s = slot(field);
        std::memcpy(record + s.offset, &value, sizeof value);
        markSet(record, s);
    }
    void setBool(std::byte* record, FieldIndex field, bool value) const {
        const Slot& s = slot(field);
        record[s.offset] = std::byte(value ? 1 : 0);
        markSet(record, s);
    }
    void setFloat(std::byte* record, FieldIndex field, double value) const;
    void setText(std::byte* record, FieldIndex field, std::string_view value) const;

    // A stored field's bytes as they stand in a record: the value's bytes (a text's length
    // and its characters), without what lies beyond a text's end.
    std::span<const std::byte> valueBytes(const std::byte* record, FieldIndex field) const;
    // Whether two records hold the same value in `field` (never-set equals never-set).
    bool sameValue(const std::byte* a, const std::byte* b, FieldIndex field) const;
    // Puts back what valueBytes gave, or makes the field never set.
    void restoreValue(std::byte* record, FieldIndex field, bool isSet,
                      std::span<const std::byte> bytes) const;

private:
    struct Slot {
        bool stored = false;
        FieldType type = FieldType::Integer;
        int nullBit = 0;
        std::size_t offset = 0;
        std::size_t textCapacity = 0;
    };
    const Slot& slot(FieldIndex field) const { return slots_[static_cast<std::size_t>(field)]; }
    static void markSet(std::byte* record, const Slot& s) {
        record[s.nullBit / 8] |= std::byte(1u << (s.nullBit % 8));
    }

    std::vector<Slot> slots_;
    std::size_t recordSize_ = 0;
};

}  // namespace zalvon::channeldb
