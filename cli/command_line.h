#pragma once

// The command line. Without a subcommand it starts the draft program, whose
// options are only passed on; the subcommands are headless commands that
// answer on standard output and end.
//
// Help and version answer on out and end the run with ExitSuccess, or with
// ExitFailure when out cannot take them (a full disk, a closed pipe). Misuse
// (an unknown option, a missing or malformed value, a stray argument) names
// the problem on err, followed by the usage, and ends it with ExitMisuse.

#include <memory>
#include <ostream>
#include <variant>

#include "cli/board_command.h"
#include "cli/exit_code.h"
#include "cli/import_command.h"
#include "cli/simulate_command.h"
#include "draft/start_options.h"

namespace CLI {
class App;
}  // namespace CLI

namespace cli {

// The run ends at once, the command line answered.
struct TEndNow {
    TExitCode Code = ExitSuccess;
};

// One outcome of the command line: end now, start the draft program, or run
// a subcommand, each with its options.
using TCommandLine =
    std::variant<TEndNow, draft::TStartOptions, TSimulateOptions, TImportOptions, TBoardOptions>;

// The whole command line, the help's layout with it; once the app has
// parsed, outcome holds what it chose.
std::unique_ptr<CLI::App> MakeCommandLine(TCommandLine& outcome);

TCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                              std::ostream& err);

}  // namespace cli
