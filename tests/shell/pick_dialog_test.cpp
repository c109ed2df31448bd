#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draft_program.h"
#include "league/league_state.h"
#include "shell/commands.h"

namespace dialogs::testing {
namespace {

using Names = std::vector<std::string>;

class PickDialogTest : public DraftProgramTest {
  protected:
    // The first three lines of four lists, the upper (from screen line 5)
    // or the lower (from line 14), and of the roster list beside them, as
    // attributes: text (t) and the current entry (c).
    std::string ListAttrs(int top = 5) const {
        return Pilot->Shot(tui::TRect(4, top, 75, top + 3))
            .Attrs({{ListText, 't'}, {ListCurrent, 'c'}});
    }
    // Starts the program on league, makes team 1 the home team and starts
    // the draft: team 1's pick is due at once, so the dialog opens.
    void OpenFirstPick(const std::string& players) {
        WriteLeague(players);
        Start();
        ChooseHomeTeam(1);
        Pilot->Press("F8");
        ASSERT_TRUE(PickDialogOpen());
    }
    // Lets the next pick fall due.
    void NextPick() { Pilot->Advance(2000); }
};

TEST_F(PickDialogTest, OpensWithItsLayoutTheHelpLineAndTheFocusOnStarters) {
    OpenFirstPick(League(3) + "DH1,10,9\n");
    // The frame: screen columns 2 to 76, lines 2 to 22, the title on top
    // and the help line in the bottom frame line, columns 4 to 75. Each
    // group's list with its scroll bar beside it, as high as the list; the
    // home team's roster; OK.
    const tui::TRect dialog(2, 2, 77, 23);
    EXPECT_EQ(Pilot->Shot(dialog).Text(),
              "╔═[■]═══════════════════════ Draft Next Player ═══════════════════════════╗\n"
              "║                                                                         ║\n"
              "║  Starters     Relievers    1B           2B                Home Team     ║\n"
              "║  SP1       ▲  RP1       ▲  1B1       ▲  2B1       ▲     1B            ▲ ║\n"
              "║  SP2       ■  RP2       ■  1B2       ■  2B2       ■     2B            ■ ║\n"
              "║  SP3       ▒  RP3       ▒  1B3       ▒  2B3       ▒     3B            ▒ ║\n"
              "║            ▒            ▒            ▒            ▒     SS            ▒ ║\n"
              "║            ▒            ▒            ▒            ▒     C             ▒ ║\n"
              "║            ▒            ▒            ▒            ▒     OF            ▒ ║\n"
              "║            ▼            ▼            ▼            ▼     OF            ▒ ║\n"
              "║                                                         OF            ▒ ║\n"
              "║  3B           SS           C            OF              SP            ▒ ║\n"
              "║  3B1       ▲  SS1       ▲  C1        ▲  OF1       ▲     SP            ▒ ║\n"
              "║  3B2       ■  SS2       ■  C2        ■  OF2       ■     SP            ▒ ║\n"
              "║  3B3       ▒  SS3       ▒  C3        ▒  OF3       ▒     SP            ▒ ║\n"
              "║            ▒            ▒            ▒            ▒     RP            ▒ ║\n"
              "║            ▒            ▒            ▒            ▒     RP            ▼ ║\n"
              "║            ▒            ▒            ▒            ▒                     ║\n"
              "║            ▼            ▼            ▼            ▼          OK        ▄║\n"
              "║                                                        ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀║\n"
              "╚═Use TAB, Shift-TAB, and Arrow keys to move hilite. Press ENTER to select╝\n");
    // Only Starters, which has the focus, shows its current entry (c); the
    // other lists and the roster show text (t), on the active frame (F).
    EXPECT_EQ(Pilot->Shot(dialog).Attrs({{ListText, 't'}, {ListCurrent, 'c'}, {ActiveFrame, 'F'}}),
              "FFF.FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\n"
              "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\n"
              "FFF..........FFF..........FFF..........FFF..........FFFFFFFF..............F\n"
              "FFccccccccccc.Fttttttttttt.Fttttttttttt.Fttttttttttt.FFFFttttttttttttttt.FF\n"
              "FFttttttttttt.Fttttttttttt.Fttttttttttt.Fttttttttttt.FFFFttttttttttttttt.FF\n"
              "FFttttttttttt.Fttttttttttt.Fttttttttttt.Fttttttttttt.FFFFttttttttttttttt.FF\n"
              "FFttttttttttt.Fttttttttttt.Fttttttttttt.Fttttttttttt.FFFFttttttttttttttt.FF\n"
              "FFttttttttttt.Fttttttttttt.Fttttttttttt.Fttttttttttt.FFFFttttttttttttttt.FF\n"
              "FFttttttttttt.Fttttttttttt.Fttttttttttt.Fttttttttttt.FFFFttttttttttttttt.FF\n"
              "FFttttttttttt.Fttttttttttt.Fttttttttttt.Fttttttttttt.FFFFttttttttttttttt.FF\n"
              "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFttttttttttttttt.FF\n"
              "FFF..........FFF..........FFF..........FFF..........FFFFFttttttttttttttt.FF\n"
              "FFttttttttttt.Fttttttttttt.Fttttttttttt.Fttttttttttt.FFFFttttttttttttttt.FF\n"
              "FFttttttttttt.Fttttttttttt.Fttttttttttt.Fttttttttttt.FFFFttttttttttttttt.FF\n"
              "FFttttttttttt.Fttttttttttt.Fttttttttttt.Fttttttttttt.FFFFttttttttttttttt.FF\n"
              "FFttttttttttt.Fttttttttttt.Fttttttttttt.Fttttttttttt.FFFFttttttttttttttt.FF\n"
              "FFttttttttttt.Fttttttttttt.Fttttttttttt.Fttttttttttt.FFFFttttttttttttttt.FF\n"
              "FFttttttttttt.Fttttttttttt.Fttttttttttt.Fttttttttttt.FFFFFFFFFFFFFFFFFFFFFF\n"
              "FFttttttttttt.Fttttttttttt.Fttttttttttt.Fttttttttttt.FFF..................F\n"
              "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF..................F\n"
              "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\n");
    // A position outside the groups is in no list.
    EXPECT_EQ(Pilot->Screen().find("DH1"), std::string::npos);
}

TEST_F(PickDialogTest, TheHelpLineIsDrawnAgainWhereverTheDialogIsRedrawn) {
    OpenFirstPick(League(1));
    // Dragged one column left by its title line, the dialog is drawn anew.
    Pilot->MouseDown(30, PickY);
    Pilot->MouseMove(29, PickY);
    Pilot->MouseUp(29, PickY);
    ASSERT_EQ(Pilot->CharAt(1, PickY), U'╔');
    const tui::TRect bottom(1, 22, 76, 23);
    EXPECT_EQ(Pilot->Shot(bottom).Text(),
              "╚═Use TAB, Shift-TAB, and Arrow keys to move hilite. Press ENTER to select╝\n");
    EXPECT_EQ(Pilot->Shot(bottom).Attrs({{ActiveFrame, 'F'}}),
              "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\n");
    Pilot->Press("Enter");
    EXPECT_EQ(Drafted(1), Names{"SP1"});
}

TEST_F(PickDialogTest, EveryWayOfClosingChoosesTheEntryOfTheListLeftLast) {
    // Each case starts in a fresh draft with the dialog just opened.
    struct {
        const char* keys;
        const char* chosen;
    } cases[] = {
        {"Enter", "SP1"},
        {"Esc", "SP1"},
        {"Down Down Enter", "SP3"},
        {"Tab Down Enter", "RP2"},
        {"Tab Down Esc", "RP2"},
        {"Tab Down Alt+O", "RP2"},
        {"Tab Down o", "RP2"},
        {"Tab Down Space Enter", "RP2"},
        // Through all lists to OK: the entry of OF counts.
        {"Tab Tab Tab Tab Tab Tab Tab Tab Enter", "OF1"},
        {"Tab Down Down Tab Tab Tab Tab Tab Tab Tab Enter", "OF1"},
        {"Tab Tab Tab Tab Tab Tab Tab Down Tab Enter", "OF2"},
        // Back from Starters to the roster: the entry of Starters counts.
        {"Down Shift+Tab Enter", "SP2"},
        {"Shift+Tab Shift+Tab Enter", "SP1"},
        {"Shift+Tab Shift+Tab Shift+Tab Down Enter", "OF2"},
        // Round from the roster to Starters again.
        {"Shift+Tab Tab Down Enter", "SP2"},
    };
    WriteLeague(League(3));
    Start();
    ChooseHomeTeam(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Send(shell::cmRestart);
        Pilot->Press("F8");
        ASSERT_TRUE(PickDialogOpen());
        Pilot->Press(c.keys);
        EXPECT_FALSE(PickDialogOpen());
        EXPECT_EQ(Drafted(1), Names{c.chosen});
        EXPECT_EQ(league::LastPlayerName, c.chosen);
    }
}

TEST_F(PickDialogTest, TheMouseChoosesLikeTheKeys) {
    struct {
        int x, y;  // the click before the closing one
        const char* chosen;
    } cases[] = {
        {0, 0, "SP1"},                             // no click first
        {ListLeft(2) + 2, ListTop(2) + 1, "RP2"},  // an entry of Relievers
        {ListLeft(8) + 2, ListTop(8) + 2, "OF3"},  // an entry of OF
        {RosterX + 2, PickY + 3, "SP1"},           // the roster list
    };
    WriteLeague(League(3));
    Start();
    ChooseHomeTeam(1);
    for (const auto& c : cases) {
        for (bool closeBox : {false, true}) {
            SCOPED_TRACE(std::string(c.chosen) + (closeBox ? " close box" : " OK"));
            Send(shell::cmRestart);
            Pilot->Press("F8");
            ASSERT_TRUE(PickDialogOpen());
            if (c.x != 0) Pilot->Click(c.x, c.y);
            if (closeBox) {
                Pilot->Click(PickX + 3, PickY);
            } else {
                Pilot->Click(66, 20);
            }
            EXPECT_FALSE(PickDialogOpen());
            EXPECT_EQ(Drafted(1), Names{c.chosen});
        }
    }
}

TEST_F(PickDialogTest, ADoubleClickOnlyMakesTheEntryCurrent) {
    OpenFirstPick(League(3));
    Pilot->DoubleClick(ListLeft(2) + 2, ListTop(2) + 2);
    EXPECT_TRUE(PickDialogOpen());
    EXPECT_EQ(ListAttrs(),
              "ttttttttttt..ttttttttttt..ttttttttttt..ttttttttttt.....ttttttttttttttt.\n"
              "ttttttttttt..ttttttttttt..ttttttttttt..ttttttttttt.....ttttttttttttttt.\n"
              "ttttttttttt..ccccccccccc..ttttttttttt..ttttttttttt.....ttttttttttttttt.\n");
    Pilot->Press("Enter");
    EXPECT_EQ(Drafted(1), Names{"RP3"});
}

TEST_F(PickDialogTest, OnlyTheFocusedListShowsItsCurrentEntry) {
    OpenFirstPick(League(3));
    Pilot->Press("Down Down Tab");
    // Starters keeps its third entry current, without the highlight.
    EXPECT_EQ(ListAttrs(),
              "ttttttttttt..ccccccccccc..ttttttttttt..ttttttttttt.....ttttttttttttttt.\n"
              "ttttttttttt..ttttttttttt..ttttttttttt..ttttttttttt.....ttttttttttttttt.\n"
              "ttttttttttt..ttttttttttt..ttttttttttt..ttttttttttt.....ttttttttttttttt.\n");
    Pilot->Press("Shift+Tab");
    EXPECT_EQ(ListAttrs(),
              "ttttttttttt..ttttttttttt..ttttttttttt..ttttttttttt.....ttttttttttttttt.\n"
              "ttttttttttt..ttttttttttt..ttttttttttt..ttttttttttt.....ttttttttttttttt.\n"
              "ccccccccccc..ttttttttttt..ttttttttttt..ttttttttttt.....ttttttttttttttt.\n");
    // The roster list highlights its line only while it has the focus.
    Pilot->Press("Shift+Tab");
    EXPECT_EQ(ListAttrs(),
              "ttttttttttt..ttttttttttt..ttttttttttt..ttttttttttt.....ccccccccccccccc.\n"
              "ttttttttttt..ttttttttttt..ttttttttttt..ttttttttttt.....ttttttttttttttt.\n"
              "ttttttttttt..ttttttttttt..ttttttttttt..ttttttttttt.....ttttttttttttttt.\n");
}

TEST_F(PickDialogTest, APlayerWhoDoesNotFitBringsTheDialogBackAfresh) {
    WriteLeague(League(3));
    Start();
    ChooseHomeTeam(1);
    // The home team's two catcher slots are taken already.
    for (int s : {5, 19}) {
        league::Rosters[1][s]->Filled = true;
        league::Rosters[1][s]->Name = "Catcher";
    }
    Pilot->Press("F8");
    Pilot->Press("Down Tab Tab Tab Tab Tab Tab Down Enter");  // C2
    ASSERT_TRUE(PickDialogOpen());
    EXPECT_EQ(Drafted(1), (Names{"Catcher", "Catcher"}));
    EXPECT_EQ(Pilot->Screen().find("Error"), std::string::npos);
    // Built afresh: the focus on Starters, every list on its first entry.
    EXPECT_EQ(ListAttrs(),
              "ccccccccccc..ttttttttttt..ttttttttttt..ttttttttttt.....ttttttttttttttt.\n"
              "ttttttttttt..ttttttttttt..ttttttttttt..ttttttttttt.....ttttttttttttttt.\n"
              "ttttttttttt..ttttttttttt..ttttttttttt..ttttttttttt.....ttttttttttttttt.\n");
    EXPECT_EQ(ListRows(7), (Names{"C1", "C2", "C3"}));
    Pilot->Press("Tab Tab Tab Tab Tab Tab");
    EXPECT_EQ(ListAttrs(14),
              "ttttttttttt..ttttttttttt..ccccccccccc..ttttttttttt.....ttttttttttttttt.\n"
              "ttttttttttt..ttttttttttt..ttttttttttt..ttttttttttt.....ttttttttttttttt.\n"
              "ttttttttttt..ttttttttttt..ttttttttttt..ttttttttttt.....ttttttttttttttt.\n");
    Pilot->Press("Tab Enter");  // OF1
    EXPECT_FALSE(PickDialogOpen());
    EXPECT_EQ(Drafted(1), (Names{"Catcher", "OF1", "Catcher"}));
    EXPECT_FALSE(league::Players[15]->Drafted);  // C2
}

TEST_F(PickDialogTest, ValueOrderFollowsTheTableAndAlphabeticalShowsANameOnce) {
    const std::string players =
        "Zed,10,12\n"
        "Abe,10,12\n"
        "Zed,9,12\n"
        "abe,9,12\n"
        "Ab,8,12\n"
        "Bo,8,11\n";
    struct {
        bool byValue;
        Names starters;
    } cases[] = {
        {true, {"Zed", "Abe", "Zed", "abe", "Ab"}},
        {false, {"Ab", "Abe", "Zed", "abe"}},
    };
    WriteLeague(players);
    Start();
    ChooseHomeTeam(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byValue ? "Value" : "Alphabetical");
        ChooseListing(c.byValue);
        Send(shell::cmRestart);
        Pilot->Press("F8");
        EXPECT_EQ(ListRows(1), c.starters);
        EXPECT_EQ(ListRows(2), Names{"Bo"});
        Pilot->Press("Esc");
    }
}

TEST_F(PickDialogTest, ANameSharedByTwoPlayersPicksTheFirstUndraftedInTableOrder) {
    // In a perpetual league every pick of the first rounds opens the dialog.
    WriteLeague(
        "Zed,10,12\n"
        "Abe,10,12\n"
        "Zed,9,12\n"
        "Zed,9,11\n");
    Start();
    ChoosePerpetual();
    Pilot->Press("F8");
    // The second "Zed" entry is chosen: the first Zed of the table goes.
    Pilot->Press("Down Down Enter");
    EXPECT_EQ(Drafted(1), Names{"Zed"});
    EXPECT_TRUE(league::Players[1]->Drafted);
    EXPECT_FALSE(league::Players[3]->Drafted);
    // Team 2 chooses Zed again: the drafted one is never taken twice.
    NextPick();
    ASSERT_TRUE(PickDialogOpen());
    EXPECT_EQ(ListRows(1), (Names{"Abe", "Zed"}));
    Pilot->Press("Down Enter");
    EXPECT_EQ(Drafted(2), Names{"Zed"});
    EXPECT_TRUE(league::Players[3]->Drafted);
    EXPECT_FALSE(league::Players[4]->Drafted);
    // The reliever Zed: a Starters entry of that name no longer exists.
    NextPick();
    EXPECT_EQ(ListRows(1), Names{"Abe"});
    EXPECT_EQ(ListRows(2), Names{"Zed"});
    Pilot->Press("Tab Enter");
    EXPECT_EQ(Drafted(3), Names{"Zed"});
    EXPECT_EQ(league::TierLeft[9], 0);
    EXPECT_EQ(league::TierLeft[10], 1);
}

// A name means the player of the list it was chosen from, never a namesake
// of another position listed earlier in the table, even one who fits no slot.
TEST_F(PickDialogTest, ANameMeansTheFirstUndraftedPlayerOfItsListsGroup) {
    WriteLeague(
        "Dup,10,2\n"    // 1: a catcher, first in the table
        "Dup,10,12\n"   // 2: the first starter of the name
        "Dup,9,11\n"    // 3: a reliever
        "Ace,9,12\n"    // 4
        "Dup,8,12\n");  // 5: a second starter of the name
    Start();
    ChooseHomeTeam(1);
    struct {
        const char* why;
        bool byValue;
        bool catchersFull;  // the home team has no open catcher slot
        const char* keys;
        int16_t picked;
    } const cases[] = {
        {"the first starter entry", true, false, "Enter", 2},
        {"a later entry of the name: the group's first", true, false, "Down Down Enter", 2},
        {"alphabetical, the name listed once", false, false, "Down Enter", 2},
        {"the reliever", true, false, "Tab Enter", 3},
        {"the catcher", true, false, "Tab Tab Tab Tab Tab Tab Enter", 1},
        {"a catcher namesake who fits no slot", true, true, "Enter", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ChooseListing(c.byValue);
        Send(shell::cmRestart);
        for (int s : {5, 19}) {
            league::Rosters[1][s]->Filled = c.catchersFull;
            league::Rosters[1][s]->Name = c.catchersFull ? "Catcher" : "";
        }
        Pilot->Press("F8");
        ASSERT_TRUE(PickDialogOpen());
        Pilot->Press(c.keys);
        EXPECT_FALSE(PickDialogOpen());
        for (int16_t i = 1; i <= 5; ++i) {
            EXPECT_EQ(league::Players[i]->Drafted, i == c.picked) << "player " << i;
        }
    }
}

TEST_F(PickDialogTest, AnEmptyListPlacesNobodyAndNoEarlierNameCounts) {
    // No starting pitchers, so the list that has the focus at the opening is
    // empty; a reliever bears the name the draft starts with.
    WriteLeague(
        "Dup,10,11\n"
        "ZZZZ,10,11\n"
        "Dup,9,11\n"
        "Cat,9,2\n");
    Start();
    ChoosePerpetual();
    Pilot->Press("F8");
    ASSERT_TRUE(PickDialogOpen());
    EXPECT_EQ(ListRows(1), Names{});
    for (const char* keys : {"Enter", "Esc", "Tab Shift+Tab Enter"}) {
        SCOPED_TRACE(keys);
        Pilot->Press(keys);
        EXPECT_TRUE(PickDialogOpen());
        EXPECT_EQ(Drafted(1), Names{});
    }
    Pilot->Press("Tab Enter");
    EXPECT_EQ(Drafted(1), Names{"Dup"});
    // Team 2: the name left by team 1's pick is not its choice either.
    NextPick();
    ASSERT_TRUE(PickDialogOpen());
    EXPECT_EQ(league::CurrentTeam, 2);
    Pilot->Press("Enter");
    EXPECT_TRUE(PickDialogOpen());
    EXPECT_EQ(Drafted(2), Names{});
    EXPECT_FALSE(league::Players[3]->Drafted);
    Pilot->Press("Tab Tab Tab Tab Tab Tab Enter");
    EXPECT_EQ(Drafted(2), Names{"Cat"});
}

TEST_F(PickDialogTest, APlayerWithAnEmptyNameIsAnEmptyLineAndCanBePicked) {
    struct {
        bool byValue;
        int row;  // where the empty name shows
    } cases[] = {{true, 1}, {false, 0}};
    WriteLeague(
        "Bo,10,12\n"
        ",10,12\n"
        "Al,10,12\n");
    Start();
    ChooseHomeTeam(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byValue ? "Value" : "Alphabetical");
        ChooseListing(c.byValue);
        Send(shell::cmRestart);
        Pilot->Press("F8");
        ASSERT_EQ(ListRows(1).size(), 3u);
        EXPECT_EQ(ListRow(1, c.row), "");
        for (int i = 0; i < c.row; ++i) Pilot->Press("Down");
        Pilot->Press("Enter");
        EXPECT_FALSE(PickDialogOpen());
        EXPECT_EQ(Drafted(1), Names{""});
        EXPECT_TRUE(league::Players[2]->Drafted);
        // The open slots do not show in the pick colour, though their
        // names are empty like his; his slot does.
        EXPECT_EQ(RosterAttr(1, 0), RosterAttr(2, 0));
        EXPECT_NE(RosterAttr(1, 0), PickColour);
        EXPECT_EQ(RosterAttr(1, 8), PickColour);
    }
}

TEST_F(PickDialogTest, APerpetualPickIsTestedAgainstThePickingTeamWhileTheListShowsTheHomeRoster) {
    WriteLeague(League(12));
    Start();
    ChooseHomeTeam(1);
    ChoosePerpetual();
    Pilot->Press("F8");
    // Picks 1 to 11 by hand: team 5 takes a catcher in round 1, everyone
    // else the first starter.
    for (int pick = 1; pick <= 11; ++pick) {
        ASSERT_TRUE(PickDialogOpen()) << pick;
        Pilot->Press(pick == 5 ? "Tab Tab Tab Tab Tab Tab Enter" : "Enter");
        NextPick();
    }
    // Pick 12 is team 5's in round 2.
    ASSERT_TRUE(PickDialogOpen());
    ASSERT_EQ(league::CurrentTeam, 5);
    // The home team's roster: no catcher, its starter.
    EXPECT_EQ(Pilot->Shot(tui::TRect(RosterX + 1, PickY + 3, RosterX + 14, PickY + 17)).Text(),
              "1B\n"
              "2B\n"
              "3B\n"
              "SS\n"
              "C\n"
              "OF\n"
              "OF\n"
              "OF\n"
              "SP SP1\n"
              "SP\n"
              "SP\n"
              "SP\n"
              "RP\n"
              "RP\n");
    // A second catcher fits the home roster, but not team 5's while its
    // starting slots are open.
    Pilot->Press("Tab Tab Tab Tab Tab Tab Enter");
    ASSERT_TRUE(PickDialogOpen());
    EXPECT_EQ(Drafted(5), Names{"C1"});
    Pilot->Press("Enter");
    EXPECT_EQ(Drafted(5), (Names{"C1", "SP11"}));
    EXPECT_EQ(Drafted(1), Names{"SP1"});
}

TEST_F(PickDialogTest, TheRosterListShowsCatcherLinesWithTwoBlanks) {
    WriteLeague(League(3));
    Start();
    ChooseHomeTeam(8);
    Pilot->Press("F8");
    for (int pick = 1; pick < 8; ++pick) NextPick();
    ASSERT_TRUE(PickDialogOpen());
    Pilot->Press("Tab Tab Tab Tab Tab Tab Enter");  // a catcher for team 8
    NextPick();                                     // team 8 again
    ASSERT_TRUE(PickDialogOpen());
    std::string catcher = "C  " + league::Rosters[8][5]->Name.Str();
    catcher.resize(13, ' ');
    EXPECT_EQ(RosterListLine(4), catcher);
    EXPECT_EQ(RosterListLine(5), "OF           ");
}

TEST_F(PickDialogTest, ThePickingWindowScrollsToThePickInThePickColour) {
    WriteLeague(League(3));
    Start();
    ChooseHomeTeam(8);
    Pilot->Press("F8");
    for (int pick = 2; pick <= 7; ++pick) NextPick();
    // Team 7's pick is highlighted; its window shows nine lines, scrolled
    // so that the pick is in sight.
    ASSERT_EQ(league::CurrentTeam, 7);
    int seventhLine = std::min<int>(league::LastSlot, 9) - 1;
    EXPECT_EQ(RosterAttr(7, seventhLine), PickColour);
    NextPick();
    ASSERT_TRUE(PickDialogOpen());
    Pilot->Press("Tab Enter");  // a reliever, slot 13: below the nine lines shown
    EXPECT_EQ(league::LastSlot, 13);
    EXPECT_EQ(RosterLine(8, 8), "RP " + league::LastPlayerName.Str());
    EXPECT_EQ(RosterAttr(8, 8), PickColour);
    EXPECT_EQ(RosterLine(8, 0), "C");  // scrolled: slots 5 to 13 in sight
    EXPECT_NE(RosterAttr(7, seventhLine), PickColour);
    EXPECT_NE(RosterAttr(8, 7), PickColour);
}

TEST_F(PickDialogTest, ManyOpeningsInARowStayWhole) {
    // With no starters, Enter closes the dialog without a choice and it
    // opens again; each opening builds and releases all of it.
    OpenFirstPick("Bo,10,11\n");
    for (int i = 0; i < 50; ++i) Pilot->Press("Enter");
    ASSERT_TRUE(PickDialogOpen());
    EXPECT_EQ(Drafted(1), Names{});
    Pilot->Press("Tab Enter");
    EXPECT_EQ(Drafted(1), Names{"Bo"});
}

}  // namespace
}  // namespace dialogs::testing
