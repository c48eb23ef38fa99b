// The satellite chunk (0xFD030200): 48-byte records. A satellite's record index is its
// identity in the file; the transponders refer to it by that index.

#include <algorithm>
#include <cmath>
#include <string>

#include "settingsfile/chunk_kinds.h"
#include "settingsfile/record_chunk.h"
#include "settingsfile/rir.h"
#include "settingsfile/text_codec.h"

namespace zalvon::settingsfile {

namespace {

using channeldb::SatField::Code;
using channeldb::SatField::N;
using channeldb::SatField::Name;
using channeldb::SatField::USALS;

constexpr std::size_t kMaxSatellites = 250;

// Round half away from zero; positions beyond the 16-bit range are kept at its ends rather
// than wrapped onto the other side of the sky.
std::int16_t UsalsTenths(double degrees) {
    const double tenths = std::round(degrees * 10.0);
    if (std::isnan(tenths)) return 0;
    return static_cast<std::int16_t>(std::clamp(tenths, -32768.0, 32767.0));
}

}  // namespace

bool ReadSatellites(CRir& rir, const ChunkView& chunk) {
    channeldb::Table& satellites = rir.db().SatelliteTable;
    const ByteReader body(chunk.body);
    const std::size_t count = RecordsToRead(body, kSatelliteRecord.size, kMaxSatellites);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t start = RecordStart(i, kSatelliteRecord.size);
        satellites.append();
        satellites.setInt(Code, static_cast<std::int32_t>(i));
        satellites.setText(Name,
                           DecodeText(body.bytes(start + kSatelliteNameOffset, kSatelliteNameWidth),
                                      kSatelliteNameWidth));
        ReadRecordFields(satellites, kSatelliteRecord, body, start);
        satellites.setFloat(USALS, body.s16(start + kSatelliteUsalsOffset) / 10.0);
        satellites.post();
    }
    satellites.first();
    return true;
}

std::size_t WriteSatellites(CRir& rir, std::span<std::uint8_t> body) {
    channeldb::Table& satellites = rir.db().SatelliteTable;
    ByteWriter out(body);
    std::size_t k = 0;
    ForEachStoredRow(satellites, [&](const channeldb::StoredRow& satellite) {
        const std::size_t start = RecordStart(k, kSatelliteRecord.size);
        rir.stores.SatIndexMap.set(satellite.code(), static_cast<std::uint32_t>(k));
        satellites.setIntOfCode(satellite.code(), N, static_cast<std::int32_t>(k + 1));
        WriteRecordFields(out, kSatelliteRecord, start, FromRow(satellite));
        std::string name = EncodeText(satellite.asText(Name));
        name.resize(std::min(name.size(), kSatelliteNameWidth));
        // The record is zero already, so a shorter name is NUL-terminated.
        out.bytes(start + kSatelliteNameOffset,
                  std::span(reinterpret_cast<const std::uint8_t*>(name.data()), name.size()));
        out.u16(start + kSatelliteUsalsOffset,
                static_cast<std::uint16_t>(UsalsTenths(satellite.asFloat(USALS))));
        ++k;
    });
    return WriteRecordFraming(out, k, kSatelliteRecord.size);
}

}  // namespace zalvon::settingsfile
