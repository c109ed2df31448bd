// The draft board in the whole program on the in-memory screen: what the
// board window shows of a new, a half-made and a finished draft at 80 x 25
// and at 160 x 40, and how it opens, follows the draft and closes.

#include "shell/board_window.h"

#include <gtest/gtest.h>

#include <string>

#include "draft/clock.h"
#include "league/league_state.h"
#include "shell/board_colors.h"
#include "shell/board_keeper.h"
#include "tests/support/golden.h"
#include "tests/support/program_test.h"

namespace shell::testing {
namespace {

class BoardWindowTest : public ProgramTest {
  protected:
    // The program on a league where every team fills its 26 slots, the seed
    // (and so the home team, 6) fixed.
    void StartAt(int width, int height) {
        WriteLeague(League(48));
        TStartOptions options;
        options.Seed = 7;
        Start(tui::ScreenMode::Color, options, width, height);
    }
    // Runs the draft until turns turns are made (or it is over), the home
    // team taking the first player of the first list in the pick dialog
    // that fits: a player who does not fit brings the dialog back, and the
    // next try goes one list further.
    void PlayTurns(int turns) {
        Pilot->Press("F8");
        int tries = 0;
        while (!draft::DraftOver() && TurnsMade() < turns) {
            if (Pilot->Screen().find("Draft Next Player") == std::string::npos) {
                tries = 0;
                Pilot->Advance(2000);
                continue;
            }
            for (int i = 0; i < tries; ++i) Pilot->Press("Tab");
            Pilot->Press("Enter");
            ++tries;
        }
        Pilot->Press("F9");
    }
    static int TurnsMade() { return (league::Round - 1) * league::TeamCount + league::PickInRound; }
    // Lets the recap's simulation finish and the program take it.
    void Settle() {
        App->BoardForTests()->WaitForRecap();
        Pilot->Send(tui::TEvent());
    }
    // The whole screen, trailing blanks cut, after a line end.
    std::string Picture() const { return "\n" + Pilot->Screen() + "\n"; }
    void ExpectPicture(const std::string& name) const {
        const std::string picture = Picture();
        EXPECT_EQ(support::Golden(name + ".txt", picture), picture);
    }
};

// Each picture at both sizes: the board opened before the first pick, with
// 100 of the 208 turns made (opened before they were, so the picks came in
// while it was open), and after the last, scrolled to the recap.
TEST_F(BoardWindowTest, ANewAHalfMadeAndAFinishedDraft) {
    for (const auto& [width, height] : {std::pair{80, 25}, std::pair{160, 40}}) {
        SCOPED_TRACE(width);
        const std::string size = "_" + std::to_string(width) + "x" + std::to_string(height);
        StartAt(width, height);
        Pilot->Press("B");
        ExpectPicture("board_new" + size);
        PlayTurns(100);
        ExpectPicture("board_half" + size);
        PlayTurns(208);
        Pilot->Advance(2000);  // the turn after the last finds the draft over
        Settle();
        ExpectPicture("board_over" + size);
        TearDown();
        SetUp();
    }
}

// The colours: a pick's cell in its position group's colour, the marker of
// the latest pick, the team names as headings; a cell to come is plain.
TEST_F(BoardWindowTest, CellsTakeTheirGroupsColours) {
    StartAt(80, 25);
    Pilot->Press("B");
    PlayTurns(9);
    const tui::TPalette& palette = ProgramPalette(tui::ScreenMode::Color);
    // Row 1 of the board is screen line 3; team t's cell starts at column
    // 1 + 3 + 9 (t - 1), its text one further.
    for (int16_t team = 1; team <= league::TeamCount; ++team) {
        const int x = 1 + 3 + 9 * (team - 1) + 1;
        const std::string label = Pilot->Text(x + 6, 3, 2);
        int16_t position = 0;
        for (int g = 1; g <= league::GroupCount; ++g) {
            if (league::PositionLabel(league::GroupPosition[g]) ==
                label.substr(0, label.find(' '))) {
                position = league::GroupPosition[g];
            }
        }
        ASSERT_NE(position, 0) << label;
        EXPECT_EQ(Pilot->AttrAt(x, 3), palette[BoardColors + BoardGroupOf(position) - 1]) << team;
    }
    // The ninth pick is team 8's in round 2, the first cell of the row from
    // the right: the marker stands before it.
    EXPECT_EQ(Pilot->CharAt(1 + 3 + 9 * 7, 4), U'\u25b6');
    EXPECT_EQ(Pilot->AttrAt(1 + 3 + 9 * 7, 4), palette[BoardMarkerColor - 1]);
    EXPECT_EQ(Pilot->CharAt(1 + 3 + 9 * 6, 4), U' ');
    EXPECT_EQ(Pilot->AttrAt(1 + 3 + 9 * 6 + 1, 4), palette[13 - 1]);
}

// Esc closes the board and the team windows show again; B opens it once,
// however often it is pressed; an undo with the board open takes the pick
// off it; the clock goes on behind it.
TEST_F(BoardWindowTest, OpensClosesAndFollowsTheDraft) {
    StartAt(80, 25);
    Pilot->Press("B b");
    ASSERT_NE(App->BoardForTests()->Window(), nullptr);
    EXPECT_NE(Pilot->Line(1).find("Draft Board"), std::string::npos);
    Pilot->Press("F8");
    Pilot->Advance(2000);
    EXPECT_EQ(Pilot->Text(1, 4, 3), " 2\u2190");
    EXPECT_NE(Pilot->Text(1 + 3 + 9, 3, 9), "         ");  // team 2's first pick
    Pilot->Press("F9 Backspace");
    EXPECT_EQ(Pilot->Text(1 + 3 + 9, 3, 9), "         ");
    Pilot->Press("Esc");
    EXPECT_EQ(App->BoardForTests()->Window(), nullptr);
    EXPECT_EQ(TitleLine(1), "┌──── Team 1 ─────┐");
}

// B is the key of whatever modal loop runs: in the home team's pick dialog
// and in an open menu the board does not open and nothing changes.
TEST_F(BoardWindowTest, BInADialogOrAMenuOpensNothing) {
    StartAt(80, 25);
    Pilot->Press("F8");
    while (Pilot->Screen().find("Draft Next Player") == std::string::npos) Pilot->Advance(2000);
    for (const char* open : {"", "Alt+R", "F10"}) {
        SCOPED_TRACE(open);
        if (*open) Pilot->Press(open);
        const std::string before = Pilot->Screen();
        Pilot->Press("B b");
        EXPECT_EQ(Pilot->Screen(), before);
        EXPECT_EQ(App->BoardForTests()->Window(), nullptr);
        if (*open) Pilot->Press("Esc");
    }
    // The dialog has taken no pick meanwhile; made, the board opens again.
    Pilot->Press("Enter");
    ASSERT_EQ(Pilot->Screen().find("Draft Next Player"), std::string::npos);
    Pilot->Press("F9 B");
    EXPECT_NE(App->BoardForTests()->Window(), nullptr);
}

// At 80 x 25 the board shows 20 of the 26 rounds under the team names; the
// arrow and page keys and the wheel scroll it by rounds, the names staying.
TEST_F(BoardWindowTest, TheRoundsScrollUnderTheTeamNames) {
    StartAt(80, 25);
    Pilot->Press("B");
    auto top = [this] { return Pilot->Text(1, 3, 3); };
    EXPECT_EQ(top(), " 1\u2192");
    EXPECT_EQ(Pilot->Text(1, 22, 3), "20\u2190");
    Pilot->Press("Down");
    EXPECT_EQ(top(), " 2\u2190");
    Pilot->Press("PgDn");
    EXPECT_EQ(top(), " 7\u2192");
    EXPECT_EQ(Pilot->Text(1, 22, 3), "26\u2190");
    Pilot->Press("Up");
    EXPECT_EQ(top(), " 6\u2190");
    Pilot->Wheel(40, 10, -1);
    EXPECT_EQ(top(), " 3\u2192");
    Pilot->Press("PgUp");
    EXPECT_EQ(top(), " 1\u2192");
    EXPECT_EQ(Pilot->Text(1, 2, 2), "Rd");
}

// The panel gives each team as many steals and reaches, up to three, as its
// room holds: fewer on a lower or narrower panel, and at the least its best
// steal and worst reach on one line.
TEST(PanelRecapLinesTest, AsManyStealsAndReachesAsTheRoomHolds) {
    sim::TDraftRecap recap;
    recap.Drafts = 10;
    for (int16_t t = 1; t <= league::TeamCount; ++t) {
        sim::TTeamRecap team;
        team.Team = t;
        team.Place = t;
        for (int i = 1; i <= 3; ++i) {
            sim::TRecapPick pick;
            pick.Cell.Position = league::PosSP;
            pick.Cell.Name = "S" + std::to_string(t) + std::to_string(i);
            pick.Gain = 10 + i;
            team.Steals.push_back(pick);
            pick.Cell.Name[0] = 'R';
            pick.Gain = -pick.Gain;
            team.Reaches.push_back(pick);
        }
        recap.Teams.push_back(team);
    }
    struct TCase {
        int Width, Height;
        size_t Lines;
        std::string Second, Third;  // team 1's lines below its value
    };
    const TCase cases[] = {
        {40, 25, 25, "  S11 SP +11  S12 SP +12  S13 SP +13",
         "  R11 SP -11  R12 SP -12  R13 SP -13"},
        {35, 25, 25, "  S11 SP +11  S12 SP +12", "  R11 SP -11  R12 SP -12"},
        {40, 24, 17, "  S11 SP +11  R11 SP -11", "2 Team 2     0.0"},
        {20, 40, 17, "  S11 SP +11  R11 SP -11", "2 Team 2     0.0"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height));
        const TPanelLines lines = PanelRecapLines(recap, c.Width, c.Height);
        ASSERT_EQ(lines.size(), c.Lines);
        EXPECT_EQ(lines[1].Text, "1 Home       0.0");
        EXPECT_EQ(lines[2].Text, c.Second);
        EXPECT_EQ(lines[3].Text, c.Third);
    }
}

}  // namespace
}  // namespace shell::testing
