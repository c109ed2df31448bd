#pragma once

#include <cstdint>
#include <string>

#include "runtime/fixed_text.h"
#include "runtime/one_based.h"
#include "tui/scroller.h"
#include "tui/window.h"

namespace shell {

class TTeamView;

// The window of one team on the desktop: its 26 roster slots, one a line, in
// a fixed place of the four-by-two grid. It cannot be moved, resized, zoomed
// or closed; its title is the team's name.
class TTeamWindow : public tui::TWindow {
  public:
    TTeamWindow(const tui::TRect& bounds, std::string title, int number);

    const tui::TPalette* GetPalette() const override;
    std::string GetTitle(int maxSize) const override;
    void MakeInterior(tui::TRect bounds);

    runtime::TText<15> TeamName;
    TTeamView* Interior = nullptr;
};
using PTeamWindow = TTeamWindow*;

// The roster of team Team: each line a slot's label, a blank and the name of
// the player in it. The latest pick shows in the pick colour.
class TTeamView : public tui::TScroller {
  public:
    TTeamView(const tui::TRect& bounds, tui::TScrollBar* hScrollBar, tui::TScrollBar* vScrollBar);

    void Draw() override;
    const tui::TPalette* GetPalette() const override;

    int16_t Team;
};
using PTeamView = TTeamView*;

// The eight windows by team number, set once at start-up.
extern runtime::TOneBased<PTeamWindow, 8> TeamWindows;

// Team t's window bounds on the desktop: four columns, two rows.
tui::TRect TeamWindowBounds(int16_t team);

// Titles every window: "Home" for the home team, "Team n" for the others.
void NameTeams();
// Team t's title as NameTeams gives it.
std::string TeamTitle(int16_t team);

// Redraws team t's roster (DrawView of its interior).
void RedrawRoster(int16_t team);

// Redraws the rosters of teams 1 to 8 in turn.
void RedrawAllRosters();

// Scrolls team t's roster, where slot is out of sight, as a pick into that
// slot would; a slot in sight leaves the view where it is.
void BringSlotIntoView(int16_t team, int16_t slot);

}  // namespace shell
