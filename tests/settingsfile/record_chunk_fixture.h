#pragma once

// Chunk readers and writers called directly, with record bodies made by hand.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "image_builder.h"
#include "rir_fixture.h"
#include "settingsfile/chunk_io.h"
#include "settingsfile/record_chunk.h"

namespace zalvon::settingsfile::testing {

// Count, reserved bytes and `held` zero records of `recordSize` bytes.
inline Bytes RecordBody(std::uint16_t count, std::size_t recordSize, std::size_t held) {
    return FramedBody(count, Bytes(held * recordSize));
}

inline std::uint16_t GetU16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

inline void PutText(Bytes& bytes, std::size_t offset, std::string_view text) {
    std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

// first, first + 1, ... : `count` numbers.
inline std::vector<std::int32_t> Numbers(std::int32_t first, int count) {
    std::vector<std::int32_t> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(first + i);
    return numbers;
}

class RecordChunkTest : public RirFixture {
protected:
    // Runs a writer on a place full of stale bytes, as the write image holds after an earlier
    // chunk was compressed over its own body, and gives the body it reports.
    Bytes Write(ChunkWriter writer) {
        Bytes place(1 << 20, 0xAA);
        place.resize(writer(rir, place));
        return place;
    }

    // A field of every row the table shows, in its current order.
    static std::vector<std::int32_t> Ints(channeldb::Table& table, channeldb::FieldIndex field) {
        std::vector<std::int32_t> values;
        ForEachRow(table, [&] { values.push_back(table.asInt(field)); });
        return values;
    }
    static std::vector<std::string> Texts(channeldb::Table& table, channeldb::FieldIndex field) {
        std::vector<std::string> values;
        ForEachRow(table, [&] { values.push_back(table.asText(field)); });
        return values;
    }
};

}  // namespace zalvon::settingsfile::testing
