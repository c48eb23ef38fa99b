#pragma once

// Reading and replacing whole files. Errors of the system reach the caller as
// std::system_error carrying the path and the system's text.

#include <cstdint>
#include <span>
#include <string>

namespace zalvon::settingsfile {

// A file opened for reading, closed when it goes.
class InputFile {
public:
    // Throws std::system_error when the file cannot be opened.
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::uint64_t length() const { return length_; }
    // Reads from the start until `into` is full, the file ends or reading fails; gives the
    // number of bytes read.
    std::size_t readAll(std::span<std::uint8_t> into);

private:
    int fd_ = -1;
    std::uint64_t length_ = 0;
};

// Replaces `path` with `content` followed by `zeroPadding` zero bytes. The bytes go to a
// temporary file in the same folder, reach the disk, and only then take the target's place,
// so a failure at any point leaves the old file as it was (and no temporary file behind).
void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> content,
                         std::uint64_t zeroPadding);

// Copies the file at `path`, as it is, to `path` + ".bak", replacing an older backup the same
// atomic way; the original is only read, never renamed. False when there is no file at `path`.
// Throws std::system_error when the file cannot be read or the backup cannot be written.
bool BackUpFile(const std::string& path);

}  // namespace zalvon::settingsfile
