/*
 * Runs the whole program through Pilot, which presses keys, moves the mouse and advances the time,
 * and then checks the screen text and the shared league state. Tests that need players write the
 * league before Start. Those that time picks set HomeTeam to 8 after Start, so that teams 1 to 7
 * pick without a dialog in round 1. One pick follows another after 2000 ms.
 */
#include <gtest/gtest.h>

#include "draft/clock.h"
#include "league/league_state.h"
#include "shell/commands.h"
#include "shell/team_window.h"
#include "tests/support/program_test.h"
#include "tui/desktop.h"

namespace shell::testing {
namespace {

using ApplicationTest = ProgramTest;

// The team whose window is in front of the desktop.
int FrontTeam() {
    // Team windows are indexed from 1, so 0 is free to mean that no team window is in front.
    for (int t = 1; t <= 8; ++t) {
        if (tui::Desktop->Current == TeamWindows[t]) return t;
    }
    return 0;
}

TEST_F(ApplicationTest, StartsWithoutSettingsShowingTheWholeScreen) {
    Start();
    std::string menu = Pilot->Line(0);
    size_t file = menu.find("File"), run = menu.find("Run"), options = menu.find("Options");
    ASSERT_NE(file, std::string::npos);
    EXPECT_LT(file, run);
    EXPECT_LT(run, options);
    std::string status = Pilot->Line(24);
    for (const char* key : {"F6 Next Window", "F8 Run", "F9 Pause", "F10 Menu"}) {
        EXPECT_NE(status.find(key), std::string::npos) << key;
    }
    // An empty roster line is a label of two columns, hence the blank after C, and 15 blanks for
    // the player.
    const char* labels[] = {"1B", "2B", "3B", "SS", "C ", "OF", "OF", "OF", "SP"};
    for (int t = 1; t <= 8; ++t) {
        for (int line = 0; line < 9; ++line) {
            EXPECT_EQ(RosterLine(t, line), std::string(labels[line]) + std::string(15, ' '))
                << "team " << t << " line " << line;
        }
        std::string title = t == league::HomeTeam ? "Home" : "Team " + std::to_string(t);
        EXPECT_NE(TitleLine(t).find(" " + title + " "), std::string::npos) << TitleLine(t);
    }
    EXPECT_EQ(FrontTeam(), league::HomeTeam);
    // The home window is active: its frame is drawn with double lines.
    tui::TRect home = TeamWindowBounds(league::HomeTeam);
    EXPECT_EQ(Pilot->CharAt(home.A.X, home.A.Y + 1), U'\u2554');
    int other = league::HomeTeam == 1 ? 2 : 1;
    tui::TRect r = TeamWindowBounds(static_cast<int16_t>(other));
    EXPECT_EQ(Pilot->CharAt(r.A.X, r.A.Y + 1), U'\u250c');
    // No message box over the screen.
    EXPECT_EQ(Pilot->Screen().find("Error"), std::string::npos);
}

TEST_F(ApplicationTest, F6BringsTheWindowsForwardInAscendingOrder) {
    Start();
    int team = league::HomeTeam;
    // Nine presses are one more than there are windows, so the step from 8 back to 1 is seen
    // wherever the home team stands.
    for (int i = 0; i < 9; ++i) {
        Pilot->Press("F6");
        team = team % 8 + 1;
        EXPECT_EQ(FrontTeam(), team);
    }
}

TEST_F(ApplicationTest, AltDigitsSelectNoWindow) {
    Start();
    for (char d = '1'; d <= '8'; ++d) {
        Pilot->Press(std::string("Alt+") + d);
        EXPECT_EQ(FrontTeam(), league::HomeTeam);
    }
}

TEST_F(ApplicationTest, HighlightedMenuItemsShowTheirHints) {
    Start();
    struct {
        const char* keys;
        const char* hint;
    } cases[] = {
        {"Alt+F", "Load new data file"},
        {"Alt+F Down", "Quit Pellmora and return to DOS"},
        {"Alt+R", "Begin or continue draft"},
        {"Alt+R Down", "Pause draft temporarily"},
        {"Alt+R Down Down", "Restart draft"},
        {"Alt+O", "Change the team which you control"},
        {"Alt+O Down", "Change the way undrafted players are listed"},
        {"Alt+O Down Down", "Change the speed at which the draft progresses"},
        {"Alt+O Down Down Down", "Choose between Standard or Perennial league drafts"},
    };
    for (const auto& c : cases) {
        Pilot->Press(c.keys);
        EXPECT_NE(Pilot->Line(24).find(c.hint), std::string::npos) << c.keys;
        // Closes the menu again, so each case starts from the plain desktop and its keys count
        // from the first item.
        Pilot->Press("Esc Esc");
        EXPECT_NE(Pilot->Line(24).find("F6 Next Window"), std::string::npos) << c.keys;
    }
}

TEST_F(ApplicationTest, LetterRInTheRunMenuChoosesRun) {
    WriteLeague(League(10));
    Start();
    Pilot->Press("Alt+R r");
    EXPECT_TRUE(league::DraftRunning || league::PickInRound > 0);
}

TEST_F(ApplicationTest, ClickingAHintDoesNothing) {
    Start();
    Pilot->Press("Alt+R");
    std::string before = Pilot->Screen();
    int x = static_cast<int>(Pilot->Line(24).find("Begin"));
    // Clicks inside the hint for Run, which must not act as a button for it.
    Pilot->Click(x + 2, 24);
    EXPECT_FALSE(league::DraftRunning);
    EXPECT_FALSE(Pilot->Finished());
}

TEST_F(ApplicationTest, ExitEndsTheProgram) {
    Start();
    Pilot->Press("Alt+F x");
    EXPECT_TRUE(Pilot->Finished());
}

TEST_F(ApplicationTest, ExitWorksWhileTheDraftRuns) {
    WriteLeague(League(10));
    Start();
    league::HomeTeam = 8;
    Pilot->Press("F8");
    // Team 1 picks at once and the next two at 2000 and 4000 ms, so the draft is well under way
    // when Exit is chosen.
    Pilot->Advance(5000);
    EXPECT_GT(league::PickInRound, 1);
    Pilot->Press("Alt+F x");
    EXPECT_TRUE(Pilot->Finished());
}

TEST_F(ApplicationTest, TeamWindowsCannotBeMovedResizedOrClosed) {
    Start();
    std::string before = Pilot->Screen();
    tui::TRect home = TeamWindowBounds(league::HomeTeam);
    tui::TPoint top{home.A.X + 3, home.A.Y + 1};
    Pilot->MouseDown(top.X, top.Y);
    Pilot->MouseMove(top.X + 5, top.Y + 3);
    Pilot->MouseUp(top.X + 5, top.Y + 3);
    // B lies just outside the window, so its last column is B.X - 1. Its last row is B.Y - 1,
    // which the menu bar moves down to screen line B.Y.
    tui::TPoint corner{home.B.X - 1, home.B.Y};
    Pilot->MouseDown(corner.X, corner.Y);
    Pilot->MouseMove(corner.X - 4, corner.Y - 3);
    Pilot->MouseUp(corner.X - 4, corner.Y - 3);
    Pilot->Click(home.A.X + 2, home.A.Y + 1);  // where a close icon would be
    Pilot->Click(home.B.X - 3, home.A.Y + 1);  // where a zoom icon would be
    EXPECT_EQ(Pilot->Screen(), before);
    EXPECT_EQ(TeamWindows[league::HomeTeam]->GetBounds(), home);
}

TEST_F(ApplicationTest, RestartEmptiesTheRostersAndStopsTheClock) {
    WriteLeague(League(10));
    Start();
    league::HomeTeam = 8;
    Pilot->Press("F8");
    // Picks fall at 0, 2000 and 4000 ms, which makes three; the extra 100 ms keeps clear of the
    // boundary.
    Pilot->Advance(4100);
    EXPECT_EQ(league::PickInRound, 3);
    Pilot->Press("Alt+R Down Down Enter");
    EXPECT_FALSE(league::DraftRunning);
    for (int t = 1; t <= 8; ++t) {
        for (int line = 0; line < 9; ++line) {
            EXPECT_EQ(RosterLine(t, line).substr(2), std::string(15, ' '));
        }
    }
    // Long enough for two more picks, had the restart left the clock running.
    Pilot->Advance(5000);
    EXPECT_EQ(league::PickInRound, 0);
}

TEST_F(ApplicationTest, PauseAndRunRestartTheWait) {
    WriteLeague(League(10));
    Start();
    league::HomeTeam = 8;
    Pilot->Press("F8");  // team 1 picks at once
    EXPECT_EQ(league::PickInRound, 1);
    Pilot->Advance(1000);
    Pilot->Press("F9");
    Pilot->Advance(5000);
    EXPECT_EQ(league::PickInRound, 1);
    Pilot->Press("F8");
    // The pause came 1000 ms into the wait. Had the remainder been kept, team 2 would have picked
    // by now; the wait starts over at 2000 ms instead, so the pick comes only within the next 200.
    Pilot->Advance(1900);
    EXPECT_EQ(league::PickInRound, 1);
    Pilot->Advance(200);
    EXPECT_EQ(league::PickInRound, 2);
}

// The loop waits with no time limit while nothing is timed, and while the
// clock runs exactly until the next pick falls due.
TEST_F(ApplicationTest, TheLoopWaitsForTheNextPickOrWithNoLimit) {
    WriteLeague(League(10));
    Start();
    tui::TMemoryScreen& memory = Pilot->MemoryScreen();
    EXPECT_EQ(memory.LastWaitMs(), tui::NoTimeLimit);
    league::HomeTeam = 8;
    Pilot->Press("F8");  // team 1 picks at once
    EXPECT_EQ(league::PickInRound, 1);
    EXPECT_EQ(memory.LastWaitMs(), 2000);
    Pilot->Advance(700);
    // 700 of the 2000 ms have passed, so the loop may sleep for 1300 and no longer, or the pick
    // would come late.
    EXPECT_EQ(memory.LastWaitMs(), 1300);
    Pilot->Press("F9");
    EXPECT_EQ(memory.LastWaitMs(), tui::NoTimeLimit);
    Pilot->Press("F8");
    Pilot->Advance(int64_t{2000} * 6);  // teams 2 to 7
    EXPECT_EQ(league::PickInRound, 7);
    Pilot->Advance(2000);  // the home team's dialog waits for the user
    // PickInRound already counts the turn whose dialog is open, before a player is chosen. No pick
    // falls due meanwhile, so the wait has no limit.
    EXPECT_EQ(league::PickInRound, 8);
    EXPECT_NE(Pilot->Screen().find("Draft Next Player"), std::string::npos);
    EXPECT_EQ(memory.LastWaitMs(), tui::NoTimeLimit);
}

TEST_F(ApplicationTest, PicksGoOnBehindAnOpenMenu) {
    WriteLeague(League(10));
    Start();
    league::HomeTeam = 8;
    Pilot->Press("F8");
    Pilot->Press("Alt+O");
    // The menu stays open all this time, so the clock has to be served from the menu's own loop
    // too.
    Pilot->Advance(4100);
    EXPECT_EQ(league::PickInRound, 3);
    int filled = 0;
    // Adds up team 3's filled slots: its one turn came at 4000 ms, so exactly one is expected.
    for (int s = 1; s <= league::SlotCount; ++s) filled += league::Rosters[3][s]->Filled;
    EXPECT_EQ(filled, 1);
}

}  // namespace
}  // namespace shell::testing
