#pragma once

// pellmora simulate: many whole drafts of a league, every team picking by the
// computer's rule, and a report of where each player goes. On a terminal the
// report is a table fitted to its width (CSV below MinTableWidth columns, with
// a note on standard error); otherwise, or with --csv, it is CSV.
// Without --seed a seed is drawn and shown (in the table's heading, or on
// standard error beside CSV), so a run can be repeated. Exit code 0 after the
// report, 1 when the league cannot be read or holds nobody to draft.

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "cli/exit_code.h"
#include "draft/opponents.h"

namespace CLI {
class App;
}  // namespace CLI

namespace cli {

class THelpFormat;

struct TSimulateOptions {
    std::string PlayerFile;  // empty: the one pellmora.ini in the current directory names
    int64_t Drafts = 10'000;
    std::optional<uint64_t> Seed;
    int16_t HomeTeam = 1;
    int Rounds = 5;
    int Threads = 0;  // 0: every core
    bool Csv = false;
    draft::TOpponents Opponents;  // --opponents M, --spread S
    bool HomeGiven = false;       // --home was given
    bool All = false;             // --all: the players never drafted too
    std::string FromLog;          // --from LOG: play on from its latest draft
    bool Coach = false;           // --coach: advise the home team's next pick
};

// Where the report goes and what kind of place that is.
struct TConsole {
    std::ostream& Out;
    std::ostream& Err;
    bool OutIsTerminal = false;
    bool ErrIsTerminal = false;
    int Width = 80;  // of the terminal standard output (else error) is on
};

// Standard output and error, with what the system says of them: a terminal
// or not, and the width (the terminal's, else COLUMNS, else 80).
TConsole SystemConsole();

// Adds the subcommand to app, its usage and summary to format; when the
// command line chooses it, chosen receives its options.
CLI::App* AddSimulateCommand(CLI::App& app, THelpFormat& format,
                             std::function<void(TSimulateOptions)> chosen);

TExitCode RunSimulate(const TSimulateOptions& options, TConsole& console);

}  // namespace cli
