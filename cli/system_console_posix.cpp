// POSIX systems hand over the arguments as bytes (UTF-8 here) and never translate line ends.

#include "cli/system_console.h"

namespace zalvon::cli {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

void UseBinaryStandardStreams() {}

}  // namespace zalvon::cli
