#pragma once

// pellmora import: a player file from a rankings export. The summary (what
// was read, written and skipped, each skip with its line and reason, how the
// tiers, ranks and positions were taken) goes to err; so does any error, in
// one line naming the file. Exit code 0 when the file was written, 1 when
// nothing was. The export is read before the output is looked at, so a
// missing or bad export is reported as such.

#include <functional>
#include <ostream>
#include <string>

#include "cli/exit_code.h"

namespace CLI {
class App;
}  // namespace CLI

namespace cli {

class THelpFormat;

struct TImportOptions {
    std::string RankingsFile;
    std::string OutputFile = "players.csv";
    bool Force = false;      // replace an output file already there
    std::string RankColumn;  // --rank NAME: the column to rank by; empty for the usual ones
};

// Adds the subcommand to app, its usage and summary to format; when the
// command line chooses it, chosen receives its options.
CLI::App* AddImportCommand(CLI::App& app, THelpFormat& format,
                           std::function<void(TImportOptions)> chosen);

TExitCode RunImport(const TImportOptions& options, std::ostream& err);

}  // namespace cli
