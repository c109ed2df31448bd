// The entry point: constructs the application on the real terminal, runs it
// and destroys it.
#include <cstdio>

#include "runtime/run_time_error.h"
#include "shell/application.h"
#include "shell/command_line.h"
#include "tui/curses_screen.h"

int main(int argc, char** argv) {
    if (auto code = shell::HandleCommandLine(argc, argv)) return *code;
    if (auto reason = tui::TCursesScreen::CannotRun()) {
        std::fprintf(stderr, "pellmora: %s\n", reason->c_str());
        return 2;
    }
    runtime::InstallMemoryErrorReport();
    tui::TCursesScreen screen;
    runtime::SetTerminalRestorer([] { tui::TCursesScreen::RestoreTerminal(); });
    {
        shell::TDraftApp DraftApp(screen);
        DraftApp.Run();
    }
    return 0;
}
