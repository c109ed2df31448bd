/*
 * Turns the slot rule and the engine's decisions into changes to the live league state.
 * ComputerPick chooses from a snapshot, then passes the result to CommitPick and ShowPick in that
 * order, so the redraw shows the new pick. CommitPick and ShowPick both read CurrentTeam, which
 * must stay on the picking team until both are done.
 */
#include "draft/picks.h"

#include "draft/engine.h"
#include "draft/opponents.h"
#include "draft/pick_history.h"
#include "draft/pick_hooks.h"
#include "draft/slot_rule.h"
#include "league/league_state.h"
#include "runtime/random.h"

namespace draft {

using namespace league;

bool FindSlotFor(int16_t team, int16_t player, int16_t& slot) {
    const int16_t found =
        SlotFor(LiveFilledSlots(team), team == HomeTeam, KindOf(Players[player]->Position));
    if (found == 0) return false;
    slot = found;
    return true;
}

bool FindSlot(int16_t player, int16_t& slot) {
    return FindSlotFor(CurrentTeam, player, slot);
}

bool AnyoneFits(int16_t team) {
    const TKinds kinds = FittingKinds(LiveFilledSlots(team), team == HomeTeam);
    for (int16_t i = 1; i <= PlayerCount; ++i) {
        // Kind 0 is never set in the mask, so a player whose position has no slot never counts.
        // With kinds 1 and 4 open the mask is 0x12, and a kind 4 player gives 0x12 >> 4 & 1 = 1.
        if (!Players[i]->Drafted && (kinds >> KindOf(Players[i]->Position) & 1U) != 0) return true;
    }
    return false;
}

void TierBlock(int16_t tier, int16_t& first, int16_t& last) {
    const TTierBlocks blocks = TierBlocksOf(TierCount);
    first = blocks.First[tier];
    last = blocks.Last[tier];
}

bool TierWindow(int16_t& tier, int16_t& first, int16_t& last, int16_t& start) {
    return DrawTierWindow(TierLeft, TierBlocksOf(TierCount), runtime::ProgramRandom(), tier, first,
                          last, start);
}

bool ComputerPick() {
    const TDraftState state = SnapshotLeague(LatestState());
    TComputerChoice* live = LiveChoice();
    const TChoice choice = live ? live->Choose(state, CurrentTeam, runtime::ProgramRandom())
                                : ChooseComputerPick(state, CurrentTeam, runtime::ProgramRandom());
    // Player 0 means nobody fits; leaving here keeps index 0 out of CommitPick.
    if (choice.Player == 0) return false;
    CommitPick(choice.Player, choice.Slot, choice.Tier);
    ShowPick();
    return true;
}

// Checks nothing: the caller must pass an undrafted player and an open slot.
void CommitPick(int16_t player, int16_t slot, int16_t tier) {
    const PRosterSlot record = Rosters[CurrentTeam][slot];
    const PPlayer picked = Players[player];
    record->Filled = true;
    record->Name = picked->Name;
    LastSlot = slot;
    LastPlayerName = picked->Name;
    picked->Drafted = true;
    // TierCount stays as it is, so the tier blocks keep their bounds while TierLeft falls.
    --TierLeft[tier];
    // Comes last, so the league state already holds the pick when it is recorded.
    RecordPick(player, slot, tier);
}

void ShowPick() {
    // The end teams have one neighbour: team 1 redraws 2, then itself.
    if (CurrentTeam < TeamCount) RedrawRoster(static_cast<int16_t>(CurrentTeam + 1));
    if (CurrentTeam > 1) RedrawRoster(static_cast<int16_t>(CurrentTeam - 1));
    HighlightPick = true;
    RedrawRoster(CurrentTeam);
    HighlightPick = false;
}

}  // namespace draft
