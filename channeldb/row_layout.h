#pragma once

// The packed byte form of one row: a bitmap saying which stored fields hold a value,
// then each stored field at a fixed offset (integer 4 bytes, boolean 1, float 8,
// text(n) one length byte pair and n bytes). Lookup and calculated fields take no room.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "channeldb/table.h"

namespace zalvon::channeldb {

class RowLayout {
public:
    explicit RowLayout(const std::vector<FieldDef>& fields);

    std::size_t recordSize() const { return recordSize_; }
    bool isStored(FieldIndex field) const { return slots_[static_cast<std::size_t>(field)].stored; }

    bool isNull(const std::byte* record, FieldIndex field) const;
    std::int32_t getInt(const std::byte* record, FieldIndex field) const;
    bool getBool(const std::byte* record, FieldIndex field) const;
    double getFloat(const std::byte* record, FieldIndex field) const;
    std::string_view getText(const std::byte* record, FieldIndex field) const;
    // The value must match the field's type; text is cut to the field's size.
    void setInt(std::byte* record, FieldIndex field, std::int32_t value) const;
    void setBool(std::byte* record, FieldIndex field, bool value) const;
    void setFloat(std::byte* record, FieldIndex field, double value) const;
    void setText(std::byte* record, FieldIndex field, std::string_view value) const;

private:
    struct Slot {
        bool stored = false;
        int nullBit = 0;
        std::size_t offset = 0;
        std::size_t textCapacity = 0;
    };
    const Slot& slot(FieldIndex field) const { return slots_[static_cast<std::size_t>(field)]; }
    void markSet(std::byte* record, const Slot& s) const;

    std::vector<Slot> slots_;
    std::size_t recordSize_ = 0;
};

}  // namespace zalvon::channeldb
