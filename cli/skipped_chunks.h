#pragma once

// Chunks the loads of a saving command (resave, edit) passed over. Each is a "Skipped: …"
// line on stderr as the load reports it; a save over a file read with lost lists is refused
// unless the user allows it, as the window refuses to save such a file under its own name.

#include <string>
#include <vector>

#include "editor/document.h"

namespace zalvon::cli {

class SkippedChunks {
public:
    // OpenOrReport, then the chunks passed over on stderr.
    bool open(editor::Document& document, const std::string& path);
    // False, with the reason on stderr, when `out` is a file read with lost lists and
    // `allowed` is not given.
    bool maySaveAs(const std::string& out, bool allowed) const;
    // " (N chunks skipped)" for the success line; empty when none was.
    std::string note() const;

private:
    std::size_t count_ = 0;
    std::vector<std::string> readWithLostLists_;
};

}  // namespace zalvon::cli
