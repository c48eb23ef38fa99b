#pragma once

// The CRC-32 that guards stored chunks: the CRC of the MPEG-2 and DVB section syntax
// (polynomial 0x04C11DB7, most significant bit first, initial value 0xFFFFFFFF, no final XOR).

#include <cstdint>
#include <span>

namespace zalvon::settingsfile {

std::uint32_t ChunkCrc(std::span<const std::uint8_t> bytes);

}  // namespace zalvon::settingsfile
