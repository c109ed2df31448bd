/*
 * Declares the simulate subcommand and carries it out: parsed options become a plan, the plan is
 * run, and the result goes out as a table or CSV. AddSimulateCommand only fills the options and
 * hands them to the callback, while RunSimulate does the work on the console it is given. It
 * settles the league, the seed, the home team and the output form in that order, then either
 * passes the plan to RunCoach or simulates under a progress bar. Failures go through Fail, which
 * writes one line to the error stream and gives the exit code to return.
 */
#include "cli/simulate_command.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "cli/coach_report.h"
#include "cli/help_format.h"
#include "cli/logged_draft.h"
#include "cli/progress_bar.h"
#include "cli/rankings_league.h"
#include "cli/regular_file.h"
#include "cli/report_csv.h"
#include "cli/report_table.h"
#include "cli/shared_options.h"
#include "cli/signal_cleanup.h"
#include "cli/terminal_text.h"
#include "draft/slot_rule.h"
#include "league/league_state.h"
#include "league/player_file.h"
#include "league/settings_file.h"
#include "runtime/current_dir.h"
#include "runtime/random.h"
#include "sim/coach.h"
#include "sim/simulation.h"

namespace cli {

namespace {

constexpr int DefaultWidth = 80;
// Below INT32_MAX (2147483647), so a count accepted on the command line passes RunCoach's
// narrowing to 32 bits unchanged.
constexpr int64_t MaxDrafts = 1'000'000'000;
constexpr int MaxThreads = 1024;

// Written by hand: an option added in AddSimulateCommand has to be named here too.
constexpr const char* Usage =
    "usage: pellmora simulate [LEAGUE] [--drafts N] [--seed N] [--home T]\n"
    "                         [--rounds R] [--threads N] [--csv] [--all]\n"
    "                         [--opponents M] [--spread S] [--from LOG] [--coach]\n";

constexpr const char* Description =
    "Plays many whole drafts of the league, every team (the home team too) picking\n"
    "by the computer's rule, the home team keeping its own slot rule (a reserve\n"
    "slot at any time), and reports for every player, by average pick: his\n"
    "position and tier, his average pick, the 10th to 90th percentile of his pick,\n"
    "how often he was drafted, and the chance he is still there at each of the home\n"
    "team's first R picks. On a terminal the report is a table; otherwise, or with\n"
    "--csv, CSV. The same seed gives the same report, whatever --threads is; without\n"
    "--seed one is drawn and shown. Players never drafted are left out unless --all.\n"
    "--from LOG plays on from the latest draft of a pick log, as it stands at its\n"
    "last line (its league and home team unless given). --coach tells, for the home\n"
    "team's next pick, what each candidate is expected to bring its roster (its\n"
    "tiers, reserves at half) and what he costs against the best.";

// What the parser writes into until the command is chosen.
struct TSimulateLine {
    TSimulateOptions Options;
    TModelOptions Model;
    // Kept so that the callback can tell an explicit --home 1 from the default 1.
    CLI::Option* Home = nullptr;
};

// The width of the terminal standard output is on, or else standard error's
// (the progress bar's, when the report goes to a file).
int TerminalWidth() {
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        // A terminal may report zero columns when its size is unset; such an answer counts as none
        // and the search goes on.
        winsize size{};
        if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    }
    if (const char* columns = std::getenv("COLUMNS")) {
        int value = 0;
        const std::string_view text(columns);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole value must be a positive number: "120" is taken, while "120x", "0" and an
        // empty value fall through to the default.
        if (error == std::errc() && end == text.data() + text.size() && value > 0) return value;
    }
    return DefaultWidth;
}

TExitCode Fail(TConsole& console, const std::string& message) {
    console.Err << "pellmora: " << message << "\n";
    return ExitFailure;
}

// The coach's advice for the home team's next pick, from plan's start.
TExitCode RunCoach(const TSimulateOptions& options, const sim::TSimulationPlan& plan,
                   const league::TPlayerFileContents& contents, const std::string& path, bool table,
                   TConsole& console) {
    // A copy of the logged position, or a fresh draft before its first pick when there is no log.
    const draft::TDraftState state =
        plan.From
            ? *plan.From
            : draft::MakeDraftState(contents.Players, contents.TierCount, plan.HomeTeam, false);
    sim::TCoachPlan coach;
    coach.Runs = static_cast<int32_t>(std::min<int64_t>(plan.Drafts, INT32_MAX));
    coach.Seed = plan.Seed;
    coach.Threads = plan.Threads;
    coach.Opponents = plan.Opponents;
    // The options from the command line carry a model and a spread but no ranks, so these are
    // taken from the league's details here.
    if (coach.Opponents.Rank.empty()) coach.Opponents.Rank = draft::ModelRanks(contents.Details);
    // Players are numbered from 1; the filler at index 0 makes Tier[i] the tier of player i
    // without an offset.
    coach.Tier.push_back(0);
    for (int16_t i = 1; i <= contents.Players.Count(); ++i) {
        coach.Tier.push_back(contents.Players[i]->Tier);
    }
    draft::TDraftState home = state;
    // A logged state can hold another home team than the plan when --home was given along with
    // --from, and the advice must be for the plan's team.
    home.HomeTeam = plan.HomeTeam;
    // The worth of the roster as it stands before the advised pick, taken after the home team is
    // set, because it is that team's roster that counts.
    coach.BaseValue = sim::RosterValue(home, coach.Tier);
    const std::optional<sim::TCoachAdvice> advice = sim::Coach(home, coach);
    if (!advice) {
        return Fail(console, "home team " + std::to_string(plan.HomeTeam) +
                                 " has no pick left to advise on");
    }
    if (table) {
        // Display widths come from the locale's character types; the
        // coach's workers have ended.
        std::setlocale(LC_CTYPE, "");  // NOLINT(concurrency-mt-unsafe)
        console.Out << RenderCoachTable(
            *advice, contents.Players,
            {path, plan.Seed, plan.HomeTeam,
             std::string(draft::OpponentModelName(options.Opponents.Model))});
    } else {
        console.Out << RenderCoachCsv(*advice, contents.Players);
    }
    console.Out.flush();
    return console.Out.good() ? ExitSuccess : Fail(console, "cannot write the advice");
}

}  // namespace

