#include "shell/team_window.h"

#include <gtest/gtest.h>

#include "league/league_state.h"
#include "tests/support/program_test.h"

namespace shell::testing {
namespace {

class TeamWindowTest : public ProgramTest {
  protected:
    // A team window's nine roster lines, 17 cells each, and their colours:
    // ordinary (n) and the latest pick (p).
    tui::TShot Roster(int team) const {
        tui::TRect r = TeamWindowBounds(static_cast<int16_t>(team));
        return Pilot->Shot(tui::TRect(r.A.X + 1, r.A.Y + 2, r.A.X + 18, r.A.Y + 11));
    }
    std::string RosterColours(int team) const {
        return Roster(team).Attrs({{0x1E, 'n'}, {0x1F, 'p'}});
    }
};

// One star starting pitcher in tier 10 and a few players below him.
const char* StarLeague =
    "Ace,10,12\r\n"
    "Deuce,9,12\r\n"
    "Bat,9,3\r\n"
    "Glove,9,4\r\n"
    "Arm,9,11\r\n";

void FillSlots(int team, std::initializer_list<int> slots) {
    for (int s : slots) {
        league::Rosters[team][s]->Filled = true;
        league::Rosters[team][s]->Name = "Filler" + std::to_string(s);
    }
}

TEST_F(TeamWindowTest, ArrowPageKeysAndTheScrollBarScrollTheFrontWindow) {
    Start();
    int home = league::HomeTeam;
    Pilot->Press("Down");
    EXPECT_EQ(RosterLine(home, 0).substr(0, 2), "2B");
    Pilot->Press("PgDn");
    EXPECT_EQ(RosterLine(home, 0).substr(0, 2), "SP");  // slots 11 to 19
    Pilot->Press("End");
    EXPECT_EQ(RosterLine(home, 8).substr(0, 2), "RP");
    EXPECT_EQ(RosterLine(home, 0).substr(0, 2), "SS");  // slots 18 to 26
    Pilot->Press("Home");
    EXPECT_EQ(RosterLine(home, 0).substr(0, 2), "1B");
    // The down arrow at the bottom of the scroll bar, in the right frame column
    // (desktop line n is screen line n + 1).
    tui::TRect r = TeamWindowBounds(static_cast<int16_t>(home));
    Pilot->Click(r.B.X - 1, r.B.Y - 1);
    EXPECT_EQ(RosterLine(home, 0).substr(0, 2), "2B");
}

TEST_F(TeamWindowTest, APickInSlotTwelveScrollsItToTheBottomLineInThePickColour) {
    WriteLeague(StarLeague);
    Start();
    league::HomeTeam = 8;
    FillSlots(1, {9, 10, 11});
    Pilot->Press("F8");
    ASSERT_EQ(league::LastSlot, 12);
    // Slots 4 to 12.
    EXPECT_EQ(Roster(1).Text(),
              "SS\n"
              "C\n"
              "OF\n"
              "OF\n"
              "OF\n"
              "SP Filler9\n"
              "SP Filler10\n"
              "SP Filler11\n"
              "SP Ace\n");
    EXPECT_EQ(RosterColours(1),
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "ppppppnnnnnnnnnnn\n");
}

TEST_F(TeamWindowTest, APickInSlotThreeScrollsBackToTheTop) {
    WriteLeague("Hot,10,5\r\nCold,9,5\r\n");
    Start();
    league::HomeTeam = 8;
    // Scroll team 1's window down by selecting it and pressing End.
    tui::TRect r = TeamWindowBounds(1);
    Pilot->Click(r.A.X + 5, r.A.Y + 5);
    Pilot->Press("End");
    EXPECT_EQ(RosterLine(1, 0).substr(0, 2), "SS");
    Pilot->Press("F8");
    EXPECT_EQ(league::LastSlot, 3);
    EXPECT_EQ(Roster(1).Text(),
              "1B\n"
              "2B\n"
              "3B Hot\n"
              "SS\n"
              "C\n"
              "OF\n"
              "OF\n"
              "OF\n"
              "SP\n");
    EXPECT_EQ(RosterColours(1),
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "ppppppnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n");
}

TEST_F(TeamWindowTest, TheNextPickReturnsThePreviousOneToTheOrdinaryColour) {
    WriteLeague(StarLeague);
    Start();
    league::HomeTeam = 8;
    Pilot->Press("F8");
    int line = league::LastSlot - 1 - (league::LastSlot > 9 ? league::LastSlot - 9 : 0);
    EXPECT_EQ(RosterAttr(1, line), 0x1F);
    Pilot->Advance(2000);  // team 2 picks
    ASSERT_EQ(league::PickInRound, 2);
    EXPECT_EQ(RosterAttr(1, line), 0x1E);
}

TEST_F(TeamWindowTest, RedrawsOtherThanAPickKeepTheScrollPosition) {
    WriteLeague(StarLeague);
    Start();
    league::HomeTeam = 8;
    tui::TRect r = TeamWindowBounds(5);
    Pilot->Click(r.A.X + 5, r.A.Y + 5);
    Pilot->Press("Down Down");
    EXPECT_EQ(RosterLine(5, 0).substr(0, 2), "3B");
    Pilot->Press("F8");  // team 1 picks: its neighbour 2 is redrawn, 5 is not touched
    Pilot->Press("Alt+R Down Down Enter");  // Restart redraws all eight
    EXPECT_EQ(RosterLine(5, 0).substr(0, 2), "3B");
}

TEST_F(TeamWindowTest, AnOpenSlotNeverShowsInThePickColour) {
    // A player with an empty name: after his pick, the open slots' empty
    // names equal the last pick, but only his slot is coloured.
    WriteLeague(",10,3\r\n");
    Start();
    league::HomeTeam = 8;
    Pilot->Press("F8");
    ASSERT_EQ(league::LastSlot, 1);
    EXPECT_EQ(RosterColours(1),
              "pppnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n"
              "nnnnnnnnnnnnnnnnn\n");
}

TEST_F(TeamWindowTest, PickColourInEveryPaletteVariant) {
    struct {
        tui::ScreenMode mode;
        uint8_t normal;
        uint8_t pick;
    } cases[] = {
        {tui::ScreenMode::Color, 0x1E, 0x1F},
        {tui::ScreenMode::BlackWhite, 0x07, 0x0F},
        // Without colours the pick line is plain, like every other line.
        {tui::ScreenMode::Monochrome, 0x07, 0x07},
    };
    for (const auto& c : cases) {
        WriteLeague("Hot,10,5\r\n");
        Start(c.mode);
        league::HomeTeam = 8;
        Pilot->Press("F8");
        EXPECT_EQ(RosterAttr(1, 2), c.pick);
        EXPECT_EQ(RosterAttr(1, 1), c.normal);
        Pilot.reset();
        league::ClearLeagueForTests();
    }
}

}  // namespace
}  // namespace shell::testing
