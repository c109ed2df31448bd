#pragma once

// A league's draft as a value: who is undrafted, each team's filled slots,
// the tier counters and the order, owned by whoever plays it (a simulation,
// the odds of the companion panel). Nothing in it points into the live
// league, so any number of states can be played at once on any threads.
// draft/engine.h plays it by the rules of the live draft.

#include <array>
#include <cstdint>
#include <memory>

#include "draft/order.h"
#include "draft/slot_rule.h"
#include "league/league_state.h"

namespace draft {

// One bit a player, bit i for player i (bit 0 unused).
inline constexpr int PlayerWords = (league::MaxPlayers + 1 + 63) / 64;
using TPlayerSet = std::array<uint64_t, PlayerWords>;

// TakenAt of a player who was drafted before the state was taken from the
// live league, which keeps no pick numbers.
inline constexpr int16_t TakenEarlier = -1;

// The run of the player table each tier's players occupy (TierBlock); First >
// Last for a tier with no players.
struct TTierBlocks {
    league::TTierLeft First{};
    league::TTierLeft Last{};
    friend bool operator==(const TTierBlocks&, const TTierBlocks&) = default;
};

TTierBlocks TierBlocksOf(const league::TTierCounts& tierCount);

// For every set of kinds (bit k - 1 of the index for kind k), the players of
// those kinds: one league's table, built once and shared by every state of
// the league, so a walk over the players a team can take is one AND a word.
struct TKindIndex {
    std::array<TPlayerSet, 1U << league::GroupCount> Players{};
    const TPlayerSet& Of(TKinds kinds) const { return Players[kinds >> 1]; }
};

// A state's share of its league's table. It follows from the players'
// kinds, which states compare, so it adds nothing to a comparison.
struct TKindIndexRef {
    std::shared_ptr<const TKindIndex> Table;
    friend bool operator==(const TKindIndexRef&, const TKindIndexRef&) { return true; }
};

struct TDraftState {
    int16_t PlayerCount = 0;                                 // players 1 to PlayerCount take part
    runtime::TOneBased<uint8_t, league::MaxPlayers> Kind{};  // each player's kind (slot_rule.h)
    runtime::TOneBased<int16_t, league::MaxPlayers> TakenAt{};  // overall pick; 0 while undrafted
    TPlayerSet Undrafted{};  // the undrafted players who fit some slot (kind but 0)
    std::array<int16_t, KindCount> UndraftedCount{};  // by kind
    TKinds KindsLeft = 0;                             // bit k: kind k has undrafted players
    TKindIndexRef ByKind;
    league::TTierCounts TierCount{};
    league::TTierLeft TierLeft{};
    TTierBlocks Blocks;
    runtime::TOneBased<TSlotMask, league::TeamCount> Filled{};
    TOrder Order;
    int16_t HomeTeam = 1;
    bool PerpetualLeague = false;

    bool Drafted(int16_t player) const { return TakenAt[player] != 0; }
    // Every field counts: two equal states play on alike.
    friend bool operator==(const TDraftState&, const TDraftState&) = default;
};

// A new draft over a player table and its tier counters, as ResetDraft
// prepares one: every player undrafted, every roster empty, the order at its
// start.
TDraftState MakeDraftState(const league::TPlayerTable& players,
                           const league::TTierCounts& tierCount, int16_t homeTeam,
                           bool perpetualLeague);

// The live league's draft as it stands now: players, rosters, counters,
// order and options. It reads the league and changes nothing. The table of
// kinds is sameLeague's when its players have the same kinds (an earlier
// state of the league), else built anew.
TDraftState SnapshotLeague(const TDraftState* sameLeague = nullptr);

// Puts an earlier state of the live league's draft back into the league:
// each player's Drafted flag, TierLeft and the order; a slot the state has
// open is emptied (one it has filled is left as it is, with its name). The
// options and LastSlot, LastPlayerName stay as they are.
void RestoreLeague(const TDraftState& earlier);

// Team's filled slots in the live league.
TSlotMask LiveFilledSlots(int16_t team);

}  // namespace draft
