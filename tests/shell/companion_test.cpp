// The companion panel in the whole program on a wide in-memory screen: what
// it shows at each stage of a draft, and how it comes and goes with the
// terminal's width.

#include "shell/companion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/league_state.h"
#include "runtime/random.h"
#include "shell/board_keeper.h"
#include "shell/commands.h"
#include "shell/companion_panel.h"
#include "shell/panel_layout.h"
#include "tests/support/golden.h"
#include "tests/support/program_test.h"
#include "tui/desktop.h"
#include "tui/draw_buffer.h"
#include "tui/palette.h"

namespace shell::testing {
namespace {

class CompanionTest : public ProgramTest {
  protected:
    // The program at 120 x 30 with the home team and the seed fixed.
    void StartWide(int16_t homeTeam) {
        Start(tui::ScreenMode::Color, {}, 120, 30);
        league::HomeTeam = homeTeam;
        runtime::SeedRandom(1);
        Settle();
    }
    // The same with --opponents given: the coach on.
    void StartCoached(int16_t homeTeam, draft::TOpponentModel model) {
        TStartOptions options;
        options.Opponents.Model = model;
        options.Coach = true;
        Start(tui::ScreenMode::Color, options, 120, 30);
        league::HomeTeam = homeTeam;
        runtime::SeedRandom(1);
        Settle();
    }
    // The panel's rows as text, without the frame.
    std::vector<std::string> PanelRows() const {
        std::vector<std::string> rows;
        for (int y = 2; y < 28; ++y) {
            std::string row = Text(83, y, 36);
            while (!row.empty() && row.back() == ' ') row.pop_back();
            rows.push_back(row);
        }
        return rows;
    }
    // Lets the worker finish and the program take its result.
    void Settle() {
        App->CompanionForTests()->WaitForOdds();
        App->BoardForTests()->WaitForRecap();
        Pilot->Send(tui::TEvent());
        App->CompanionForTests()->WaitForOdds();
        App->BoardForTests()->WaitForRecap();
        Pilot->Send(tui::TEvent());
    }
    // The screen's text as it reads: the panel marks its rows with
    // no-break blanks, which show as blanks.
    std::string Text(int x, int y, int count) const {
        std::string text = Pilot->Text(x, y, count);
        for (size_t at; (at = text.find("\u00a0")) != std::string::npos;) text.replace(at, 2, " ");
        return text;
    }
    // The panel's rows, screen lines 1 to 28 of columns 81 to 119, after a
    // line end (as a raw literal that begins on the next line).
    std::string PanelPicture() const {
        std::string out = "\n";
        for (int y = 1; y < 29; ++y) out += Text(81, y, 39) + "\n";
        return out;
    }
    // The panel, screen lines 1 to 28 of columns 81 to 119, exactly as
    // shown: its rows' no-break blanks too.
    std::string PanelShot() const { return Pilot->Shot(tui::TRect(81, 1, 120, 29)).Text(); }
    // Compares the panel with its golden file; returns what it shows.
    std::string ExpectPanel(const std::string& golden) const {
        std::string picture = PanelShot();
        EXPECT_EQ(support::Golden(golden, picture), picture);
        return picture;
    }
};

// Before Run: the first pick is team 1's, the home team's comes third. Two
// computer picks from a top tier of eight players who all fit: each lasts
// three times in four (the walk's wrap-around keeps it even).
TEST_F(CompanionTest, ANewDraft) {
    WriteLeague(League(10));
    StartWide(3);
    ExpectPanel("panel_new_draft.txt");
}

// Three picks made, the fourth on the clock, the home team's eighth; then
// paused, which changes only the clock's word.
TEST_F(CompanionTest, ARunningDraftAndThenPaused) {
    WriteLeague(League(10));
    StartWide(8);
    Pilot->Press("F8");
    Pilot->Advance(4100);
    Settle();
    const std::string running = ExpectPanel("panel_running.txt");
    Pilot->Press("F9");
    Settle();
    std::string paused = running;
    paused.replace(paused.find("running"), 7, "paused ");
    EXPECT_EQ(PanelShot(), paused);
}

// In a perpetual league the picks before the home team's are made by hand:
// no odds can be simulated. The pick dialog for team 1 leaves the panel be.
TEST_F(CompanionTest, ThePerpetualRoundsShowADash) {
    WriteLeague(League(10));
    StartWide(3);
    league::PerpetualLeague = true;
    Pilot->Press("F8");
    Settle();
    EXPECT_NE(Pilot->Screen().find("Draft Next Player"), std::string::npos);
    ExpectPanel("panel_perpetual_rounds.txt");
}

// The home team on the clock, its dialog open: nobody can go before it.
TEST_F(CompanionTest, TheHomeTeamOnTheClockKeepsEveryPlayer) {
    WriteLeague(League(10));
    StartWide(1);
    Pilot->Press("F8");
    Settle();
    EXPECT_NE(Pilot->Screen().find("Draft Next Player"), std::string::npos);
    ExpectPanel("panel_home_on_the_clock.txt");
}

// Seven players for eight teams: after seven picks nobody fits anyone.
TEST_F(CompanionTest, AFinishedDraft) {
    WriteLeague(
        "SP1,10,12\r\nRP1,10,11\r\n1B1,10,3\r\n2B1,9,4\r\n3B1,9,5\r\nSS1,9,6\r\nC1,8,2\r\n");
    StartWide(8);
    Pilot->Press("F8");
    Pilot->Advance(20000);
    Settle();
    ExpectPanel("panel_draft_over.txt");
}

// The panel's inside, one string a line, blanks at the ends cut.
std::vector<std::string> Inside(const std::string& picture) {
    std::vector<std::string> lines;
    size_t at = 0;
    while ((at = picture.find("│", at)) != std::string::npos) {
        const size_t end = picture.find("│", at + 1);
        std::string line = picture.substr(at + 3, end - at - 3);
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line.erase(0, line.find_first_not_of(' ')));
        at = end + 3;
    }
    return lines;
}

// A bad player file at start-up leaves its first lines read but no draft set
// up until Restart: the panel shows the start every draft has (the order's
// fields are still zero then, which once read as round 0, overall -7), and
// after Restart the draft of the players read.
TEST_F(CompanionTest, ABadPlayerFileAtStartUpShowsTheStartOfADraft) {
    WriteLeague("SP1,10,12\r\nRP1,10,11\r\nBad,10,x\r\n");
    // The error box is shown while the program is built, so App is not set yet.
    Start(tui::ScreenMode::Color, {}, 120, 30);
    ASSERT_NE(Pilot->Screen().find("Error Reading Data File"), std::string::npos);
    std::vector<std::string> lines = Inside(PanelPicture());
    EXPECT_EQ(lines[0], "Round 1, pick 1, overall 1");
    EXPECT_EQ(lines[1], std::string("On the clock: ") +
                            (league::HomeTeam == 1 ? "Home" : "Team 1") + ", paused");
    EXPECT_EQ(lines[5], "Nobody left fits the home team");
    Pilot->Press("Enter");
    Pilot->Send(tui::TEvent::Command(cmRestart));
    Settle();
    lines = Inside(PanelPicture());
    EXPECT_EQ(lines[0], "Round 1, pick 1, overall 1");
    EXPECT_EQ(lines[5].rfind("SP1 ", 0), 0u) << lines[5];
}

// The listing order re-sorts the best players with their own odds; undo
// brings the state before the pick back, and the odds for it.
TEST_F(CompanionTest, TheListingOrderAndAnUndoChangeWhatItShows) {
    WriteLeague(League(10));
    StartWide(8);
    Pilot->Press("F8");
    Pilot->Advance(4100);
    Pilot->Press("F9");
    Pilot->Press("Alt+O p Up Enter");  // Player Listings: Alphabetical
    Settle();
    std::vector<std::string> lines = Inside(PanelPicture());
    const std::vector<std::string> alphabetical = {
        "1B1        1B    10   26 %", "1B2        1B     9  100 %", "2B1        2B    10   50 %",
        "OF1        OF    10    3 %", "RP1        RP    10   14 %", "RP2        RP     9  100 %",
        "SP1        SP    10    8 %", "SP2        SP     9  100 %"};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.begin() + 13), alphabetical);

    Pilot->Press("Backspace");  // team 3's C1 goes back
    Settle();
    lines = Inside(PanelPicture());
    EXPECT_EQ(lines[0], "Round 1, pick 3, overall 3");
    EXPECT_EQ(lines[2], "Home: pick 8, in 5 picks");
    // Six of tier 10 left and five picks before the home team's: the
    // shares add up to one player.
    const std::vector<std::string> undone = {
        "1B1        1B    10   24 %", "2B1        2B    10   38 %", "C1         C     10    4 %",
        "OF1        OF    10    7 %", "RP1        RP    10   16 %", "RP2        RP     9  100 %",
        "SP1        SP    10   11 %", "SP2        SP     9  100 %"};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.begin() + 13), undone);
    EXPECT_EQ(lines[17], "C  10 (1)   OF 10 (1)");
    EXPECT_EQ(lines[20], "2 Team 2 3B1        3B");
    EXPECT_EQ(lines[21], "1 Team 1 SS1        SS");
    EXPECT_EQ(lines[22], "");
}

