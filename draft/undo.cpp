#include "draft/undo.h"

#include "league/league_state.h"

namespace draft {

using namespace league;

namespace {

// The order state as it stood before turn: one step back along the snake,
// or the state after ResetDraft before a draft's first turn.
void StepBackBefore(const TTurnRecord& turn) {
    if (turn.PickInRound > 1) {
        Round = turn.Round;
        PickInRound = static_cast<int16_t>(turn.PickInRound - 1);
        Direction = turn.Direction;
    } else if (turn.Round > 1) {
        Round = static_cast<int16_t>(turn.Round - 1);
        PickInRound = TeamCount;
        Direction = turn.Direction == Ascending ? Descending : Ascending;
    } else {
        Round = 1;
        PickInRound = 0;
        Direction = Ascending;
    }
    if (PickInRound == 0) {
        CurrentTeam = 1;
    } else {
        CurrentTeam = Direction == Ascending ? PickInRound
                                             : static_cast<int16_t>(TeamCount + 1 - PickInRound);
    }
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
