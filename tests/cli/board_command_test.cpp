#include "cli/board_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/board_page.h"
#include "draft/pick_log.h"
#include "tests/support/league_file.h"
#include "tests/support/temp_dir.h"

namespace cli {
namespace {

class BoardCommandTest : public ::testing::Test {
  protected:
    struct TRun {
        int Code;
        std::string Out, Err;
    };

    TRun Run(const TBoardOptions& options, bool terminal = false, int width = 80) {
        std::ostringstream out, err;
        TConsole console{out, err, terminal, false, width};
        const int code = RunBoard(options, console);
        return {code, out.str(), err.str()};
    }

    static TBoardOptions Options(int draft = 0) {
        TBoardOptions options;
        options.LogFile = "picks.csv";
        options.Draft = draft;
        return options;
    }

    support::TTempDir dir;
    support::TCwdGuard cwd{dir.Path()};
};

// Two drafts of support::League(30), home team 3: the first of one pick,
// with a seed past 2^63; the second of three picks, the third taken back
// and made again by the user, then new options (team 4 at home), and a pass.
std::string LogOfTwoDrafts() {
    const std::string d = "2026-12-26T06:00:00Z,";
    return std::string(draft::PickLogHeader) + d +
           "draft,1,18446744073709551557,league.csv,2,5,5,value,standard,,,,,,,,,,,\n" + d +
           "pick,1,,,,,,,,1,1,1,1,pick,computer,9,1,\"SP1\",10,12\n" + d +
           "draft,1,78,league.csv,2,3,3,value,standard,,,,,,,,,,,\n" + d +
           "pick,1,,,,,,,,1,1,1,1,pick,computer,1,3,\"1B1\",10,3\n" + d +
           "pick,1,,,,,,,,2,1,2,2,pick,computer,9,1,\"SP1\",10,12\n" + d +
           "pick,1,,,,,,,,3,1,3,3,pick,user,5,7,\"C1\",10,2\n" + d +
           "undo,1,,,,,,,,3,1,3,3,pick,user,5,7,\"C1\",10,2\n" + d +
           "pick,1,,,,,,,,3,1,3,3,pick,user,6,8,\"OF1\",10,7\n" + d +
           "options,1,,,5,4,4,value,standard,,,,,,,,,,,\n" + d +
           "pass,1,,,,,,,,4,1,4,4,pass,computer,,,,,\n";
}

// The latest draft by default, or the one asked for; the undone pick is
// not on the board; each line carries its grade and its team's value and place.
TEST_F(BoardCommandTest, CsvOfTheLatestOrTheChosenDraft) {
    support::WriteFile("league.csv", support::League(30));
    support::WriteFile("picks.csv", LogOfTwoDrafts());
    const TRun latest = Run(Options());
    ASSERT_EQ(latest.Code, 0) << latest.Err;
    EXPECT_EQ(latest.Err, "");
    std::istringstream lines(latest.Out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line,
              "overall,round,pick,team,turn,by,slot,player,name,tier,position,average_pick,gain,"
              "team_value,team_place");
    const char* expected[] = {"1,1,1,1,pick,computer,1,3,1B1,10,3,",
                              "2,1,2,2,pick,computer,9,1,SP1,10,12,",
                              "3,1,3,3,pick,user,6,8,OF1,10,7,", "4,1,4,4,pass,computer,,,,,,,"};
    for (const char* start : expected) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line.substr(0, std::string(start).size()), start);
    }
    EXPECT_FALSE(std::getline(lines, line));
    // A pick's gain is counted as the recap counts it: his pick less his
    // average, positive for a steal.
    std::istringstream picks(latest.Out);
    std::getline(picks, line);
    for (int i = 0; i < 3 && std::getline(picks, line); ++i) {
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
        ASSERT_GE(fields.size(), 13u) << line;
        EXPECT_NEAR(std::stod(fields[12]), std::stod(fields[0]) - std::stod(fields[11]), 0.011)
            << line;
    }
    // Three teams of one tier-10 pick each place 1 to 3, by the players' lines.
    EXPECT_NE(latest.Out.find(",10.0,2\n"), std::string::npos) << latest.Out;  // player 3
    EXPECT_NE(latest.Out.find(",10.0,1\n"), std::string::npos) << latest.Out;  // player 1

