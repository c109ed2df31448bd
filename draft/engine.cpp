#include "draft/engine.h"

#include <algorithm>
#include <bit>

#include "draft/opponents.h"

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
    to = std::min<int>(to, MaxPlayers);
    if (from > to) return 0;
    const int firstWord = from / 64;
    const int lastWord = to / 64;
    for (int w = firstWord; w <= lastWord; ++w) {
        uint64_t bits = 0;
        for (TKinds k = kinds; k != 0; k = static_cast<TKinds>(k & (k - 1))) {
            bits |=
                state.Undrafted[static_cast<size_t>(std::countr_zero(k))][static_cast<size_t>(w)];
        }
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
        start = RandomStart(random, first, last);
    }
}

void CommitPickIn(TDraftState& state, int16_t team, const TChoice& choice, int16_t overall) {
    const int16_t player = choice.Player;
    state.Filled[team] |= TSlotMask{1} << (choice.Slot - 1);
    const uint8_t kind = state.Kind[player];
    state.Undrafted[kind][static_cast<size_t>(player / 64)] &= ~(uint64_t{1} << (player % 64));
    --state.UndraftedCount[kind];
    state.TakenAt[player] = overall;
    --state.TierLeft[choice.Tier];
}

TOutcome TurnOutcomeFor(const TDraftState& state, int16_t team) {
    if (AnyoneFitsIn(state, team)) return TOutcome::Pick;
    const TKinds left = KindsLeft(state);
    for (int16_t t = 1; t <= TeamCount; ++t) {
        if (FittingKinds(state.Filled[t], t == state.HomeTeam) & left) return TOutcome::Pass;
    }
    return TOutcome::Over;
}

TOrder NextOrder(const TDraftState& state) {
    TOrder order = state.Order;
    AdvanceOrder(order);
    return order;
}

int16_t NextPickOf(const TDraftState& state, int16_t team) {
    TOrder order = state.Order;
    while (true) {
        AdvanceOrder(order);
        if (OrderOver(order)) return 0;
        if (order.CurrentTeam == team) return OverallPick(order);
    }
}

TTurnRecord TakeTurn(TDraftState& state, runtime::TRandom& random, TManualTurns manualTurns,
                     TComputerChoice* choice) {
    TTurnRecord turn;
    AdvanceOrder(state.Order);
    turn.Order = state.Order;
    if (OrderOver(state.Order)) return turn;
    turn.Overall = OverallPick(state.Order);
    const int16_t team = state.Order.CurrentTeam;
    const bool manual =
        IsManualTurn(state.Order.Round, team, state.HomeTeam, state.PerpetualLeague);
    turn.By = manual ? TPicker::User : TPicker::Computer;
    turn.Outcome = TurnOutcomeFor(state, team);
    switch (turn.Outcome) {
        case TOutcome::Pick:
            if (manual && manualTurns == TManualTurns::ByHand) {
                turn.Outcome = TOutcome::ByHand;
                break;
            }
            turn.Pick = choice ? choice->Choose(state, team, random)
                               : ChooseComputerPick(state, team, random);
            if (turn.Pick.Player != 0) {
                CommitPickIn(state, team, turn.Pick, turn.Overall);
            } else {
                // Someone fits, but not in the blocks the search walks (a
                // file out of tier order): the turn is passed.
                turn.Outcome = TOutcome::Pass;
            }
            break;
        case TOutcome::Pass:
        case TOutcome::ByHand:
            break;
        case TOutcome::Over:
            state.Order.Round = LastRound + 1;  // the record keeps the turn's order
            break;
    }
    return turn;
}

TStopReason PlayUntil(TDraftState& state, int16_t untilPick, runtime::TRandom& random,
                      TManualTurns manualTurns, TComputerChoice* choice) {
    while (true) {
        const TOrder next = NextOrder(state);
        if (OrderOver(next)) return TStopReason::Over;
        if (OverallPick(next) >= untilPick) return TStopReason::Reached;
        const TOrder before = state.Order;
        const TOutcome outcome = TakeTurn(state, random, manualTurns, choice).Outcome;
        if (outcome == TOutcome::Over) return TStopReason::Over;
        if (outcome == TOutcome::ByHand) {
            state.Order = before;  // a turn left to the user changed nothing else
            return TStopReason::ManualTurn;
        }
    }
}

}  // namespace draft
