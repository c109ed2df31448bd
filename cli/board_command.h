#pragma once

// pellmora board: the board and the recap of a draft kept in a pick log (its
// latest draft, or the one --draft names), undone turns left out. On a
// terminal an aligned table fitted to its width; written to a file or a
// pipe, or with --csv, CSV, one line a turn with its grade and its team's;
// with --html FILE a page of its own (inline style, no script, nothing
// fetched) that prints on one landscape page, written safely. The steals
// and reaches come from simulated drafts of the league the log names, from
// the log's seed, so they are the figures the program showed; when the
// league cannot be read the recap has values and places only, and a note
// on standard error says why. Exit code 0, or 1 when the log cannot be read
// or the page cannot be written.

#include <functional>
#include <string>

#include "cli/exit_code.h"
#include "cli/simulate_command.h"
#include "draft/opponents.h"

namespace cli {

struct TBoardOptions {
    std::string LogFile;
    int Draft = 0;  // counted from the log's top, from 1; 0 for the latest
    bool Csv = false;
    std::string HtmlFile;  // empty: no page
    draft::TOpponents Opponents;
};

// Adds the subcommand to app, its usage and summary to format; when the
// command line chooses it, chosen receives its options.
CLI::App* AddBoardCommand(CLI::App& app, THelpFormat& format,
                          std::function<void(TBoardOptions)> chosen);

TExitCode RunBoard(const TBoardOptions& options, TConsole& console);

}  // namespace cli
