#include "cli/simulate_command.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "cli/coach_report.h"
#include "cli/logged_draft.h"
#include "cli/progress_bar.h"
#include "cli/rankings_league.h"
#include "cli/regular_file.h"
#include "cli/report_csv.h"
#include "cli/report_table.h"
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

// The width of the terminal standard output is on, or else standard error's
// (the progress bar's, when the report goes to a file).
int TerminalWidth() {
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        winsize size{};
        if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    }
    if (const char* columns = std::getenv("COLUMNS")) {
        int value = 0;
        const std::string_view text(columns);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size() && value > 0) return value;
    }
    return DefaultWidth;
}

bool FitsASlot(const league::TPlayer& player) {
    return draft::KindOf(player.Position) != 0;
}

int Fail(TConsole& console, const std::string& message) {
    console.Err << "pellmora: " << message << "\n";
    return 1;
}

// The coach's advice for the home team's next pick, from plan's start.
int RunCoach(const TSimulateOptions& options, const sim::TSimulationPlan& plan,
             const league::TPlayerFileContents& contents, const std::string& path, bool table,
             TConsole& console) {
    const draft::TDraftState state =
        plan.From
            ? *plan.From
            : draft::MakeDraftState(contents.Players, contents.TierCount, plan.HomeTeam, false);
    sim::TCoachPlan coach;
    coach.Runs = static_cast<int32_t>(std::min<int64_t>(plan.Drafts, INT32_MAX));
    coach.Seed = plan.Seed;
    coach.Threads = plan.Threads;
    coach.Opponents = plan.Opponents;
    if (coach.Opponents.Rank.empty()) coach.Opponents.Rank = draft::ModelRanks(contents.Details);
    coach.Tier.push_back(0);
    for (int16_t i = 1; i <= contents.Players.Count(); ++i) {
        coach.Tier.push_back(contents.Players[i]->Tier);
    }
    draft::TDraftState home = state;
    home.HomeTeam = plan.HomeTeam;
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
    return console.Out.good() ? 0 : Fail(console, "cannot write the advice");
}

}  // namespace

TConsole SystemConsole() {
    return {std::cout, std::cerr, ::isatty(STDOUT_FILENO) == 1, ::isatty(STDERR_FILENO) == 1,
            TerminalWidth()};
}

int RunSimulate(const TSimulateOptions& options, TConsole& console) {
    std::string path = options.PlayerFile;
    std::optional<TLoggedDraft> logged;
    if (!options.FromLog.empty()) {
        TLogReading reading = ReadLoggedDraft(options.FromLog);
        if (!reading.Draft)
            return Fail(console, Printable(options.FromLog) + ": " + reading.Problem);
        logged = std::move(reading.Draft);
        if (path.empty()) path = logged->League;
    }
    if (path.empty()) {
        const std::string dir = runtime::CurrentDirectory();
        const std::optional<std::string> named = league::SettingsDataFile(dir);
        const std::string ini = std::string(league::IniBareName) + " in " + Printable(dir);
        if (!named) return Fail(console, "no player file given, and no " + ini + " to name one");
        // Named as the settings file names it: a file here by its bare name.
        const std::filesystem::path file(*named);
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
    bool anyone = false;
    for (int i = 1; i <= contents.Players.Count() && !anyone; ++i) {
        anyone = FitsASlot(*contents.Players[i]);
    }
    if (!anyone) {
        return Fail(console, shown + (contents.Players.Count() == 0
                                          ? ": no players, nothing to draft"
                                          : ": no player fits a roster slot, nothing to draft"));
    }

    sim::TSimulationPlan plan;
    plan.Drafts = options.Drafts;
    plan.Seed = options.Seed ? *options.Seed : runtime::DrawSeed();
    plan.HomeTeam = logged && !options.HomeGiven ? logged->HomeTeam : options.HomeTeam;
    plan.Rounds = options.Rounds;
    plan.Threads = options.Threads;
    plan.Opponents = options.Opponents;
    if (logged) {
        TLoggedState from = StateAfter(*logged, contents);
        if (!from.State) return Fail(console, Printable(options.FromLog) + ": " + from.Problem);
        plan.From = std::move(from.State);
    }
    const bool narrow = console.OutIsTerminal && !options.Csv && console.Width < MinTableWidth;
    if (narrow) {
        console.Err << "pellmora: " << console.Width
                    << " columns are too few for the table; the report is CSV\n";
    }
    const bool table = console.OutIsTerminal && !options.Csv && !narrow;
    if (!options.Seed && !table) {
        console.Err << "pellmora: seed " << plan.Seed << " (--seed " << plan.Seed
                    << " repeats this run)\n";
    }

    if (options.Coach) return RunCoach(options, plan, contents, path, table, console);
    // The rank and ADP of an export, and under the rank model those it drafts by.
    const bool withDetails =
        file.FromExport || options.Opponents.Model == draft::TOpponentModel::Rank;

    std::optional<TProgressBar> progress;
    std::optional<TSignalCleanup> wipeOnSignal;  // INT and TERM wipe the bar too
    if (console.ErrIsTerminal) {
        progress.emplace(console.Err, console.Width, plan.Drafts);
        plan.Progress = [&progress](int64_t done) { progress->Update(done); };
        wipeOnSignal.emplace([&progress] { progress->Finish(); });
    }
    sim::TSimulationReport report = sim::Simulate(contents, plan);
    if (!options.All)
        std::erase_if(report.Players,
                      [](const sim::TPlayerStats& p) { return p.TimesDrafted == 0; });
    if (progress) progress->Finish();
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
    console.Out.flush();
    return console.Out.good() ? 0 : Fail(console, "cannot write the report");
}

}  // namespace cli
