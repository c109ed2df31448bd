/*
 * Plays a draft on a TDraftState with bit masks: a team's open slots give a mask of kinds, and the
 * mask selects which sets of undrafted players to search. TakeTurn ties the steps together: it
 * advances the order, asks TurnKindFor what the team can do, lets ChooseComputerPick choose and
 * has CommitPickIn write the choice back. PlayUntil repeats this, looking ahead with NextTurn
 * before each turn.
 */
#include "draft/engine.h"

#include <algorithm>
#include <bit>

namespace draft {

using namespace league;

namespace {

// The kinds that still have undrafted players.
TKinds KindsLeft(const TDraftState& state) {
    TKinds kinds = 0;
    for (int kind = 1; kind < KindCount; ++kind) {
        if (state.UndraftedCount[kind] > 0) kinds = static_cast<TKinds>(kinds | (1U << kind));
    }
    return kinds;
}

TKinds KindsFor(const TDraftState& state, int16_t team) {
    return FittingKinds(state.Filled[team], team == state.HomeTeam) & KindsLeft(state);
}

// The first undrafted player of one of the kinds among players from to to.
int16_t FirstUndrafted(const TDraftState& state, TKinds kinds, int from, int to) {
    // The clamp keeps the last word index inside the bit set. An empty range, such as first to
    // start - 1 when start equals first, finds nobody.
    to = std::min<int>(to, MaxPlayers);
    if (from > to) return 0;
    const int firstWord = from / 64;
    const int lastWord = to / 64;
    for (int w = firstWord; w <= lastWord; ++w) {
        uint64_t bits = 0;
        // k & (k - 1) drops the lowest set bit, so a mask of 0b1010 reads kind 1, then kind 3.
        for (TKinds k = kinds; k != 0; k = static_cast<TKinds>(k & (k - 1))) {
            bits |=
                state.Undrafted[static_cast<size_t>(std::countr_zero(k))][static_cast<size_t>(w)];
        }
        // The end words are trimmed to the range: for players 70 to 130, word 1 loses bits 0 to 5
        // and word 2 keeps bits 0 to 2. When both ends share a word, both masks apply.
        if (w == firstWord) bits &= ~uint64_t{0} << (from % 64);
        if (w == lastWord) bits &= ~uint64_t{0} >> (63 - to % 64);
        if (bits != 0) return static_cast<int16_t>(w * 64 + std::countr_zero(bits));
    }
    return 0;
}

int16_t RandomStart(runtime::TRandom& random, int16_t first, int16_t last) {
    return static_cast<int16_t>(first + random.Below(static_cast<uint32_t>(last - first + 1)));
}

}  // namespace

bool FindSlotIn(const TDraftState& state, int16_t team, int16_t player, int16_t& slot) {
    const int16_t found = SlotFor(state.Filled[team], team == state.HomeTeam, state.Kind[player]);
    if (found == 0) return false;
    slot = found;
    return true;
}

bool AnyoneFitsIn(const TDraftState& state, int16_t team) {
    return KindsFor(state, team) != 0;
}

bool DrawTierWindow(const TTierLeft& tierLeft, const TTierBlocks& blocks, runtime::TRandom& random,
                    int16_t& tier, int16_t& first, int16_t& last, int16_t& start) {
    for (int16_t t = TierTop; t >= 1; --t) {
        if (tierLeft[t] > 0) {
            tier = t;
            first = blocks.First[t];
            last = blocks.Last[t];
            start = RandomStart(random, first, last);
            return true;
        }
    }
    return false;
}

TChoice ChooseComputerPick(const TDraftState& state, int16_t team, runtime::TRandom& random) {
    int16_t tier = 0, first = 0, last = 0, start = 0;
    if (!DrawTierWindow(state.TierLeft, state.Blocks, random, tier, first, last, start)) return {};
    const TKinds kinds = KindsFor(state, team);
    while (true) {
        // With a block of 10 to 20 and a start of 15, this searches 15 to 20, then 10 to 14.
        int16_t player = FirstUndrafted(state, kinds, start, last);
        if (player == 0) player = FirstUndrafted(state, kinds, first, start - 1);
        if (player != 0) {
            const int16_t slot =
                SlotFor(state.Filled[team], team == state.HomeTeam, state.Kind[player]);
            return {player, slot, tier};
        }
        // Down to the next tier that has players loaded, with a new start.
        do {
            --tier;
            if (tier < 1) return {};
            first = state.Blocks.First[tier];
            last = state.Blocks.Last[tier];
        } while (last < first);
        // The loop above skips tiers by their block, not by TierLeft, so a tier whose players are
        // all drafted still uses up a random draw. Skipping it would shift the later draws of a
        // seeded run.
        start = RandomStart(random, first, last);
    }
}

// The bit sets, counters and TakenAt must change together. The caller passes an undrafted player
// and an open slot; committing a player twice would lower both counters twice. Slot 3 is bit 2 of
// Filled, player 70 is bit 6 of word 1.
void CommitPickIn(TDraftState& state, int16_t team, const TChoice& choice, int16_t overall) {
    const int16_t player = choice.Player;
    state.Filled[team] |= TSlotMask{1} << (choice.Slot - 1);
    const uint8_t kind = state.Kind[player];
    state.Undrafted[kind][static_cast<size_t>(player / 64)] &= ~(uint64_t{1} << (player % 64));
    --state.UndraftedCount[kind];
    state.TakenAt[player] = overall;
    --state.TierLeft[choice.Tier];
}

TTurnKind TurnKindFor(const TDraftState& state, int16_t team) {
    if (AnyoneFitsIn(state, team)) return TTurnKind::Pick;
    const TKinds left = KindsLeft(state);
    // One team that can still pick is enough to keep the draft going.
    for (int16_t t = 1; t <= TeamCount; ++t) {
        if (FittingKinds(state.Filled[t], t == state.HomeTeam) & left) return TTurnKind::Pass;
    }
    return TTurnKind::Over;
}

TTurn NextTurn(const TDraftState& state) {
    TOrder order = state.Order;
    AdvanceOrder(order);
    if (OrderOver(order)) return {};
    return {OverallPick(order), order.Round, order.PickInRound, order.CurrentTeam,
            IsManualTurn(order.Round, order.CurrentTeam, state.HomeTeam, state.PerpetualLeague)};
}

int16_t NextPickOf(const TDraftState& state, int16_t team) {
    TOrder order = state.Order;
    while (true) {
        // This advances a copy and counts turns, whether or not they will be passed. If team 8 has
        // just made pick 8, the snake turns back and the answer is 9.
        AdvanceOrder(order);
        if (OrderOver(order)) return 0;
        if (order.CurrentTeam == team) return OverallPick(order);
    }
}

TTurnResult TakeTurn(TDraftState& state, runtime::TRandom& random) {
    TTurnResult result;
    // Read before the order moves, since NextTurn looks one step past the latest turn.
    result.Turn = NextTurn(state);
    AdvanceOrder(state.Order);
    if (OrderOver(state.Order)) return result;
    const int16_t team = state.Order.CurrentTeam;
    switch (TurnKindFor(state, team)) {
        case TTurnKind::Pick:
            result.Pick = ChooseComputerPick(state, team, random);
            if (result.Pick.Player != 0) {
                CommitPickIn(state, team, result.Pick, result.Turn.Overall);
                result.Outcome = TTurnOutcome::Picked;
            } else {
                result.Outcome = TTurnOutcome::Passed;
            }
            break;
        case TTurnKind::Pass:
            result.Outcome = TTurnOutcome::Passed;
            break;
        case TTurnKind::Over:
            // Pushes the order past the last round, so that OrderOver holds for every later
            // NextTurn and TakeTurn.
            state.Order.Round = LastRound + 1;
            result.Outcome = TTurnOutcome::Over;
            break;
    }
    return result;
}

TStopReason PlayUntil(TDraftState& state, int16_t untilPick, runtime::TRandom& random,
                      TManualTurns manualTurns) {
    while (true) {
        const TTurn next = NextTurn(state);
        if (next.Overall == 0) return TStopReason::Over;
        // Tested before the manual turn, so a manual turn at untilPick itself reports Reached.
        // After pick 7 with untilPick 10, turns 8 and 9 are played.
        if (next.Overall >= untilPick) return TStopReason::Reached;
        if (manualTurns == TManualTurns::Stop && next.Manual) return TStopReason::ManualTurn;
        if (TakeTurn(state, random).Outcome == TTurnOutcome::Over) return TStopReason::Over;
    }
}

}  // namespace draft
