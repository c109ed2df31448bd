// The draft program started with --seed and --log, on the in-memory screen:
// a seed replays a draft pick for pick, and the log keeps every draft of a
// run or, when it cannot be written, says so once.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "league/league_state.h"
#include "shell/commands.h"
#include "tests/shell/draft_program.h"

namespace shell::testing {
namespace {

constexpr const char* LogBox = "Cannot Write Pick Log";

class SeedAndLogTest : public dialogs::testing::DraftProgramTest {
  protected:
    // Every roster, slot by slot, and the home team.
    static std::string Rosters() {
        std::string out = "home " + std::to_string(league::HomeTeam) + "\n";
        for (int t = 1; t <= league::TeamCount; ++t) {
            for (const std::string& name : Drafted(t)) out += name + " ";
            out += "\n";
        }
        return out;
    }

    // Starts the program with options, draws the home team again through
    // Random in the Draft Position dialog, and lets 40 turns go by, taking
    // the first player listed whenever the pick dialog opens.
    std::string Draft(const TStartOptions& options) {
        WriteLeague(League(8));
        Start(tui::ScreenMode::Color, options);
        Send(shell::cmHomeTeam);
        Pilot->Press("Enter");  // Random is marked: OK draws a home team
        Pilot->Press("F8");
        for (int turn = 1; turn < 40; ++turn) {
            if (PickDialogOpen()) Pilot->Press("Enter");
            Pilot->Advance(2000);
        }
        std::string rosters = Rosters();
        if (PickDialogOpen()) Pilot->Press("Enter");
        Pilot->Press("Alt+F x");  // File, Exit
        EXPECT_TRUE(Pilot->Finished());
        Pilot.reset();
        league::ClearLeagueForTests();
        return rosters;
    }

    std::vector<std::string> LogLines(const std::string& name) {
        std::ifstream in(Dir / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The event column of a log line.
    static std::string Event(const std::string& line) {
        const size_t at = line.find(',') + 1;
        return line.substr(at, line.find(',', at) - at);
    }
};

TEST_F(SeedAndLogTest, ASeededDraftReplayedGivesTheSamePicks) {
    const std::string first = Draft({42, ""});
    EXPECT_GT(std::count(first.begin(), first.end(), ' '), 35) << first;  // picks made
    EXPECT_EQ(Draft({42, ""}), first);
    EXPECT_NE(Draft({43, ""}), first);
}

// Options chosen before the first pick are those of the draft's line, one
// changed during the draft gets a line of its own, and a dialog left with
// nothing changed writes nothing.
TEST_F(SeedAndLogTest, TheLogKeepsEveryDraftOfTheRunWithItsSeedAndOptions) {
    WriteLeague(League(3));
    Start(tui::ScreenMode::Color, {7, "picks.csv"});
    ChooseHomeTeam(8);
    ChooseListing(false);
    Pilot->Press("F8");
    Send(shell::cmSpeed);
    Pilot->Press("Down Enter");  // 5 seconds
    Send(shell::cmSpeed);
    Pilot->Press("Esc");
    Pilot->Advance(5000);
    Pilot->Press("Backspace");
    Send(shell::cmRestart);
    Pilot->Press("F8");

    const std::vector<std::string> lines = LogLines("picks.csv");
    std::vector<std::string> events;
    for (size_t i = 1; i < lines.size(); ++i) events.push_back(Event(lines[i]));
    ASSERT_EQ(events, (std::vector<std::string>{"draft", "pick", "options", "pick", "undo", "draft",
                                                "pick"}));
    const std::string league = (Dir / "players.csv").string();
    const char* const noTurn = ",,,,,,,,,,,";
    EXPECT_EQ(lines[1].substr(lines[1].find(",draft,")),
              ",draft,1,7," + league + ",2,8,8,alphabetical,standard" + noTurn);
    EXPECT_EQ(lines[3].substr(lines[3].find(",options,")),
              std::string(",options,1,,,5,8,8,alphabetical,standard") + noTurn);
    EXPECT_EQ(lines[6].substr(lines[6].find(",draft,")),
              ",draft,2,7," + league + ",5,8,8,alphabetical,standard" + noTurn);
    EXPECT_EQ(Pilot->Screen().find(LogBox), std::string::npos);
}

// A log that cannot be opened says so at start-up; a device that takes no
// write says so at the draft's first line. Either way once, and the draft
// goes on.
TEST_F(SeedAndLogTest, ALogThatCannotBeWrittenIsReportedOnceAndTheDraftGoesOn) {
    for (const char* path : {"no/such/directory/picks.csv", "/dev/full"}) {
        SCOPED_TRACE(path);
        int boxes = 0;
        const auto dismissBox = [&] {
            if (Pilot->Screen().find(LogBox) == std::string::npos) return;
            ++boxes;
            Pilot->Press("Enter");
            EXPECT_EQ(Pilot->Screen().find(LogBox), std::string::npos);
        };
        WriteLeague(League(3));
        Start(tui::ScreenMode::Color, {std::nullopt, path});
        dismissBox();
        ChooseHomeTeam(8);
        Pilot->Press("F8");
        dismissBox();
        for (int turn = 2; turn <= 4; ++turn) {
            Pilot->Advance(2000);
            dismissBox();
        }
        Pilot->Press("Backspace");
        Send(shell::cmRestart);
        Pilot->Press("F8");
        dismissBox();
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(Drafted(1).size(), 1u);
        Pilot.reset();
        league::ClearLeagueForTests();
    }
}

}  // namespace
}  // namespace shell::testing
