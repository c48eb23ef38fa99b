/*
 * Computes the checksum a byte at a time through a 256-entry table built at compile time.
 */
#include "settingsfile/chunk_crc.h"

#include <array>

namespace zalvon::settingsfile {
namespace {

constexpr std::uint32_t kPolynomial = 0x04C11DB7;

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t b = 0; b < 256; ++b) {
        // For b = 1, seven shifts bring the bit to the top and the eighth step leaves 0x04C11DB7.
        std::uint32_t reg = b << 24;
        for (int step = 0; step < 8; ++step)
            reg = (reg & 0x80000000u) ? (reg << 1) ^ kPolynomial : reg << 1;
        table[b] = reg;
    }
    return table;
}

constexpr auto kCrcTable = MakeCrcTable();

}  // namespace

std::uint32_t ChunkCrc(std::span<const std::uint8_t> bytes) {
    std::uint32_t reg = 0xFFFFFFFFu;
    // An empty span leaves the initial 0xFFFFFFFF.
    for (const std::uint8_t byte : bytes) reg = kCrcTable[(reg >> 24) ^ byte] ^ (reg << 8);
    return reg;
}

}  // namespace zalvon::settingsfile
