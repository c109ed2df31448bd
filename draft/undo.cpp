/*
 * Pops turns off the installed history through the latest pick, then rebuilds the league and the
 * last-pick fields from the turns that remain.
 */
#include "draft/undo.h"

#include "draft/draft_state.h"
#include "league/league_state.h"

namespace draft {

using namespace league;

std::optional<TTurnRecord> UndoPick() {
    TPickHistory* history = InstalledPickHistory();
    if (!history || history->Turns().empty()) return std::nullopt;

    std::optional<TTurnRecord> earliest;
    // Pick, pass, pass takes three pops and ends on the pick; passes alone are popped until the
    // history is empty.
    while (auto turn = history->PopLast()) {
        earliest = turn;
        if (turn->Outcome == TOutcome::Pick) break;
    }
    RestoreLeague(history->Latest());
    if (auto previous = history->LastPick()) {
        LastSlot = previous->Pick.Slot;
        LastPlayerName = Players[previous->Pick.Player]->Name;
    } else {
        LastSlot = 1;
        LastPlayerName = NoPickName;
    }
    FirstPick = history->Turns().empty();
    DraftRunning = false;
    return earliest;
}

}  // namespace draft
