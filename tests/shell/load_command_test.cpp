#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "league/league_state.h"
#include "tests/support/program_test.h"

namespace shell::testing {
namespace {

using LoadCommandTest = ProgramTest;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(LoadCommandTest, StartUpWithTheBundledKindOfFileLoadsIt) {
    WriteLeague(League(10));
    Start();
    EXPECT_EQ(league::PlayerCount, 80);
    EXPECT_EQ(Pilot->Screen().find("Error"), std::string::npos);
}

TEST_F(LoadCommandTest, StartUpReportsAFileThatCannotBeOpened) {
    WriteFile("pellmora.ini", "missing.csv\r\n");
    Start();
    EXPECT_NE(Pilot->Screen().find("Cannot Open Data File"), std::string::npos);
    // The whole screen is drawn behind the box.
    EXPECT_NE(Pilot->Line(24).find("F10 Menu"), std::string::npos);
    Pilot->Press("Enter");
    EXPECT_EQ(Pilot->Screen().find("Cannot Open Data File"), std::string::npos);
    EXPECT_EQ(league::PlayerCount, 0);
}

// The lines before a bad one stay loaded, but with no reset nobody takes
// part: Run picks nothing until Restart (or a Load) starts a draft of them.
TEST_F(LoadCommandTest, StartUpKeepsTheLinesBeforeABadOneForTheDraftAfterRestart) {
    struct {
        const char* why;
        std::string players;
        int16_t kept;
    } const cases[] = {
        {"no commas", "Abel,10,3\r\nBaker,9,2\r\nBad line, no tier\r\nCole,9,3\r\n", 2},
        {"a bad position keeps its line", "Abel,10,3\r\nBaker,9,x\r\nCole,9,3\r\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        WriteLeague(c.players);
        Start();
        EXPECT_NE(Pilot->Screen().find("Error Reading Data File"), std::string::npos);
        Pilot->Press("Enter");
        EXPECT_EQ(league::Players.Count(), c.kept);
        EXPECT_EQ(league::TierCount[10] + league::TierCount[9], c.kept);
        EXPECT_EQ(league::PlayerCount, 0);
        league::HomeTeam = 8;
        Pilot->Press("F8");
        Pilot->Advance(3000);
        EXPECT_FALSE(league::Rosters[1][1]->Filled);
        EXPECT_EQ(RosterLine(1, 0).find("Abel"), std::string::npos);
        EXPECT_FALSE(league::DraftRunning);
        EXPECT_EQ(Pilot->Screen().find("Error"), std::string::npos);

        Pilot->Press("Alt+R Down Down Enter");  // Restart
        EXPECT_EQ(league::PlayerCount, c.kept);
        Pilot->Press("F8");
        Pilot->Advance(20);
        EXPECT_TRUE(league::Rosters[1][1]->Name == "Abel");
        EXPECT_NE(RosterLine(1, 0).find("Abel"), std::string::npos);
        Pilot.reset();
        league::ClearLeagueForTests();
    }
}

TEST_F(LoadCommandTest, CancellingTheFileDialogChangesNothing) {
    WriteLeague(League(2));
    Start();
    Pilot->Press("Alt+F l");
    EXPECT_NE(Pilot->Screen().find("Open a File"), std::string::npos);
    Pilot->Press("Esc");
    EXPECT_EQ(Pilot->Screen().find("Open a File"), std::string::npos);
    EXPECT_EQ(league::PlayerCount, 16);
    EXPECT_EQ(ReadAll(Dir / "pellmora.ini"), "players.csv\r\n");
}

TEST_F(LoadCommandTest, ABadFileIsReportedAndTheLeagueAndDraftStayAsTheyWere) {
    WriteLeague(League(2));
    WriteFile("bad.csv", "Far too long a name,10,3\r\n");
    Start();
    league::HomeTeam = 8;
    Pilot->Press("F8");  // team 1 picks
    Pilot->Press("F9");
    Pilot->Press("Alt+F l");
    Pilot->Type((Dir / "bad.csv").string());
    Pilot->Press("Enter");
    EXPECT_NE(Pilot->Screen().find("Error Reading Data File"), std::string::npos);
    Pilot->Press("Enter");
    EXPECT_EQ(league::PlayerCount, 16);
    EXPECT_EQ(league::PickInRound, 1);
    EXPECT_EQ(ReadAll(Dir / "pellmora.ini"), "players.csv\r\n");
}

// Files that are no regular file, and one whose reading fails, are bad
// files like any other: nothing blocks, nothing changes, the program runs on.
TEST_F(LoadCommandTest, WhatCannotBeReadIsABadFileAndTheProgramRunsOn) {
    WriteLeague(League(2));
    ASSERT_EQ(::mkfifo((Dir / "fifo.csv").c_str(), 0600), 0);
    Start();
    for (const std::string& path :
         {(Dir / "fifo.csv").string(), std::string("/dev/zero"), std::string("/proc/self/mem")}) {
        SCOPED_TRACE(path);
        Pilot->Press("Alt+F l");
        Pilot->Type(path);
        Pilot->Press("Enter");
        EXPECT_NE(Pilot->Screen().find("Error Reading Data File"), std::string::npos);
        Pilot->Press("Enter");
        EXPECT_FALSE(Pilot->Finished());
        EXPECT_EQ(league::PlayerCount, 16);
        EXPECT_EQ(ReadAll(Dir / "pellmora.ini"), "players.csv\r\n");
    }
}

// A name with a line end in it loads, but one settings line cannot hold it:
// the choice is not remembered, and the user is told so.
TEST_F(LoadCommandTest, ANameWithALineEndLoadsButIsNotRemembered) {
    WriteLeague(League(2));
    WriteFile("new\nleague.csv", League(3));
    Start();
    Pilot->Press("Alt+F l Tab");  // the list's first entry, the new league
    Pilot->Press("Enter");
    EXPECT_NE(Pilot->Screen().find("Cannot Write Settings File"), std::string::npos);
    Pilot->Press("Enter");
    EXPECT_EQ(league::PlayerCount, 24);
    EXPECT_EQ(ReadAll(Dir / "pellmora.ini"), "players.csv\r\n");
}

// The Load begins the new draft whole: its rosters drawn empty, and undo
// finds nothing of the draft before to take back.
TEST_F(LoadCommandTest, ALoadBeginsANewDraftThatUndoCannotReachBehind) {
    WriteLeague(League(2));
    WriteFile("second.csv", League(3));
    // The lines of team 1's window that show a name beside their label.
    const auto namesShown = [this] {
        int names = 0;
        for (int line = 0; line < 9; ++line) {
            names += RosterLine(1, line).find_last_not_of(' ') > 2;
        }
        return names;
    };
    Start();
    league::HomeTeam = 8;
    Pilot->Press("F8");  // team 1 picks at once
    Pilot->Press("F9");
    ASSERT_EQ(namesShown(), 1);
    Pilot->Press("Alt+F l");
    Pilot->Type("second.csv");
    Pilot->Press("Enter");
    ASSERT_EQ(league::PlayerCount, 24);
    EXPECT_EQ(namesShown(), 0);
    Pilot->Press("Backspace");
    for (int16_t t = 1; t <= league::TeamCount; ++t) {
        for (int16_t s = 1; s <= league::SlotCount; ++s) {
            EXPECT_FALSE(league::Rosters[t][s]->Filled) << t << " " << s;
        }
    }
    for (int16_t i = 1; i <= league::PlayerCount; ++i) EXPECT_FALSE(league::Players[i]->Drafted);
    EXPECT_EQ(league::PickInRound, 0);
    EXPECT_EQ(namesShown(), 0);
}

TEST_F(LoadCommandTest, AGoodFileReplacesTheLeagueWhereverItLies) {
    WriteLeague(League(2));
    WriteFile("second.csv", League(3));
    std::filesystem::path other = Dir / "elsewhere" / "third.csv";
    WriteFile(other, League(4));
    Start();
    league::HomeTeam = 8;
    Pilot->Press("F8");  // a running draft keeps running across a load
    Pilot->Press("Alt+F l");
    Pilot->Type("second.csv");
    Pilot->Press("Enter");
    EXPECT_EQ(league::PlayerCount, 24);
    EXPECT_EQ(ReadAll(Dir / "pellmora.ini"), "second.csv\r\n");
    EXPECT_TRUE(league::DraftRunning);
    // The first pick of the new draft comes at once.
    Pilot->Advance(20);
    EXPECT_EQ(league::PickInRound, 1);

    Pilot->Press("Alt+F l");
    Pilot->Type(other.string());
    Pilot->Press("Enter");
    EXPECT_EQ(league::PlayerCount, 32);
    EXPECT_EQ(ReadAll(Dir / "pellmora.ini"), other.string() + "\r\n");

    // The next start finds the file loaded last.
    Pilot.reset();
    league::ClearLeagueForTests();
    Start();
    EXPECT_EQ(league::PlayerCount, 32);
}

}  // namespace
}  // namespace shell::testing

namespace shell::testing {
namespace {

TEST_F(LoadCommandTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheLeagueStillLoads) {
    // A directory where the settings file should be: no user can replace it.
    std::filesystem::create_directories(Dir / "pellmora.ini");
    WriteFile("players.csv", League(2));
    Start();
    EXPECT_EQ(league::PlayerCount, 0);
    Pilot->Press("Alt+F l");
    Pilot->Type("players.csv");
    Pilot->Press("Enter");
    EXPECT_NE(Pilot->Screen().find("Cannot Write Settings File"), std::string::npos);
    Pilot->Press("Enter");
    EXPECT_EQ(league::PlayerCount, 16);
    EXPECT_FALSE(Pilot->Finished());
    EXPECT_TRUE(std::filesystem::is_directory(Dir / "pellmora.ini"));
}

}  // namespace
}  // namespace shell::testing
