#pragma once

// Conversion between the receiver's character set (ISO/IEC 8859-5 for Cyrillic) and the
// editor's Windows-1251, and the names of the conditional-access systems.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zalvon::settingsfile {

// Reads at most `limit` receiver bytes, stopping before the first NUL; drops the DVB
// emphasis codes 0x86 and 0x87.
std::string DecodeText(std::span<const std::uint8_t> bytes, std::size_t limit);

// One receiver byte per Windows-1251 byte, no terminator.
std::string EncodeText(std::string_view text);

// True for a Windows-1251 character that the receiver shows as typed: printable ASCII and the
// Cyrillic letters its character set shares. "Ё" and the signs above 0x7F come out as other
// characters.
bool ReceiverShowsAsTyped(char c);

// The name for an exact CaSystemId value, or the empty text.
std::string CaSystemName(std::uint32_t value);

}  // namespace zalvon::settingsfile
