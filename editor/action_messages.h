#pragma once

// What the status bar says after an action: a step in the past tense ("Deleted 4 channels"),
// an undo or redo with the step's name ("Undo: Add channel"), a file saved or opened with its
// channel count ("Saved 1,600 channels to list.rir").

#include <string>
#include <string_view>

#include "channeldb/marked_text.h"

namespace zalvon::editor {

struct ActionMessage {
    channeldb::MarkedText text;

    bool empty() const { return text.isPlain() && text.plainText().empty(); }
};

// The step's name in the past tense: "Delete 4 channels" gives "Deleted 4 channels"; a name of
// another form stays as it is.
ActionMessage DoneMessage(const channeldb::MarkedText& step);
ActionMessage UndoneMessage(const channeldb::MarkedText& step);
ActionMessage RedoneMessage(const channeldb::MarkedText& step);
// With `path`'s file name, without its folder.
ActionMessage SavedMessage(int channels, std::string_view path);
ActionMessage OpenedMessage(int channels, std::string_view path);

// 1600 as "1,600".
std::string WithThousands(int number);

}  // namespace zalvon::editor
