#include "editor/transponder_list_file.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "settingsfile/file_io.h"

namespace zalvon::editor {

exchange::ListReadResult ReadTransponderListFile(const std::string& path) {
    settingsfile::InputFile file(path);
    // One byte past the limit is enough for the reader to refuse the file as too large.
    const std::uint64_t wanted =
        std::min<std::uint64_t>(file.length(), exchange::kMaxListBytes + 1);
    std::string text(static_cast<std::size_t>(wanted), '\0');
    text.resize(file.readAll(std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size())));
    return exchange::ReadTransponderList(text);
}

}  // namespace zalvon::editor
