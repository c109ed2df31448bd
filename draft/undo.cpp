/*
 * Pops turns off the installed history until a pick comes off or nothing is left. That pick's
 * slot, player and tier count are released, and the order is rebuilt from the last turn popped.
 * The latest-pick fields come from what the history still holds, so they are set after the
 * popping.
 */
#include "draft/undo.h"

#include "draft/order.h"
#include "league/league_state.h"

namespace draft {

using namespace league;

namespace {

// The order state as it stood before turn.
void StepBackBefore(const TTurnRecord& turn) {
    const TOrder before = OrderBefore({turn.Round, turn.PickInRound, turn.Direction, turn.Team});
    Round = before.Round;
    PickInRound = before.PickInRound;
    Direction = before.Direction;
    CurrentTeam = before.CurrentTeam;
}

void TakeBack(const TTurnRecord& pick) {
    const PRosterSlot slot = Rosters[pick.Team][pick.Slot];
    slot->Name.Clear();
    slot->Filled = false;
    Players[pick.Player]->Drafted = false;
    ++TierLeft[pick.Tier];
}

}  // namespace

std::optional<TTurnRecord> UndoPick() {
    TPickHistory* history = InstalledPickHistory();
    if (!history || history->Turns().empty()) return std::nullopt;

    std::optional<TTurnRecord> earliest;
    while (auto turn = history->PopLast()) {
        // A pick followed by two passes takes three pops and leaves the pick here. The empty check
        // above ensures at least one pop, so the value can be dereferenced below.
        earliest = turn;
        if (turn->Outcome == TPickOrPass::Pick) {
            TakeBack(*turn);
            break;
        }
    }
    StepBackBefore(*earliest);
    if (auto previous = history->LastPick()) {
        LastSlot = previous->Slot;
        LastPlayerName = Players[previous->Player]->Name;
    } else {
        LastSlot = 1;
        LastPlayerName = NoPickName;
    }
    FirstPick = history->Turns().empty();
    DraftRunning = false;
    return earliest;
}

}  // namespace draft
