/*
 * Feeds argument lists to the command-line parser and checks the outcome it hands back and the
 * text it writes to its two streams. Parse puts the program's name in front, runs ParseCommandLine
 * on string streams and packs the result into a TParsed. From there Chosen takes out the options
 * of one outcome, for lists that should run something, and EndCode takes out the exit code, for
 * help, version and misuse. The tests share no state, so their order does not matter.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace cli {
namespace {

struct TParsed {
    TCommandLine Line;
    std::string Out;
    std::string Err;
};

// The code the run ends with at once; none when something is to run.
std::optional<int> EndCode(const TCommandLine& line) {
    // get_if gives null when the variant holds options instead. The nullopt then returned equals
    // no code, so a check against 0 fails rather than passing on an outcome that would run
    // something.
    if (const auto* end = std::get_if<TEndNow>(&line)) return end->Code;
    return std::nullopt;
}

// The options of the outcome T, or a failure and T's defaults.
template <class T>
T Chosen(const TParsed& parsed) {
    if (const T* options = std::get_if<T>(&parsed.Line)) return *options;
    // ADD_FAILURE records the failure and goes on; an ASSERT cannot stand in a function that
    // returns a value. The defaults returned next may add further mismatches to the report.
    ADD_FAILURE() << "another outcome; err: " << parsed.Err;
    return T{};
}

TParsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "pellmora");
    // The pointers lead into the strings of args, so the name has to be inserted before the loop
    // and args left alone until the call returns.
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::ostringstream out, err;
    // The count includes the name: {"--seed", "42"} makes it 3. No null pointer closes the array,
    // so the parser has only the count to go by.
    TCommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    return {line, out.str(), err.str()};
}

TEST(CommandLineTest, DraftOptionsArePassedOn) {
    // No seed (nullopt) must stay distinct from --seed=0. 18446744073709551615 is 2^64 - 1, the
    // largest value a uint64_t holds; the misuse test has the next number refused.
    struct {
        std::vector<std::string> Args;
        std::optional<uint64_t> Seed;
        std::string Log;
        std::string Rankings = "";
    } cases[] = {
        {{}, std::nullopt, ""},
        {{"--rankings", "ranks.tsv", "--seed", "3"}, 3, "", "ranks.tsv"},
        {{"--seed", "42"}, 42, ""},
        {{"--seed=0"}, 0, ""},
        {{"--seed", "18446744073709551615"}, UINT64_MAX, ""},
        {{"--log", "picks.log"}, std::nullopt, "picks.log"},
        {{"--log=my picks.txt", "--seed", "7"}, 7, "my picks.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        const TParsed parsed = Parse(c.Args);
        const draft::TStartOptions options = Chosen<draft::TStartOptions>(parsed);
        EXPECT_EQ(options.Seed, c.Seed);
        EXPECT_EQ(options.LogFile, c.Log);
        EXPECT_EQ(options.LeagueFile, c.Rankings);
        EXPECT_EQ(parsed.Out + parsed.Err, "");
    }
}

// The program's name alone is answered without the parser: what the parser
// itself makes of it must be the same.
TEST(CommandLineTest, TheNameAloneGivesWhatTheParserGives) {
    // Declared before app and so destroyed after it: the app fills this variable when parse runs.
    TCommandLine parsed;
    const std::unique_ptr<CLI::App> app = MakeCommandLine(parsed);
    const char* const argv[] = {"pellmora"};
    app->parse(1, argv);
    const auto* full = std::get_if<draft::TStartOptions>(&parsed);
    ASSERT_NE(full, nullptr);
    const draft::TStartOptions quick = Chosen<draft::TStartOptions>(Parse({}));
    // Compared field by field, so a field added to TStartOptions is covered only once it gets a
    // line here.
    EXPECT_EQ(quick.Seed, full->Seed);
    EXPECT_EQ(quick.LogFile, full->LogFile);
    EXPECT_EQ(quick.Opponents.Model, full->Opponents.Model);
    EXPECT_EQ(quick.Opponents.Spread, full->Opponents.Spread);
    EXPECT_EQ(quick.League, full->League);
    EXPECT_EQ(quick.LeagueFile, full->LeagueFile);
    EXPECT_EQ(quick.Coach, full->Coach);
}

TEST(CommandLineTest, TheOpponentModelIsTakenByTheProgramAndBySimulate) {
    using draft::TOpponentModel;
    // Each row is parsed as it stands and again behind simulate, with the same model and spread
    // expected. 0.25 is the spread when none is given; 0 and 2 are taken, while the misuse test
    // has -0.1 and 2.5 refused.
    struct {
        std::vector<std::string> Args;
        TOpponentModel Model;
        double Spread;
    } cases[] = {
        {{}, TOpponentModel::Seed, 0.25},
        {{"--opponents", "seed"}, TOpponentModel::Seed, 0.25},
        {{"--opponents=rank"}, TOpponentModel::Rank, 0.25},
        {{"--opponents", "rank", "--spread", "0"}, TOpponentModel::Rank, 0},
        {{"--spread=2", "--opponents", "rank"}, TOpponentModel::Rank, 2},
        {{"--opponents", "rank", "--spread", "0.4"}, TOpponentModel::Rank, 0.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        // The coach depends on the option being there, not on its value: {} leaves it off, but
        // "--opponents seed" turns it on although seed is the default model. The prefix test below
        // matches "--opponents=rank" too.
        const draft::TStartOptions program = Chosen<draft::TStartOptions>(Parse(c.Args));
        EXPECT_EQ(program.Opponents.Model, c.Model);
        EXPECT_EQ(program.Opponents.Spread, c.Spread);
        // Given at all, it turns the panel's coach on.
        EXPECT_EQ(program.Coach,
                  std::any_of(c.Args.begin(), c.Args.end(),
                              [](const std::string& a) { return a.starts_with("--opponents"); }));
        std::vector<std::string> args = c.Args;
        // simulate has to come first: the program's own options in front of a subcommand are a
        // misuse, as in {"--opponents", "rank", "simulate"} further down.
        args.insert(args.begin(), "simulate");
        const TSimulateOptions simulate = Chosen<TSimulateOptions>(Parse(args));
        EXPECT_EQ(simulate.Opponents.Model, c.Model);
        EXPECT_EQ(simulate.Opponents.Spread, c.Spread);
    }
}

TEST(CommandLineTest, ImportTakesItsFileAndOptions) {
    // players.csv is the output when -o is not given. After "--" nothing is an option any more, so
    // -odd.csv is the rankings file and not -o with the value dd.csv.
    struct {
        std::vector<std::string> Args;
        std::string Rankings, Output;
        bool Force;
    } cases[] = {
        {{"import", "rankings.csv"}, "rankings.csv", "players.csv", false},
        {{"import", "r.csv", "-o", "mine.csv", "--force"}, "r.csv", "mine.csv", true},
        {{"import", "--output=mine.csv", "r.csv"}, "r.csv", "mine.csv", false},
        {{"import", "--force", "--", "-odd.csv"}, "-odd.csv", "players.csv", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        const TImportOptions parsed = Chosen<TImportOptions>(Parse(c.Args));
        EXPECT_EQ(parsed.RankingsFile, c.Rankings);
        EXPECT_EQ(parsed.OutputFile, c.Output);
        EXPECT_EQ(parsed.Force, c.Force);
    }
}

TEST(CommandLineTest, BoardTakesItsLogAndOptions) {
    // A Draft of 0 means that --draft was not given; it cannot be asked for, as the misuse test
    // has "--draft 0" refused.
    struct {
        std::vector<std::string> Args;
        int Draft;
        bool Csv;
        std::string Html;
        draft::TOpponentModel Model;
    } cases[] = {
        {{"board", "picks.csv"}, 0, false, "", draft::TOpponentModel::Seed},
        {{"board", "picks.csv", "--draft", "2", "--csv"}, 2, true, "", draft::TOpponentModel::Seed},
        {{"board", "--html", "d.html", "picks.csv", "--opponents", "rank"},
         0,
         false,
         "d.html",
         draft::TOpponentModel::Rank},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        const TBoardOptions parsed = Chosen<TBoardOptions>(Parse(c.Args));
        EXPECT_EQ(parsed.LogFile, "picks.csv");
        EXPECT_EQ(parsed.Draft, c.Draft);
        EXPECT_EQ(parsed.Csv, c.Csv);
        EXPECT_EQ(parsed.HtmlFile, c.Html);
        EXPECT_EQ(parsed.Opponents.Model, c.Model);
    }
}

TEST(CommandLineTest, HelpAndVersionAnswerOnStandardOutput) {
    TParsed help = Parse({"--help"});
    EXPECT_EQ(EndCode(help.Line), 0);
    EXPECT_EQ(help.Err, "");
    // rfind from position 0 can match only there, so this asks whether the help starts with the
    // line, without searching the rest.
    EXPECT_EQ(help.Out.rfind("usage: pellmora [--seed N] [--log FILE] [--rankings FILE]\n", 0), 0u)
        << help.Out;
    for (const char* text : {"--seed N", "--log FILE", "--version", "\n  import "}) {
        EXPECT_NE(help.Out.find(text), std::string::npos) << text;
    }

    TParsed importHelp = Parse({"import", "--help"});
    EXPECT_EQ(EndCode(importHelp.Line), 0);
    EXPECT_EQ(
        importHelp.Out.rfind(
            "usage: pellmora import RANKINGS.csv [-o PLAYER-FILE] [--force] [--rank NAME]\n", 0),
        0u)
        << importHelp.Out;
    EXPECT_NE(importHelp.Out.find("--force"), std::string::npos);

    TParsed version = Parse({"--version"});
    EXPECT_EQ(EndCode(version.Line), 0);
    EXPECT_EQ(version.Out, "pellmora 0.1.0\n");
    EXPECT_EQ(version.Err, "");
}

// Output that takes nothing, as a full disk does.
class TFullBuffer : public std::streambuf {
  protected:
    // No buffer area is set, so a single character put comes here, and eof tells the stream that
    // the write failed.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Strings are offered here; taking 0 characters, fewer than asked, makes the stream turn bad.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(CommandLineTest, HelpOrVersionThatCannotBeWrittenEndsWithCodeOne) {
    struct {
        std::vector<std::string> Args;
        const char* What;
    } cases[] = {
        {{"--help"}, "help"},
        {{"simulate", "--help"}, "help"},
        {{"import", "--help"}, "help"},
        {{"--version"}, "version"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        // Built by hand, because Parse writes to string streams, which would not fail.
        std::vector<const char*> argv{"pellmora"};
        for (const std::string& arg : c.Args) argv.push_back(arg.c_str());
        TFullBuffer full;
        std::ostream out(&full);
        std::ostringstream err;
        const TCommandLine line =
            ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
        EXPECT_EQ(EndCode(line), 1);
        EXPECT_EQ(err.str(), std::string("pellmora: cannot write the ") + c.What + "\n");
    }
}

TEST(CommandLineTest, EveryHelpFitsEightyColumns) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"simulate", "--help"}, {"import", "--help"}, {"board", "--help"}}) {
        const TParsed help = Parse(args);
        SCOPED_TRACE(args.front());
        ASSERT_EQ(EndCode(help.Line), 0);
        std::istringstream lines(help.Out);
        // size() counts bytes: a character beyond ASCII counts more than once and makes a line
        // seem wider than it is.
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
    }
    // The list of subcommands gives each a line of its own.
    EXPECT_NE(
        Parse({"--help"}).Out.find("\n  simulate          Play many drafts and report on them\n"),
        std::string::npos);
}

TEST(CommandLineTest, MisuseNamesTheProblemThenTheUsageWithCodeTwo) {
    // A sign, a leading blank or 0x makes a seed "no whole number", while 18446744073709551616,
    // which is 2^64, is a number and gets "too large". A repeated --seed is refused rather than
    // the last one winning. In the rows with \x1b and \x07 each control byte is expected back as
    // U+FFFD, the bytes EF BF BD.
    struct {
        std::vector<std::string> Args;
        const char* Reason;  // found in the first line
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"-h"}, "-h"},
        {{"players.csv"}, "players.csv"},
        {{"--seed"}, "--seed"},
        {{"--seed", "abc"}, "'abc' is no whole number"},
        {{"--seed", "-1"}, "'-1' is no whole number"},
        {{"--seed", "+1"}, "'+1' is no whole number"},
        {{"--seed", "0x10"}, "'0x10' is no whole number"},
        {{"--seed", " 5"}, "' 5' is no whole number"},
        {{"--seed", "18446744073709551616"}, "too large"},
        {{"--seed", "1", "--seed", "2"}, "--seed"},
        {{"--log"}, "--log"},
        {{"--log", ""}, "empty"},
        {{"bogus"}, "bogus"},
        {{"import"}, "RANKINGS.csv is required"},
        {{"import", "a.csv", "b.csv"}, "b.csv"},
        {{"import", "a.csv", "-o"}, "--output"},
        {{"import", "a.csv", "--bogus"}, "--bogus"},
        {{"--seed", "1", "import", "a.csv"}, "--seed"},
        {{"--log", "x", "import", "a.csv"}, "--log"},
        {{"--rankings"}, "--rankings"},
        {{"--rankings", ""}, "empty"},
        {{"--rankings", "r.csv", "simulate"}, "--rankings"},
        // An argument is named with its controls made harmless.
        {{"a\x1b]0;T\x07.csv"}, "a\xEF\xBF\xBD]0;T\xEF\xBF\xBD.csv"},
        {{"--seed", "1\x1b[2J"}, "'1\xEF\xBF\xBD[2J' is no whole number"},
        {{"--opponents", "people"}, "--opponents"},
        {{"--opponents"}, "--opponents"},
        {{"--spread", "2.5"}, "--spread"},
        {{"--spread", "-0.1"}, "--spread"},
        {{"--spread", "wide"}, "--spread"},
        {{"simulate", "--opponents", "Rank"}, "--opponents"},
        {{"--opponents", "rank", "simulate"}, "--opponents"},
        {{"--spread", "0.5", "import", "a.csv"}, "--spread"},
        {{"board"}, "LOG is required"},
        {{"board", "l.csv", "--csv", "--html", "p.html"}, "--html"},
        {{"board", "l.csv", "--draft", "0"}, "--draft"},
        {{"board", "l.csv", "--html"}, "--html"},
        {{"--seed", "1", "board", "l.csv"}, "--seed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        const TParsed parsed = Parse(c.Args);
        EXPECT_EQ(EndCode(parsed.Line), 2);
        EXPECT_EQ(parsed.Out, "");
        const std::string first = parsed.Err.substr(0, parsed.Err.find('\n'));
        EXPECT_EQ(first.rfind("pellmora: ", 0), 0u) << parsed.Err;
        EXPECT_NE(first.find(c.Reason), std::string::npos) << parsed.Err;
        // Only rows that begin with import are held to that subcommand's usage; the shorter text
        // would match the usage of board or simulate too. The leading newline demands that the
        // usage starts a line after the reason.
        const std::string usage =
            c.Args[0] == "import" ? "\nusage: pellmora import " : "\nusage: pellmora ";
        EXPECT_NE(parsed.Err.find(usage), std::string::npos) << parsed.Err;
    }
}

}  // namespace
}  // namespace cli
