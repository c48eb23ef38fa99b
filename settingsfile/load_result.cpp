/*
 * Turns a skipped chunk into a message of tag, kind and reason, with the tag as fixed-width hex.
 */
#include "settingsfile/load_result.h"

#include <cstdio>

namespace zalvon::settingsfile {

std::string TagText(std::uint32_t tag) {
    // Two characters for "0x", eight digits and the closing NUL.
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(tag));
    return text;
}

channeldb::MarkedText SkippedChunk::describe() const {
    return channeldb::MarkedText(ZALVON_TR_NOOP("CoreText", "%1 %2 (%3)"),
                                 {channeldb::MarkedText::Plain(TagText(tag)),
                                  channeldb::MarkedText(what), channeldb::MarkedText(why)});
}

}  // namespace zalvon::settingsfile
