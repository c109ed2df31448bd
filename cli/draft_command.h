#pragma once

// The draft program's own options, on the top level of the command line, and
// what of them is read before its screen starts.

#include <functional>
#include <ostream>
#include <vector>

#include "cli/exit_code.h"
#include "draft/start_options.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace cli {

// Adds the options to app; when the command line chooses no subcommand,
// chosen receives them (League still empty). Returns the options, which mean
// nothing to a subcommand.
std::vector<CLI::Option*> AddDraftOptions(CLI::App& app,
                                          std::function<void(draft::TStartOptions)> chosen);

// Reads the league that --rankings names into options.League; a file that
// is no league is named on err with the reason, and the run fails.
TExitCode ReadStartLeague(draft::TStartOptions& options, std::ostream& err);

}  // namespace cli
