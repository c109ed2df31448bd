#pragma once

// The "Draft Next Player" dialog and the manual pick.

namespace dialogs {

// Builds the dialog from the league state, runs it and destroys it. Its
// result is the name it leaves in LastPlayerName and, returned, the position
// group (1 to 8) of the list that name was chosen from.
int RunPickDialog();

// Makes the pick of CurrentTeam by hand: runs the dialog until the chosen
// player fits the team's roster, records the pick and shows it.
void ManualPick();

}  // namespace dialogs
