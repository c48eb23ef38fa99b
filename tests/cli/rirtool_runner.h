#pragma once

// Runs the rirtool program itself in a temporary folder and collects what it printed.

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

class RirtoolRunner {
public:
    // `input` is given on standard input; without it the input is empty.
    ToolRun Rirtool(const std::vector<std::string>& args, const std::string& input = "") {
        const std::string in = folder.file("stdin"), out = folder.file("stdout"),
                          err = folder.file("stderr");
        WriteText(in, input);
        return {RunProgram(RIRTOOL_PATH, args, in, out, err), ReadText(out), ReadText(err)};
    }
    std::string File(const std::string& name) const { return folder.file(name); }

    settingsfile::testing::TempFolder folder;
};

}  // namespace zalvon::cli::testing
