/*
 * Runs the simulate command inside the test process on files in a temporary directory and compares
 * its exit code, output and error text with what is expected. A test writes its league, settings
 * file or pick log under a relative name, fills in the options and calls the fixture's runner,
 * which gives the command string streams in place of a real console. The terminal flag and the
 * width decide between a table and CSV. A fixed seed makes a run repeatable, which is why whole
 * outputs can be compared. The later tests feed in rankings exports and drafts continued from a
 * pick log.
 */
#include "cli/simulate_command.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "cli/terminal_text.h"
#include "draft/pick_log.h"
#include "tests/support/league_file.h"
#include "tests/support/temp_dir.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

class SimulateCommandTest : public ::testing::Test {
  protected:
    // Err holds notes as well as errors: a run with Code 0 may still have written the drawn seed
    // or the note about CSV there.
    struct TRun {
        int Code;
        std::string Out, Err;
    };

    // By default the console is no terminal, which makes the report CSV. The streams live for one
    // call, so the text of two runs never mixes and a test can compare them.
    TRun Run(const TSimulateOptions& options, bool terminal = false, int width = 80) {
        std::ostringstream out, err;
        TConsole console{out, err, terminal, false, width};
        const int code = RunSimulate(options, console);
        return {code, out.str(), err.str()};
    }

    // With a seed set, a CSV run has no seed to announce, and its error text can be compared
    // exactly. An empty file name stands for none given, which sends the command to pellmora.ini
    // or to the pick log.
    static TSimulateOptions Options(std::string file, uint64_t seed, int64_t drafts = 200) {
        TSimulateOptions options;
        options.PlayerFile = std::move(file);
        options.Seed = seed;
        options.Drafts = drafts;
        return options;
    }

    // The character locale belongs to the whole process, so whatever a run leaves it at, the next
    // test starts from "C".
    void TearDown() override { std::setlocale(LC_CTYPE, "C"); }

    // The order of these two matters: the directory must exist before the guard takes its path,
    // and members are destroyed in reverse, so the guard goes before the directory object does.
    support::TTempDir dir;
    support::TCwdGuard cwd{dir.Path()};
};

TEST_F(SimulateCommandTest, TheSameSeedGivesTheSameReportWhateverTheThreads) {
    support::WriteFile("league.csv", support::League(8));
    TSimulateOptions options = Options("league.csv", 1234, 500);
    options.Threads = 1;
    const TRun one = Run(options);
    ASSERT_EQ(one.Code, 0) << one.Err;
    EXPECT_EQ(one.Err, "");
    EXPECT_EQ(one.Out.rfind("name,position,tier,average_pick,pick_10,pick_90,drafted,", 0), 0u);
    // 1024 is more than the 500 drafts, so there are more threads than work to share out; the
    // report must not change even then.
    for (int threads : {2, 3, 8, 1024}) {
        options.Threads = threads;
        EXPECT_EQ(Run(options).Out, one.Out) << threads << " threads";
    }
    // Without this check a report that ignored the seed would pass the comparisons above.
    options.Seed = 1235;
    EXPECT_NE(Run(options).Out, one.Out);
}

TEST_F(SimulateCommandTest, WithoutASeedOneIsDrawnAndShownSoTheRunRepeats) {
    support::WriteFile("league.csv", support::League(8));
    TSimulateOptions options = Options("league.csv", 0);
    options.Seed.reset();
    const TRun drawn = Run(options);
    ASSERT_EQ(drawn.Code, 0) << drawn.Err;
    std::smatch seed;
    // regex_match has to cover the whole error text, so a further message would fail the test. The
    // \1 refers back to the captured number: the seed shown and the one in the hint must be the
    // same.
    ASSERT_TRUE(std::regex_match(
        drawn.Err, seed, std::regex("pellmora: seed (\\d+) \\(--seed \\1 repeats this run\\)\n")))
        << drawn.Err;
    // The seed is a uint64_t, and a drawn one may be too large for a signed or narrower
    // conversion.
    options.Seed = std::stoull(seed[1]);
    EXPECT_EQ(Run(options).Out, drawn.Out);

    // The table carries the seed in its heading.
    options.Seed.reset();
    // A new seed is drawn here, so the test can check the form of the heading but not the number.
    const TRun table = Run(options, true);
    EXPECT_EQ(table.Err, "");
    EXPECT_TRUE(std::regex_search(table.Out, std::regex("^league\\.csv: 200 drafts, seed \\d+; ")))
        << table.Out;
}

