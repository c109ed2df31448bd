#include "cli/simulate_command.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string_view>

#include "cli/progress_bar.h"
#include "cli/rankings_league.h"
#include "cli/regular_file.h"
#include "cli/report_csv.h"
#include "cli/report_table.h"
#include "cli/signal_cleanup.h"
#include "cli/terminal_text.h"
#include "league/league_state.h"
#include "league/player_file.h"
#include "league/settings_file.h"
#include "runtime/current_dir.h"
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
    for (int slot = 1; slot <= league::SlotCount; ++slot) {
        if (league::SlotPosition[slot] == player.Position) return true;
    }
    return false;
}

int Fail(TConsole& console, const std::string& message) {
    console.Err << "pellmora: " << message << "\n";
    return 1;
}

}  // namespace

TConsole SystemConsole() {
    return {std::cout, std::cerr, ::isatty(STDOUT_FILENO) == 1, ::isatty(STDERR_FILENO) == 1,
            TerminalWidth()};
}

int RunSimulate(const TSimulateOptions& options, TConsole& console) {
    std::string path = options.PlayerFile;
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
    plan.Seed = options.Seed ? *options.Seed
                             : std::random_device{}() * 0x100000000ULL + std::random_device{}();
    plan.HomeTeam = options.HomeTeam;
    plan.Rounds = options.Rounds;
    plan.Threads = options.Threads;
    plan.Opponents = options.Opponents;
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

    std::optional<TProgressBar> progress;
    std::optional<TSignalCleanup> wipeOnSignal;  // INT and TERM wipe the bar too
    if (console.ErrIsTerminal) {
        progress.emplace(console.Err, console.Width, plan.Drafts);
        plan.Progress = [&progress](int64_t done) { progress->Update(done); };
        wipeOnSignal.emplace([&progress] { progress->Finish(); });
    }
    const sim::TSimulationReport report = sim::Simulate(contents, plan);
    if (progress) progress->Finish();
    wipeOnSignal.reset();

    if (table) {
        // Display widths come from the locale's character types; the
        // workers have ended.
        std::setlocale(LC_CTYPE, "");  // NOLINT(concurrency-mt-unsafe)
        TReportHeading heading{path, plan.Seed, plan.HomeTeam};
        if (file.FromExport) heading.Details = &contents.Details;
        console.Out << RenderTable(report, heading, console.Width);
    } else {
        console.Out << RenderCsv(report, file.FromExport ? &contents.Details : nullptr);
    }
    console.Out.flush();
    return console.Out.good() ? 0 : Fail(console, "cannot write the report");
}

}  // namespace cli
