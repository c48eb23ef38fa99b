#pragma once

// The fixed-size records of the satellite, LNB, transponder and service chunks, as data.
// Each entry places one table field in a record: a little-endian unit of 1, 2 or 4 bytes at
// an offset, and the bits of that unit that hold the value. The same table serves the
// readers, the writers and the tests, so a field is described once. Fields that need a
// conversion (names, USALS tenths, the links through the index maps) are handled beside
// the generic code by the chunk that owns them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "channeldb/channel_tables.h"

namespace zalvon::settingsfile {

enum class FieldCoding : std::uint8_t { Integer, Boolean };

struct RecordField {
    channeldb::FieldIndex field;
    std::uint8_t offset;
    std::uint8_t width;  // bytes of the unit: 1, 2 or 4
    std::uint8_t shift;  // first bit of the value within the unit
    std::uint32_t mask;  // the value's bits, after shifting down
    FieldCoding coding;
};

struct RecordLayout {
    std::size_t size;
    std::span<const RecordField> fields;
};

// The whole unit holds the value.
constexpr RecordField Whole(channeldb::FieldIndex field, std::uint8_t offset, std::uint8_t width) {
    return {field,
            offset,
            width,
            0,
            width >= 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1u,
            FieldCoding::Integer};
}

// `count` bits from bit `first` of the unit.
constexpr RecordField Bits(channeldb::FieldIndex field, std::uint8_t offset, std::uint8_t width,
                           std::uint8_t first, std::uint8_t count) {
    return {field, offset, width, first, (1u << count) - 1u, FieldCoding::Integer};
}

// One bit of the unit, as a Boolean field.
constexpr RecordField Flag(channeldb::FieldIndex field, std::uint8_t offset, std::uint8_t width,
                           std::uint8_t bit) {
    return {field, offset, width, bit, 1u, FieldCoding::Boolean};
}

// Satellite, 48 bytes: the name (0, 32 bytes) and the USALS tenths (32, signed 16 bits) are
// converted by the satellite chunk; bytes 37 to 47 are never read and written as zero.
inline constexpr std::size_t kSatelliteNameOffset = 0;
inline constexpr std::size_t kSatelliteNameWidth = 32;
inline constexpr std::size_t kSatelliteUsalsOffset = 32;
namespace satellite_fields {
using namespace channeldb::SatField;
// clang-format off
inline constexpr std::array kFields{
    Whole(Position, 34, 2),
    Whole(Lnb_Index, 36, 1),
};
// clang-format on
}  // namespace satellite_fields
inline constexpr RecordLayout kSatelliteRecord{48, satellite_fields::kFields};

// LNB configuration, 28 bytes; bytes 15 to 27 are never read and written as zero.
namespace lnb_fields {
using namespace channeldb::LnbField;
// clang-format off
inline constexpr std::array kFields{
    Whole(Type, 0, 1),
    Whole(ResByte, 1, 1),
    Whole(Freq, 2, 2),
    Whole(LowFreq, 4, 2),
    Whole(HighFreq, 6, 2),
    Whole(Diseqc10, 8, 1),
    Whole(Diseqc11, 9, 1),
    Whole(Legacy, 10, 1),
    Whole(SkewHor, 11, 1),
    Whole(SkewVer, 12, 1),
    Flag(LnbPower, 13, 1, 0),
    Flag(V12, 13, 1, 1),
    Flag(Kh22, 13, 1, 2),
    Bits(Positioner, 13, 1, 3, 2),
    Flag(Used, 13, 1, 5),
    Bits(ResBit, 13, 1, 6, 2),
    Whole(PositionerIdx, 14, 1),
};
// clang-format on
}  // namespace lnb_fields
inline constexpr RecordLayout kLnbRecord{28, lnb_fields::kFields};

// Transponder, 16 bytes. `SatIdx` is written through SatIndexMap; bytes 14 and 15 are zero.
namespace transponder_fields {
using namespace channeldb::TpField;
// clang-format off
inline constexpr std::array kFields{
    Whole(Freq, 0, 2),
    Whole(Sr, 2, 2),
    Whole(OrgNetId, 4, 2),
    Whole(TsId, 6, 2),
    Whole(SatIdx, 8, 2),
    Whole(NameIndex, 10, 2),
    Bits(Polar, 12, 2, 0, 1),
    Bits(EchoEit, 12, 2, 1, 1),
    Bits(BellEit, 12, 2, 2, 2),
    Bits(ResBit, 12, 2, 4, 12),
};
// clang-format on
}  // namespace transponder_fields
inline constexpr RecordLayout kTransponderRecord{16, transponder_fields::kFields};

// Service, 40 bytes. `TpIdx` is written through TpIndexMap; bit 7 of byte 27 and bytes 30 to
// 39 are never read and written as zero.
namespace service_fields {
using namespace channeldb::SvcField;
// clang-format off
inline constexpr std::array kFields{
    Whole(SvcId, 0, 2),
    Whole(LogicalChNum, 2, 2),
    Whole(PmtPid, 4, 2),
    Whole(PcrPid, 6, 2),
    Whole(VideoPid, 8, 2),
    Flag(IsAc3, 10, 2, 0),
    Bits(AudioAuto, 10, 2, 1, 1),
    Bits(AudioRes, 10, 2, 2, 1),
    Bits(AudioPid, 10, 2, 3, 13),
    Whole(NameIndex, 12, 2),
    Whole(TpIdx, 14, 2),
    Whole(FavIdx, 16, 4),
    Whole(CaSystemId, 20, 4),
    Whole(CurCaSystem, 24, 2),
    Bits(TunerNum, 26, 1, 0, 2),
    Flag(IsSkip, 26, 1, 2),
    Flag(IsCas, 26, 1, 3),
    Flag(IsLock, 26, 1, 4),
    Bits(IsRenamed, 26, 1, 5, 1),
    Bits(IsEitAvail, 26, 1, 6, 2),
    Bits(SoundMode, 27, 1, 0, 3),
    Bits(SoundLevel, 27, 1, 3, 2),
    Bits(MarkBit, 27, 1, 5, 1),
    Bits(DelCheck, 27, 1, 6, 1),
    Whole(ResBit, 28, 2),
};
// clang-format on
}  // namespace service_fields
inline constexpr RecordLayout kServiceRecord{40, service_fields::kFields};

}  // namespace zalvon::settingsfile
