/*
 * Moves whole files or the standard streams in one go and in binary mode, so line ends in files
 * stay as they are. Failure is told apart from empty text by nullopt or false.
 */
#include "cli/text_files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

#include "cli/document_io.h"

namespace zalvon::cli {

std::optional<std::string> ReadTextFile(const std::string& path) {
    if (path == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ReportFailure(path, std::generic_category().message(errno));
        return std::nullopt;
    }
    // One read of the whole file: a stream iterator costs a call a byte.
    file.seekg(0, std::ios::end);
    // tellg() gives -1 on failure; clamped to 0, it cannot turn into a huge size.
    std::string text(static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0)), '\0');
    file.seekg(0);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cuts the text to what was really read, should the file have shrunk meanwhile.
    text.resize(static_cast<std::size_t>(file.gcount()));
    // A short read sets failbit too, so just badbit counts as an error.
    if (file.bad()) {
        ReportFailure(path, "the file could not be read");
        return std::nullopt;
    }
    return text;
}

bool WriteTextFile(const std::string& path, std::string_view text) {
    if (path == "-") {
        std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
        std::cout.flush();
        return static_cast<bool>(std::cout);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        ReportFailure(path, std::generic_category().message(errno));
        return false;
    }
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a late write error shows in the test below.
    file.close();
    if (!file) {
        ReportFailure(path, "the file could not be written");
        return false;
    }
    return true;
}

}  // namespace zalvon::cli
