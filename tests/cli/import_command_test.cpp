/*
 * Runs the import on rankings files written to a temporary directory and checks the exit code, the
 * messages and the files left behind. The fixture makes that directory the current one, so Run,
 * RunPath and Files work on bare names there. Tests steer a run through the output member and read
 * its messages from err, which RunPath empties first. Several read the written file back with
 * league::ReadPlayerFile, and the directory listing shows whether a run left anything it should
 * not.
 */
#include "cli/import_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "league/player_file.h"
#include "tests/support/temp_dir.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

class ImportCommandTest : public ::testing::Test {
  protected:
    // Runs the import of rankings.csv holding csv into players.csv, both in
    // the test's own directory, which is the current one.
    int Run(const std::string& csv, bool force = false) {
        support::WriteFile("rankings.csv", csv);
        return RunPath("rankings.csv", force);
    }
    int RunPath(const std::string& rankings, bool force = false) {
        // Each run's messages are checked alone; without this, the text of an earlier run in the
        // same test would still stand in front.
        err.str("");
        return RunImport({rankings, output, force, {}}, err);
    }
    std::set<std::string> Files() const {
        // A set, as the directory gives its entries in no fixed order. Links and folders are
        // listed by name and not entered.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // dir has to come before cwd, which takes its path from it; destruction runs the other way
    // round, so cwd is gone before dir.
    support::TTempDir dir;
    support::TCwdGuard cwd{dir.Path()};
    std::string output = "players.csv";
    std::ostringstream err;
};

// Six rows hold the awkward cases: a byte order mark, quoted fields, CRLF, a comma inside a name,
// letters beyond ASCII, two positions in one field, a DH, and tiers that jump from 3 to 14.
constexpr const char* Export =
    "\xEF\xBB\xBF\"RK\",\"TIERS\",\"PLAYER NAME\",\"TEAM\",\"POS\",\"BEST\",\"WORST\"\r\n"
    "\"1\",\"1\",\"Alvaro Quintanilla\",\"NYY\",\"OF1\",\"1\",\"3\"\r\n"
    "\"2\",\"1\",\"Bo Zhang\",\"LAD\",\"SP1\",\"1\",\"4\"\r\n"
    "\"3\",\"2\",\"Cy Dunmore\",\"BOS\",\"DH1\",\"2\",\"9\"\r\n"
    "\"4\",\"2\",\"Núñez Øyvaldsen\",\"SEA\",\"2B/SS\",\"3\",\"8\"\r\n"
    "\"5\",\"3\",\"Ed Park, Jr.\",\"SEA\",\"C1\",\"4\",\"12\"\r\n"
    "\"6\",\"14\",\"Fenwick Ashby\",\"HOU\",\"RP3\",\"5\",\"20\"\r\n";

TEST_F(ImportCommandTest, WritesAPlayerFileThatTheProgramReads) {
    ASSERT_EQ(Run(Export), 0) << err.str();
    // Tiers 1, 2, 3 and 14 become 10, 9, 8 and 7, with the gap closed. Quintanilla is cut to ten
    // letters, Øyvaldsen keeps 2B, the first of 2B/SS, Park loses the Jr., and Dunmore the DH is
    // missing.
    EXPECT_EQ(support::ReadFile(output),
              "Quintanill,10,7\r\nZhang,10,12\r\nØyvaldsen,9,4\r\nPark,8,2\r\nAshby,7,11\r\n");
    const league::TPlayerFileContents contents = league::ReadPlayerFile(output);
    EXPECT_EQ(contents.Code, league::LoadClean);
    EXPECT_EQ(contents.Players.Count(), 5);
    EXPECT_EQ(err.str(),
              "line 4: skipped Cy Dunmore: position DH has no slot\n"
              "rankings.csv: 6 read, 5 written to players.csv, 1 skipped\n"
              "tiers from column TIERS: its 4 tiers became 10 to 7\n"
              "ranks from column RK (rank)\n"
              "positions: 1 eligible at several (the first listed taken); 1 with only DH, UT "
              "or UTIL skipped\n");
    EXPECT_EQ(Files(), (std::set<std::string>{"players.csv", "rankings.csv"}));
}

TEST_F(ImportCommandTest, AFullExportRoundTripsThroughThePlayerFileReader) {
    // With no DH among these, nobody is skipped. The header names no tier column, so the import
    // has to make the tiers itself.
    const char* positions[] = {"C", "1B", "2B", "3B", "SS", "OF", "SP", "RP", "LF", "P"};
    std::string csv = "Rank,Player,Pos\n";
    for (int rank = 1; rank <= 600; ++rank) {
        csv += std::to_string(rank) + ",Sørensen-Ibáñez " + std::to_string(rank) + "," +
               positions[rank % 10] + std::to_string(rank % 40) + "\n";
    }
    ASSERT_EQ(Run(csv), 0) << err.str();
    const league::TPlayerFileContents contents = league::ReadPlayerFile(output);
    ASSERT_EQ(contents.Code, league::LoadClean);
    // 600 players are more than fit: MaxPlayers, 454, are kept and 146 left out.
    ASSERT_EQ(contents.Players.Count(), league::MaxPlayers);
    // Tiers may fall or stay but not rise down the list. After the loop previous holds the last
    // player's tier, so the checks below want the range to run from 10 to 1.
    int16_t previous = league::TierTop;
    for (int i = 1; i <= contents.Players.Count(); ++i) {
        EXPECT_LE(contents.Players[i]->Tier, previous) << i;
        previous = contents.Players[i]->Tier;
    }
    EXPECT_EQ(contents.Players[1]->Tier, 10);
    EXPECT_EQ(previous, 1);
    EXPECT_NE(err.str().find("rankings.csv: 600 read, 454 written to players.csv, 0 skipped, "
                             "146 left out past the best 454\n"),
              std::string::npos)
        << err.str();
}

TEST_F(ImportCommandTest, TheSummaryCountsTheTiersTheKeptPlayersHave) {
    // In the first case the only tier, 3, becomes 10. In the second, tier 2 goes with the skipped
    // DH, so 1 and 3 become 10 and 9 and two are counted.
    struct {
        const char* Csv;
        const char* Line;  // the summary's line on tiers
    } cases[] = {
        {"name,pos,tier\nA,C,3\nB,SS,3\n", "tiers from column tier: its 1 tier became 10\n"},
        // A tier whose only player is skipped is no tier of the output.
        {"name,pos,tier\nA,C,1\nB,DH,2\nC,SS,3\n",
         "tiers from column tier: its 2 tiers became 10 to 9\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Csv);
        ASSERT_EQ(Run(c.Csv, true), 0) << err.str();
        const std::string summary = err.str();
        // Plus 1 steps over the newline onto the word tiers. If there is no such line, npos + 1
        // wraps to 0 and the summary's first line is compared, which fails.
        const size_t tiers = summary.find("\ntiers") + 1;
        EXPECT_EQ(summary.substr(tiers, summary.find('\n', tiers) + 1 - tiers), c.Line);
    }
}

TEST_F(ImportCommandTest, ManySkipsAreListedUpToAHundredThenCounted) {
    std::string csv = "Player,Pos\nAnn Ames,C\n";
    for (int i = 1; i <= 150; ++i) csv += "D" + std::to_string(i) + ",DH\n";
    ASSERT_EQ(Run(csv), 0) << err.str();
    const std::string summary = err.str();
    EXPECT_NE(summary.find("line 102: skipped D100: position DH has no slot\n"
                           "... and 50 more skipped\n"
                           "rankings.csv: 151 read, 1 written to players.csv, 150 skipped\n"),
              std::string::npos)
        << summary;
}

TEST_F(ImportCommandTest, AnExistingPlayerFileIsReplacedOnlyWithForce) {
    support::WriteFile(output, "Keep,10,12\r\n");
    EXPECT_EQ(Run(Export), 1);
    EXPECT_EQ(err.str(),
              "pellmora: players.csv exists; choose another with -o, or replace it with --force\n");
    EXPECT_EQ(support::ReadFile(output), "Keep,10,12\r\n");

    EXPECT_EQ(Run(Export, true), 0) << err.str();
    EXPECT_EQ(league::ReadPlayerFile(output).Players.Count(), 5);
    EXPECT_EQ(Files(), (std::set<std::string>{"players.csv", "rankings.csv"}));
}

TEST_F(ImportCommandTest, BadInputWritesNothingAndSaysWhyInOneLine) {
    // The NUL row gives its length, 18, since a string made from the bare literal would end at the
    // NUL. In the UTF-8 row e is written \x65, because a plain e after \xF1 would be read as one
    // more hex digit.
    struct {
        const char* What;
        std::string Csv;
        const char* Message;
    } cases[] = {
        {"no header", "1,Ann,SP\n", "rankings.csv: line 1: no header:"},
        {"no usable column", "TEAM,BYE\nNYY,5\n", "rankings.csv: line 1: no header:"},
        {"a ragged row", "Player,Pos\nAnn,SP\nBob\n",
         "rankings.csv: line 3: 1 fields where the header has 2"},
        {"a NUL byte", std::string("Player,Pos\nA\0n,SP\n", 18),
         "rankings.csv: line 2: a NUL byte"},
        {"not UTF-8", "Player,Pos\nN\xFA\xF1\x65z,SP\n", "rankings.csv: line 2: not UTF-8 text"},
        {"a long line", "Player,Pos\n" + std::string(100'000, 'x') + ",SP\n",
         "rankings.csv: line 2: longer than 65536 bytes"},
        {"nobody", "Player,Pos\n", "rankings.csv: no player could be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Not forced: an output left by an earlier case would bring the message about an existing
        // file instead.
        EXPECT_EQ(Run(c.Csv), 1);
        const std::string message = err.str();
        EXPECT_EQ(message.rfind(std::string("pellmora: ") + c.Message, 0), 0u) << message;
        EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
        EXPECT_EQ(Files(), std::set<std::string>{"rankings.csv"});
    }
}

TEST_F(ImportCommandTest, FilesThatCannotBeReadOrWrittenSayWhy) {
    EXPECT_EQ(RunPath("missing.csv"), 1);
    EXPECT_EQ(err.str(), "pellmora: missing.csv: No such file or directory\n");
    // The input's fault first, though the output is there too.
    support::WriteFile(output, "Keep,10,12\r\n");
    EXPECT_EQ(RunPath("missing.csv"), 1);
    EXPECT_EQ(err.str(), "pellmora: missing.csv: No such file or directory\n");
    EXPECT_EQ(support::ReadFile(output), "Keep,10,12\r\n");
    fs::remove(output);

    support::WriteFile("rankings.csv", Export);
    output = "no/such/folder/players.csv";
    EXPECT_EQ(RunPath("rankings.csv"), 1);
    EXPECT_EQ(err.str(),
              "pellmora: cannot write no/such/folder/players.csv: No such file or directory\n");

    fs::create_directory("folder");
    output = "folder";
    // Forced, so that the refusal is about the folder itself and not about a missing --force.
    EXPECT_EQ(RunPath("rankings.csv", true), 1);
    EXPECT_EQ(err.str(), "pellmora: cannot write folder: Is a directory\n");
    EXPECT_EQ(Files(), (std::set<std::string>{"folder", "rankings.csv"}));
    EXPECT_TRUE(fs::is_empty("folder"));
}

TEST_F(ImportCommandTest, NoTextOfAFileOrNameReachesTheTerminalAsControls) {
    // Escapes in the file names, in a column's name, a player's name and a
    // position that a skip names, and in a rankings file that cannot be read.
    const std::string rankings = "r\x1b]0;T\x07.csv";
    // The last literal is split after \x9B because the 2 that follows would otherwise belong to
    // the hex escape.
    support::WriteFile(rankings,
                       "name,pos,tier\x1b[5m\nAnn,SP,1\nB\x1b[2Job,X\x1b[1m,1\n"
                       "Cy,C,x\xC2\x9B"
                       "2J\n");
    output = "p\x1b[2J.csv";
    struct {
        const char* What;
        std::string Rankings;
        int Code;
    } cases[] = {
        {"a summary", rankings, 0},
        {"a file that is not there", "gone\x1b[2J.csv", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(RunPath(c.Rankings, true), c.Code) << err.str();
        const std::string text = err.str();
        EXPECT_NE(text.find("\xEF\xBF\xBD"), std::string::npos) << text;
        // unsigned, as bytes from 0x80 up would be negative in a signed char and fail the
        // comparison. They pass here as parts of UTF-8 letters, and U+009B consists of two such
        // bytes, so it needs the search after the loop.
        for (unsigned char byte : text) {
            EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte != 0x7F))
                << int(byte) << " in " << text;
        }
        EXPECT_EQ(text.find("\xC2\x9B"), std::string::npos) << text;  // U+009B, a C1 CSI
    }
}

// --force replaces a regular file, and writes through a link to the file it
// leads to; anything else is refused and left as it was.
TEST_F(ImportCommandTest, ForceReplacesOnlyARegularFile) {
    struct {
        const char* What;
        std::function<bool()> Make;  // false: cannot be made here
        int Code;
        const char* Message;  // of a refusal
    } cases[] = {
        {"a FIFO", [] { return ::mkfifo("out", 0600) == 0; }, 1, "not a regular file"},
        // A device of its own (the null device's numbers), never the machine's.
        {"a character device", [] { return ::mknod("out", S_IFCHR | 0600, makedev(1, 3)) == 0; }, 1,
         "not a regular file"},
        {"a link to a FIFO",
         [] {
             fs::create_symlink("fifo", "out");
             return ::mkfifo("fifo", 0600) == 0;
         },
         1, "not a regular file"},
        {"a link to a directory",
         [] {
             fs::create_symlink("folder", "out");
             return fs::create_directory("folder");
         },
         1, "Is a directory"},
        {"a link to a file",
         [] {
             fs::create_symlink("folder/real.csv", "out");
             fs::create_directory("folder");
             support::WriteFile("folder/real.csv", "Keep,10,12\r\n");
             return true;
         },
         0, nullptr},
    };
    output = "out";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case starts from an empty directory, as all build the same name, out. remove_all
        // deletes a link and not what it leads to.
        for (const auto& entry : fs::directory_iterator(dir.Path())) fs::remove_all(entry.path());
        // Making a device usually takes special rights, so a case that cannot be set up is
        // reported and passed over instead of failing.
        if (!c.Make()) {
            std::printf("skipped %s: it cannot be made here\n", c.What);
            continue;
        }
        support::WriteFile("rankings.csv", Export);
        const std::set<std::string> before = Files();
        // symlink_status does not follow the link, so a link replaced by a regular file would show
        // as a changed type.
        const fs::file_type type = fs::symlink_status("out").type();
        // Opening a FIFO for writing normally waits for a reader, so an import that opened it
        // before checking could hang here.
        EXPECT_EQ(RunPath("rankings.csv", true), c.Code) << err.str();
        EXPECT_EQ(fs::symlink_status("out").type(), type);
        EXPECT_EQ(Files(), before);
        if (c.Message) {
            EXPECT_EQ(err.str(), std::string("pellmora: cannot write out: ") + c.Message + "\n");
        } else {
            // Five players instead of the one named Keep: the write went through the link into the
            // real file.
            EXPECT_EQ(league::ReadPlayerFile("folder/real.csv").Players.Count(), 5);
            EXPECT_EQ(fs::directory_iterator("folder")->path().filename(), "real.csv");
        }
    }
}

}  // namespace
}  // namespace cli