    const TRun first = Run(Options(1));
    ASSERT_EQ(first.Code, 0) << first.Err;
    EXPECT_EQ(std::count(first.Out.begin(), first.Out.end(), '\n'), 2) << first.Out;
    const TRun table = Run(Options(1), true, 80);
    EXPECT_EQ(table.Out.substr(0, table.Out.find('\n')),
              "picks.csv, draft 1 of 2: seed 18446744073709551557, 1 pick in 1 turn");

    const TRun none = Run(Options(3));
    EXPECT_EQ(none.Code, 1);
    EXPECT_EQ(none.Err, "pellmora: picks.csv: no draft 3: the log holds 2 drafts\n");
}

// Without the league the log names the board and the values stand; the
// steals and reaches are left out, and a note says why.
TEST_F(BoardCommandTest, WithoutItsLeagueTheRecapHasValuesOnly) {
    support::WriteFile("picks.csv", LogOfTwoDrafts());
    const TRun run = Run(Options(), true, 100);
    ASSERT_EQ(run.Code, 0);
    EXPECT_EQ(run.Err,
              "pellmora: league.csv: No such file or directory (the recap has values and places "
              "only)\n");
    EXPECT_NE(run.Out.find("\n 1\u2192 1B1      1B SP1      SP\u25b6OF1      OF passed\n"),
              std::string::npos)
        << run.Out;
    EXPECT_NE(run.Out.find(" 1 Team 2   value 10.0"), std::string::npos) << run.Out;
    // The home team as the draft's latest options have it.
    EXPECT_NE(run.Out.find("\nRd  Team 1      Team 2      Team 3      Home        Team 5 "),
              std::string::npos)
        << run.Out;
    EXPECT_EQ(run.Out.find("steals"), std::string::npos) << run.Out;
}

// The page: written whole through a temporary file, its texts escaped.
TEST_F(BoardCommandTest, ThePageIsWrittenSafelyAndEscapesItsTexts) {
    support::WriteFile("picks.csv", LogOfTwoDrafts());
    TBoardOptions options = Options();
    options.HtmlFile = "draft.html";
    const TRun run = Run(options);
    ASSERT_EQ(run.Code, 0);
    EXPECT_EQ(run.Out, "");
    std::ifstream in("draft.html");
    std::stringstream page;
    page << in.rdbuf();
    EXPECT_EQ(page.str().rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(page.str().find("@page { size: landscape;"), std::string::npos);
    EXPECT_EQ(page.str().find("<script"), std::string::npos);
    EXPECT_EQ(HtmlText("<b>\"O'Day\" & co</b>"),
              "&lt;b&gt;&quot;O&#39;Day&quot; &amp; co&lt;/b&gt;");
    // A name's controls never reach the page.
    draft::TDraftBoard board;
    draft::TBoardCell cell;
    cell.Overall = cell.Round = cell.Team = 1;
    cell.Name = "<Z\x1b[2J>";
    cell.Position = league::PosC;
    board.Add(cell);
    const std::string made = RenderBoardPage(board, sim::MakeRecap(board, {}, 0), "t");
    EXPECT_NE(made.find("&lt;Z\xEF\xBF\xBD[2J&gt;"), std::string::npos);
    EXPECT_EQ(made.find('\x1b'), std::string::npos);
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(".")) ++files;
    EXPECT_EQ(files, 2u);  // the log and the page, no temporary left

    options.HtmlFile = "no/such/dir/draft.html";
    const TRun failed = Run(options);
    EXPECT_EQ(failed.Code, 1);
    EXPECT_NE(failed.Err.find("\npellmora: no/such/dir/draft.html: No such file"),
              std::string::npos)
        << failed.Err;
}

}  // namespace
}  // namespace cli
