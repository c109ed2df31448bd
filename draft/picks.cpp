#include "draft/picks.h"

#include "draft/pick_history.h"
#include "draft/pick_hooks.h"
#include "league/league_state.h"
#include "runtime/random.h"

namespace draft {

using namespace league;

bool FindSlotFor(int16_t team, int16_t player, int16_t& slot) {
    bool starterOpen = false;
    for (int s = 1; s <= StarterSlots; ++s) {
        if (!Rosters[team][s]->Filled) starterOpen = true;
    }
    const int searchEnd = starterOpen && team != HomeTeam ? StarterSlots : SlotCount;
    const int16_t position = Players[player]->Position;
    for (int s = 1; s <= searchEnd; ++s) {
        if (SlotPosition[s] == position && !Rosters[team][s]->Filled) {
            slot = static_cast<int16_t>(s);
            return true;
        }
    }
    return false;
}

bool FindSlot(int16_t player, int16_t& slot) {
    return FindSlotFor(CurrentTeam, player, slot);
}

bool AnyoneFits(int16_t team) {
    int16_t slot = 0;
    for (int16_t i = 1; i <= PlayerCount; ++i) {
        if (!Players[i]->Drafted && FindSlotFor(team, i, slot)) return true;
    }
    return false;
}

void TierBlock(int16_t tier, int16_t& first, int16_t& last) {
    int16_t above = 0;
    for (int t = tier + 1; t <= TierTop; ++t) above = static_cast<int16_t>(above + TierCount[t]);
    first = static_cast<int16_t>(above + 1);
    last = static_cast<int16_t>(above + TierCount[tier]);
}

namespace {

int16_t RandomStart(int16_t first, int16_t last) {
    return static_cast<int16_t>(first + runtime::Random(static_cast<int16_t>(last - first + 1)));
}

// Walks first..last once from start, wrapping round, and takes the first
// undrafted player who fits the picking team.
bool PickFromBlock(int16_t tier, int16_t first, int16_t last, int16_t start) {
    int16_t k = start;
    for (int visited = 0; visited <= last - first; ++visited) {
        int16_t slot = 0;
        if (!Players[k]->Drafted && FindSlot(k, slot)) {
            CommitPick(k, slot, tier);
            ShowPick();
            return true;
        }
        k = k == last ? first : static_cast<int16_t>(k + 1);
    }
    return false;
}

}  // namespace

bool TierWindow(int16_t& tier, int16_t& first, int16_t& last, int16_t& start) {
    for (int16_t t = TierTop; t >= 1; --t) {
        if (TierLeft[t] > 0) {
            tier = t;
            TierBlock(t, first, last);
            start = RandomStart(first, last);
            return true;
        }
    }
    return false;
}

bool ComputerPick() {
    int16_t tier = 0, first = 0, last = 0, start = 0;
    if (!TierWindow(tier, first, last, start)) return false;
    while (true) {
        if (PickFromBlock(tier, first, last, start)) return true;
        // Down to the next tier that has players loaded, with a new start.
        do {
            --tier;
            if (tier < 1) return false;
            TierBlock(tier, first, last);
        } while (last < first);
        start = RandomStart(first, last);
    }
}

void CommitPick(int16_t player, int16_t slot, int16_t tier) {
    const PRosterSlot record = Rosters[CurrentTeam][slot];
    const PPlayer picked = Players[player];
    record->Filled = true;
    record->Name = picked->Name;
    LastSlot = slot;
    LastPlayerName = picked->Name;
    picked->Drafted = true;
    --TierLeft[tier];
    RecordPick(player, slot, tier);
}

void ShowPick() {
    if (CurrentTeam < TeamCount) RedrawRoster(static_cast<int16_t>(CurrentTeam + 1));
    if (CurrentTeam > 1) RedrawRoster(static_cast<int16_t>(CurrentTeam - 1));
    HighlightPick = true;
    RedrawRoster(CurrentTeam);
    HighlightPick = false;
}

}  // namespace draft
