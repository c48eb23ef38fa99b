#pragma once

// One-shot zlib calls as the file format uses them: each chunk body is one zlib stream,
// deflated at level 9 and inflated into a buffer of its declared size.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zalvon::settingsfile {

// Inflates one zlib stream into exactly `declaredSize` bytes. Throws std::runtime_error("error")
// when zlib finds the stream damaged or it needs more room than declared. Gives nothing when it
// inflates to fewer bytes than declared: the bytes short of the declared length would be
// undefined.
std::optional<std::vector<std::uint8_t>> InflateExact(std::span<const std::uint8_t> stream,
                                                      std::size_t declaredSize);

// Deflates `body` at level 9 (default window, memory level and strategy) into `stream`,
// replacing its content. Throws std::runtime_error("error") when zlib fails.
void DeflateBest(std::span<const std::uint8_t> body, std::vector<std::uint8_t>& stream);

}  // namespace zalvon::settingsfile
