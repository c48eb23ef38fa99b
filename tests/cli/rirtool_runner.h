#pragma once

// Runs the rirtool program itself in a temporary folder and collects what it printed.

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "rir_fixture.h"

namespace zalvon::cli::testing {

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// AddressSanitizer reserves terabytes of address space, so its programs cannot be capped.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
inline constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// Whether RirtoolInLittleMemory caps what rirtool may take: POSIX's prlimit, no sanitizer.
#ifdef _WIN32
inline constexpr bool kMemoryCapped = false;
#else
inline constexpr bool kMemoryCapped = !kAddressSanitizer;
#endif

class RirtoolRunner {
public:
    // `input` is given on standard input; without it the input is empty.
    ToolRun Rirtool(const std::vector<std::string>& args, const std::string& input = "") {
        return Run(RIRTOOL_PATH, args, input);
    }
    // As Rirtool, with rirtool's address space capped to `megabytes` where kMemoryCapped.
    ToolRun RirtoolInLittleMemory(const std::vector<std::string>& args, int megabytes = 1024) {
        if (!kMemoryCapped) return Rirtool(args);
        return RirtoolUnder("--as=" + std::to_string(std::int64_t{megabytes} << 20), args);
    }
    // As Rirtool, under a limit that POSIX's prlimit sets, such as "--fsize=1000".
    ToolRun RirtoolUnder(const std::string& limit, const std::vector<std::string>& args) {
        std::vector<std::string> limited{limit, RIRTOOL_PATH};
        limited.insert(limited.end(), args.begin(), args.end());
        return Run("/usr/bin/prlimit", limited, "");
    }
    std::string File(const std::string& name) const { return folder.file(name); }

    settingsfile::testing::TempFolder folder;

private:
    ToolRun Run(const std::string& program, const std::vector<std::string>& args,
                const std::string& input) {
        const std::string in = folder.file("stdin"), out = folder.file("stdout"),
                          err = folder.file("stderr");
        WriteText(in, input);
        return {RunProgram(program, args, in, out, err), ReadText(out), ReadText(err)};
    }
};

}  // namespace zalvon::cli::testing