// The panel lies behind every window from 100 columns on, follows the
// terminal's size, and is never selected or clicked.
TEST_F(CompanionTest, ComesAndGoesWithTheWidthAndTakesNoFocusOrClick) {
    WriteLeague(League(10));
    StartWide(3);
    auto panel = [] {
        TCompanionPanel* found = nullptr;
        tui::Desktop->ForEach([&](tui::TView* v) {
            if (auto* p = dynamic_cast<TCompanionPanel*>(v)) found = p;
        });
        return found;
    };
    struct {
        int width, height;
        bool shown;
    } sizes[] = {{80, 25, false},
                 {99, 40, false},
                 {100, 25, true},
                 {120, 30, true},
                 // Wider than a draw buffer: the program stops at its width.
                 {600, 30, true}};
    for (const auto& size : sizes) {
        Pilot->Resize(size.width, size.height);
        Settle();
        const std::string where = std::to_string(size.width) + " x " + std::to_string(size.height);
        ASSERT_EQ(panel() != nullptr, size.shown) << where;
        if (!size.shown) continue;
        // Right in front of the background, the desktop's full height.
        EXPECT_EQ(tui::Desktop->IndexOf(panel()), 1) << where;
        const int width = std::min(size.width, tui::TDrawBuffer::MaxWidth);
        EXPECT_EQ(tui::Application->Size.X, width) << where;
        EXPECT_EQ(panel()->GetBounds(), tui::TRect(81, 0, width, size.height - 2)) << where;
        EXPECT_NE(Pilot->Line(size.width < 115 ? 1 : 2).find("Round 1, pick 1"), std::string::npos)
            << where;
    }
    for (int i = 0; i < 9; ++i) {
        Pilot->Press("F6");
        EXPECT_NE(tui::Desktop->Current, panel());
    }
    const std::string before = Pilot->Screen();
    Pilot->Click(100, 10);
    Pilot->Click(81, 1);
    EXPECT_EQ(Pilot->Screen(), before);
    EXPECT_NE(tui::Desktop->Current, panel());
}

