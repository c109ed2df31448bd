#pragma once

// pellmora import: a player file from a rankings export. The summary (what
// was read, written and skipped, each skip with its line and reason) goes to
// err; so does any error, in one line naming the file. Exit code 0 when the
// file was written, 1 when nothing was.

#include <ostream>
#include <string>

namespace cli {

struct TImportOptions {
    std::string RankingsFile;
    std::string OutputFile = "players.csv";
    bool Force = false;  // replace an output file already there
};

int RunImport(const TImportOptions& options, std::ostream& err);

}  // namespace cli
