/*
 * Checks the chunk checksum against three fixed values, handing over each text's characters as raw
 * bytes with an explicit length, so no terminator is counted and the empty text is a case too.
 */
#include "settingsfile/chunk_crc.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zalvon::settingsfile {
namespace {

struct CrcCase {
    std::string_view text;
    std::uint32_t crc;
};

TEST(ChunkCrc, GivesTheMpeg2CheckValues) {
    const CrcCase cases[] = {
        {"123456789", 0x0376E6E7},
        {"abc", 0x9B73448C},
        {"", 0xFFFFFFFF},  // nothing processed: the initial value, no final XOR
    };
    for (const auto& c : cases) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(c.text.data());
        EXPECT_EQ(ChunkCrc({bytes, c.text.size()}), c.crc) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace zalvon::settingsfile
