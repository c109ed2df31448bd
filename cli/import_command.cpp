/*
 * Carries out the import subcommand, from its place on the command line to the summary at the end.
 * AddImportCommand registers the options and hands the filled struct to the caller's function;
 * RunImport then reads the export, looks for an existing output file, joins the finished lines
 * into one text and has it written in one call. Summarize reports what was done, Refuse what went
 * wrong with the export. Names and texts that come from the user or the export go through
 * Printable before they reach err.
 */
#include "cli/import_command.h"

#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "cli/help_format.h"
#include "cli/rankings_import.h"
#include "cli/rankings_reader.h"
#include "cli/shared_options.h"
#include "cli/terminal_text.h"
#include "runtime/replace_file.h"

namespace cli {

namespace {

// The player file's own line end, as the program writes its settings.
constexpr std::string_view LineEnd = "\r\n";

constexpr const char* Usage =
    "usage: pellmora import RANKINGS.csv [-o PLAYER-FILE] [--force] [--rank NAME]\n";

// The limit of 454 players and the ten tiers are spelled out here and again in Summarize, while
// the importer works from league::MaxPlayers and league::TierTop, so a change to those has to be
// carried over by hand.
constexpr const char* Description =
    "Writes a player file from a rankings export: CSV, tab- or semicolon-separated,\n"
    "with a header line (a title line above it is passed over). The columns are\n"
    "found by name: player or name; position(s), pos or eligible positions; team;\n"
    "tier(s); rank, rk, overall or ecr, else adp, else dollars or value (highest\n"
    "first), or the column --rank names. A blank rank goes last. A player takes\n"
    "the first listed position with a slot (P as SP); one with only DH, UT or UTIL\n"
    "is skipped. The best 454 are kept. Tiers: the export's best tier becomes 10,\n"
    "its next 9 and so on; more than ten tiers are spread evenly over 10 to 1;\n"
    "without a tier column the ranking is cut into ten equal groups. Names: the\n"
    "surname, with an initial or a digit where two would be alike, at most 10\n"
    "characters.";

TExitCode Refuse(std::ostream& err, const std::string& file, const TRankingsError& error) {
    err << "pellmora: " << Printable(file) << ": ";
    if (error.Line > 0) err << "line " << error.Line << ": ";
    err << Printable(error.Message) << "\n";
    return ExitFailure;
}

// lstat looks at the name itself and does not follow a link, so a symbolic link whose target is
// gone still counts as existing. When lstat fails, for whatever reason, the answer is false.
bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

const char* RankSourceName(TRankSource source) {
    switch (source) {
        case TRankSource::Rank:
            return "rank";
        case TRankSource::Adp:
            return "ADP";
        case TRankSource::Value:
            return "value, highest first";
        default:
            return "";
    }
}

void Summarize(std::ostream& err, const TImportOptions& options, const TImportResult& result) {
    for (const TImportSkip& skip : result.Skips) {
        err << "line " << skip.Line << ": skipped";
        if (!skip.Name.empty()) err << " " << Printable(skip.Name);
        err << ": " << Printable(skip.Reason) << "\n";
    }
    // Skips holds just the first skips, up to a cap, whereas Skipped counts them all; with 25
    // skipped and 20 listed, say, this gives 5.
    const size_t unlisted = static_cast<size_t>(result.Skipped) - result.Skips.size();
    if (unlisted > 0) err << "... and " << unlisted << " more skipped\n";
    err << Printable(options.RankingsFile) << ": " << result.Read << " read, "
        << result.Lines.size() << " written to " << Printable(options.OutputFile) << ", "
        << result.Skipped << " skipped";
    if (result.LeftOut > 0) err << ", " << result.LeftOut << " left out past the best 454";
    err << "\n";
    if (result.TierColumn.empty()) {
        err << "tiers: no tier column; the ranking cut into ten equal groups, 10 the best\n";
    } else if (result.ExportTiers <= 10) {
        err << "tiers from column " << Printable(result.TierColumn) << ": its ";
        if (result.ExportTiers == 1) {
            err << "1 tier became 10\n";
        } else {
            // Up to ten tiers step down by one from 10, so 3 tiers end at 11 - 3 = 8 and the line
            // reads 10 to 8.
            err << result.ExportTiers << " tiers became 10 to " << 11 - result.ExportTiers << "\n";
        }
    } else {
        err << "tiers from column " << Printable(result.TierColumn) << ": its "
            << result.ExportTiers << " tiers spread evenly over 10 to 1\n";
    }
    if (result.RankColumn.empty()) {
        err << "ranks: no rank column; the file's order is the ranking\n";
    } else {
        err << "ranks from column " << Printable(result.RankColumn);
        if (result.RankBy != TRankSource::Named)
            err << " (" << RankSourceName(result.RankBy) << ")";
        if (result.Unranked > 0) err << "; " << result.Unranked << " blank, ranked last";
        err << "\n";
    }
    // The notes are gathered first so that the heading goes before the first one, semicolons go
    // between the rest, and nothing at all is printed when there is none.
    std::vector<std::string> positions;
    if (result.SeveralPositions > 0) {
        positions.push_back(std::to_string(result.SeveralPositions) +
                            " eligible at several (the first listed taken)");
    }
    if (result.TakenAsSp > 0) {
        positions.push_back(std::to_string(result.TakenAsSp) + " listed as P taken as SP");
    }
    if (result.UtilityOnly > 0) {
        positions.push_back(std::to_string(result.UtilityOnly) +
                            " with only DH, UT or UTIL skipped");
    }
    for (size_t i = 0; i < positions.size(); ++i) {
        err << (i == 0 ? "positions: " : "; ") << positions[i];
    }
    if (!positions.empty()) err << "\n";
}

}  // namespace

CLI::App* AddImportCommand(CLI::App& app, THelpFormat& format,
                           std::function<void(TImportOptions)> chosen) {
    // CLI11 keeps references to these fields and fills them while parsing, after this function has
    // returned. The shared_ptr captured by the callback keeps the struct alive until then; a local
    // struct would leave the references dangling.
    auto options = std::make_shared<TImportOptions>();
    CLI::App* command = app.add_subcommand("import");
    format.SetUsage("import", Usage);
    format.SetSummary("import", "Write a player file from a rankings export");
    command->description(Description);
    command->add_option("RANKINGS.csv", options->RankingsFile, "The rankings export")
        ->required()
        ->check(NonEmpty())
        ->type_name("");
    command
        ->add_option("-o,--output", options->OutputFile,
                     "The player file to write (default players.csv)")
        ->check(NonEmpty())
        ->type_name("PLAYER-FILE");
    command->add_flag("--force", options->Force, "Replace the player file if it exists");
    command->add_option("--rank", options->RankColumn, "Rank by the column NAME")
        ->check(NonEmpty())
        ->type_name("NAME");
    command->callback([options, chosen = std::move(chosen)] { chosen(*options); });
    return command;
}

TExitCode RunImport(const TImportOptions& options, std::ostream& err) {
    // A file past the size limit (ulimit -f) is then a failed write, said
    // and cleaned up, rather than a death by SIGXFSZ.
    std::signal(SIGXFSZ, SIG_IGN);
    const TImportResult result = ImportRankingsFile(options.RankingsFile, {options.RankColumn});
    if (result.Error) return Refuse(err, options.RankingsFile, *result.Error);
    // This look gives a message that names the ways out. The same choice goes to ReplaceFile as
    // Keep or Replace, because a file can still appear between this test and the write.
    if (!options.Force && Exists(options.OutputFile)) {
        err << "pellmora: " << Printable(options.OutputFile)
            << " exists; choose another with -o, or replace it with --force\n";
        return ExitFailure;
    }

    std::string content;
    for (const std::string& line : result.Lines) content.append(line).append(LineEnd);
    const int error = runtime::ReplaceFile(
        options.OutputFile, content,
        options.Force ? runtime::TExistingFile::Replace : runtime::TExistingFile::Keep);
    if (error != 0) {
        err << "pellmora: cannot write " << Printable(options.OutputFile) << ": "
            << runtime::ReplaceFileError(error) << "\n";
        return ExitFailure;
    }
    // Reached after a successful write, since the summary says how many players were written.
    Summarize(err, options, result);
    return ExitSuccess;
}

}  // namespace cli
