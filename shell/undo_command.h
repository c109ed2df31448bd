#pragma once

namespace shell {

// Backspace on the desktop: takes back the latest pick, brings its emptied
// slot into sight and redraws the rosters, so that the pick before it shows
// in the pick colour again. Nothing happens when there is nothing to undo.
void UndoCommand();

}  // namespace shell
