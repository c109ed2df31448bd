/*
 * Turns a player table or the live league into a self-contained draft state, and writes such a
 * state back into the league. Both builders walk the players to record kinds and undrafted bits,
 * then add tier data and options, and attach the kind table last because it is computed from the
 * finished kinds. Snapshot and restore work on the league's global tables, while a new draft is
 * built from its arguments.
 */
#include "draft/draft_state.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace draft {

using namespace league;

TTierBlocks TierBlocksOf(const TTierCounts& tierCount) {
    TTierBlocks blocks;
    int16_t above = 0;
    // Blocks are laid from the top tier down, so the table must list the best tier first. Counts
    // of 2, 0 and 3 in the top three tiers give 1 to 2, 3 to 2 (empty) and 3 to 5.
    for (int16_t tier = TierTop; tier >= 1; --tier) {
        blocks.First[tier] = static_cast<int16_t>(above + 1);
        above = static_cast<int16_t>(above + tierCount[tier]);
        blocks.Last[tier] = above;
    }
    return blocks;
}

namespace {

// Bitset, count and kind mask must change together; callers leave out kind 0, which fits no slot.
void AddUndrafted(TDraftState& state, int16_t player, uint8_t kind) {
    state.Undrafted[static_cast<size_t>(player / 64)] |= uint64_t{1} << (player % 64);
    ++state.UndraftedCount[kind];
    state.KindsLeft = static_cast<TKinds>(state.KindsLeft | 1U << kind);
}

// The table of the state's players' kinds.
std::shared_ptr<const TKindIndex> KindIndexFor(const TDraftState& state) {
    std::array<TPlayerSet, KindCount> ofKind{};
    for (int16_t i = 1; i <= state.PlayerCount; ++i) {
        ofKind[state.Kind[i]][static_cast<size_t>(i / 64)] |= uint64_t{1} << (i % 64);
    }
    auto index = std::make_shared<TKindIndex>();
    // Clearing the lowest bit gives a smaller mask, whose set is already complete. Mask 6 (kinds 2
    // and 3) takes the set of mask 4 and adds kind 2.
    for (size_t mask = 1; mask < index->Players.size(); ++mask) {
        // The set of a mask is that of the mask without its lowest kind,
        // with the players of that kind.
        const size_t lowest = static_cast<size_t>(std::countr_zero(mask));
        const TPlayerSet& rest = index->Players[mask & (mask - 1)];
        for (size_t w = 0; w < rest.size(); ++w) {
            index->Players[mask][w] = rest[w] | ofKind[lowest + 1][w];
        }
    }
    return index;
}

}  // namespace

TDraftState MakeDraftState(const TPlayerTable& players, const TTierCounts& tierCount,
                           int16_t homeTeam, bool perpetualLeague) {
    int16_t count = 0;
    for (int tier = 1; tier <= TierTop; ++tier)
        count = static_cast<int16_t>(count + tierCount[tier]);
    assert(count == players.Count());
    TDraftState state;
    // With asserts compiled out, the smaller count still keeps the walk inside the table.
    state.PlayerCount = std::min(count, players.Count());
    for (int16_t i = 1; i <= state.PlayerCount; ++i) {
        const uint8_t kind = KindOf(players[i]->Position);
        state.Kind[i] = kind;
        if (kind != 0) AddUndrafted(state, i, kind);
    }
    state.TierCount = tierCount;
    state.Blocks = TierBlocksOf(tierCount);
    for (int tier = 1; tier <= TierTop; ++tier) state.TierLeft[tier] = tierCount[tier];
    state.HomeTeam = homeTeam;
    state.PerpetualLeague = perpetualLeague;
    state.ByKind.Table = KindIndexFor(state);
    return state;
}

TSlotMask LiveFilledSlots(int16_t team) {
    TSlotMask filled = 0;
    for (int s = 1; s <= SlotCount; ++s) {
        if (Rosters[team][s]->Filled) filled |= TSlotMask{1} << (s - 1);
    }
    return filled;
}

TDraftState SnapshotLeague(const TDraftState* sameLeague) {
    TDraftState state;
    state.PlayerCount = std::min(PlayerCount, Players.Count());
    for (int16_t i = 1; i <= state.PlayerCount; ++i) {
        const TPlayer* player = Players[i];
        const uint8_t kind = KindOf(player->Position);
        state.Kind[i] = kind;
        // A drafted player keeps his kind but gets no undrafted bit; an undrafted one of kind 0
        // gets neither bit nor mark.
        if (player->Drafted) {
            state.TakenAt[i] = TakenEarlier;
        } else if (kind != 0) {
            AddUndrafted(state, i, kind);
        }
    }
    state.TierCount = TierCount;
    state.Blocks = TierBlocksOf(TierCount);
    state.TierLeft = TierLeft;
    if (Rosters.Created()) {
        for (int16_t team = 1; team <= TeamCount; ++team)
            state.Filled[team] = LiveFilledSlots(team);
    }
    state.Order = LiveOrder();
    state.HomeTeam = HomeTeam;
    state.PerpetualLeague = PerpetualLeague;
    // The table depends on the kinds alone, so equal kinds make sharing it valid even when picks
    // differ.
    state.ByKind.Table = sameLeague && sameLeague->ByKind.Table && sameLeague->Kind == state.Kind
                             ? sameLeague->ByKind.Table
                             : KindIndexFor(state);
    return state;
}

void RestoreLeague(const TDraftState& earlier) {
    const int16_t count = std::min(earlier.PlayerCount, Players.Count());
    for (int16_t i = 1; i <= count; ++i) Players[i]->Drafted = earlier.Drafted(i);
    TierLeft = earlier.TierLeft;
    if (Rosters.Created()) {
        for (int16_t team = 1; team <= TeamCount; ++team) {
            for (int16_t s = 1; s <= SlotCount; ++s) {
                // The state holds no names, so a slot can be emptied here but not refilled; the
                // state must therefore precede the league's present one.
                if ((earlier.Filled[team] >> (s - 1) & 1U) != 0) continue;
                Rosters[team][s]->Filled = false;
                Rosters[team][s]->Name.Clear();
            }
        }
    }
    WriteLiveOrder(earlier.Order);
}

}  // namespace draft
