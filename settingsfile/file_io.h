#pragma once

// Reading and replacing whole files. Paths are UTF-8 on every system. Errors of the system
// reach the caller as std::system_error carrying the path and the system's text.

#include <cstdint>
#include <span>
#include <string>

namespace zalvon::settingsfile {

// A file opened for reading, closed when it goes.
class InputFile {
public:
    // Throws std::system_error when the file cannot be opened or is a folder.
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::uint64_t length() const { return length_; }
    // Reads from the start until `into` is full, the file ends or reading fails; gives the
    // number of bytes read.
    std::size_t readAll(std::span<std::uint8_t> into);

private:
    std::intptr_t file_ = -1;  // a descriptor on POSIX systems, a HANDLE on Windows
    std::uint64_t length_ = 0;
};

// A new file in the folder of `target` that takes the target's place once it is complete.
// Until then, going away removes it again. A `target` that is a symbolic link stays one: the
// file it leads to is replaced. Temporary files an earlier replacement of the same target
// left when it was killed are removed. Every failure throws std::system_error naming the
// target.
class ReplacementFile {
public:
    explicit ReplacementFile(const std::string& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Appends all of `bytes`.
    void write(std::span<const std::uint8_t> bytes);
    // The bytes written so far.
    std::uint64_t size() const { return size_; }
    // Brings the bytes to the disk, then puts the file in the target's place in one step; a
    // replaced target's permissions carry over.
    void replaceTarget();

private:
    std::string target_;
    std::string path_;
    std::intptr_t file_ = -1;  // as in InputFile
    std::uint64_t size_ = 0;
    bool replaced_ = false;
};

// The file a save of `path` writes: the end of its chain of symbolic links (on Windows, the
// path itself). A link to a missing file leads to where that file would be.
std::string LinkTarget(const std::string& path);

// Every write of WriteFileAtomically passes through the current writer: the plain one,
// unless a test has put in one that fails part-way, as a full disk does.
class FileWriter {
public:
    virtual ~FileWriter() = default;
    virtual void write(ReplacementFile& file, std::span<const std::uint8_t> bytes) {
        file.write(bytes);
    }
};

// Makes `writer` the current writer for its own lifetime.
class ScopedFileWriter {
public:
    explicit ScopedFileWriter(FileWriter& writer);
    ~ScopedFileWriter();
    ScopedFileWriter(const ScopedFileWriter&) = delete;
    ScopedFileWriter& operator=(const ScopedFileWriter&) = delete;

private:
    FileWriter* previous_;
};

// Replaces `path` with `content` followed by `zeroPadding` zero bytes. The bytes go to a
// temporary file in the same folder, reach the disk, and only then take the target's place,
// so a failure at any point leaves the old file as it was (and no temporary file behind).
void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> content,
                         std::uint64_t zeroPadding);

// True only when the system says that nothing stands at `path`; any other failure to look
// counts as something there, so that opening it reports the failure.
bool NothingAt(const std::string& path);

// Copies the file at `path`, as it is, to its LinkTarget + ".bak", replacing an older backup the
// same atomic way; the original is only read, never renamed. False when there is no file at `path`
// or a folder.
// Throws std::system_error when the file cannot be read or the backup cannot be written.
bool BackUpFile(const std::string& path);

}  // namespace zalvon::settingsfile
