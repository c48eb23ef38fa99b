#include "cli/tool_document.h"

#include <exception>
#include <functional>
#include <iostream>
#include <system_error>

#include "editor/document_sequences.h"

namespace zalvon::cli {
namespace {

// Runs one sequence; turns what ends it into a line on stderr.
bool Attempt(const std::string& file, const std::function<void()>& sequence) {
    try {
        sequence();
        return true;
    } catch (const std::system_error& error) {
        ReportFailure(file, error.code().message());
    } catch (const std::exception& error) {
        // zlib's own word for a damaged stream is a bare "error".
        const std::string text = error.what();
        ReportFailure(file, text == "error" ? "a compressed chunk is damaged (zlib: error)" : text);
    }
    return false;
}

}  // namespace

void ReportFailure(const std::string& file, const std::string& why) {
    std::cerr << "rirtool: " << file << ": " << why << '\n';
}

bool ToolDocument::load(const std::string& path) {
    messages.refused = false;
    if (!Attempt(path, [&] { editor::LoadSequence(db, rir, path); })) return false;
    if (messages.refused) {
        ReportFailure(path, "refused: not a settings file, or it could not be read whole");
        return false;
    }
    return true;
}

bool ToolDocument::saveAs(const std::string& path) {
    rir.FileName = path;
    return Attempt(path, [&] { editor::SaveSequence(db, rir); });
}

}  // namespace zalvon::cli
