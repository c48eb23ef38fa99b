#pragma once

// What the status bar says after an action: a step in the past tense ("Deleted 4 channels"),
// an undo or redo with the step's name ("Undo: Add channel"), a file saved or opened with its
// channel count ("Saved 1,600 channels to list.rir").

#include <string>
#include <string_view>

namespace zalvon::editor {

// The words in Windows-1251, as the steps' names are; a file's name, in UTF-8 as paths are,
// follows them.
struct ActionMessage {
    std::string text;
    std::string file;

    bool empty() const { return text.empty(); }
};

// The step's name with its first word in the past tense: "Delete 4 channels" gives
// "Deleted 4 channels"; a name of another form stays as it is.
ActionMessage DoneMessage(std::string_view stepName);
ActionMessage UndoneMessage(std::string_view stepName);
ActionMessage RedoneMessage(std::string_view stepName);
// With `path`'s file name, without its folder.
ActionMessage SavedMessage(int channels, std::string_view path);
ActionMessage OpenedMessage(int channels, std::string_view path);

// 1600 as "1,600".
std::string WithThousands(int number);

}  // namespace zalvon::editor
