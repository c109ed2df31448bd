#pragma once

#include <optional>

namespace shell {

// The program takes no options; --help and --version answer on standard
// output. Returns the exit code when the program should end at once (0 after
// --help or --version, 2 after anything else), or nothing to go on.
std::optional<int> HandleCommandLine(int argc, char** argv);

}  // namespace shell