TEST_F(SimulateCommandTest, OnATerminalATableFittedToItsWidth) {
    // These two and the 48 players of League(6) make the 50 rows counted below. The accented
    // letters take two bytes but one cell, so padding by bytes would shift the columns.
    support::WriteFile("league.csv", "Núñez,10,6\nSørensen,10,12\n" + support::League(6));
    TSimulateOptions options = Options("league.csv", 7);
    options.HomeTeam = 4;
    options.Rounds = 3;
    // At 60 the columns just fit: 8 cells for the name, 32 for the fixed ones and 3 * 6 for the
    // picks make 58. The wider terminals have room for a bar after them, so the header is compared
    // up to @20 and no further.
    for (int width : {60, 100, 200}) {
        SCOPED_TRACE(width);
        const TRun run = Run(options, true, width);
        ASSERT_EQ(run.Code, 0) << run.Err;
        std::istringstream lines(run.Out);
        // The heading, on as many lines as the width needs, then the header.
        std::string line, heading;
        // The loop ends with the header in line, where the next checks read it, and leaves just
        // the rows in the stream.
        while (std::getline(lines, line) && line.rfind("Player", 0) != 0) {
            EXPECT_LE(ForTerminal(line).Width, width) << line;
            heading += (heading.empty() ? "" : " ") + line;
        }
        // Eight teams pick in turn and then in reverse, so team 4 has pick 4, then 16 + 1 - 4 =
        // 13, then 16 + 4 = 20.
        EXPECT_EQ(heading, "league.csv: 200 drafts, seed 7; home team 4 picks at 4, 13, 20");
        EXPECT_EQ(line.rfind("Player   Pos Tier    Avg 10%-90% Drafted    @4   @13   @20", 0), 0u);
        EXPECT_LE(ForTerminal(line).Width, width) << line;
        int rows = 0;
        while (std::getline(lines, line)) {
            EXPECT_LE(ForTerminal(line).Width, width) << line;
            ++rows;
        }
        EXPECT_EQ(rows, 50);
    }
}

TEST_F(SimulateCommandTest, ANarrowTerminalGetsAFittedTableOrCsvWithANote) {
    support::WriteFile("league.csv", "山田太郎次郎,10,6\n" + support::League(6));
    const TSimulateOptions options = Options("league.csv", 7);
    const std::string csv = Run(options).Out;
    // The name column can shrink to 6 cells, the width of its title, and Pos and Avg take 4 + 7
    // more. That makes 17 the narrowest table, and 16 falls back to CSV.
    struct {
        int Width;
        bool Table;
    } cases[] = {{42, true}, {20, true}, {17, true}, {16, false}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Width);
        const TRun run = Run(options, true, c.Width);
        ASSERT_EQ(run.Code, 0) << run.Err;
        if (c.Table) {
            EXPECT_EQ(run.Err, "");
            std::istringstream lines(run.Out);
            for (std::string line; std::getline(lines, line);) {
                EXPECT_LE(ForTerminal(line).Width, c.Width) << line;
            }
        } else {
            // The fallback equals the CSV of a run without a terminal, byte for byte. The note
            // goes to the error stream, so the report itself stays plain CSV.
            EXPECT_EQ(run.Out, csv);
            EXPECT_EQ(run.Err, "pellmora: " + std::to_string(c.Width) +
                                   " columns are too few for the table; the report is CSV\n");
        }
    }
}

