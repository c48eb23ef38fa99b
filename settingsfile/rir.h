#pragma once

// CRir: the settings-file object. It owns the current file name, the length of the file
// last read, the name pools built while writing, the favourite counters and group block,
// and the stores that survive loads and saves for the whole run.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "channeldb/channel_tables.h"
#include "channeldb/code_keyed_values.h"
#include "settingsfile/load_result.h"

namespace zalvon::settingsfile {

inline constexpr std::size_t kFavGroups = 16;
inline constexpr std::size_t kFavGroupBlockSize = 2048;
inline constexpr std::size_t kKeptBlockSize = 1836;
inline constexpr std::size_t kKeptRecordCount = 64;
inline constexpr std::size_t kKeptRecordSize = 20;

// Maps indexed by a `Code` or a record index. An index never written reads as 0, so no index
// ever reaches outside the map. The receiver's maps hold 1250 satellites and 9000
// transponders; these start empty and grow as written, a far index taking no more room than
// a near one.
class IndexMap {
public:
    std::uint32_t at(std::int64_t index) const {
        return index >= 0 ? entries_.at(static_cast<std::size_t>(index)) : 0;
    }
    void set(std::int64_t index, std::uint32_t value) {
        if (index >= 0) entries_.put(static_cast<std::size_t>(index), value);
    }

private:
    channeldb::CodeKeyedValues<std::uint32_t> entries_;
};

// Stores that live for the whole run; neither Reset nor a load or save clears them.
struct RirStores {
    IndexMap SatIndexMap;
    IndexMap TpIndexMap;
    IndexMap TpSatMap;
    std::array<std::uint8_t, kKeptBlockSize> KeptBlock{};
    std::array<std::uint8_t, kKeptRecordCount * kKeptRecordSize> KeptRecords{};
};

class CRir {
public:
    explicit CRir(channeldb::TDM_7xx& db);
    virtual ~CRir();

    std::string FileName;
    std::uint32_t LoadedSize = 0;

    std::vector<std::string> ServiceNamePool;  // Windows-1251 texts
    std::vector<std::string> TpNamePool;
    std::array<int, kFavGroups> FavCounters{};
    std::array<std::uint8_t, kFavGroupBlockSize> FavGroupBlock{};
    RirStores stores;

    channeldb::TDM_7xx& db() { return db_; }

    void Reset();
    // Returns the refusal of a file that is not a settings file or could not be read whole,
    // or the chunks an accepted file had to pass over. Sets FileName only once the file is
    // read. Throws std::system_error (the system's text) when the file cannot be opened, and
    // channeldb::TableError when a table refuses a row; the rows read before stay.
    LoadResult LoadFile(const std::string& path);
    // Reads a whole file image already in memory: what LoadFile does after reading the file.
    LoadResult LoadImage(std::span<const std::uint8_t> image);
    // Writes atomically (temporary file in the same folder, then rename). Returns 0 or 5;
    // throws std::system_error when the file cannot be written, leaving the old file intact,
    // and std::length_error when the content does not fit the 1 MiB image.
    int SaveFile(const std::string& path);

private:
    channeldb::TDM_7xx& db_;
};

}  // namespace zalvon::settingsfile