// At 100 columns the panel has 19: no box, and shorter lines, the best
// players' without their tier.
TEST_F(CompanionTest, ANarrowPanelShortensItsLines) {
    WriteLeague(League(10));
    StartWide(8);
    Pilot->Press("F8");
    Pilot->Advance(4100);
    Pilot->Resize(100, 25);
    Settle();
    const std::string picture = Pilot->Shot(tui::TRect(81, 1, 100, 24)).Text();
    EXPECT_EQ(support::Golden("panel_narrow.txt", picture), picture);
}

// At every width the panel begins right of the team windows' shadows, and a
// name of the full 10 characters keeps a blank before its position.
TEST_F(CompanionTest, ThePanelClearsTheShadowsAndAFullNameItsPosition) {
    WriteLeague(
        "Cal \xc3\x90or\xc4\x91"
        "ev,10,7\n" +
        League(10));
    StartWide(3);
    struct {
        int width;
        const char* line;  // the name's line, blanks at the end cut
    } cases[] = {
        {100,
         "Cal \xc3\x90or\xc4\x91"
         "ev OF  77%"},
        {101,
         "Cal \xc3\x90or\xc4\x91"
         "ev OF  77%"},
        {102,
         "Cal \xc3\x90or\xc4\x91"
         "ev OF 10  77%"},
        {110,
         "Cal \xc3\x90or\xc4\x91"
         "ev OF 10  77%"},
        {111,
         "Cal \xc3\x90or\xc4\x91"
         "ev OF    10   77 %"},
        {115,
         "Cal \xc3\x90or\xc4\x91"
         "ev OF    10   77 %"},
        {130,
         "Cal \xc3\x90or\xc4\x91"
         "ev OF    10   77 %"},
    };
    for (const auto& c : cases) {
        Pilot->Resize(c.width, 30);
        Settle();
        const std::string where = std::to_string(c.width) + " columns";
        const bool boxed = c.width - PanelLeft >= TCompanionPanel::BoxedWidth;
        for (int y = 1; y < 29; ++y) {
            EXPECT_NE(Pilot->AttrAt(PanelLeft, y), tui::ShadowAttr(tui::ScreenMode::Color))
                << where << ", line " << y;
        }
        EXPECT_EQ(Pilot->CharAt(PanelLeft, 1), boxed ? U'\u250c' : U'R') << where;
        const int x = PanelLeft + (boxed ? 2 : 0);
        std::string line = Text(x, boxed || c.width - PanelLeft < WideLayoutWidth ? 7 : 6,
                                c.width - x - (boxed ? 2 : 0));
        EXPECT_EQ(line.erase(line.find_last_not_of(' ') + 1), c.line) << where;
    }
}

