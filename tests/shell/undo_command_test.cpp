// Backspace in the whole program on the in-memory screen: what the user
// sees of a pick taken back, and where Backspace does nothing.

#include <gtest/gtest.h>

#include <string>

#include "league/league_state.h"
#include "shell/commands.h"
#include "tests/shell/draft_program.h"

namespace shell::testing {
namespace {

using dialogs::testing::PickColour;

class UndoCommandTest : public dialogs::testing::DraftProgramTest {
  protected:
    // The program with team 8 at home, after teams 1 and 2 have picked by
    // the computer: each the catcher of tier 10, into slot 5.
    void TwoComputerPicks() {
        std::string players = "Cat A,10,2\nCat B,10,2\n";
        for (int i = 2; i <= 3; ++i) {
            for (const auto& g : dialogs::testing::Groups) {
                players += std::string(g.Title) + std::to_string(i) + "," + std::to_string(11 - i) +
                           "," + std::to_string(g.Position) + "\n";
            }
        }
        WriteLeague(players);
        Start();
        ChooseHomeTeam(8);
        Pilot->Press("F8");
        Pilot->Advance(2000);
        ASSERT_EQ(league::CurrentTeam, 2);
        ASSERT_EQ(Drafted(2).size(), 1u);
        ASSERT_TRUE(league::Rosters[1][5]->Filled);
        ASSERT_TRUE(league::Rosters[2][5]->Filled);
    }

    static constexpr int CatcherLine = 4;  // slot 5
};

TEST_F(UndoCommandTest, BackspaceTakesBackThePickAndShowsThePickBeforeIt) {
    TwoComputerPicks();
    const std::string teamOnePick = league::Rosters[1][5]->Name.Str();
    EXPECT_NE(RosterAttr(1, CatcherLine), PickColour);

    Pilot->Press("Backspace");
    EXPECT_EQ(Drafted(2), std::vector<std::string>{});
    EXPECT_EQ(RosterLine(2, CatcherLine), "C");
    // Team 1's pick is the latest again, in the pick colour; the clock stopped.
    EXPECT_EQ(RosterLine(1, CatcherLine), "C  " + teamOnePick);
    EXPECT_EQ(RosterAttr(1, CatcherLine), PickColour);
    EXPECT_FALSE(league::DraftRunning);
    Pilot->Advance(10000);
    EXPECT_EQ(Drafted(2), std::vector<std::string>{});

    // Run goes on from there: team 2 picks anew after the wait.
    Pilot->Press("F8");
    Pilot->Advance(1990);
    EXPECT_EQ(Drafted(2), std::vector<std::string>{});
    Pilot->Advance(10);
    EXPECT_EQ(Drafted(2).size(), 1u);
    EXPECT_EQ(league::CurrentTeam, 2);

    // Down to the start: nothing left in the pick colour, and Run picks at once.
    Pilot->Press("Backspace Backspace Backspace");
    EXPECT_EQ(Drafted(1), std::vector<std::string>{});
    EXPECT_NE(RosterAttr(1, CatcherLine), PickColour);
    EXPECT_TRUE(league::FirstPick);
    Pilot->Press("F8");
    EXPECT_EQ(Drafted(1).size(), 1u);
}

TEST_F(UndoCommandTest, TheEmptiedSlotIsBroughtIntoSight) {
    TwoComputerPicks();
    // The user scrolls team 2's window to its last lines.
    const tui::TRect r = TeamWindowBounds(2);
    Pilot->Click(r.A.X + 5, r.A.Y + 1);
    Pilot->Press("PgDn PgDn PgDn");
    ASSERT_NE(RosterLine(2, 0), "1B");
    Pilot->Press("Backspace");
    EXPECT_EQ(RosterLine(2, 0), "1B");
    EXPECT_EQ(RosterLine(2, CatcherLine), "C");
}

TEST_F(UndoCommandTest, BackspaceDoesNothingWhileAMenuOrADialogIsOpen) {
    struct {
        const char* opens;
        const char* closes;
    } cases[] = {
        {"F10", "Esc"},                    // the menu bar
        {"Alt+R", "Esc"},                  // an open menu
        {"Alt+O Down Down Enter", "Esc"},  // the Speed dialog
        {"Alt+F Enter", "Esc"},            // the file dialog
    };
    TwoComputerPicks();
    Pilot->Press("F9");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opens);
        Pilot->Press(c.opens);
        Pilot->Press("Backspace");
        Pilot->Press(c.closes);
        EXPECT_EQ(Drafted(2).size(), 1u);
    }

    // The home team's pick dialog: Backspace neither undoes nor closes it.
    Pilot->Press("F8");
    for (int pick = 3; pick <= 8; ++pick) Pilot->Advance(2000);
    ASSERT_TRUE(PickDialogOpen());
    Pilot->Press("Backspace");
    EXPECT_TRUE(PickDialogOpen());
    EXPECT_EQ(Drafted(7).size(), 1u);
    Pilot->Press("Enter");
    EXPECT_EQ(Drafted(8).size(), 1u);
    // Back on the desktop, it takes back the home team's pick.
    Pilot->Press("Backspace");
    EXPECT_EQ(Drafted(8), std::vector<std::string>{});
    EXPECT_EQ(Drafted(7).size(), 1u);
}

}  // namespace
}  // namespace shell::testing
