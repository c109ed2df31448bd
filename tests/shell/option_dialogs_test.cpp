/*
 * Drives the four option dialogs through a scripted screen: a test opens one by command or menu
 * keys, presses keys or clicks, then compares the screen text with the values in league. A table
 * entry per dialog supplies the command, title, height and items, so the same checks can loop over
 * different dialogs. The options are globals that carry over within a test, so in several loops a
 * case starts from what the case before it stored. The later tests run a draft on simulated time
 * to see when a changed option takes effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "draft_program.h"
#include "league/league_state.h"
#include "shell/commands.h"
#include "shell/team_window.h"
#include "tui/desktop.h"
#include "tui/program.h"

namespace dialogs::testing {
namespace {

// One option dialog: how it opens, how it looks, and its items.
struct TOptionDialog {
    const char* Name;
    uint16_t Command;
    const char* MenuKeys;  // the Options menu item
    const char* Title;
    // Also locates the buttons: their faces are on row Height - 3 counted from 0, so row 12 of 15
    // for Speed and row 6 of 9 for Listings.
    int Height;  // lines, frame included
    // In screen order, since Marked returns an index into this list. Marked uses just the count;
    // the wording on screen is checked by the pictures in the first test.
    std::vector<std::string> Items;
};

const TOptionDialog Speed{"Speed",
                          shell::cmSpeed,
                          "Alt+O s",
                          "Speed of Draft",
                          15,
                          {"2 Seconds", "5 Seconds", "10 Seconds", "15 Seconds", "30 Seconds",
                           "60 Seconds", "120 Seconds"}};
const TOptionDialog Listings{"Listings", shell::cmPlayerListings,  "Alt+O p", "Player Listings",
                             9,          {"Alphabetical", "Value"}};
const TOptionDialog LeagueType{
    "LeagueType", shell::cmLeagueType, "Alt+O l", "League Type", 9, {"Standard", "Perpetual"}};
// Item index i stands for position i + 1, so "Random" at index 8 is stored as DraftPosition 9.
const TOptionDialog Position{
    "Position", shell::cmHomeTeam,
    "Alt+O h",  "Draft Position",
    15,         {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "Random"}};

const TOptionDialog* const AllDialogs[] = {&Speed, &Listings, &LeagueType, &Position};

// The options as they stand, to compare before and after.
struct TOptions {
    // HomeTeam and DraftPosition differ under "Random": the position stays 9 while the home team
    // is the drawn one, 1 to 8.
    int16_t PickSeconds, HomeTeam, DraftPosition;
    bool ListByValue, PerpetualLeague;
    bool operator==(const TOptions&) const = default;
};
// The values must follow the member order of TOptions; swapping two of the first three would still
// compile and compare the wrong options.
TOptions Options() {
    return {league::PickSeconds, league::HomeTeam, league::DraftPosition, league::ListByValue,
            league::PerpetualLeague};
}

class OptionDialogTest : public DraftProgramTest {
  protected:
    // Judges by the title on the dialog's top frame line at its opening place, so a dialog that is
    // covered there or has been moved counts as not open.
    bool DialogOpen(const TOptionDialog& d) const {
        return Pilot->Text(OptionX, OptionY, 28).find(std::string(" ") + d.Title + " ") !=
               std::string::npos;
    }
    // The index of the marked item, -1 when none shows a mark.
    int Marked(const TOptionDialog& d) const {
        int marked = -1;
        for (int i = 0; i < static_cast<int>(d.Items.size()); ++i) {
            // The bullet sits in column 8 of the dialog and the first item on row 2, so a bullet
            // on row 3 gives index 1. With several bullets the last one wins.
            if (Pilot->CharAt(OptionX + 8, OptionY + 2 + i) == U'•') marked = i;
        }
        return marked;
    }
    // The team whose window shows the title "Home".
    int HomeWindow() const {
        // Ends as 0 when no title says "Home" and as -1 when two or more do, so a comparison with
        // a team number from 1 to 8 fails in both cases.
        int home = 0;
        for (int t = 1; t <= 8; ++t) {
            if (TitleLine(t).find(" Home ") != std::string::npos) home = home == 0 ? t : -1;
        }
        return home;
    }
};

TEST_F(OptionDialogTest, EachDialogHasItsBoundsTitleItemsAndButtons) {
    // Each dialog whole: its frame, title, items with the start value marked,
    // and the buttons' faces two lines above the bottom frame line.
    struct {
        const TOptionDialog* dialog;
        const char* picture;
    } cases[] = {
        {&Speed,
         "╔═[■]═ Speed of Draft ═════╗\n"
         "║                          ║\n"
         "║      (•) 2 Seconds       ║\n"
         "║      ( ) 5 Seconds       ║\n"
         "║      ( ) 10 Seconds      ║\n"
         "║      ( ) 15 Seconds      ║\n"
         "║      ( ) 30 Seconds      ║\n"
         "║      ( ) 60 Seconds      ║\n"
         "║      ( ) 120 Seconds     ║\n"
         "║                          ║\n"
         "║                          ║\n"
         "║                          ║\n"
         "║     Ok    ▄   Cancel  ▄  ║\n"
         "║   ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀  ║\n"
         "╚══════════════════════════╝\n"},
        {&Listings,
         "╔═[■] Player Listings ═════╗\n"
         "║                          ║\n"
         "║      ( ) Alphabetical    ║\n"
         "║      (•) Value           ║\n"
         "║                          ║\n"
         "║                          ║\n"
         "║     Ok    ▄   Cancel  ▄  ║\n"
         "║   ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀  ║\n"
         "╚══════════════════════════╝\n"},
        {&LeagueType,
         "╔═[■]══ League Type ═══════╗\n"
         "║                          ║\n"
         "║      (•) Standard        ║\n"
         "║      ( ) Perpetual       ║\n"
         "║                          ║\n"
         "║                          ║\n"
         "║     Ok    ▄   Cancel  ▄  ║\n"
         "║   ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀  ║\n"
         "╚══════════════════════════╝\n"},
        {&Position,
         "╔═[■]═ Draft Position ═════╗\n"
         "║                          ║\n"
         "║      ( ) 1st             ║\n"
         "║      ( ) 2nd             ║\n"
         "║      ( ) 3rd             ║\n"
         "║      ( ) 4th             ║\n"
         "║      ( ) 5th             ║\n"
         "║      ( ) 6th             ║\n"
         "║      ( ) 7th             ║\n"
         "║      ( ) 8th             ║\n"
         "║      (•) Random          ║\n"
         "║                          ║\n"
         "║     Ok    ▄   Cancel  ▄  ║\n"
         "║   ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀  ║\n"
         "╚══════════════════════════╝\n"},
    };
    Start();
    for (const auto& c : cases) {
        const TOptionDialog* d = c.dialog;
        SCOPED_TRACE(d->Name);
        Send(d->Command);
        ASSERT_TRUE(DialogOpen(*d));
        // The right and bottom edges of the rectangle are exclusive: 28 columns and Height rows,
        // exactly the size of the picture.
        EXPECT_EQ(
            Pilot->Shot(tui::TRect(OptionX, OptionY, OptionX + 28, OptionY + d->Height)).Text(),
            c.picture);
        Pilot->Press("Esc");
        EXPECT_FALSE(DialogOpen(*d));
    }
}

TEST_F(OptionDialogTest, EachDialogOpensOnTheOptionsValue) {
    Start();
    // The rows depend on their order: the first Speed row leaves 120 seconds, which is why the
    // second expects to start on mark 6.
    struct {
        const TOptionDialog* dialog;
        int startMark;
        // Writes the option directly while the dialog is closed, so the second opening passes only
        // if the dialog reads the value anew.
        std::function<void()> change;
        int changedMark;
    } cases[] = {
        {&Speed, 0, [] { league::PickSeconds = 120; }, 6},
        {&Speed, 6, [] { league::PickSeconds = 15; }, 3},
        {&Listings, 1, [] { league::ListByValue = false; }, 0},
        {&LeagueType, 0, [] { league::PerpetualLeague = true; }, 1},
        {&Position, 8, [] { league::DraftPosition = 4; }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog->Name);
        // The first opening goes through the menu and the second through the command, so both
        // routes are covered.
        Pilot->Press(c.dialog->MenuKeys);
        ASSERT_TRUE(DialogOpen(*c.dialog));
        EXPECT_EQ(Marked(*c.dialog), c.startMark);
        Pilot->Press("Esc");
        c.change();
        Send(c.dialog->Command);
        EXPECT_EQ(Marked(*c.dialog), c.changedMark);
        Pilot->Press("Esc");
    }
}

TEST_F(OptionDialogTest, OkStoresTheMarkedValue) {
    Start();
    // Each row starts from the value stored by the row before it for that dialog. Speed goes from
    // index 0 to 2 (10 seconds), then four down to 6 (120 seconds), then one more Down wraps to 0
    // (2 seconds). Reordering the rows breaks the expected values.
    struct {
        const TOptionDialog* dialog;
        const char* keys;
        // A function, not a value, because the option must be read after the keys have closed the
        // dialog.
        std::function<bool()> stored;
    } cases[] = {
        {&Speed, "Down Down Enter", [] { return league::PickSeconds == 10; }},
        {&Speed, "Down Down Down Down Enter", [] { return league::PickSeconds == 120; }},
        {&Speed, "Down Tab Enter", [] { return league::PickSeconds == 2; }},  // wraps round
        {&Listings, "Up Enter", [] { return !league::ListByValue; }},
        {&Listings, "Up Alt+O", [] { return league::ListByValue; }},
        {&LeagueType, "Down o", [] { return league::PerpetualLeague; }},
        {&LeagueType, "Down Enter", [] { return !league::PerpetualLeague; }},
        {&Position, "7 Enter", [] { return league::HomeTeam == 7 && league::DraftPosition == 7; }},
        {&Position, "Up Up Enter", [] { return league::HomeTeam == 5; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialog->Name) + " " + c.keys);
        Send(c.dialog->Command);
        Pilot->Press(c.keys);
        EXPECT_FALSE(DialogOpen(*c.dialog));
        EXPECT_TRUE(c.stored());
    }
}

TEST_F(OptionDialogTest, EnterAtOnceKeepsTheValueExceptThatRandomDrawsAgain) {
    Start();
    // Position is left out because OK on "Random" may change HomeTeam, which is part of the
    // comparison.
    for (const TOptionDialog* d : {&Speed, &Listings, &LeagueType}) {
        SCOPED_TRACE(d->Name);
        TOptions before = Options();
        Send(d->Command);
        Pilot->Press("Enter");
        EXPECT_FALSE(DialogOpen(*d));
        EXPECT_EQ(Options(), before);
    }
    // "Random" is marked at the start: each OK draws a home team anew.
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i) {
        Send(shell::cmHomeTeam);
        // The mark must still be on "Random" after a draw; had the drawn team been stored as the
        // position, say 4, index 3 would be marked here.
        ASSERT_EQ(Marked(Position), 8);
        Pilot->Press("Enter");
        ASSERT_GE(league::HomeTeam, 1);
        ASSERT_LE(league::HomeTeam, 8);
        EXPECT_EQ(league::DraftPosition, 9);
        EXPECT_EQ(HomeWindow(), league::HomeTeam);
        drawn.insert(league::HomeTeam);
    }
    // A draw may repeat the former team, so the test asks just for two different teams somewhere
    // in the 40 draws.
    EXPECT_GT(drawn.size(), 1u);
}

TEST_F(OptionDialogTest, CancelEscAndTheCloseBoxChangeNothing) {
    // The first two are key strings handed to Press; the last two are labels that the loop turns
    // into mouse clicks.
    const char* ways[] = {"Tab Tab Enter", "Esc", "close box", "Cancel clicked"};
    Start();
    for (const TOptionDialog* d : AllDialogs) {
        for (const char* way : ways) {
            SCOPED_TRACE(std::string(d->Name) + " " + way);
            TOptions before = Options();
            int home = HomeWindow();
            Send(d->Command);
            // Without a moved mark, a dialog that wrongly stored on cancel would write back the
            // same value and go unnoticed. On Position, Down wraps from "Random" to "1st".
            Pilot->Press("Down");  // another item marked
            // Copied into a string so that == compares the text; on the bare pointers it would
            // compare addresses.
            std::string w = way;
            if (w == "close box") {
                Pilot->Click(OptionX + 3, OptionY);
            } else if (w == "Cancel clicked") {
                // Column 19 falls inside the word "Cancel", which spans columns 16 to 21 of the
                // dialog.
                Pilot->Click(OptionX + 19, OptionY + d->Height - 3);
            } else {
                Pilot->Press(way);
            }
            EXPECT_FALSE(DialogOpen(*d));
            EXPECT_EQ(Options(), before);
            EXPECT_EQ(HomeWindow(), home);
        }
    }
}

TEST_F(OptionDialogTest, TypingFiveMarksFifthAndTypingOPressesOk) {
    Start();
    Pilot->Press("Alt+O h");
    ASSERT_TRUE(DialogOpen(Position));
    Pilot->Type("5");
    EXPECT_TRUE(DialogOpen(Position));
    EXPECT_EQ(Marked(Position), 4);
    Pilot->Type("O");
    EXPECT_FALSE(DialogOpen(Position));
    EXPECT_EQ(league::HomeTeam, 5);
    EXPECT_EQ(league::DraftPosition, 5);
    EXPECT_EQ(HomeWindow(), 5);
}

TEST_F(OptionDialogTest, ThirdRenamesTheWindowsInPlaceAndTeam3PicksByHand) {
    WriteLeague(League(3));
    Start();
    // The home team at the start may happen to be 3. Choosing 3 would then rename nothing, and the
    // check that the former home window reads "Team" again would fail.
    if (league::HomeTeam == 3) ChooseHomeTeam(6);
    const int former = league::HomeTeam;
    // The view pointers in desktop order: equal lists before and after show that the same windows
    // stayed in the same stacking order.
    std::vector<tui::TView*> order;
    for (size_t i = 0; i < tui::Desktop->Count(); ++i) order.push_back(tui::Desktop->At(i));
    std::vector<std::string> rosters;
    for (int t = 1; t <= 8; ++t) rosters.push_back(RosterLine(t, 0));

    Send(shell::cmHomeTeam);
    Pilot->Type("3");
    Pilot->Press("Enter");
    EXPECT_EQ(league::HomeTeam, 3);
    EXPECT_EQ(league::DraftPosition, 3);
    EXPECT_EQ(HomeWindow(), 3);
    EXPECT_NE(TitleLine(former).find(" Team " + std::to_string(former) + " "), std::string::npos);
    for (int t = 1; t <= 8; ++t) {
        EXPECT_EQ(shell::TeamWindows[t]->GetBounds(),
                  shell::TeamWindowBounds(static_cast<int16_t>(t)));
        // Teams count from 1 but the vector from 0, hence t - 1.
        EXPECT_EQ(RosterLine(t, 0), rosters[t - 1]);
    }
    std::vector<tui::TView*> after;
    for (size_t i = 0; i < tui::Desktop->Count(); ++i) after.push_back(tui::Desktop->At(i));
    EXPECT_EQ(after, order);

    // Teams 1 and 2 pick by computer, team 3 through the pick dialog.
    Pilot->Press("F8");
    Pilot->Advance(2000);
    EXPECT_EQ(league::PickInRound, 2);
    EXPECT_FALSE(PickDialogOpen());
    Pilot->Advance(2000);
    EXPECT_TRUE(PickDialogOpen());
    EXPECT_EQ(league::CurrentTeam, 3);
    Pilot->Press("Enter");
    // Just the number of players is checked, since who is left for team 3 depends on the
    // computer's two picks.
    EXPECT_EQ(Drafted(3).size(), 1u);
}

TEST_F(OptionDialogTest, SixtySecondsActsOnTheRunningClockAtItsNextCheck) {
    WriteLeague(League(3));
    Start();
    // With team 8 at home, teams 1 and 2 pick by computer, so no pick dialog interrupts the
    // timing.
    ChooseHomeTeam(8);
    Pilot->Press("F8");  // team 1 picks at once
    ASSERT_EQ(league::PickInRound, 1);
    Pilot->Press("Alt+O s");
    // Five steps down from "2 Seconds" at index 0 reach "60 Seconds" at index 5.
    Pilot->Press("Down Down Down Down Down Enter");
    EXPECT_EQ(league::PickSeconds, 60);
    // The two advances add up to 60 seconds after pick 1. Had the running wait kept its 2 seconds,
    // pick 2 would already have been made here.
    Pilot->Advance(59000);
    EXPECT_EQ(league::PickInRound, 1);
    Pilot->Advance(1000);
    EXPECT_EQ(league::PickInRound, 2);
}

TEST_F(OptionDialogTest, PerpetualDuringADraftHasEveryTeamPickByHandFromTheNextPick) {
    // Enough starters for every pick below, whatever the computer takes.
    WriteLeague(League(5));
    Start();
    // Teams 2 to 4 are not the home team, so a pick dialog for them can come only from the
    // perpetual option.
    ChooseHomeTeam(8);
    Pilot->Press("F8");  // team 1, by the computer
    ASSERT_EQ(Drafted(1).size(), 1u);
    Pilot->Press("Alt+O l");
    Pilot->Press("Down Enter");
    ASSERT_TRUE(league::PerpetualLeague);
    for (int team = 2; team <= 4; ++team) {
        SCOPED_TRACE(team);
        Pilot->Advance(2000);
        ASSERT_TRUE(PickDialogOpen());
        EXPECT_EQ(league::CurrentTeam, team);
        Pilot->Press("Enter");
        EXPECT_EQ(Drafted(team).size(), 1u);
    }
}

TEST_F(OptionDialogTest, AlphabeticalActsAtTheNextPickDialogNotOneOpeningOverTheListingsDialog) {
    // The players share the same numbers, so value order falls back to table order. The names are
    // out of alphabetical order on purpose of the checks: after Zed, the table gives Abe, Max,
    // while the alphabet gives Abe, Ann.
    WriteLeague(
        "Zed,10,12\n"
        "Abe,10,12\n"
        "Max,10,12\n"
        "Ann,10,12\n"
        "Bob,10,12\n"
        "Cy,10,12\n"
        "Di,10,12\n"
        "Ed,10,12\n"
        "Fay,10,12\n"
        "Gus,10,12\n"
        "Hal,10,12\n"
        "Ike,10,12\n");
    Start();
    ChooseHomeTeam(1);
    // Makes team 2 pick by hand, so that its pick brings up a dialog whose order can be read.
    ChoosePerpetual();
    Pilot->Press("F8");
    Pilot->Press("Enter");  // team 1 takes Zed
    Pilot->Press("Alt+O p");
    Pilot->Press("Up");  // "Alphabetical" marked, not yet stored
    // Team 2's pick falls due while the Listings dialog is open: the pick
    // dialog opens on top of it, in the order still in force.
    Pilot->Advance(2000);
    ASSERT_TRUE(PickDialogOpen());
    EXPECT_EQ(ListRow(1, 0), "Abe");
    // This row tells the orders apart: "Ann" would stand here if the unconfirmed mark had already
    // taken effect.
    EXPECT_EQ(ListRow(1, 1), "Max");
    Pilot->Press("Down Enter");
    EXPECT_EQ(Drafted(2), std::vector<std::string>{"Max"});
    // The Listings dialog is still there, its mark as it was.
    ASSERT_TRUE(DialogOpen(Listings));
    EXPECT_EQ(Marked(Listings), 0);
    // The mark and the option disagree until OK: the mark is on "Alphabetical" while the stored
    // order is still by value.
    EXPECT_TRUE(league::ListByValue);
    Pilot->Press("Enter");
    EXPECT_FALSE(league::ListByValue);
    Pilot->Advance(2000);
    ASSERT_TRUE(PickDialogOpen());
    // The list shows seven lines, so Gus, Hal and Ike remain below the visible part.
    EXPECT_EQ(ListRows(1),
              (std::vector<std::string>{"Abe", "Ann", "Bob", "Cy", "Di", "Ed", "Fay"}));
}

TEST_F(OptionDialogTest, ManyOpeningsInARowStayWhole) {
    Start();
    for (int i = 0; i < 50; ++i) {
        for (const TOptionDialog* d : AllDialogs) {
            Send(d->Command);
            // Even rounds close with Esc and odd ones through the Cancel button, 200 openings in
            // all, none of which stores anything.
            Pilot->Press(i % 2 == 0 ? "Esc" : "Tab Tab Enter");
            ASSERT_FALSE(DialogOpen(*d)) << d->Name << " " << i;
        }
    }
    // A last real change shows that the dialogs still work: the mark is still on "2 Seconds", so
    // one Down gives 5.
    Send(shell::cmSpeed);
    Pilot->Press("Down Enter");
    EXPECT_EQ(league::PickSeconds, 5);
}

}  // namespace
}  // namespace dialogs::testing
