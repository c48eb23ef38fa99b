// The version chunk: a short text naming the file layout, written into every file and
// never used when reading.

#include <string_view>

#include "settingsfile/byte_cursor.h"
#include "settingsfile/chunk_kinds.h"

namespace zalvon::settingsfile {
namespace {

constexpr std::string_view kVersionText = "RIR v1.1";
constexpr std::size_t kVersionField = 16;
// The receiver's own files carry three NUL bytes after the 16-byte text field.
constexpr std::size_t kVersionBodyLength = kVersionField + 3;

}  // namespace

bool ReadVersion(CRir&, const ChunkView&) { return true; }

std::size_t WriteVersion(CRir&, std::span<std::uint8_t> body) {
    ByteWriter out(body);
    for (std::size_t i = 0; i < kVersionBodyLength; ++i)
        out.u8(i, i < kVersionText.size() ? static_cast<std::uint8_t>(kVersionText[i]) : 0);
    return kVersionBodyLength;
}

}  // namespace zalvon::settingsfile
