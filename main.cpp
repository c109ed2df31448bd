// The entry point: reads the command line, then either runs a headless
// command or constructs the draft program on the real terminal, runs it and
// destroys it.
#include <cstdio>
#include <iostream>
#include <memory>

#include "cli/command_line.h"
#include "cli/rankings_league.h"
#include "cli/terminal_text.h"
#include "runtime/run_time_error.h"
#include "shell/application.h"
#include "shell/start_options.h"
#include "tui/curses_screen.h"

int main(int argc, char** argv) {
    const cli::TCommandLine line = cli::ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (line.ExitCode) return *line.ExitCode;
    if (line.Command == cli::TCommand::Import) return cli::RunImport(line.Import, std::cerr);
    if (line.Command == cli::TCommand::Board) {
        cli::TConsole console = cli::SystemConsole();
        return cli::RunBoard(line.Board, console);
    }
    if (line.Command == cli::TCommand::Simulate) {
        cli::TConsole console = cli::SystemConsole();
        return cli::RunSimulate(line.Simulate, console);
    }

    shell::TStartOptions options{line.Draft.Seed, line.Draft.LogFile, line.Draft.Opponents};
    options.Coach = line.Draft.OpponentsGiven;
    if (!line.Draft.RankingsFile.empty()) {
        cli::TLeagueFile file = cli::ReadLeagueFile(line.Draft.RankingsFile);
        if (!file.League) {
            std::fprintf(stderr, "pellmora: %s: %s\n",
                         cli::Printable(line.Draft.RankingsFile).c_str(),
                         cli::Printable(file.Problem).c_str());
            return 1;
        }
        options.League = std::make_shared<league::TPlayerFileContents>(std::move(*file.League));
        options.LeagueFile = line.Draft.RankingsFile;
    }
    runtime::InstallMemoryErrorReport();
    std::unique_ptr<tui::TCursesScreen> terminal;
    try {
        terminal = std::make_unique<tui::TCursesScreen>();
    } catch (const tui::TCannotRun& cannot) {
        std::fprintf(stderr, "pellmora: %s\n", cannot.what());
        return 2;
    }
    tui::TCursesScreen& screen = *terminal;
    runtime::SetTerminalRestorer([] { tui::TCursesScreen::RestoreTerminal(); });
    try {
        shell::TDraftApp DraftApp(screen, options);
        DraftApp.Run();
    } catch (const tui::TInputEnded&) {
        // The terminal went away; the screen gives back what it still can.
        return 1;
    }
    return 0;
}
