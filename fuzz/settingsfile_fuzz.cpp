// Feeds arbitrary bytes to the settings-file reader as a whole file image, then saves what
// it loaded and reads that back: a file the editor writes must always be accepted again.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <span>
#include <stdexcept>
#include <vector>

#include "channeldb/channel_tables.h"
#include "settingsfile/chunk_container.h"
#include "settingsfile/rir.h"

namespace {

using namespace zalvon;

// Saves into memory; empty when the content does not fit the image. The image is kept from
// run to run, and only what the last save wrote is cleared again: a save clears the bodies it
// compressed, so past its content the image is still zero.
std::span<const std::uint8_t> SaveToMemory(settingsfile::CRir& rir) {
    static std::vector<std::uint8_t> image(settingsfile::kWriteImageSize + 3);
    static std::size_t dirty = 0;
    std::memset(image.data(), 0, dirty);
    dirty = image.size();
    try {
        rir.Reset();
        const auto written = std::span(image).first(settingsfile::kWriteImageSize);
        dirty = settingsfile::WriteImage(rir, written);
    } catch (const std::length_error&) {
        return {};
    }
    return std::span(image).first(dirty);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    channeldb::TDM_7xx db;
    settingsfile::CRir rir(db);
    try {
        rir.LoadImage(std::span(data, size));
    } catch (const std::exception&) {
        // A table error ends the load; what was read stays and is saved.
    }
    const auto saved = SaveToMemory(rir);
    if (saved.empty()) return 0;

    // Read back as the editor opens its next file: the same objects, tables emptied.
    db.EmptyAllTables();
    rir.Reset();
    // What the editor writes reads back whole: accepted, nothing passed over.
    const settingsfile::LoadResult reread = rir.LoadImage(saved);
    if (!reread.accepted() || !reread.skipped.empty()) std::abort();
    return 0;
}