CLI::App* AddSimulateCommand(CLI::App& app, THelpFormat& format,
                             std::function<void(TSimulateOptions)> chosen) {
    // The options below write through references into this object long after this function has
    // returned. The callback holds the shared pointer, so the storage lives as long as the
    // subcommand's callback does.
    auto line = std::make_shared<TSimulateLine>();
    TSimulateOptions& sim = line->Options;
    CLI::App* simulate = app.add_subcommand("simulate");
    format.SetUsage("simulate", Usage);
    format.SetSummary("simulate", "Play many drafts and report on them");
    simulate->description(Description);
    simulate
        ->add_option("LEAGUE", sim.PlayerFile,
                     "A player file or rankings export (default: pellmora.ini's)")
        ->check(NonEmpty())
        ->type_name("");
    // Two checks share the work here and below: DecimalNumber refuses forms such as "0x10" or "+5"
    // that a plain conversion might take, and Range then holds the value to its limits. The empty
    // description keeps the range out of the help text.
    simulate->add_option("--drafts", sim.Drafts, "How many drafts to play (default 10000)")
        ->check(DecimalNumber())
        ->check(CLI::Range(int64_t{1}, MaxDrafts).description(""))
        ->type_name("N");
    simulate->add_option("--seed", sim.Seed, "Seed of the drafts' random choices")
        ->check(DecimalNumber())
        ->type_name("N");
    line->Home = simulate->add_option("--home", sim.HomeTeam, "The home team, 1 to 8 (default 1)")
                     ->check(DecimalNumber())
                     ->check(CLI::Range(1, 8).description(""))
                     ->type_name("T");
    simulate
        ->add_option("--rounds", sim.Rounds, "Home team's picks to report on, 0 to 26 (default 5)")
        ->check(DecimalNumber())
        ->check(CLI::Range(0, 26).description(""))
        ->type_name("R");
    simulate
        ->add_option("--threads", sim.Threads,
                     "Worker threads, at most one a core (default: every core)")
        ->check(DecimalNumber())
        ->check(CLI::Range(1, MaxThreads).description(""))
        ->type_name("N");
    simulate->add_flag("--csv", sim.Csv, "CSV even on a terminal");
    simulate->add_flag("--all", sim.All, "Also list the players never drafted");
    simulate->add_option("--from", sim.FromLog, "Play on from the latest draft of a pick log")
        ->check(NonEmpty())
        ->type_name("LOG");
    simulate->add_flag("--coach", sim.Coach, "Advise the home team's next pick");
    line->Model.AddTo(*simulate);
    // Runs once the subcommand has been parsed, so the model, the spread and the count of --home
    // are final when they are read.
    simulate->callback([line, chosen = std::move(chosen)] {
        line->Options.Opponents = line->Model.Opponents();
        line->Options.HomeGiven = line->Home->count() > 0;
        chosen(line->Options);
    });
    return simulate;
}

