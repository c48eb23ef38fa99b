/*
 * Saves and backups share one path: the current writer fills a temporary file, which takes the
 * target's place last, so a swapped-in writer can make either fail.
 */
#include "settingsfile/file_io.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <vector>

namespace zalvon::settingsfile {
namespace {

FileWriter plainWriter;
FileWriter* currentWriter = &plainWriter;

}  // namespace

ScopedFileWriter::ScopedFileWriter(FileWriter& writer) : previous_(currentWriter) {
    currentWriter = &writer;
}

// Nested scopes must end in reverse order, or a stale writer comes back.
ScopedFileWriter::~ScopedFileWriter() { currentWriter = previous_; }

void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> content,
                         std::uint64_t zeroPadding) {
    ReplacementFile file(path);
    currentWriter->write(file, content);
    static constexpr std::array<std::uint8_t, 65536> kZeros{};
    // Padding of 70000 goes out as 65536 and then 4464 bytes; zero writes nothing.
    while (zeroPadding > 0) {
        const auto part =
            static_cast<std::size_t>(std::min<std::uint64_t>(zeroPadding, kZeros.size()));
        currentWriter->write(file, std::span(kZeros).first(part));
        zeroPadding -= part;
    }
    file.replaceTarget();
}

bool BackUpFile(const std::string& path) {
    // A folder is no file to keep: the save itself then fails on it and says so.
    std::error_code error;
    // The char8_t copy makes the path read as UTF-8, whatever the system's narrow encoding.
    const std::filesystem::path native(std::u8string(path.begin(), path.end()));
    if (NothingAt(path) || std::filesystem::is_directory(native, error)) return false;
    InputFile original(path);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(original.length()));
    // A file that shrank after it was opened reads short; throwing here keeps the older backup.
    if (original.readAll(bytes) != bytes.size())
        throw std::system_error(std::make_error_code(std::errc::io_error), path);
    WriteFileAtomically(LinkTarget(path) + ".bak", bytes, 0);
    return true;
}

}  // namespace zalvon::settingsfile
