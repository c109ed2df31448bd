#pragma once

// The command line. Without a subcommand it starts the draft program, whose
// options are only passed on; the subcommands are headless commands that
// answer on standard output and end.
//
// Help and version answer on out with exit code 0, or 1 when out cannot take
// them (a full disk, a closed pipe). Misuse (an unknown
// option, a missing or malformed value, a stray argument) names the problem
// on err, followed by the usage, with exit code 2.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "cli/board_command.h"
#include "cli/import_command.h"
#include "cli/simulate_command.h"
#include "draft/opponents.h"

namespace cli {

enum class TCommand { Draft, Simulate, Import, Board };

struct TDraftOptions {
    std::optional<uint64_t> Seed;  // --seed N
    std::string LogFile;           // --log FILE; empty for none
    draft::TOpponents Opponents;   // --opponents M, --spread S
    bool OpponentsGiven = false;   // --opponents was given
    std::string RankingsFile;      // --rankings FILE: the league; empty for pellmora.ini's
};

struct TCommandLine {
    std::optional<int> ExitCode;  // set when the program should end at once
    TCommand Command = TCommand::Draft;
    TDraftOptions Draft;
    TSimulateOptions Simulate;
    TImportOptions Import;
    TBoardOptions Board;
};

TCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                              std::ostream& err);

}  // namespace cli
