// rirtool demo: not written yet.

#include <iostream>

#include "cli/commands.h"

namespace zalvon::cli {

int RunDemo(Args) {
    std::cerr << "rirtool: demo is not written yet\n";
    return kExitFailed;
}

}  // namespace zalvon::cli
