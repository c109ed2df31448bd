#pragma once

// The words of a turn, shared by the engine, the live draft, its history,
// the pick log and the panel: what came of a turn, the pick it made, and the
// record of the whole turn.

#include <cstdint>

#include "draft/order.h"

namespace draft {

// What came of a turn, or, asked before it, what the team on the clock can
// do.
enum class TOutcome : uint8_t {
    Pick,    // a player is drafted
    Pass,    // nobody fits the team: its turn is passed
    ByHand,  // the turn is the user's: the pick dialog makes it
    Over,    // the draft is over: past its last round, or nobody fits any team
};

enum class TPicker : uint8_t { Computer, User };  // who made the turn's pick

// A pick: the player, the slot he goes to and the tier to charge.
struct TChoice {
    int16_t Player = 0;  // 0: nobody
    int16_t Slot = 0;
    int16_t Tier = 0;
    friend bool operator==(const TChoice&, const TChoice&) = default;
};

// One turn: the order at it (Order.CurrentTeam is the team on the clock),
// its number in the draft and what came of it.
struct TTurnRecord {
    TOrder Order;
    int16_t Overall = 0;  // from 1; 0 when the draft was over before the turn
    TOutcome Outcome = TOutcome::Over;
    TPicker By = TPicker::Computer;
    TChoice Pick;  // set for a pick
    int16_t Team() const { return Order.CurrentTeam; }
    friend bool operator==(const TTurnRecord&, const TTurnRecord&) = default;
};

}  // namespace draft
