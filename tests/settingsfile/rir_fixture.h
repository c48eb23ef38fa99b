#pragma once

// A channel database with its settings-file object, and a temporary folder for the files a
// test writes and reads.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "channeldb/channel_tables.h"
#include "settingsfile/rir.h"

namespace zalvon::settingsfile::testing {

class TempFolder {
public:
    // A folder of a new random name: create_directory says whether it was new.
    TempFolder() {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = std::filesystem::temp_directory_path() /
                    ("zalvon-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(path_)) return;
        }
        throw std::runtime_error("no temporary folder");
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

class RirFixture : public ::testing::Test {
protected:
    // Loads the way the window does: tables emptied, the object reset, then the file read.
    void Load(const std::string& path) {
        db.EmptyAllTables();
        rir.Reset();
        loaded = rir.LoadFile(path);
    }
    void LoadBytes(const std::vector<std::uint8_t>& bytes) {
        const std::string path = folder.file("in.rir");
        WriteBytes(path, bytes);
        Load(path);
    }
    std::vector<std::uint8_t> Save(std::uint32_t loadedSize = 0) {
        const std::string path = folder.file("out.rir");
        rir.LoadedSize = loadedSize;
        rir.Reset();
        EXPECT_EQ(rir.SaveFile(path), 0);
        return ReadBytes(path);
    }

    channeldb::TDM_7xx db;
    CRir rir{db};
    LoadResult loaded;  // of the last Load
    TempFolder folder;
};

}  // namespace zalvon::settingsfile::testing
