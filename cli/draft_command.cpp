/*
 * Registers the options that start the draft program and loads the league given with --rankings.
 * AddDraftOptions works on the app itself rather than on a subcommand and reports the options
 * through chosen after parsing. ReadStartLeague is a separate step, so parsing alone reads no
 * league file.
 */
#include "cli/draft_command.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "cli/rankings_league.h"
#include "cli/shared_options.h"
#include "cli/terminal_text.h"

namespace cli {

namespace {

// What the parser writes into until the program is chosen.
struct TDraftLine {
    draft::TStartOptions Options;
    TModelOptions Model;
};

}  // namespace

// Returns the options it added so that the caller can exclude them from the subcommands. An option
// added here must also join the returned list, or it would be accepted before a subcommand.
std::vector<CLI::Option*> AddDraftOptions(CLI::App& app,
                                          std::function<void(draft::TStartOptions)> chosen) {
    // Shared with the callback, since the parser writes through references into it after this
    // function has returned.
    auto line = std::make_shared<TDraftLine>();
    draft::TStartOptions& options = line->Options;
    CLI::Option* seed = app.add_option("--seed", options.Seed,
                                       "Draw every random choice from one generator seeded with N")
                            ->check(DecimalNumber())
                            ->type_name("N");
    CLI::Option* log = app.add_option("--log", options.LogFile, "Append every pick to FILE")
                           ->check(NonEmpty())
                           ->type_name("FILE");
    line->Model.AddTo(app);
    CLI::Option* rankings = app.add_option("--rankings", options.LeagueFile,
                                           "Draft FILE, a player file or export (not remembered)")
                                ->check(NonEmpty())
                                ->type_name("FILE");
    // Without a subcommand the command line starts the draft program.
    app.callback([&app, line, chosen = std::move(chosen)] {
        // The app's callback also runs when a subcommand was chosen. Without this return it would
        // store start options over the subcommand's outcome.
        if (!app.get_subcommands().empty()) return;
        line->Options.Opponents = line->Model.Opponents();
        // Depends on whether the model option was given at all, not on its value, so naming the
        // default model also turns this on.
        line->Options.Coach = line->Model.ModelOption->count() > 0;
        chosen(line->Options);
    });
    return {seed, log, line->Model.ModelOption, line->Model.SpreadOption, rankings};
}

// Without a file name this succeeds and leaves options.League untouched. On failure it names the
// problem on err and changes nothing in options.
TExitCode ReadStartLeague(draft::TStartOptions& options, std::ostream& err) {
    if (options.LeagueFile.empty()) return ExitSuccess;
    TLeagueFile file = ReadLeagueFile(options.LeagueFile);
    if (!file.League) {
        err << "pellmora: " << Printable(options.LeagueFile) << ": " << Printable(file.Problem)
            << "\n";
        return ExitFailure;
    }
    // The contents are moved, not copied, into the shared object, so file.League must not be used
    // after this.
    options.League = std::make_shared<league::TPlayerFileContents>(std::move(*file.League));
    return ExitSuccess;
}

}  // namespace cli
