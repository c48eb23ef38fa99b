// Files through POSIX descriptors: the replacement is renamed over the target, which the
// system does in one step, and the folder is synced so the rename itself survives a crash.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "settingsfile/file_io.h"

namespace zalvon::settingsfile {
namespace {

[[noreturn]] void ThrowSystemError(int error, const std::string& path) {
    throw std::system_error(error, std::generic_category(), path);
}

int Descriptor(std::intptr_t file) { return static_cast<int>(file); }

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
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

bool NothingAt(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) != 0 && errno == ENOENT;
}

InputFile::InputFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowSystemError(errno, path);
    file_ = fd;
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        const int error = errno;
        close(fd);
        ThrowSystemError(error, path);
    }
    if (S_ISDIR(status.st_mode)) {
        close(fd);
        ThrowSystemError(EISDIR, path);
    }
    length_ = static_cast<std::uint64_t>(status.st_size);
}

InputFile::~InputFile() { close(Descriptor(file_)); }

std::size_t InputFile::readAll(std::span<std::uint8_t> into) {
    std::size_t total = 0;
    while (total < into.size()) {
        const ssize_t got = read(Descriptor(file_), into.data() + total, into.size() - total);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        total += static_cast<std::size_t>(got);
    }
    return total;
}

ReplacementFile::ReplacementFile(const std::string& target)
    : target_(target), path_(target + ".XXXXXX") {
    const int fd = mkostemp(path_.data(), O_CLOEXEC);
    if (fd < 0) ThrowSystemError(errno, target_);
    file_ = fd;
}

ReplacementFile::~ReplacementFile() {
    if (file_ >= 0) close(Descriptor(file_));
    if (!replaced_) unlink(path_.c_str());
}

void ReplacementFile::write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(Descriptor(file_), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowSystemError(errno, target_);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
        size_ += static_cast<std::uint64_t>(written);
    }
}

void ReplacementFile::replaceTarget() {
    const int fd = Descriptor(file_);
    if (fchmod(fd, ModeFor(target_)) != 0 || fsync(fd) != 0) ThrowSystemError(errno, target_);
    file_ = -1;
    // Closing reports an error of the last write that the system kept back.
    if (close(fd) != 0) ThrowSystemError(errno, target_);
    if (rename(path_.c_str(), target_.c_str()) != 0) ThrowSystemError(errno, target_);
    replaced_ = true;
    SyncFolder(FolderOf(target_));
}

}  // namespace zalvon::settingsfile
