/*
 * Builds the status messages as patterns with their parts still separate. A finished step is
 * looked up by its English pattern in a table of past tenses, while undo and redo wrap the step's
 * whole name as one part of a new pattern. The messages for saving and opening share the helpers
 * that count channels and cut a path to its file name.
 */
#include "editor/action_messages.h"

#include <cstring>

namespace zalvon::editor {
namespace {

using channeldb::MarkedText;

MarkedText FileNameOf(std::string_view path) {
    // Both separators count, so "lists\tv/a.rir" gives "a.rir"; a path without either is taken
    // whole.
    const std::size_t slash = path.find_last_of("/\\");
    return MarkedText::FileName(
        std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
}

MarkedText Channels(int count) {
    return channeldb::Filled(count == 1 ? ZALVON_TR_NOOP("CoreText", "%1 channel")
                                        : ZALVON_TR_NOOP("CoreText", "%1 channels"),
                             {WithThousands(count)});
}

// Each step's pattern with its past tense; the parts stay.
struct Tense {
    // Must match the step's pattern character for character, since `DoneMessage` compares the two
    // as text; a step missing here keeps its present tense.
    const char* present;
    channeldb::TextMark past;
};

constexpr Tense kPastTense[] = {
    {"Add %1", ZALVON_TR_NOOP("CoreText", "Added %1")},
    {"Add to favourite group", ZALVON_TR_NOOP("CoreText", "Added to favourite group")},
    {"Add %1 to favourite group", ZALVON_TR_NOOP("CoreText", "Added %1 to favourite group")},
    {"Clear LNB", ZALVON_TR_NOOP("CoreText", "Cleared LNB")},
    {"Delete", ZALVON_TR_NOOP("CoreText", "Deleted")},
    {"Delete %1", ZALVON_TR_NOOP("CoreText", "Deleted %1")},
    {"Delete channels of satellite", ZALVON_TR_NOOP("CoreText", "Deleted channels of satellite")},
    {"Delete channels of transponder",
     ZALVON_TR_NOOP("CoreText", "Deleted channels of transponder")},
    {"Edit", ZALVON_TR_NOOP("CoreText", "Edited")},
    {"Edit %1", ZALVON_TR_NOOP("CoreText", "Edited %1")},
    {"Edit %1 of %2", ZALVON_TR_NOOP("CoreText", "Edited %1 of %2")},
    {"Move", ZALVON_TR_NOOP("CoreText", "Moved")},
    {"Move %1", ZALVON_TR_NOOP("CoreText", "Moved %1")},
    {"Move favourite up", ZALVON_TR_NOOP("CoreText", "Moved favourite up")},
    {"Move favourite down", ZALVON_TR_NOOP("CoreText", "Moved favourite down")},
    {"Order like", ZALVON_TR_NOOP("CoreText", "Ordered like")},
    {"Sort by %1", ZALVON_TR_NOOP("CoreText", "Sorted by %1")},
};

}  // namespace

ActionMessage DoneMessage(const MarkedText& step) {
    if (step.isPlain()) return {step};
    for (const Tense& tense : kPastTense) {
        if (std::strcmp(tense.present, step.pattern().text) == 0)
            return {MarkedText(tense.past, step.parts())};
    }
    return {step};
}

ActionMessage UndoneMessage(const MarkedText& step) {
    return {MarkedText(ZALVON_TR_NOOP("CoreText", "Undo: %1"), {step})};
}

ActionMessage RedoneMessage(const MarkedText& step) {
    return {MarkedText(ZALVON_TR_NOOP("CoreText", "Redo: %1"), {step})};
}

ActionMessage SavedMessage(int channels, std::string_view path) {
    return {MarkedText(ZALVON_TR_NOOP("CoreText", "Saved %1 to %2"),
                       {Channels(channels), FileNameOf(path)})};
}

ActionMessage OpenedMessage(int channels, std::string_view path) {
    return {MarkedText(ZALVON_TR_NOOP("CoreText", "Opened %1 from %2"),
                       {Channels(channels), FileNameOf(path)})};
}

std::string WithThousands(int number) {
    // Widened before the sign is dropped, because the smallest int has no positive counterpart in
    // int.
    std::string digits = std::to_string(number < 0 ? -static_cast<long long>(number) : number);
    // Goes from the right, so an insertion leaves the places still to come unmoved: 1234567 gets
    // commas at 4 and then at 1, while 100 starts at 0 and gets none.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    return number < 0 ? '-' + digits : digits;
}

}  // namespace zalvon::editor
