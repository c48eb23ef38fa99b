#pragma once

// What the system hands rirtool at start, in the tool's own terms: the arguments as UTF-8,
// and standard output and error that pass every byte unchanged, so the tool writes the same
// bytes on every system (no CR before LF on Windows).

#include <string>
#include <vector>

namespace zalvon::cli {

// The arguments after the program's name.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

void UseBinaryStandardStreams();

}  // namespace zalvon::cli