TEST_F(SimulateCommandTest, TheDefaultLeagueIsTheOneTheSettingsFileNames) {
    support::WriteFile("mine.csv", support::League(3));
    // The line ends in CRLF: a carriage return left on the name would make it name a file that
    // does not exist.
    support::WriteFile("pellmora.ini", "mine.csv\r\n");
    const TRun run = Run(Options("", 3), true);
    ASSERT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(run.Out.rfind("mine.csv: 200 drafts, seed 3;", 0), 0u) << run.Out;

    fs::create_directory("sub");
    support::WriteFile("sub/other.csv", support::League(3));
    support::WriteFile("pellmora.ini", (dir.Path() / "sub/other.csv").string() + "\r\n");
    // The heading wraps at blanks and a temporary directory's path can be long. At 200 cells the
    // path and the words compared with it have room on one line.
    const TRun other = Run(Options("", 3), true, 200);
    ASSERT_EQ(other.Code, 0) << other.Err;
    EXPECT_EQ(other.Out.rfind((dir.Path() / "sub/other.csv").string() + ": 200 drafts", 0), 0u)
        << other.Out;
}

TEST_F(SimulateCommandTest, ALeagueThatCannotBeDraftedSaysWhyWithCodeOne) {
    fs::create_directory("folder");
    // The line "Abcdefghijklm,9,12" has 18 characters, two above the limit. Positions 8 and 1 can
    // be read, but no roster slot takes them, so that league fails later than one with a bad line
    // and with a message that names no line.
    struct {
        const char* What;
        const char* File;  // the player file's content; nullptr: none
        const char* Named;
        std::string Message;
    } cases[] = {
        {"no settings file", nullptr, "", ""},
        {"a missing file", nullptr, "missing.csv",
         "pellmora: missing.csv: No such file or directory\n"},
        {"a directory", nullptr, "folder", "pellmora: folder: a directory\n"},
        {"an empty league", "", "league.csv",
         "pellmora: league.csv: no players, nothing to draft\n"},
        {"nobody with a slot", "Ann,10,8\nBob,9,1\n", "league.csv",
         "pellmora: league.csv: no player fits a roster slot, nothing to draft\n"},
        {"a long line", "Ann,10,12\nAbcdefghijklm,9,12\n", "league.csv",
         "pellmora: league.csv: line 2: more than 16 characters\n"},
        {"a bad tier", "Ann,10,12\nBob,11,12\n", "league.csv",
         "pellmora: league.csv: line 2: no tier from 1 to 10\n"},
        {"a bad position", "Ann,10,12\nBob,9,SP\n", "league.csv",
         "pellmora: league.csv: line 2: the position is no number\n"},
        // A read error is no bad line: the message says so, not "line 1".
        {"a read error", nullptr, "/proc/self/mem", "pellmora: /proc/self/mem: cannot be read\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Cases with nullptr leave an earlier league.csv in place. That does not affect them,
        // because they name another path or none.
        if (c.File) support::WriteFile("league.csv", c.File);
        const TRun run = Run(Options(c.Named, 1));
        EXPECT_EQ(run.Code, 1);
        EXPECT_EQ(run.Out, "");
        // The case without a name expects the current directory in its message. That is known only
        // at run time, so the text is put together here and not in the table.
        if (*c.Named) {
            EXPECT_EQ(run.Err, c.Message);
        } else {
            EXPECT_EQ(run.Err, "pellmora: no player file given, and no pellmora.ini in " +
                                   fs::current_path().string() + " to name one\n");
        }
    }
    std::string full;
    // P0 to P454 are 455 players, one above the limit. Each line is well under 16 characters, so
    // the count is what fails.
    for (int i = 0; i < 455; ++i) full += "P" + std::to_string(i) + ",5,12\n";
    support::WriteFile("league.csv", full);
    EXPECT_EQ(Run(Options("league.csv", 1)).Err, "pellmora: league.csv: more than 454 players\n");
}

TEST_F(SimulateCommandTest, FileNamesInMessagesReachNoTerminalAsControls) {
    // This league has to exist and be good. If a name were cut at its NUL, or the line after an
    // empty one were used, league.csv would open and the run would succeed instead of failing as
    // the cases expect.
    support::WriteFile("league.csv", support::League(3));
    support::WriteFile("bad\x1b[2J.csv", "Ann,10,12\nBob,11,12\n");
    const std::string cwd = fs::current_path().string();
    // U+FFFD in UTF-8, the character the messages are expected to show in place of a control byte.
    const std::string fffd = "\xEF\xBF\xBD";
    std::string fffds;
    // A settings line of 100,000 NULs is expected to come out as 4096 of these, so the length of
    // the name taken from it is bounded.
    for (int i = 0; i < 4096; ++i) fffds += fffd;
    // The NUL case passes its length, 10 + 1 + 4 + 2 = 17, because a string made from the bare
    // literal would stop at the NUL. The literal that starts with \x9b is split because 2 is a hex
    // digit and would be read as part of the escape.
    struct {
        const char* What;
        std::string Ini;    // pellmora.ini's content, when no file is named
        std::string Named;  // the file named on the command line
        std::string Message;
    } cases[] = {
        {"a title escape", "\033]0;PWNED\007x.csv\r\n", "",
         "pellmora: " + fffd + "]0;PWNED" + fffd + "x.csv: No such file or directory\n"},
        {"a NUL is part of the name", std::string("league.csv\0junk\r\n", 17), "",
         "pellmora: league.csv" + fffd + "junk: No such file or directory\n"},
        {"a huge line of NULs", std::string(100'000, '\0'), "",
         "pellmora: " + fffds + ": No such file or directory\n"},
        {"an empty file", "", "",
         "pellmora: no player file given, and the pellmora.ini in " + cwd +
             " names no file (its line is empty)\n"},
        {"an empty line", "\r\nleague.csv\r\n", "",
         "pellmora: no player file given, and the pellmora.ini in " + cwd +
             " names no file (its line is empty)\n"},
        {"a named file", "",
         "\x9b"
         "2Jgone.csv",
         "pellmora: " + fffd + "2Jgone.csv: No such file or directory\n"},
        {"a bad line", "", "bad\x1b[2J.csv",
         "pellmora: bad" + fffd + "[2J.csv: line 2: no tier from 1 to 10\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Written for each case, also where a file is named. The file is empty then, and the
        // message about the named file shows that the settings file was not needed.
        support::WriteFile("pellmora.ini", c.Ini);
        const TRun run = Run(Options(c.Named, 1));
        EXPECT_EQ(run.Code, 1);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, c.Message);
    }
}

// An export is a league as it stands: the same draft as the player file
// import writes from it, with its rank, ADP, full name and team beside.
TEST_F(SimulateCommandTest, ARankingsExportIsALeagueWithItsRankAndAdp) {
    // The three players taken get tiers 10, 7 and 4 in their order, as league.csv below spells
    // out. "2B, SS" counts as 2B and P as SP. Ohtani at UT is left out, which moves Wheeler from
    // rank 4 to rank 3.
    support::WriteFile("export.tsv",
                       "Rank\tPlayer\tTeam\tPosition(s)\tADP\n"
                       "1\tTatis Jr., Fernando\tSD\tOF\t2.1\n"
                       "2\tMarte, Ketel\tARI\t2B, SS\t7.5\n"
                       "3\tOhtani, Shohei\tLAD\tUT\t1.0\n"
                       "4\tWheeler, Zack\tPHI\tP\t\n");
    support::WriteFile("league.csv", "Tatis,10,7\r\nMarte,7,4\r\nWheeler,4,12\r\n");
    const TRun fromExport = Run(Options("export.tsv", 7));
    ASSERT_EQ(fromExport.Code, 0) << fromExport.Err;
    const std::string csv = fromExport.Out;
    EXPECT_EQ(csv.substr(0, csv.find('\n') + 1),
              "name,full_name,team,position,tier,rank,adp,average_pick,pick_10,pick_90,drafted,"
              "there_at_1,there_at_16,there_at_17,there_at_32,there_at_33\n");
    EXPECT_NE(csv.find("\n\"Marte\",\"Marte, Ketel\",\"ARI\",2B,7,2,7.5,"), std::string::npos)
        << csv;
    // After tier 4 and rank 3 comes an empty ADP field, since his row in the export gives none.
    EXPECT_NE(csv.find("\n\"Wheeler\",\"Wheeler, Zack\",\"PHI\",SP,4,3,,"), std::string::npos)
        << csv;

    // The same picks as the player file of the same players.
    const std::regex details("\"[^\"]*\",\"[^\"]*\",([A-Z0-9]+,[0-9]+),[0-9]+,[0-9.]*,");
    // Cuts off the header line, which differs between the two reports by the extra columns.
    const auto body = [](const std::string& text) { return text.substr(text.find('\n') + 1); };
    EXPECT_EQ(std::regex_replace(body(csv), details, "$1,"),
              body(Run(Options("league.csv", 7)).Out));

    const TRun table = Run(Options("export.tsv", 7), true, 120);
    ASSERT_EQ(table.Code, 0) << table.Err;
    EXPECT_NE(table.Out.find("\nPlayer  Pos Tier Rank    ADP    Avg"), std::string::npos)
        << table.Out;
    // The table shows a missing ADP as a dash, where the CSV leaves the field empty.
    EXPECT_NE(table.Out.find("\nWheeler SP     4    3      -    3.0"), std::string::npos)
        << table.Out;
}

TEST_F(SimulateCommandTest, AFileThatIsNoLeagueSaysWhichItLooksLike) {
    // A header with known column names makes the file count as an export even if its rows fail,
    // and the message then gives the export's error alone. Without such a header both readings are
    // reported, each with the reason it failed.
    struct {
        const char* What;
        const char* File;
        std::string Message;
    } cases[] = {
        {"an export with a ragged row", "Player,Pos\nAnn,C\nBob\n",
         "pellmora: league.csv: looks like a rankings export, but line 3: 1 fields where the "
         "header has 2\n"},
        {"an export of nobody", "Player,Pos\nAnn,DH\n",
         "pellmora: league.csv: looks like a rankings export, but no player could be read\n"},
        {"neither", "x y z\nfoo\n",
         "pellmora: league.csv: neither a player file (line 1: no tier from 1 to 10) nor a "
         "rankings export (line 1: no header: it names none of the columns player, name, "
         "position, pos, tier, rank, rk, overall, ecr or adp)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        support::WriteFile("league.csv", c.File);
        const TRun run = Run(Options("league.csv", 1));
        EXPECT_EQ(run.Code, 1);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, c.Message);
    }
}

TEST_F(SimulateCommandTest, PlayersNeverDraftedAreLeftOutUnlessAll) {
    // 240 players drafted in rank order until the positions run out: the
    // last starters and relievers and many more are never taken.
    support::WriteFile("league.csv", support::League(30));
    // Leaves out the header line, so the sizes compared below are numbers of players.
    auto rows = [](const std::string& csv) {
        std::vector<std::string> lines;
        std::istringstream in(csv);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return std::vector<std::string>(lines.begin() + 1, lines.end());
    };
    TSimulateOptions options = Options("league.csv", 5);
    options.Opponents.Model = draft::TOpponentModel::Rank;
    options.Opponents.Spread = 0;
    const TRun some = Run(options);
    ASSERT_EQ(some.Code, 0) << some.Err;
    TSimulateOptions all = options;
    all.All = true;
    const TRun every = Run(all);
    ASSERT_EQ(rows(every.Out).size(), 240U);
    const std::vector<std::string> drafted = rows(some.Out);
    EXPECT_LT(drafted.size(), 240U);
    // A player never drafted has an empty average, pick_10 and pick_90, which puts at least three
    // commas in a row. A drafted one from a player file has just the empty ADP, as in "1,,1.00",
    // so the search does not hit him.
    for (const std::string& row : drafted) EXPECT_EQ(row.find(",,,"), std::string::npos) << row;
    // The same rows, first, in the same order.
    const std::vector<std::string> both = rows(every.Out);
    // This form of std::equal reads as many rows from both as drafted has, so both must not be the
    // shorter one; the size checks above cover that.
    EXPECT_TRUE(std::equal(drafted.begin(), drafted.end(), both.begin()));
    EXPECT_NE(both.back().find(",,,"), std::string::npos) << both.back();
}

TEST_F(SimulateCommandTest, UnderTheRankModelRankAndAdpStandBesideTheAverage) {
    support::WriteFile("league.csv", support::League(30));
    TSimulateOptions options = Options("league.csv", 5);
    options.Opponents.Model = draft::TOpponentModel::Rank;
    const TRun csv = Run(options);
    ASSERT_EQ(csv.Code, 0) << csv.Err;
    // The rank model brings the columns of a rankings export even for a plain player file, which
    // leaves full name and team as empty quoted fields.
    EXPECT_EQ(csv.Out.rfind("name,full_name,team,position,tier,rank,adp,average_pick,", 0), 0u);
    // A player file's rank is its order; it has no ADP. Player 1 goes first.
    const std::string first = "\"SP1\",\"\",\"\",SP,10,1,,1.00,1,1,";
    EXPECT_EQ(csv.Out.substr(csv.Out.find('\n') + 1, first.size()), first);
    const TRun table = Run(options, true, 120);
    EXPECT_NE(table.Out.find("\nPlayer Pos Tier Rank    ADP    Avg"), std::string::npos)
        << table.Out;
}

// A pick log of a draft of support::League(30) with home team 3: two runs,
// the second's draft with three picks, a pass, the third pick taken back
// and made again.
std::string LogOfTwoRuns() {
    // Both draft lines carry the same 1 after the event, so the place in the file tells the runs
    // apart, not that number. The first run takes SP1 at pick 1 and the second 1B1, so a mix-up
    // would show in the averages. A pick line ends with slot, player number, name, tier and
    // position. PickLogHeader must bring its own line end, as the first row is appended right
    // after it.
    const std::string d = "2026-12-26T06:00:00Z,";
    return std::string(draft::PickLogHeader) + d +
           "draft,1,77,league.csv,2,5,5,value,standard,,,,,,,,,,,\n" + d +
           "pick,1,,,,,,,,1,1,1,1,pick,computer,9,1,\"SP1\",10,12\n" + d +
           "draft,1,78,league.csv,2,3,3,value,standard,,,,,,,,,,,\n" + d +
           "pick,1,,,,,,,,1,1,1,1,pick,computer,1,3,\"1B1\",10,3\n" + d +
           "pick,1,,,,,,,,2,1,2,2,pick,computer,9,1,\"SP1\",10,12\n" + d +
           "pick,1,,,,,,,,3,1,3,3,pick,user,5,7,\"C1\",10,2\n" + d +
           "undo,1,,,,,,,,3,1,3,3,pick,user,5,7,\"C1\",10,2\n" + d +
           "pick,1,,,,,,,,3,1,3,3,pick,user,6,8,\"OF1\",10,7\n";
}

TEST_F(SimulateCommandTest, FromAPickLogItsLatestDraftGoesOnFromItsLastLine) {
    support::WriteFile("league.csv", support::League(30));
    support::WriteFile("picks.csv", LogOfTwoRuns());
    // No player file is given and this test writes no pellmora.ini: the league's name comes from
    // the log's draft line.
    TSimulateOptions options = Options("", 5);
    options.FromLog = "picks.csv";
    const TRun from = Run(options);
    ASSERT_EQ(from.Code, 0) << from.Err;
    // Its home team 3's next picks, after overall 3.
    EXPECT_EQ(from.Out.substr(0, from.Out.find('\n')),
              "name,position,tier,average_pick,pick_10,pick_90,drafted,there_at_14,there_at_19,"
              "there_at_30,there_at_35,there_at_46");
    // Picks from the log stand in every simulated draft, so their average is a whole number and
    // equals both bounds. 1B1 went at pick 1: he is drafted in a share of 1.0000 and still there
    // at pick 14 in 0.0000.
    for (const char* row : {"\n\"1B1\",1B,10,1.00,1,1,1.0000,0.0000,", "\n\"SP1\",SP,10,2.00,2,2,",
                            "\n\"OF1\",OF,10,3.00,3,3,"}) {
        EXPECT_NE(from.Out.find(row), std::string::npos) << row << "\n" << from.Out;
    }
    // C1 was taken back and OF1 picked in his place, so C1 may still be drafted later, but his
    // average can no longer be 3.00.
    EXPECT_EQ(from.Out.find("\n\"C1\",C,10,3.00"), std::string::npos) << from.Out;

    // The coach for home team 3's next pick, 14.
    options.Coach = true;
    options.Drafts = 300;
    const TRun coach = Run(options);
    ASSERT_EQ(coach.Code, 0) << coach.Err;
    EXPECT_EQ(coach.Out.rfind("name,position,tier,value,value_error,difference,difference_error,"
                              "gone\n",
                              0),
              0u);
    // Nine line ends are the header and eight players, not the whole league of 240.
    EXPECT_EQ(std::count(coach.Out.begin(), coach.Out.end(), '\n'), 9);
    const TRun table = Run(options, true);
    EXPECT_EQ(
        table.Out.rfind("league.csv: home team 3 at pick 14, 300 runs, seed 5, opponents seed\n"
                        "Player     Pos Tier   Value          Cost  Gone\n",
                        0),
        0u)
        << table.Out;
    EXPECT_NE(table.Out.find(" best "), std::string::npos) << table.Out;
}

TEST_F(SimulateCommandTest, APickLogThatCannotBePlayedOnSaysWhereWithCodeOne) {
    // The league is good and the same for each case, so a failure comes from the log.
    support::WriteFile("league.csv", support::League(30));
    const std::string header = draft::PickLogHeader;
    const std::string d = "2026-12-26T06:00:00Z,";
    const std::string draftLine = d + "draft,1,78,league.csv,2,3,3,value,standard,,,,,,,,,,,\n";
    struct {
        std::string Log;
        std::string Message;
    } const cases[] = {
        {"", "picks.csv: no pick log: the file is empty"},
        {"name,tier,position\nA,10,2\n", "picks.csv: no pick log: line 1 has no column event"},
        {header, "picks.csv: no draft in the log"},
        {header + draftLine + d + "pick,1,,,,,,,,2,1,2,2,pick,computer,9,1,\"SP1\",10,12\n",
         "picks.csv: line 3: pick 2 of team 2 is not the draft's next turn"},
        {header + draftLine + d + "pick,1,,,,,,,,1,1,1,1,pick,computer,9,300,\"X\",10,12\n",
         "picks.csv: line 3: player 300 is not one the league has left to draft"},
        {header + draftLine + d + "pick,1,,,,,,,,1,1,1,1,pick,computer,5,1,\"SP1\",10,12\n",
         "picks.csv: line 3: slot 5 does not take him"},
        {header + draftLine + d + "pick,1,,,,,,,,1,1,1,1,pick,computer,9,x,\"SP1\",10,12\n",
         "picks.csv: line 3: no player from 1 to 454"},
        {header + draftLine + d + "undo,1,,,,,,,,1,1,1,1,pick,computer,9,1,\"SP1\",10,12\n",
         "picks.csv: line 3: takes back a turn not taken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        support::WriteFile("picks.csv", c.Log);
        TSimulateOptions options = Options("", 5);
        options.FromLog = "picks.csv";
        const TRun run = Run(options);
        EXPECT_EQ(run.Code, 1);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, "pellmora: " + c.Message + "\n");
    }
}

}  // namespace
}  // namespace cli
