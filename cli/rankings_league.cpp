/*
 * Loads a file in either of two formats into the same league contents. The player-file reader goes
 * first, and once it has accepted the opening line the file is not tried as an export, so its
 * faults are reported as a player file's. Otherwise the import runs on the same path, and its
 * lines go back through the player-line parser. A refusal leaves League unset and fills Problem.
 */
#include "cli/rankings_league.h"

#include <utility>

#include "cli/regular_file.h"

namespace cli {

namespace {

// The reading got past the first line: the file starts as a player file.
bool StartsAsPlayerFile(const league::TPlayerFileContents& contents) {
    const int firstBad = contents.Code == league::LoadBadPosition ? 1 : 0;
    return contents.Players.Count() > firstBad;
}

std::string Where(const TRankingsError& error) {
    return (error.Line > 0 ? "line " + std::to_string(error.Line) + ": " : "") + error.Message;
}

}  // namespace

std::string PlayerFileProblem(const league::TPlayerFileContents& contents) {
    const int read = contents.Players.Count();
    if (contents.ReadFailed) return "cannot be read";
    switch (contents.Code) {
        case league::LoadLineTooLong:
            // The same code covers a line past a full table; the count tells that from an overlong
            // line.
            if (read == league::MaxPlayers) return "more than 454 players";
            return "line " + std::to_string(read + 1) + ": more than 16 characters";
        case league::LoadMissingComma:
            return "line " + std::to_string(read + 1) + ": a comma missing";
        case league::LoadBadTier:
            return "line " + std::to_string(read + 1) + ": no tier from 1 to 10";
        case league::LoadBadPosition:
            // No + 1 as in the cases above: the faulty line is already counted.
            return "line " + std::to_string(read) + ": the position is no number";
        default:
            return "cannot be read";
    }
}

league::TPlayerFileContents LeagueFromImport(const TImportResult& result) {
    league::TPlayerFileContents contents;
    // Lines[i] and Players[i] must be the same player; the shared index keeps Players and Details
    // in step.
    for (size_t i = 0; i < result.Lines.size(); ++i) {
        const league::TPlayerLine line = league::ParsePlayerLine(result.Lines[i]);
        ++contents.TierCount[line.Tier];
        contents.Players.Append({line.Name, line.Tier, line.Position, false});
        contents.Details.Append(result.Players[i].Detail);
    }
    return contents;
}

TLeagueFile ReadLeagueFile(const std::string& path) {
    TLeagueFile file;
    if (auto reason = WhyUnreadable(path)) {
        file.Problem = *reason;
        return file;
    }
    league::TPlayerFileContents contents = league::ReadPlayerFile(path);
    if (contents.Code == league::LoadClean) {
        file.League = std::move(contents);
        return file;
    }
    if (contents.ReadFailed || StartsAsPlayerFile(contents)) {
        file.Problem = PlayerFileProblem(contents);
        return file;
    }
    const TImportResult imported = ImportRankingsFile(path);
    if (!imported.Error) {
        file.League = LeagueFromImport(imported);
        file.FromExport = true;
    } else if (imported.HeaderFound) {
        file.Problem = "looks like a rankings export, but " + Where(*imported.Error);
    } else {
        file.Problem = "neither a player file (" + PlayerFileProblem(contents) +
                       ") nor a rankings export (" + Where(*imported.Error) + ")";
    }
    return file;
}

}  // namespace cli
