#pragma once

// A league from a file that a command line names: a player file, read by its
// own rules, or else a rankings export, imported in memory as import would
// write it, with what a player line cannot hold kept in its details (full
// name, team, rank, ADP, every eligible position). A file that is neither is
// refused with one reason: which of the two it looks like and why it is not.

#include <optional>
#include <string>

#include "cli/rankings_import.h"
#include "league/player_file.h"

namespace cli {

struct TLeagueFile {
    std::optional<league::TPlayerFileContents> League;  // none: refused
    bool FromExport = false;
    std::string Problem;  // why it was refused, without the file's name
};

TLeagueFile ReadLeagueFile(const std::string& path);

// The league an import makes: its player lines read as the player file
// reads them, and its details.
league::TPlayerFileContents LeagueFromImport(const TImportResult& result);

// What is wrong with a player file that did not read cleanly, and where.
std::string PlayerFileProblem(const league::TPlayerFileContents& contents);

}  // namespace cli