// The terminal library scrolls the terminal for a line that equals one a
// few rows away, and with the whole screen's width: the panel's rows never
// equal one another up to seven rows apart, blank ones included, and its
// text reads as before.
TEST_F(CompanionTest, NoRowOfThePanelEqualsOneUpToSevenRowsAway) {
    WriteLeague(League(10));
    StartWide(8);
    Pilot->Press("F8");
    Pilot->Advance(4100);
    Settle();
    EXPECT_EQ(Inside(PanelPicture())[20], "3 Team 3 C1         C");
    for (const auto& [width, height] : {std::pair{120, 30}, std::pair{100, 25}}) {
        Pilot->Resize(width, height);
        Settle();
        const int columns = width - PanelLeft;
        for (int y = 0; y < height - 2; ++y) {
            for (int s = 1; s <= 7 && y + s < height - 2; ++s) {
                EXPECT_NE(Pilot->Text(PanelLeft, y + 1, columns),
                          Pilot->Text(PanelLeft, y + s + 1, columns))
                    << width << " columns, rows " << y << " and " << y + s;
            }
        }
    }
}

// While the odds of a pick are worked out the panel keeps what it showed:
// its odds are never blank, before or after the odds arrive.
TEST_F(CompanionTest, APickChangesThePanelOnceWithItsOdds) {
    WriteLeague(League(10));
    StartWide(8);
    Pilot->Press("F8");
    for (int pick = 1; pick <= 6; ++pick) {
        Pilot->Advance(1000);
        const std::vector<std::string> lines = Inside(PanelPicture());
        for (size_t i = 5; i < 13; ++i) {
            EXPECT_EQ(lines[i].back(), '%') << "after " << pick << " picks: " << lines[i];
        }
    }
}

// With no player read the panel says so and what brings players in, in
// both forms.
TEST_F(CompanionTest, NoPlayersLoadedSaysWhereToGetThem) {
    Start(tui::ScreenMode::Color, {}, 120, 30);
    std::vector<std::string> lines = Inside(PanelPicture());
    EXPECT_EQ(
        std::vector<std::string>(lines.begin() + 2, lines.begin() + 10),
        (std::vector<std::string>{"Home: no players loaded", "", "Best available Tier   Left",
                                  "No players are loaded.", "File, Load reads a player file",
                                  "and pellmora import makes one", "from a rankings export.", ""}));
    Pilot->Resize(100, 25);
    Pilot->Send(tui::TEvent());
    std::vector<std::string> narrow;
    for (int y = 4; y < 13; ++y) {
        std::string line = Text(PanelLeft, y, 19);
        narrow.push_back(line.erase(line.find_last_not_of(' ') + 1));
    }
    EXPECT_EQ(narrow,
              (std::vector<std::string>{"Home: no players", "", "Best available",
                                        "No players loaded.", "File, Load reads a",
                                        "player file, and", "pellmora import", "makes one.", ""}));
}

