#include "runtime/run_time_error.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <utility>

namespace runtime {

namespace {

std::function<void()>& TerminalRestorer() {
    static std::function<void()> restorer;
    return restorer;
}

}  // namespace

void RunTimeError(std::string_view what) {
    // Taken out first, so a restorer that fails in turn cannot loop back here.
    auto restorer = std::exchange(TerminalRestorer(), nullptr);
    if (restorer) restorer();
    std::fprintf(stderr, "pellmora: %.*s\n", static_cast<int>(what.size()), what.data());
    std::fflush(nullptr);
    // _Exit, not exit: the screen objects' destructors must not run after the
    // terminal has been handed back.
    std::_Exit(EXIT_FAILURE);
}

void SetTerminalRestorer(std::function<void()> restorer) {
    TerminalRestorer() = std::move(restorer);
}

void InstallMemoryErrorReport() {
    std::set_new_handler([] { RunTimeError("out of memory"); });
}

}  // namespace runtime
