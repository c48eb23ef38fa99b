#include "settingsfile/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace zalvon::settingsfile {
namespace {

[[noreturn]] void ThrowSystemError(int error, const std::string& path) {
    throw std::system_error(error, std::generic_category(), path);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The temporary file next to the target: removed again unless it was renamed over the target.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) : path_(target + ".XXXXXX") {
        fd_ = mkostemp(path_.data(), O_CLOEXEC);
        if (fd_ < 0) ThrowSystemError(errno, target);
    }
    ~TemporaryFile() {
        if (fd_ >= 0) close(fd_);
        if (!committed_) unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // Closes the file, reporting an error of the last write that the system kept back.
    int closeFile() {
        const int result = close(fd_);
        fd_ = -1;
        return result;
    }
    void commit() { committed_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    bool committed_ = false;
};

void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::string& target) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowSystemError(errno, target);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

// A new file gets the mode a plain create would give it; a replaced file keeps its own.
mode_t ModeFor(const std::string& path) {
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the rename has happened; a folder that cannot be synced is no error
    fsync(fd);
    close(fd);
}

}  // namespace

InputFile::InputFile(const std::string& path) {
    fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) ThrowSystemError(errno, path);
    struct stat status {};
    if (fstat(fd_, &status) != 0) {
        const int error = errno;
        close(fd_);
        ThrowSystemError(error, path);
    }
    if (S_ISDIR(status.st_mode)) {
        close(fd_);
        ThrowSystemError(EISDIR, path);
    }
    length_ = static_cast<std::uint64_t>(status.st_size);
}

InputFile::~InputFile() { close(fd_); }

std::size_t InputFile::readAll(std::span<std::uint8_t> into) {
    std::size_t total = 0;
    while (total < into.size()) {
        const ssize_t got = read(fd_, into.data() + total, into.size() - total);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        total += static_cast<std::size_t>(got);
    }
    return total;
}

void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> content,
                         std::uint64_t zeroPadding) {
    const mode_t mode = ModeFor(path);
    TemporaryFile temporary(path);
    WriteAll(temporary.fd(), content, path);
    static constexpr std::array<std::uint8_t, 65536> kZeros{};
    while (zeroPadding > 0) {
        const auto part =
            static_cast<std::size_t>(std::min<std::uint64_t>(zeroPadding, kZeros.size()));
        WriteAll(temporary.fd(), std::span(kZeros).first(part), path);
        zeroPadding -= part;
    }
    if (fchmod(temporary.fd(), mode) != 0 || fsync(temporary.fd()) != 0 ||
        temporary.closeFile() != 0)
        ThrowSystemError(errno, path);
    if (rename(temporary.path().c_str(), path.c_str()) != 0) ThrowSystemError(errno, path);
    temporary.commit();
    SyncFolder(FolderOf(path));
}

bool BackUpFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 && errno == ENOENT) return false;
    InputFile original(path);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(original.length()));
    if (original.readAll(bytes) != bytes.size()) ThrowSystemError(EIO, path);
    WriteFileAtomically(path + ".bak", bytes, 0);
    return true;
}

}  // namespace zalvon::settingsfile