// The odds as a player's line shows them: rounded, but nothing below 1 %
// reads as 1 % or 0 %, nor anything above 99 % as 99 % or 100 %.
// With --opponents the panel adds the coach between the odds and the
// tiers: the pick it recommends and what the next three would cost.
TEST_F(CompanionTest, TheCoachNamesAPickAndTheCostOfTheNextThree) {
    {
        WriteLeague(League(10));
        StartCoached(3, draft::TOpponentModel::Rank);
        const std::vector<std::string> rows = PanelRows();
        const auto coach = std::find(rows.begin(), rows.end(), "Coach for pick 3");
        ASSERT_NE(coach, rows.end()) << PanelPicture();
        // Right after the best available and their blank line.
        EXPECT_EQ(coach - rows.begin(), 14) << PanelPicture();
        EXPECT_EQ(coach[1].rfind("Take ", 0), 0u) << PanelPicture();
        EXPECT_EQ(coach[2].rfind("then ", 0), 0u) << PanelPicture();
        for (int i = 2; i <= 4; ++i) {
            EXPECT_NE(coach[i].find(" \u00b1 "), std::string::npos) << PanelPicture();
        }
        EXPECT_EQ(coach[5], "");
        EXPECT_EQ(coach[6], "Tiers left");
        // The odds are there as without the coach.
        EXPECT_NE(rows[5].find(" %"), std::string::npos) << PanelPicture();
    }
}

// At the home team's own turn the odds tell who lasts to its following
// pick: eight players of the top tier do not last fourteen turns.
TEST_F(CompanionTest, WithTheCoachTheHomeTeamsTurnLooksToItsFollowingPick) {
    WriteLeague(League(10));
    StartCoached(1, draft::TOpponentModel::Seed);
    Pilot->Press("F8");
    Settle();
    EXPECT_NE(Pilot->Screen().find("Draft Next Player"), std::string::npos);
    const std::vector<std::string> rows = PanelRows();
    EXPECT_EQ(rows[2], "Home: pick 1, now") << PanelPicture();
    for (int i = 5; i < 13; ++i) {
        EXPECT_EQ(rows[static_cast<size_t>(i)].substr(21), "  0 %") << PanelPicture();
    }
    EXPECT_EQ(rows[14], "Coach for pick 1") << PanelPicture();
    EXPECT_EQ(rows[15].rfind("Take ", 0), 0u) << PanelPicture();
}

TEST(PanelOddsTest, SharesNearTheEndsKeepTheirSide) {
    TPanelFacts facts;
    facts.Best = {{1, "SP1", league::PosSP, 10}};
    struct {
        int64_t still, runs;
        const char *wide, *narrow;
    } cases[] = {
        {0, 10000, "  0 %", "  0%"},     {1, 10000, " <1 %", " <1%"},
        {99, 10000, " <1 %", " <1%"},    {100, 10000, "  1 %", "  1%"},
        {150, 10000, "  2 %", "  2%"},   {9900, 10000, " 99 %", " 99%"},
        {9901, 10000, ">99 %", ">99%"},  {9999, 10000, ">99 %", ">99%"},
        {10000, 10000, "100 %", "100%"}, {0, 0, "  0 %", "  0%"},
    };
    for (const auto& c : cases) {
        TPanelOdds odds{TPanelOdds::TKind::Known, {ShownPercent(c.still, c.runs)}};
        for (const auto& [width, text] : {std::pair{30, c.wide}, std::pair{21, c.narrow}}) {
            const TPanelLines lines = LayOutPanel(facts, odds, width, 30);
            const auto best = std::find_if(lines.begin(), lines.end(), [](const TPanelLine& l) {
                return l.Text.rfind("SP1 ", 0) == 0;
            });
            ASSERT_NE(best, lines.end());
            EXPECT_EQ(best->Text.substr(best->Text.size() - std::string(text).size()), text)
                << c.still << " of " << c.runs << " at " << width;
        }
    }
}

