#pragma once

// The draft engine's way up to the application: the manual pick runs the pick
// dialog, and a redraw repaints a team's roster window. The application
// installs its hooks at start-up; the engine never includes a screen header.

#include <cstdint>

namespace draft {

class TPickHooks {
  public:
    virtual ~TPickHooks() = default;

    // Makes the pick for league::CurrentTeam by hand: returns once a player
    // is placed (FindSlot, CommitPick, ShowPick). Called only when some
    // undrafted player fits that team.
    virtual void ManualPick() = 0;

    // Redraws the roster of team 1 to 8 from the league state.
    virtual void RedrawRoster(int16_t team) = 0;
};

// Installs the hooks (not owned; nullptr removes them). With none installed a
// manual pick makes no pick and a redraw does nothing.
void InstallPickHooks(TPickHooks* hooks);
TPickHooks* InstalledPickHooks();

// Calls through the installed hooks, if any.
void CallManualPick();
void RedrawRoster(int16_t team);

}  // namespace draft
