// The entry point: reads the command line, then either ends at once, runs a
// headless command, or constructs the draft program on the real terminal,
// runs it and destroys it.
#include <cstdio>
#include <iostream>
#include <memory>
#include <variant>

#include "cli/command_line.h"
#include "cli/draft_command.h"
#include "runtime/run_time_error.h"
#include "shell/application.h"
#include "tui/curses_screen.h"

namespace {

cli::TExitCode RunDraft(draft::TStartOptions options) {
    if (const cli::TExitCode read = cli::ReadStartLeague(options, std::cerr);
        read != cli::ExitSuccess) {
        return read;
    }
    runtime::InstallMemoryErrorReport();
    std::unique_ptr<tui::TCursesScreen> terminal;
    try {
        terminal = std::make_unique<tui::TCursesScreen>();
    } catch (const tui::TCannotRun& cannot) {
        std::fprintf(stderr, "pellmora: %s\n", cannot.what());
        return cli::ExitMisuse;
    }
    tui::TCursesScreen& screen = *terminal;
    runtime::SetTerminalRestorer([] { tui::TCursesScreen::RestoreTerminal(); });
    try {
        shell::TDraftApp DraftApp(screen, options);
        DraftApp.Run();
    } catch (const tui::TInputEnded&) {
        // The terminal went away; the screen gives back what it still can.
        return cli::ExitFailure;
    }
    return cli::ExitSuccess;
}

// Each outcome of the command line, run.
struct TRun {
    cli::TExitCode operator()(const cli::TEndNow& end) const { return end.Code; }
    cli::TExitCode operator()(const draft::TStartOptions& options) const {
        return RunDraft(options);
    }
    cli::TExitCode operator()(const cli::TSimulateOptions& options) const {
        cli::TConsole console = cli::SystemConsole();
        return cli::RunSimulate(options, console);
    }
    cli::TExitCode operator()(const cli::TImportOptions& options) const {
        return cli::RunImport(options, std::cerr);
    }
    cli::TExitCode operator()(const cli::TBoardOptions& options) const {
        cli::TConsole console = cli::SystemConsole();
        return cli::RunBoard(options, console);
    }
};

}  // namespace

// std::visit throws only on a variant that an exception left without a
// value, and the command line's outcome always has one.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    return std::visit(TRun{}, cli::ParseCommandLine(argc, argv, std::cout, std::cerr));
}
