/*
 * Remembers, over the loads of one command, how many chunks were passed over and which files lost
 * list data by it. open() has to run for the inputs before maySaveAs() and note() are asked, since
 * both answer from what it gathered.
 */
#include "cli/skipped_chunks.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "cli/document_io.h"

namespace zalvon::cli {
namespace {

std::filesystem::path NativePath(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The same file under another name (a link, another spelling of the folder) counts as the same.
bool SameFile(const std::string& a, const std::string& b) {
    // With an error code, equivalent() returns false instead of throwing, so an output that does
    // not exist yet counts as a different file.
    std::error_code error;
    return a == b || std::filesystem::equivalent(NativePath(a), NativePath(b), error);
}

}  // namespace

bool SkippedChunks::open(editor::Document& document, const std::string& path) {
    settingsfile::LoadResult loaded;
    if (!OpenOrReport(document, path, &loaded)) return false;
    for (const settingsfile::SkippedChunk& chunk : loaded.skipped)
        std::cerr << "Skipped: " << chunk.describe().English() << '\n';
    // Adds up over several loads; a failed load returns earlier and adds nothing.
    count_ += loaded.skipped.size();
    if (loaded.lostListData()) readWithLostLists_.push_back(path);
    return true;
}

bool SkippedChunks::maySaveAs(const std::string& out, bool allowed) const {
    if (allowed) return true;
    for (const std::string& in : readWithLostLists_) {
        if (!SameFile(in, out)) continue;
        ReportFailure(out,
                      "was not saved: it was read with skipped chunks, whose lists a save over it "
                      "would lose for good (--allow-skipped saves anyway)");
        return false;
    }
    return true;
}

std::string SkippedChunks::note() const {
    if (count_ == 0) return {};
    return " (" + std::to_string(count_) + (count_ == 1 ? " chunk" : " chunks") + " skipped)";
}

}  // namespace zalvon::cli
