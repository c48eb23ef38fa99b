#pragma once

// Starts a program with UTF-8 arguments, its standard input read from one file and its
// standard output and error going to two others, and waits for it: what a shell would do,
// without a shell's quoting on either system.

#include <string>
#include <vector>

namespace zalvon::cli::testing {

// The program's exit code, or -1 when it could not be started or did not exit normally.
int RunProgram(const std::string& program, const std::vector<std::string>& args,
               const std::string& inPath, const std::string& outPath, const std::string& errPath);

}  // namespace zalvon::cli::testing
