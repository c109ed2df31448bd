/*
 * Shows each team's roster in a window of its own, with a scrolling view inside that reads the
 * league's global roster data whenever it draws. TeamWindows links team numbers to windows, and
 * the free functions at the end use it to name, redraw and scroll them. The highlight and the
 * scroll position in Draw come from the league's record of the last pick, so that must be up to
 * date before a redraw.
 */
#include "shell/team_window.h"

#include "league/league_state.h"
#include "tui/frame.h"
#include "tui/scroll_bar.h"

namespace shell {

runtime::TOneBased<PTeamWindow, 8> TeamWindows{};

namespace {

// Window colours 1 to 8 are the blue window's; colour 9 is the pick colour.
const tui::TPalette CTeamWindow = {8, 9, 10, 11, 12, 13, 14, 15, 50};
// View colour 1 is an ordinary line, 3 the pick line; 2 is unused.
const tui::TPalette CTeamView = {6, 7, 9};

constexpr int RosterLines = 9;  // roster lines a window shows
constexpr int LineWidth = 20;   // label, blank and a name of 10

}  // namespace

// Fills the grid row by row: team 6 has column 1 and row 1, giving (20, 12, 39, 23).
tui::TRect TeamWindowBounds(int16_t team) {
    int c = (team - 1) % 4;
    int r = (team - 1) / 4;
    return tui::TRect(20 * c, 12 * r, 20 * c + 19, 12 * r + 11);
}

TTeamWindow::TTeamWindow(const tui::TRect& bounds, std::string title, int number)
    : tui::TWindow(bounds, std::move(title), number) {
    Flags = 0;
    tui::TRect inside = GetExtent();
    inside.Grow(-1, -1);
    // Window numbers are the team number plus 10. NewTeamNumber carries the team to the TTeamView
    // constructor, so it must be set before MakeInterior creates the view.
    league::NewTeamNumber = static_cast<int16_t>(number - 10);
    MakeInterior(inside);
}

void TTeamWindow::MakeInterior(tui::TRect bounds) {
    tui::TScrollBar* bar = StandardScrollBar(tui::sbVertical | tui::sbHandleKeyboard);
    Interior = Insert(std::make_unique<TTeamView>(bounds, nullptr, bar));
}

const tui::TPalette* TTeamWindow::GetPalette() const {
    return &CTeamWindow;
}

// The title comes from TeamName, so a change there shows without touching the title given to the
// constructor.
std::string TTeamWindow::GetTitle(int) const {
    return TeamName.Str();
}

TTeamView::TTeamView(const tui::TRect& bounds, tui::TScrollBar* hScrollBar,
                     tui::TScrollBar* vScrollBar)
    : tui::TScroller(bounds, hScrollBar, vScrollBar) {
    GrowMode = tui::gfGrowHiX | tui::gfGrowHiY;
    SetLimit(LineWidth, league::SlotCount);
    Team = league::NewTeamNumber;
}

const tui::TPalette* TTeamView::GetPalette() const {
    return &CTeamView;
}

void TTeamView::Draw() {
    uint8_t normal = MapColor(1);
    uint8_t pick = MapColor(3);
    if (league::HighlightPick) {
        // Puts the last pick on the bottom line when it lies beyond the first nine: slot 12
        // scrolls to 3, which shows slots 4 to 12.
        ScrollTo(0, league::LastSlot > RosterLines ? league::LastSlot - RosterLines : 0);
    }
    for (int i = 0; i < Size.Y; ++i) {
        int slot = Delta.Y + i + 1;
        tui::TDrawBuffer b;
        b.MoveChar(0, U' ', normal, Size.X);
        if (slot >= 1 && slot <= league::SlotCount) {
            const league::TRosterSlot& rs = *league::Rosters[Team][slot];
            runtime::TText<LineWidth> text(std::string(league::SlotLabel[slot]) + " " +
                                           rs.Name.Str());
            // An open slot never shows in the pick colour, even though its
            // empty name may equal an empty last pick.
            bool isPick = rs.Filled && rs.Name == league::LastPlayerName;
            b.MoveStr(0, text.View(), isPick ? pick : normal);
        }
        WriteLine(0, i, Size.X, 1, b);
    }
}

std::string TeamTitle(int16_t team) {
    return team == league::HomeTeam ? std::string("Home") : "Team " + std::to_string(team);
}

// All the windows must exist by now; the pointers are used without a test.
void NameTeams() {
    for (int16_t t = 1; t <= league::TeamCount; ++t) TeamWindows[t]->TeamName = TeamTitle(t);
}

void RedrawRoster(int16_t team) {
    // A number outside the league or a window not yet created is passed over, so callers need not
    // check.
    if (team >= 1 && team <= league::TeamCount && TeamWindows[team]) {
        TeamWindows[team]->Interior->DrawView();
    }
}

void RedrawAllRosters() {
    for (int16_t t = 1; t <= league::TeamCount; ++t) RedrawRoster(t);
}

void BringSlotIntoView(int16_t team, int16_t slot) {
    TTeamView* view = TeamWindows[team]->Interior;
    // With Delta.Y at 3, slots 4 to 12 are in sight. Otherwise the offset is worked out as in
    // Draw, so both place a slot alike.
    if (slot > view->Delta.Y && slot <= view->Delta.Y + RosterLines) return;
    view->ScrollTo(0, slot > RosterLines ? slot - RosterLines : 0);
}

}  // namespace shell
