#pragma once

// Taking picks back: the draft returns to the state it had before the latest
// pick, as if that pick had never been made.

#include <optional>

#include "draft/pick_history.h"

namespace draft {

// Takes back the latest pick of the installed history together with the
// passed turns recorded after it (with only passed turns left, those, back to
// the start of the draft). The history's state from before the earliest
// turn taken back is put back into the league (RestoreLeague): the player
// undrafted, his slot emptied, TierLeft and the order as they were; LastSlot and LastPlayerName
// name the pick before it (as after ResetDraft when none is left) and FirstPick is set again when
// the history is empty. The clock stops. Nothing is redrawn.
//
// Returns the earliest turn taken back (the pick, when there was one), or
// nothing when the history is empty.
std::optional<TTurnRecord> UndoPick();

}  // namespace draft
