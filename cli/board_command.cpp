/*
 * Turns one draft of a pick log into a board with its recap and writes it in one of three forms: a
 * text table, CSV or an HTML page. AddBoardCommand only binds the options and hands them on
 * through a callback; RunBoard does the work once the command is chosen. It reads the log, copies
 * the turns into a board, gets average picks from simulated drafts, makes the recap from both, and
 * then chooses the form. An unreadable log ends the run, whereas an unreadable or unfitting league
 * only leaves the averages empty and the number of drafts at 0.
 */
#include "cli/board_command.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "cli/board_page.h"
#include "cli/help_format.h"
#include "cli/logged_draft.h"
#include "cli/rankings_league.h"
#include "cli/shared_options.h"
#include "cli/terminal_text.h"
#include "draft/draft_board.h"
#include "runtime/csv_field.h"
#include "runtime/replace_file.h"
#include "sim/draft_recap.h"
#include "sim/recap_text.h"

namespace cli {

namespace {

// Csv writes its fields in exactly this order, fifteen to a line, so a column added here needs its
// field there, and one more comma in the branches for passed turns and for missing averages.
constexpr const char* CsvHeader =
    "overall,round,pick,team,turn,by,slot,player,name,tier,position,average_pick,gain,"
    "team_value,team_place\n";

constexpr const char* Usage =
    "usage: pellmora board LOG [--draft N] [--csv | --html FILE] [--opponents M]\n"
    "                          [--spread S]\n";

constexpr const char* Description =
    "Shows the board of a draft kept in a pick log (its latest draft, or the one\n"
    "--draft names, counted from the top of the log), the turns taken back left\n"
    "out: rounds down, the teams across. Below it the recap: each team's roster\n"
    "value (its tiers, reserves at half) and place, and its best steals and worst\n"
    "reaches against the players' average picks in simulated drafts of the league\n"
    "the log names, from the log's seed. On a terminal a table; otherwise, or with\n"
    "--csv, CSV; with --html FILE a page to print or share.";

// The upper bound the parser accepts for --draft. The lower bound is 1, so a Draft of 0 can only
// mean that the option was not given.
constexpr int MaxDraft = 1'000'000'000;

// What the parser writes into until the command is chosen.
struct TBoardLine {
    // Opponents in here stays at its default during parsing; the command's callback fills it from
    // Model.
    TBoardOptions Options;
    TModelOptions Model;
};

// Returns the exit code so that a caller can report and leave in one statement. The message goes
// out as it is, so callers pass file names and problems through Printable first.
TExitCode Fail(TConsole& console, const std::string& message) {
    console.Err << "pellmora: " << message << "\n";
    return ExitFailure;
}

// The result is cut at 63 characters without notice, which suits the short numbers formatted here
// but not names. The arguments reach a C variadic function, so their types must match the format
// exactly.
std::string Format(const char* format, auto... args) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// Only 1 takes the singular: 0 gives "0 picks", 1 gives "1 pick". The plural just appends an s.
std::string Counted(size_t n, const std::string& what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// Copies the logged turns in log order. A turn without a pick becomes a passed cell; its player
// fields are copied too, but the renderers test Passed before they use them.
draft::TDraftBoard BoardOf(const TLoggedDraft& logged) {
    draft::TDraftBoard board;
    board.HomeTeam = logged.HomeTeam;
    for (const TLoggedTurn& turn : logged.Turns) {
        draft::TBoardCell cell;
        cell.Overall = turn.Overall;
        cell.Round = turn.Round;
        cell.Team = turn.Team;
        cell.Passed = !turn.Pick;
        cell.By = turn.ByUser ? draft::TPicker::User : draft::TPicker::Computer;
        cell.Player = turn.Player;
        cell.Slot = turn.Slot;
        cell.Tier = turn.Tier;
        cell.Position = turn.Position;
        cell.Name = turn.Name;
        board.Add(std::move(cell));
    }
    // Passed turns count as well, so a draft is over when every team has had its turn in every
    // round, however many players were picked.
    board.Over = board.Turns().size() == static_cast<size_t>(league::TeamCount * league::LastRound);
    return board;
}

// The league as the log names it: as it stands (the program's directory
// was the current one), or else beside the log.
std::string LeaguePath(const std::string& named, const std::string& logFile) {
    // For example, a log "logs/a.log" naming "data/x.csv" is tried as "data/x.csv" and then as
    // "logs/data/x.csv". When neither exists the logged name comes back, so the later error
    // message shows the name as the log has it. The error_code overloads of exists report a
    // failure as not found instead of throwing.
    const std::filesystem::path path(named);
    std::error_code error;
    if (path.is_absolute() || std::filesystem::exists(path, error)) return named;
    const std::filesystem::path beside = std::filesystem::path(logFile).parent_path() / path;
    return std::filesystem::exists(beside, error) ? beside.string() : named;
}

// The averages from simulated drafts of the league, or nothing (and a note
// why) when the league cannot be read or does not hold the logged picks.
std::vector<double> Averages(const TLoggedDraft& logged, const TBoardOptions& options,
                             TConsole& console, int64_t& drafts) {
    // Set to 0 first and to the real number only after both checks pass, so that an empty result
    // goes with a count of 0.
    drafts = 0;
    const std::string path = LeaguePath(logged.League, options.LogFile);
    const TLeagueFile file = ReadLeagueFile(path);
    const std::string why = " (the recap has values and places only)";
    if (!file.League) {
        console.Err << "pellmora: " << Printable(path) << ": " << Printable(file.Problem) << why
                    << "\n";
        return {};
    }
    // Only whether this succeeds matters here; the resulting state is not used further. The
    // averages are indexed by player number, so those of a league that does not fit the log would
    // be credited to the wrong players.
    const TLoggedState state = StateAfter(logged, *file.League);
    if (!state.State) {
        console.Err << "pellmora: " << Printable(options.LogFile) << ": " << state.Problem << " in "
                    << Printable(path) << why << "\n";
        return {};
    }
    sim::TRecapPlan plan;
    plan.Seed = logged.Seed;
    plan.HomeTeam = logged.HomeTeam;
    plan.Threads = 0;
    plan.Opponents = options.Opponents;
    // This function leaves the plan's number of drafts at its default and passes it back, for the
    // recap to state how many drafts the averages rest on.
    drafts = plan.Drafts;
    return sim::SimulatedAveragePicks(*file.League, plan);
}

// Every line opens with three columns, "Rd " in the header and a two-digit round with its arrow
// below. Each team then takes one column for the mark and TextWidth columns of text, which keeps
// the teams aligned. A change to one of these widths must be made in the header, the filled cells
// and the empty cells alike.
std::string TextTable(const draft::TDraftBoard& board, const sim::TDraftRecap& recap,
                      const std::string& heading, int width) {
    const draft::TBoardLayout layout = draft::LayOutBoard(width);
    std::string out = heading + "\n" + "Rd ";
    // Drops the padding at the end of a line, so that short rows carry no trailing spaces, and
    // adds the newline.
    auto trimmed = [](std::string line) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        return line + "\n";
    };
    std::string line;
    for (int16_t t = 1; t <= league::TeamCount; ++t) {
        line += " " + draft::FitChars(draft::BoardTeamName(t, board.HomeTeam),
                                      static_cast<size_t>(layout.TextWidth()));
    }
    out += trimmed(line);
    const draft::TBoardCell* latest = board.LatestPick();
    for (int16_t r = 1; r <= league::LastRound; ++r) {
        line = Format("%2d", r) +
               (draft::RoundDirection(r) == league::Ascending ? "\u2192" : "\u2190");
        for (int16_t t = 1; t <= league::TeamCount; ++t) {
            const draft::TBoardCell* cell = board.At(r, t);
            // The latest pick is recognised by its address within the same board. Before the first
            // pick latest is null and equals every empty cell, so the second test keeps the mark
            // off those.
            line += cell == latest && cell ? "\u25b6" : " ";
            line += cell ? Printable(draft::BoardCellText(*cell, layout))
                         : std::string(static_cast<size_t>(layout.TextWidth()), ' ');
        }
        out += trimmed(line);
    }
    out += "\n";
    // The recap is laid out for at least 40 columns even on a narrower terminal, while the board
    // above gets the width as it is.
    for (const sim::TRecapLine& recapLine : sim::RecapText(recap, std::max(width, 40), false)) {
        out += Printable(recapLine.Text) + "\n";
    }
    return out;
}

std::string Csv(const draft::TDraftBoard& board, const sim::TDraftRecap& recap,
                const std::vector<double>& average) {
    std::string out = CsvHeader;
    for (const draft::TBoardCell& cell : board.Turns()) {
        // Counts the pick within its round from 1. With eight teams, overall 8 gives 7 % 8 + 1 = 8
        // and overall 9 gives 8 % 8 + 1 = 1.
        const int pick = (cell.Overall - 1) % league::TeamCount + 1;
        out += std::to_string(cell.Overall) + "," + std::to_string(cell.Round) + "," +
               std::to_string(pick) + "," + std::to_string(cell.Team) + "," +
               (cell.Passed ? "pass" : "pick") + "," +
               (cell.By == draft::TPicker::User ? "user" : "computer") + ",";
        if (cell.Passed) {
            // Six commas delimit the seven empty fields from slot to gain, so the team's value and
            // place stay in their columns on a passed turn.
            out += ",,,,,,";
        } else {
            out += std::to_string(cell.Slot) + "," + std::to_string(cell.Player) + "," +
                   runtime::CsvField(Printable(cell.Name)) + "," + std::to_string(cell.Tier) + "," +
                   std::to_string(cell.Position) + ",";
            const auto p = static_cast<size_t>(cell.Player);
            if (recap.Drafts > 0) {
                // A player without a positive average, or beyond the end of the list, counts as
                // NeverPick. A player averaging 21.5 who is taken at 30 gets a gain of 8.50.
                const double avg =
                    p < average.size() && average[p] > 0 ? average[p] : sim::NeverPick;
                // The gain as the recap counts it: positive for a steal.
                out += Format("%.2f,%.2f", avg, cell.Overall - avg);
            } else {
                // Without simulated drafts both fields stay empty, so that missing figures are not
                // mistaken for a gain of zero.
                out += ",";
            }
        }
        for (const sim::TTeamRecap& team : recap.Teams) {
            if (team.Team == cell.Team) {
                // The team is matched by its number, not by its index in Teams. Its figures are
                // those of the whole draft and repeat on each of its turns.
                out += Format(",%.1f,%d", team.Value, team.Place);
            }
        }
        out += "\n";
    }
    return out;
}

}  // namespace

CLI::App* AddBoardCommand(CLI::App& app, THelpFormat& format,
                          std::function<void(TBoardOptions)> chosen) {
    // The parser writes into this object after the function has returned, through the references
    // bound below. The callback holds the shared pointer and so keeps it alive as long as the
    // command.
    auto line = std::make_shared<TBoardLine>();
    TBoardOptions& options = line->Options;
    CLI::App* command = app.add_subcommand("board");
    format.SetUsage("board", Usage);
    format.SetSummary("board", "Show the board and recap of a logged draft");
    command->description(Description);
    command->add_option("LOG", options.LogFile, "The pick log")
        ->required()
        ->check(NonEmpty())
        ->type_name("");
    command->add_option("--draft", options.Draft, "The log's draft N, from 1 at its top")
        ->check(DecimalNumber())
        ->check(CLI::Range(1, MaxDraft).description(""))
        ->type_name("N");
    CLI::Option* csv = command->add_flag("--csv", options.Csv, "CSV even on a terminal");
    command->add_option("--html", options.HtmlFile, "Write the board as a page to FILE")
        ->check(NonEmpty())
        ->type_name("FILE")
        ->excludes(csv);
    line->Model.AddTo(*command);
    command->callback([line, chosen = std::move(chosen)] {
        // The opponents depend on options of their own, so they are put together only here, once
        // parsing has filled the model.
        line->Options.Opponents = line->Model.Opponents();
        chosen(line->Options);
    });
    return command;
}

TExitCode RunBoard(const TBoardOptions& options, TConsole& console) {
    const std::string shown = Printable(options.LogFile);
    TLogReading reading = ReadLoggedDraft(options.LogFile, options.Draft);
    if (!reading.Draft) return Fail(console, shown + ": " + Printable(reading.Problem));
    const TLoggedDraft& logged = *reading.Draft;
    const draft::TDraftBoard board = BoardOf(logged);
    int64_t drafts = 0;
    const std::vector<double> average = Averages(logged, options, console, drafts);
    const sim::TDraftRecap recap = sim::MakeRecap(board, average, drafts);
    const size_t picks = static_cast<size_t>(std::count_if(
        board.Turns().begin(), board.Turns().end(), [](const auto& c) { return !c.Passed; }));
    // Holds the log's name unaltered. The page and the table's heading each pass it through
    // Printable themselves.
    const std::string title = options.LogFile + ", draft " + std::to_string(reading.DraftNumber) +
                              " of " + std::to_string(reading.DraftCount);

    // With a page requested nothing goes to standard output; success shows only in the exit code.
    if (!options.HtmlFile.empty()) {
        const int error =
            runtime::ReplaceFile(options.HtmlFile, RenderBoardPage(board, recap, title));
        if (error != 0) {
            return Fail(console,
                        Printable(options.HtmlFile) + ": " + runtime::ReplaceFileError(error));
        }
        return ExitSuccess;
    }
    if (options.Csv || !console.OutIsTerminal) {
        console.Out << Csv(board, recap, average);
    } else {
        const std::string heading = Printable(title) + ": seed " + std::to_string(logged.Seed) +
                                    ", " + Counted(picks, "pick") + " in " +
                                    Counted(board.Turns().size(), "turn");
        console.Out << TextTable(board, recap, heading, console.Width);
    }
    // Buffered output may fail only when it is written out, so the stream is flushed before its
    // state decides the exit code. A full disk thus ends in a failure rather than a short file and
    // success.
    console.Out.flush();
    return console.Out.good() ? ExitSuccess : Fail(console, "cannot write the board");
}

}  // namespace cli
