#include "draft/undo.h"

#include "draft/order.h"
#include "league/league_state.h"

namespace draft {

using namespace league;

namespace {

void TakeBack(const TTurnRecord& pick) {
    const PRosterSlot slot = Rosters[pick.Team()][pick.Pick.Slot];
    slot->Name.Clear();
    slot->Filled = false;
    Players[pick.Pick.Player]->Drafted = false;
    ++TierLeft[pick.Pick.Tier];
}

}  // namespace

std::optional<TTurnRecord> UndoPick() {
    TPickHistory* history = InstalledPickHistory();
    if (!history || history->Turns().empty()) return std::nullopt;

    std::optional<TTurnRecord> earliest;
    while (auto turn = history->PopLast()) {
        earliest = turn;
        if (turn->Outcome == TOutcome::Pick) {
            TakeBack(*turn);
            break;
        }
    }
    WriteLiveOrder(OrderBefore(earliest->Order));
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
