#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <memory>
#include <string_view>

#include "cli/help_format.h"
#include "cli/terminal_text.h"

#ifndef PELLMORA_VERSION
#define PELLMORA_VERSION "0.1.0"
#endif

namespace cli {

namespace {

constexpr const char* ProgramName = "pellmora";
constexpr int64_t MaxDrafts = 1'000'000'000;
constexpr int MaxThreads = 1024;

constexpr const char* MainUsage =
    "usage: pellmora [--seed N] [--log FILE] [--rankings FILE]\n"
    "                [--opponents M] [--spread S]\n"
    "       pellmora simulate [LEAGUE] [--drafts N] [--seed N] [--home T]\n"
    "                         [--rounds R] [--threads N] [--csv] [--all]\n"
    "                         [--opponents M] [--spread S] [--from LOG] [--coach]\n"
    "       pellmora import RANKINGS.csv [-o PLAYER-FILE] [--force] [--rank NAME]\n"
    "       pellmora board LOG [--draft N] [--csv | --html FILE] [--opponents M]\n"
    "       pellmora --help | --version\n";

constexpr const char* SimulateUsage =
    "usage: pellmora simulate [LEAGUE] [--drafts N] [--seed N] [--home T]\n"
    "                         [--rounds R] [--threads N] [--csv] [--all]\n"
    "                         [--opponents M] [--spread S] [--from LOG] [--coach]\n";

constexpr const char* SimulateDescription =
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

constexpr const char* ImportUsage =
    "usage: pellmora import RANKINGS.csv [-o PLAYER-FILE] [--force] [--rank NAME]\n";

constexpr const char* ImportDescription =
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

constexpr const char* BoardUsage =
    "usage: pellmora board LOG [--draft N] [--csv | --html FILE] [--opponents M]\n"
    "                          [--spread S]\n";

constexpr const char* BoardDescription =
    "Shows the board of a draft kept in a pick log (its latest draft, or the one\n"
    "--draft names, counted from the top of the log), the turns taken back left\n"
    "out: rounds down, the teams across. Below it the recap: each team's roster\n"
    "value (its tiers, reserves at half) and place, and its best steals and worst\n"
    "reaches against the players' average picks in simulated drafts of the league\n"
    "the log names, from the log's seed. On a terminal a table; otherwise, or with\n"
    "--csv, CSV; with --html FILE a page to print or share.";

constexpr const char* Description =
    "A draft simulator for an eight-team baseball league, in the terminal.\n"
    "Run it in the directory of its pellmora.ini, which names the player file.";

// Decimal digits that fit 64 bits: CLI11's own conversion would also take
// signs, hexadecimal and octal, where a seed should read the same to everyone.
const CLI::Validator DecimalNumber(
    [](std::string& text) -> std::string {
        uint64_t value = 0;
        const char* end = text.data() + text.size();
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
            return "'" + text + "' is no whole number";
        }
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (error != std::errc() || stop != end) {
            return "'" + text + "' is too large";
        }
        return {};
    },
    "", "decimal");

const CLI::Validator NonEmpty(
    [](std::string& text) -> std::string { return text.empty() ? "the name is empty" : ""; }, "",
    "non-empty");

constexpr double MaxSpread = 2;

// --opponents and --spread, for the draft program and simulate alike.
struct TModelOptions {
    std::string Model = "seed";
    double Spread = draft::DefaultSpread;
    CLI::Option* ModelOption = nullptr;
    CLI::Option* SpreadOption = nullptr;

    void AddTo(CLI::App& app) {
        ModelOption =
            app.add_option("--opponents", Model, "seed (the tier rule, default) or rank (boards)")
                ->check(CLI::IsMember({"seed", "rank"}).description(""))
                ->type_name("M");
        SpreadOption =
            app.add_option("--spread", Spread, "rank: deviation per pick of rank, 0 to 2 (0.25)")
                ->check(CLI::Range(0.0, MaxSpread).description(""))
                ->type_name("S");
    }
    draft::TOpponents Opponents() const {
        draft::TOpponents opponents;
        opponents.Model =
            Model == "rank" ? draft::TOpponentModel::Rank : draft::TOpponentModel::Seed;
        opponents.Spread = Spread;
        return opponents;
    }
};

// The subcommand that the error arose in (the last one parsed), for its usage.
const CLI::App* InnermostCommand(const CLI::App& app) {
    const CLI::App* current = &app;
    for (;;) {
        auto chosen = current->get_subcommands();
        if (chosen.empty()) return current;
        current = chosen.back();
    }
}

}  // namespace

TCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                              std::ostream& err) {
    TCommandLine line;
    auto format = std::make_shared<THelpFormat>();
    format->SetUsage(ProgramName, MainUsage);

    CLI::App app{Description, ProgramName};
    app.formatter(format);
    app.set_help_flag("--help", "Show this help and exit");
    app.set_version_flag("--version", std::string(ProgramName) + " " + PELLMORA_VERSION,
                         "Show the version and exit");
    CLI::Option* seed = app.add_option("--seed", line.Draft.Seed,
                                       "Draw every random choice from one generator seeded with N")
                            ->check(DecimalNumber)
                            ->type_name("N");
    CLI::Option* log = app.add_option("--log", line.Draft.LogFile, "Append every pick to FILE")
                           ->check(NonEmpty)
                           ->type_name("FILE");
    TModelOptions draftModel;
    draftModel.AddTo(app);
    CLI::Option* rankings = app.add_option("--rankings", line.Draft.RankingsFile,
                                           "Draft FILE, a player file or export (not remembered)")
                                ->check(NonEmpty)
                                ->type_name("FILE");

    CLI::App* simulate = app.add_subcommand("simulate");
    format->SetUsage("simulate", SimulateUsage);
    format->SetSummary("simulate", "Play many drafts and report on them");
    simulate->description(SimulateDescription);
    TSimulateOptions& sim = line.Simulate;
    simulate
        ->add_option("LEAGUE", sim.PlayerFile,
                     "A player file or rankings export (default: pellmora.ini's)")
        ->check(NonEmpty)
        ->type_name("");
    simulate->add_option("--drafts", sim.Drafts, "How many drafts to play (default 10000)")
        ->check(DecimalNumber)
        ->check(CLI::Range(int64_t{1}, MaxDrafts).description(""))
        ->type_name("N");
    simulate->add_option("--seed", sim.Seed, "Seed of the drafts' random choices")
        ->check(DecimalNumber)
        ->type_name("N");
    simulate->add_option("--home", sim.HomeTeam, "The home team, 1 to 8 (default 1)")
        ->check(DecimalNumber)
        ->check(CLI::Range(1, 8).description(""))
        ->type_name("T");
    simulate
        ->add_option("--rounds", sim.Rounds, "Home team's picks to report on, 0 to 26 (default 5)")
        ->check(DecimalNumber)
        ->check(CLI::Range(0, 26).description(""))
        ->type_name("R");
    simulate
        ->add_option("--threads", sim.Threads,
                     "Worker threads, at most one a core (default: every core)")
        ->check(DecimalNumber)
        ->check(CLI::Range(1, MaxThreads).description(""))
        ->type_name("N");
    simulate->add_flag("--csv", sim.Csv, "CSV even on a terminal");
    simulate->add_flag("--all", sim.All, "Also list the players never drafted");
    simulate->add_option("--from", sim.FromLog, "Play on from the latest draft of a pick log")
        ->check(NonEmpty)
        ->type_name("LOG");
    simulate->add_flag("--coach", sim.Coach, "Advise the home team's next pick");
    TModelOptions simulateModel;
    simulateModel.AddTo(*simulate);
    simulate->callback([&line] { line.Command = TCommand::Simulate; });
    simulate->excludes(seed)->excludes(log)->excludes(rankings);
    simulate->excludes(draftModel.ModelOption)->excludes(draftModel.SpreadOption);

    CLI::App* importCommand = app.add_subcommand("import");
    format->SetUsage("import", ImportUsage);
    format->SetSummary("import", "Write a player file from a rankings export");
    importCommand->description(ImportDescription);
    importCommand->add_option("RANKINGS.csv", line.Import.RankingsFile, "The rankings export")
        ->required()
        ->check(NonEmpty)
        ->type_name("");
    importCommand
        ->add_option("-o,--output", line.Import.OutputFile,
                     "The player file to write (default players.csv)")
        ->check(NonEmpty)
        ->type_name("PLAYER-FILE");
    importCommand->add_flag("--force", line.Import.Force, "Replace the player file if it exists");
    importCommand->add_option("--rank", line.Import.RankColumn, "Rank by the column NAME")
        ->check(NonEmpty)
        ->type_name("NAME");
    importCommand->callback([&line] { line.Command = TCommand::Import; });
    // The draft program's options mean nothing to a headless command.
    importCommand->excludes(seed)->excludes(log)->excludes(rankings);
    importCommand->excludes(draftModel.ModelOption)->excludes(draftModel.SpreadOption);

    CLI::App* boardCommand = app.add_subcommand("board");
    format->SetUsage("board", BoardUsage);
    format->SetSummary("board", "Show the board and recap of a logged draft");
    boardCommand->description(BoardDescription);
    boardCommand->add_option("LOG", line.Board.LogFile, "The pick log")
        ->required()
        ->check(NonEmpty)
        ->type_name("");
    boardCommand->add_option("--draft", line.Board.Draft, "The log's draft N, from 1 at its top")
        ->check(DecimalNumber)
        ->check(CLI::Range(1, 1'000'000'000).description(""))
        ->type_name("N");
    CLI::Option* boardCsv =
        boardCommand->add_flag("--csv", line.Board.Csv, "CSV even on a terminal");
    boardCommand->add_option("--html", line.Board.HtmlFile, "Write the board as a page to FILE")
        ->check(NonEmpty)
        ->type_name("FILE")
        ->excludes(boardCsv);
    TModelOptions boardModel;
    boardModel.AddTo(*boardCommand);
    boardCommand->callback([&line] { line.Command = TCommand::Board; });
    boardCommand->excludes(seed)->excludes(log)->excludes(rankings);
    boardCommand->excludes(draftModel.ModelOption)->excludes(draftModel.SpreadOption);

    try {
        app.parse(argc, argv);
        line.Board.Opponents = boardModel.Opponents();
        line.Draft.Opponents = draftModel.Opponents();
        line.Draft.OpponentsGiven = draftModel.ModelOption->count() > 0;
        line.Simulate.Opponents = simulateModel.Opponents();
        line.Simulate.HomeGiven = simulate->count("--home") > 0;
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            app.exit(error, out, err);
            // Help or version text that did not reach its reader is a failure.
            out.flush();
            line.ExitCode = out.good() ? 0 : 1;
            if (!out.good()) {
                err << ProgramName << ": cannot write the "
                    << (dynamic_cast<const CLI::CallForVersion*>(&error) ? "version" : "help")
                    << "\n";
            }
            return line;
        }
        const CLI::App* command = InnermostCommand(app);
        std::string help = ProgramName;
        if (command != &app) help += " " + command->get_name();
        err << ProgramName << ": " << Printable(error.what()) << "\n"
            << format->Usage(command->get_name()) << "Try '" << help << " --help' for more.\n";
        line.ExitCode = 2;
    }
    return line;
}

}  // namespace cli
