// Feeds arbitrary text to `rirtool build`'s dump reader. Refused or accepted, it must end
// without a crash, a leak or a sanitizer report; a dump it accepts must come back the same
// through `rirtool dump`: building the dump of the built document gives the same dump again.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/dump_reader.h"
#include "cli/dump_writer.h"

namespace {

using namespace zalvon;

// The dump of a document built from `json`; empty when the reader refuses it.
std::string Rebuilt(std::string_view json) {
    editor::Document document;
    try {
        cli::FillFromDump(document, json);
    } catch (const cli::DumpRefusal&) {
        return {};
    }
    std::ostringstream dump;
    cli::WriteDump(dump, document, {});
    return dump.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string first = Rebuilt({reinterpret_cast<const char*>(data), size});
    if (first.empty()) return 0;
    if (Rebuilt(first) != first) std::abort();
    return 0;
}
