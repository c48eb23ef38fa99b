#include "editor/action_messages.h"

#include <array>
#include <utility>

namespace zalvon::editor {
namespace {

std::string_view FileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string Channels(int count) {
    return WithThousands(count) + (count == 1 ? " channel" : " channels");
}

}  // namespace

ActionMessage DoneMessage(std::string_view stepName) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kPastTense{{
        {"Add", "Added"},
        {"Clear", "Cleared"},
        {"Delete", "Deleted"},
        {"Edit", "Edited"},
        {"Move", "Moved"},
        {"Order", "Ordered"},
        {"Sort", "Sorted"},
    }};
    const std::string_view verb = stepName.substr(0, stepName.find(' '));
    for (const auto& [present, past] : kPastTense) {
        if (verb == present)
            return {std::string(past) + std::string(stepName.substr(verb.size())), {}};
    }
    return {std::string(stepName), {}};
}

ActionMessage UndoneMessage(std::string_view stepName) {
    return {"Undo: " + std::string(stepName), {}};
}

ActionMessage RedoneMessage(std::string_view stepName) {
    return {"Redo: " + std::string(stepName), {}};
}

ActionMessage SavedMessage(int channels, std::string_view path) {
    return {"Saved " + Channels(channels) + " to ", std::string(FileNameOf(path))};
}

ActionMessage OpenedMessage(int channels, std::string_view path) {
    return {"Opened " + Channels(channels) + " from ", std::string(FileNameOf(path))};
}

std::string WithThousands(int number) {
    std::string digits = std::to_string(number < 0 ? -static_cast<long long>(number) : number);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    return number < 0 ? '-' + digits : digits;
}

}  // namespace zalvon::editor