// A league read from a rankings export shows each best player's rank after
// his tier where the line has room; a player file's lines stay as they were.
TEST(PanelOddsTest, AnExportsRankStandsBesideItsBestPlayers) {
    TPanelOdds odds{TPanelOdds::TKind::Known, {ShownPercent(5000, 10000), 100}};
    const auto bestLines = [&](const TPanelFacts& facts, int width) {
        std::vector<std::string> shown;
        const TPanelLines lines = LayOutPanel(facts, odds, width, 30);
        auto at = std::find_if(lines.begin(), lines.end(), [](const TPanelLine& l) {
            return l.Text.rfind("Best available", 0) == 0;
        });
        for (int k = 0; k < 3 && at != lines.end(); ++k, ++at) shown.push_back(at->Text);
        return shown;
    };
    TPanelFacts file;
    file.Best = {{1, "Ace", league::PosSP, 10}, {2, "Bat", league::PosOF, 9}};
    TPanelFacts ranked = file;
    ranked.Best[0].Rank = 3;
    ranked.Best[1].Rank = 120;
    using TLines = std::vector<std::string>;
    EXPECT_EQ(bestLines(ranked, 31),
              (TLines{"Best available Tier Rank   Left", "Ace        SP    10    3   50 %",
                      "Bat        OF     9  120  100 %"}));
    EXPECT_EQ(bestLines(ranked, 30), bestLines(file, 30));
    EXPECT_EQ(bestLines(file, 40),
              (TLines{"Best available Tier   Left", "Ace        SP    10   50 %",
                      "Bat        OF     9  100 %"}));
}

// The coach's lines: the chance to be there follows a candidate who may be
// gone by the pick, where the line has room for it (the recommended pick's
// always has); at the home team's own turn every candidate is there and the
// lines have none. With no candidate likely there the coach names nobody.
TEST(PanelCoachTest, ACandidateWhoMayBeGoneShowsHisChanceToBeThere) {
    const auto coachLines = [](const TPanelCoach& coach, int width) {
        std::vector<std::string> shown;
        const TPanelLines lines = LayOutPanel({}, {}, width, 40, coach);
        auto at = std::find_if(lines.begin(), lines.end(),
                               [](const TPanelLine& l) { return l.Text.rfind("Coach", 0) == 0; });
        for (; at != lines.end() && !at->Text.empty(); ++at) shown.push_back(at->Text);
        return shown;
    };
    TPanelCoach coach{TPanelCoach::TKind::Known, 5, {}};
    coach.Candidates = {{"Lanman", league::PosSP, 9, 0, 0, 71},
                        {"Ivesano", league::PosRP, 9, -1.4, 0.2, 100},
                        {"Dalo", league::PosRP, 9, -1.5, 0.2, BelowOnePercent},
                        {"Cromby", league::Pos1B, 10, -2.3, 0.3, 55}};
    using TLines = std::vector<std::string>;
    EXPECT_EQ(coachLines(coach, 35),
              (TLines{"Coach for pick 5", "Take Lanman     SP    9   71 %",
                      "then Ivesano     -1.4 \u00b1 0.2", "     Dalo        -1.5 \u00b1 0.2   <1 %",
                      "     Cromby      -2.3 \u00b1 0.3   55 %"}));
    EXPECT_EQ(coachLines(coach, 30),
              (TLines{"Coach for pick 5", "Take Lanman     SP    9   71 %",
                      "then Ivesano     -1.4 \u00b1 0.2", "     Dalo        -1.5 \u00b1 0.2",
                      "     Cromby      -2.3 \u00b1 0.3"}));
    EXPECT_EQ(coachLines(coach, 22),
              (TLines{"Coach, pick 5", "Take Lanman     71%", "  Ivesano    -1.4",
                      "  Dalo       -1.5  <1%", "  Cromby     -2.3  55%"}));
    EXPECT_EQ(coachLines(coach, 19),
              (TLines{"Coach, pick 5", "Take Lanman     71%", "  Ivesano    -1.4",
                      "  Dalo       -1.5", "  Cromby     -2.3"}));

    for (TPanelCoach::TCandidate& c : coach.Candidates) c.There = 100;
    EXPECT_EQ(
        coachLines(coach, 35),
        (TLines{"Coach for pick 5", "Take Lanman     SP    9", "then Ivesano     -1.4 \u00b1 0.2",
                "     Dalo        -1.5 \u00b1 0.2", "     Cromby      -2.3 \u00b1 0.3"}));

    coach.Candidates.clear();
    EXPECT_EQ(coachLines(coach, 35), (TLines{"Coach for pick 5", "Every candidate likely gone"}));
    EXPECT_EQ(coachLines(coach, 19), (TLines{"Coach, pick 5", "All likely gone"}));
}

}  // namespace
}  // namespace shell::testing
