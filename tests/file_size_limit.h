#pragma once

// Makes every write beyond `limit` bytes of one file fail, as a full disk would, for the
// scope's duration: through the system's file size limit on POSIX systems, and through the
// settings file's writer seam on Windows, which has no such limit.

#ifdef _WIN32
#include <cstdint>
#include <system_error>

#include "settingsfile/file_io.h"
#else
#include <sys/resource.h>

#include <csignal>
#endif

namespace zalvon::testing {

#ifdef _WIN32
class FileSizeLimit : public settingsfile::FileWriter {
public:
    explicit FileSizeLimit(std::uint64_t limit) : limit_(limit), scoped_(*this) {}

    void write(settingsfile::ReplacementFile& file, std::span<const std::uint8_t> bytes) override {
        const std::uint64_t room = file.size() < limit_ ? limit_ - file.size() : 0;
        if (bytes.size() <= room) return file.write(bytes);
        file.write(bytes.first(static_cast<std::size_t>(room)));
        throw std::system_error(std::make_error_code(std::errc::file_too_large), "size limit");
    }

private:
    std::uint64_t limit_;
    settingsfile::ScopedFileWriter scoped_;
};
#else
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};
#endif

}  // namespace zalvon::testing
