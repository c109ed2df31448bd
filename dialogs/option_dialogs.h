#pragma once

// The four option dialogs of the Options menu. Each opens with the option's
// present value marked; OK stores the marked value, Cancel, Esc and the close
// box change nothing.

namespace dialogs {

// "Speed of Draft": PickSeconds.
void SpeedDialog();
// "Player Listings": ListByValue.
void ListingsDialog();
// "League Type": PerpetualLeague.
void LeagueTypeDialog();
// "Draft Position": DraftPosition and HomeTeam. True when OK stored a
// position: the team names follow the home team, so the caller renames them.
bool DraftPositionDialog();

}  // namespace dialogs
