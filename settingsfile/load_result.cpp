#include "settingsfile/load_result.h"

#include <cstdio>

namespace zalvon::settingsfile {

std::string TagText(std::uint32_t tag) {
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(tag));
    return text;
}

std::string SkippedChunk::describe() const { return TagText(tag) + ' ' + what + " (" + why + ')'; }

}  // namespace zalvon::settingsfile
