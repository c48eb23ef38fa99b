// Files through POSIX descriptors: the replacement is renamed over the target, which the
// system does in one step, and the folder is synced so the rename itself survives a crash.
// A replacement holds a lock on its temporary file while it lives; the system drops the lock
// of a killed process, so a temporary nobody holds is one a killed save left.

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>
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

std::string NameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A temporary file is the target's name, this mark and six letters or digits of mkostemp.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;

bool IsTemporaryOf(std::string_view name, std::string_view target) {
    if (name.size() != target.size() + kTemporaryMark.size() + kTemporaryLetters ||
        !name.starts_with(target) ||
        name.substr(target.size(), kTemporaryMark.size()) != kTemporaryMark)
        return false;
    for (const char c : name.substr(name.size() - kTemporaryLetters))
        if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z'))
            return false;
    return true;
}

// Removes the temporary files of `target` that no living replacement holds. Removing them is
// tidying up: a folder that cannot be read or a file that cannot go is no error.
void RemoveAbandonedTemporaries(const std::string& target) {
    const std::string folder = FolderOf(target), name = NameOf(target);
    DIR* entries = opendir(folder.c_str());
    if (!entries) return;
    while (const dirent* entry = readdir(entries)) {
        if (!IsTemporaryOf(entry->d_name, name)) continue;
        const std::string path = folder + "/" + entry->d_name;
        const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat status {};
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlink(path.c_str());
        close(fd);
    }
    closedir(entries);
}

// Links lead on at most this many times, as the system's own path lookup allows.
constexpr int kMostLinks = 40;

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

std::string LinkTarget(const std::string& path) {
    std::string target = path;
    for (int i = 0; i < kMostLinks; ++i) {
        struct stat status {};
        if (lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return target;
        std::error_code error;
        const std::string next = std::filesystem::read_symlink(target, error).string();
        if (error || next.empty()) return target;
        target = next.front() == '/' ? next : FolderOf(target) + "/" + next;
    }
    return target;  // a loop of links: the rename then reports it
}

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
    : target_(LinkTarget(target)),
      path_(target_ + std::string(kTemporaryMark) + std::string(kTemporaryLetters, 'X')) {
    const int fd = mkostemp(path_.data(), O_CLOEXEC);
    if (fd < 0) ThrowSystemError(errno, target_);
    file_ = fd;
    flock(fd, LOCK_EX);  // held until the descriptor closes; see above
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
    RemoveAbandonedTemporaries(target_);
}

}  // namespace zalvon::settingsfile
