#include "draft/engine.h"

#include <algorithm>
#include <bit>

#include "draft/opponents.h"

namespace draft {

using namespace league;

namespace {

TKinds KindsFor(const TDraftState& state, int16_t team) {
    return FittingKinds(state.Filled[team], team == state.HomeTeam) & state.KindsLeft;
}

// The first undrafted player of one of the kinds among players from to to.
int16_t FirstUndrafted(const TDraftState& state, TKinds kinds, int from, int to) {
    to = std::min<int>(to, MaxPlayers);
    if (from > to || kinds == 0) return 0;
    const TPlayerSet& ofKinds = state.ByKind.Table->Of(kinds);
    const int firstWord = from / 64;
    const int lastWord = to / 64;
    for (int w = firstWord; w <= lastWord; ++w) {
        uint64_t bits = state.Undrafted[static_cast<size_t>(w)] & ofKinds[static_cast<size_t>(w)];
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

namespace {

// The computer's pick among players of kinds, the kinds the team can take
// that have players left: the player (0 for nobody), tier set to the tier to
// charge. With no kinds, every tier is walked in vain, its draws made all
// the same. The pick comes back in registers, not as a TChoice: its 16-bit
// fields, stored one by one and read back as one, stall the load.
int16_t ChooseAmong(const TDraftState& state, TKinds kinds, runtime::TRandom& random,
                    int16_t& tier) {
    int16_t first = 0, last = 0, start = 0;
    if (!DrawTierWindow(state.TierLeft, state.Blocks, random, tier, first, last, start)) return 0;
    while (true) {
        int16_t player = FirstUndrafted(state, kinds, start, last);
        if (player == 0) player = FirstUndrafted(state, kinds, first, start - 1);
        if (player != 0) return player;
        // Down to the next tier that has players loaded, with a new start.
        do {
            --tier;
            if (tier < 1) return 0;
            first = state.Blocks.First[tier];
            last = state.Blocks.Last[tier];
        } while (last < first);
        start = RandomStart(random, first, last);
    }
}

// The slot team's pick of player goes to.
int16_t SlotOf(const TDraftState& state, int16_t team, int16_t player) {
    return SlotFor(state.Filled[team], team == state.HomeTeam, state.Kind[player]);
}

}  // namespace

TChoice ChooseComputerPick(const TDraftState& state, int16_t team, runtime::TRandom& random) {
    int16_t tier = 0;
    const int16_t player = ChooseAmong(state, KindsFor(state, team), random, tier);
    if (player == 0) return {};
    return {player, SlotOf(state, team, player), tier};
}

void CommitPickIn(TDraftState& state, int16_t team, const TChoice& choice, int16_t overall) {
    const int16_t player = choice.Player;
    state.Filled[team] |= TSlotMask{1} << (choice.Slot - 1);
    const uint8_t kind = state.Kind[player];
    state.Undrafted[static_cast<size_t>(player / 64)] &= ~(uint64_t{1} << (player % 64));
    if (--state.UndraftedCount[kind] == 0) {
        state.KindsLeft = static_cast<TKinds>(state.KindsLeft & ~(1U << kind));
    }
    state.TakenAt[player] = overall;
    --state.TierLeft[choice.Tier];
}

namespace {

// What team can do, given the kinds it can take that have players left.
TOutcome OutcomeWith(const TDraftState& state, TKinds kinds) {
    if (kinds != 0) return TOutcome::Pick;
    const TKinds left = state.KindsLeft;
    for (int16_t t = 1; t <= TeamCount; ++t) {
        if (FittingKinds(state.Filled[t], t == state.HomeTeam) & left) return TOutcome::Pass;
    }
    return TOutcome::Over;
}

}  // namespace

TOutcome TurnOutcomeFor(const TDraftState& state, int16_t team) {
    return OutcomeWith(state, KindsFor(state, team));
}

TOrder NextOrder(const TDraftState& state) {
    TOrder order = state.Order;
    AdvanceOrder(order);
    return order;
}

int16_t NextPickOf(const TDraftState& state, int16_t team) {
    return NextTurnOf(team, state.Order);
}

TTurnRecord TakeTurn(TDraftState& state, runtime::TRandom& random, TManualTurns manualTurns,
                     TComputerChoice* choice) {
    // The order is moved on in a local copy and stored whole: its 16-bit
    // fields written one by one and read back as one would stall the load.
    TOrder order = state.Order;
    AdvanceOrder(order);
    state.Order = order;
    TTurnRecord turn;
    turn.Order = order;
    if (OrderOver(order)) return turn;
    turn.Overall = OverallPick(order);
    const int16_t team = order.CurrentTeam;
    const bool manual = IsManualTurn(order.Round, team, state.HomeTeam, state.PerpetualLeague);
    turn.By = manual ? TPicker::User : TPicker::Computer;
    const TKinds kinds = KindsFor(state, team);
    turn.Outcome = OutcomeWith(state, kinds);
    switch (turn.Outcome) {
        case TOutcome::Pick:
            if (manual && manualTurns == TManualTurns::ByHand) {
                turn.Outcome = TOutcome::ByHand;
                break;
            }
            if (choice && choice->Model() != TOpponentModel::Seed) {
                turn.Pick = choice->Choose(state, team, random);
            } else if (int16_t tier = 0, player = ChooseAmong(state, kinds, random, tier);
                       player != 0) {
                // The seed model, as ChooseComputerPick, with the kinds at hand.
                turn.Pick.Player = player;
                turn.Pick.Slot = SlotOf(state, team, player);
                turn.Pick.Tier = tier;
            }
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
