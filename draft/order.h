#pragma once

// The snake order: odd rounds run from team 1 to 8, even rounds back, 26
// rounds. The live draft and the value engine move their order by the same
// step.

#include <cstdint>

#include "league/league_state.h"

namespace draft {

// Which way the snake runs in round: odd rounds from team 1 to 8
// (league::Ascending), even rounds back (league::Descending).
constexpr int16_t RoundDirection(int16_t round) {
    return round % 2 == 1 ? league::Ascending : league::Descending;
}

// The team at place (1 to 8) of a round that runs in direction; the mapping
// is its own inverse, so it gives as well the place of a team in the round.
constexpr int16_t TeamAtPlace(int16_t direction, int16_t place) {
    return direction == league::Ascending ? place
                                          : static_cast<int16_t>(league::TeamCount + 1 - place);
}

struct TOrder {
    int16_t Round = 1;
    int16_t PickInRound = 0;  // the latest pick's place in its round, 0 before the first
    int16_t Direction = league::Ascending;
    int16_t CurrentTeam = 1;
    friend bool operator==(const TOrder&, const TOrder&) = default;
};

// Moves on by one pick; past the last round the draft is over and
// CurrentTeam is left as it was.
constexpr void AdvanceOrder(TOrder& order) {
    ++order.PickInRound;
    if (order.PickInRound == league::TeamCount + 1) {
        order.PickInRound = 1;
        order.Direction =
            order.Direction == league::Ascending ? league::Descending : league::Ascending;
        ++order.Round;
    }
    if (order.Round > league::LastRound) return;
    order.CurrentTeam = TeamAtPlace(order.Direction, order.PickInRound);
}

// The order as it stood before the pick at the order's place, so that
// AdvanceOrder leads back to it: one step back along the snake, and before a
// draft's first pick the order every draft begins with.
constexpr TOrder OrderBefore(const TOrder& at) {
    TOrder before = at;
    if (at.PickInRound > 1) {
        --before.PickInRound;
    } else if (at.Round > 1) {
        --before.Round;
        before.PickInRound = league::TeamCount;
        before.Direction =
            at.Direction == league::Ascending ? league::Descending : league::Ascending;
    } else {
        return TOrder{};
    }
    before.CurrentTeam = TeamAtPlace(before.Direction, before.PickInRound);
    return before;
}

constexpr bool OrderOver(const TOrder& order) {
    return order.Round > league::LastRound;
}

// The overall number, 1 to 208, of the pick at the order's place.
constexpr int16_t OverallPick(const TOrder& order) {
    return static_cast<int16_t>((order.Round - 1) * league::TeamCount + order.PickInRound);
}

// The overall number of team's first turn after the order's place, 0 when
// it has none left.
constexpr int16_t NextTurnOf(int16_t team, TOrder after) {
    while (true) {
        AdvanceOrder(after);
        if (OrderOver(after)) return 0;
        if (after.CurrentTeam == team) return OverallPick(after);
    }
}

// The order at the turn with overall number overall (1 to 208).
constexpr TOrder OrderAt(int16_t overall) {
    TOrder order;
    order.Round = static_cast<int16_t>((overall - 1) / league::TeamCount + 1);
    order.PickInRound = static_cast<int16_t>((overall - 1) % league::TeamCount + 1);
    order.Direction = RoundDirection(order.Round);
    order.CurrentTeam = TeamAtPlace(order.Direction, order.PickInRound);
    return order;
}

// In a perpetual league the rounds below this one are all picked by hand.
inline constexpr int16_t FirstStandardRound = 6;

// True when the team's pick in round is made by hand: the home team's, and
// in a perpetual league every pick of rounds 1 to 5.
constexpr bool IsManualTurn(int16_t round, int16_t team, int16_t homeTeam, bool perpetual) {
    return (perpetual && round < FirstStandardRound) || team == homeTeam;
}

// The live league's order, its four globals read and written as one.
inline TOrder LiveOrder() {
    return {league::Round, league::PickInRound, league::Direction, league::CurrentTeam};
}
inline void WriteLiveOrder(const TOrder& order) {
    league::Round = order.Round;
    league::PickInRound = order.PickInRound;
    league::Direction = order.Direction;
    league::CurrentTeam = order.CurrentTeam;
}

}  // namespace draft