TConsole SystemConsole() {
    return {std::cout, std::cerr, ::isatty(STDOUT_FILENO) == 1, ::isatty(STDERR_FILENO) == 1,
            TerminalWidth()};
}

// The league is looked for in three places: the LEAGUE argument, then the league the pick log
// names, then the settings file in the current directory. Everything that can be refused is
// checked before the simulation starts, so a bad league or log costs no waiting.
TExitCode RunSimulate(const TSimulateOptions& options, TConsole& console) {
    std::string path = options.PlayerFile;
    std::optional<TLoggedDraft> logged;
    if (!options.FromLog.empty()) {
        TLogReading reading = ReadLoggedDraft(options.FromLog);
        if (!reading.Draft)
            return Fail(console, Printable(options.FromLog) + ": " + reading.Problem);
        logged = std::move(reading.Draft);
        // An explicit LEAGUE wins over the log's own; the logged picks are then replayed against
        // that league by StateAfter.
        if (path.empty()) path = logged->League;
    }
    if (path.empty()) {
        const std::string dir = runtime::CurrentDirectory();
        const std::optional<std::string> named = league::SettingsDataFile(dir);
        const std::string ini = std::string(league::IniBareName) + " in " + Printable(dir);
        if (!named) return Fail(console, "no player file given, and no " + ini + " to name one");
        // Named as the settings file names it: a file here by its bare name.
        const std::filesystem::path file(*named);
        // An empty file name joined to the directory leaves the directory with a trailing
        // separator, such as "/home/league/". Comparing with that form catches the empty line
        // before a directory is opened as a league.
        if (file == std::filesystem::path(dir) / "") {
            return Fail(console, "no player file given, and the " + ini +
                                     " names no file (its line is empty)");
        }
        path = file.parent_path() == dir ? file.filename().string() : *named;
    }
    // The name as a message shows it: no byte of it reaches the terminal as a
    // control sequence.
    const std::string shown = Printable(path);
    const TLeagueFile file = ReadLeagueFile(path);
    if (!file.League) return Fail(console, shown + ": " + Printable(file.Problem));
    const league::TPlayerFileContents& contents = *file.League;
    // Having players is not enough: at least one needs a position that KindOf maps to a roster
    // slot. The loop stops at the first one found.
    bool anyone = false;
    for (int i = 1; i <= contents.Players.Count() && !anyone; ++i) {
        anyone = draft::KindOf(contents.Players[i]->Position) != 0;
    }
    if (!anyone) {
        return Fail(console, shown + (contents.Players.Count() == 0
                                          ? ": no players, nothing to draft"
                                          : ": no player fits a roster slot, nothing to draft"));
    }

    sim::TSimulationPlan plan;
    plan.Drafts = options.Drafts;
    // The seed is optional rather than zero by default, so --seed 0 is a real seed and not a
    // request to draw one.
    plan.Seed = options.Seed ? *options.Seed : runtime::DrawSeed();
    // Without --home, a log's home team is used; with it, the option wins even when it names team
    // 1.
    plan.HomeTeam = logged && !options.HomeGiven ? logged->HomeTeam : options.HomeTeam;
    plan.Rounds = options.Rounds;
    plan.Threads = options.Threads;
    plan.Opponents = options.Opponents;
    if (logged) {
        TLoggedState from = StateAfter(*logged, contents);
        if (!from.State) return Fail(console, Printable(options.FromLog) + ": " + from.Problem);
        plan.From = std::move(from.State);
    }
    // Only a report meant to be a table can be too narrow: 17 columns still get the table, 16 get
    // CSV and the note.
    const bool narrow = console.OutIsTerminal && !options.Csv && console.Width < MinTableWidth;
    if (narrow) {
        console.Err << "pellmora: " << console.Width
                    << " columns are too few for the table; the report is CSV\n";
    }
    const bool table = console.OutIsTerminal && !options.Csv && !narrow;
    // The table's heading shows the seed, but CSV has no place for it, so a drawn seed goes to
    // standard error and leaves the CSV unmixed. A seed the user gave is not repeated.
    if (!options.Seed && !table) {
        console.Err << "pellmora: seed " << plan.Seed << " (--seed " << plan.Seed
                    << " repeats this run)\n";
    }

    // Leaves before the progress bar and the signal watch are set up, so neither exists during a
    // coach run.
    if (options.Coach) return RunCoach(options, plan, contents, path, table, console);
    // The rank and ADP of an export, and under the rank model those it drafts by.
    const bool withDetails =
        file.FromExport || options.Opponents.Model == draft::TOpponentModel::Rank;

    // Declared before the signal watch, whose cleanup refers to it: locals are destroyed in
    // reverse order, so the watcher thread is joined before the bar goes.
    std::optional<TProgressBar> progress;
    std::optional<TSignalCleanup> wipeOnSignal;  // INT and TERM wipe the bar too
    if (console.ErrIsTerminal) {
        progress.emplace(console.Err, console.Width, plan.Drafts);
        plan.Progress = [&progress](int64_t done) { progress->Update(done); };
        // Must come before Simulate, whose worker threads inherit the blocked signals; a worker
        // started earlier could take the signal itself and end the process with the bar still on
        // screen.
        wipeOnSignal.emplace([&progress] { progress->Finish(); });
    }
    sim::TSimulationReport report = sim::Simulate(contents, plan);
    if (!options.All)
        std::erase_if(report.Players,
                      [](const sim::TPlayerStats& p) { return p.TimesDrafted == 0; });
    if (progress) progress->Finish();
    // Joins the watcher and restores the signal mask, so an interrupt while the report is written
    // acts in the ordinary way. It also leaves no watcher thread running when the locale is
    // changed below.
    wipeOnSignal.reset();

    if (table) {
        // Display widths come from the locale's character types; the
        // workers have ended.
        std::setlocale(LC_CTYPE, "");  // NOLINT(concurrency-mt-unsafe)
        TReportHeading heading{path, plan.Seed, plan.HomeTeam};
        if (withDetails) heading.Details = &contents.Details;
        console.Out << RenderTable(report, heading, console.Width);
    } else {
        console.Out << RenderCsv(report, withDetails ? &contents.Details : nullptr);
    }
    // A full disk or closed output may show only when buffered text is written, so the stream is
    // flushed before its state decides the exit code.
    console.Out.flush();
    return console.Out.good() ? ExitSuccess : Fail(console, "cannot write the report");
}

}  // namespace cli
