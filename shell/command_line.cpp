/*
 * Handles an argument list before the program starts: --help or --version as the sole argument
 * prints to standard output and yields 0.
 */
#include "shell/command_line.h"

#include <cstdio>
#include <cstring>

#ifndef PELLMORA_VERSION
#define PELLMORA_VERSION "0.1.0"
#endif

namespace shell {

namespace {

constexpr const char* Usage =
    "usage: pellmora [--help | --version]\n"
    "A draft simulator for an eight-team baseball league, in the terminal.\n"
    "Run it in the directory of its pellmora.ini, which names the player file.\n";

}  // namespace

std::optional<int> HandleCommandLine(int argc, char** argv) {
    if (argc <= 1) return std::nullopt;
    // The count must be exactly two, so "--help extra" falls through to the usage text on stderr
    // and 2.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("pellmora %s\n", PELLMORA_VERSION);
        return 0;
    }
    std::fputs(Usage, stderr);
    return 2;
}

}  // namespace shell
