/*
 * Undoes the latest turn and redraws the rosters, scrolling first if a pick, and so a slot, was
 * undone.
 */
#include "shell/undo_command.h"

#include "draft/undo.h"
#include "shell/team_window.h"

namespace shell {

void UndoCommand() {
    const auto undone = draft::UndoPick();
    if (!undone) return;
    if (undone->Outcome == draft::TOutcome::Pick) {
        BringSlotIntoView(undone->Team(), undone->Pick.Slot);
    }
    RedrawAllRosters();
}

}  // namespace shell
