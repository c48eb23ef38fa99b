// rirtool dump: not written yet.

#include <iostream>

#include "cli/commands.h"

namespace zalvon::cli {

int RunDump(Args) {
    std::cerr << "rirtool: dump is not written yet\n";
    return kExitFailed;
}

}  // namespace zalvon::cli
