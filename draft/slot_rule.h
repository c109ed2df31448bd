#pragma once

// The roster rule as bit masks: where a drafted player goes and which players
// a team can still take. A team's filled slots are one mask (bit s - 1 for
// slot s), and players are sorted by position into kinds, kind k being the
// position of pick-dialog group k and kind 0 every position no slot takes.
// The live draft and the value engine both decide by these functions.

#include <array>
#include <bit>
#include <cstdint>

#include "league/league_state.h"

namespace draft {

using TSlotMask = uint32_t;  // bit s - 1: slot s
using TKinds = uint16_t;     // bit k: kind k

inline constexpr int KindCount = league::GroupCount + 1;  // kind 0 and the eight with slots
inline constexpr TSlotMask AllSlots = (TSlotMask{1} << league::SlotCount) - 1;
inline constexpr TSlotMask StarterSlotMask = (TSlotMask{1} << league::StarterSlots) - 1;

// The kind of each position code below PositionCodes; every code from there
// on has no slot.
inline constexpr int PositionCodes = 16;
inline constexpr auto KindByPosition = [] {
    std::array<uint8_t, PositionCodes> kinds{};
    for (int group = 1; group <= league::GroupCount; ++group) {
        kinds[static_cast<size_t>(league::GroupPosition[group])] = static_cast<uint8_t>(group);
    }
    return kinds;
}();

constexpr uint8_t KindOf(int16_t position) {
    return position >= 0 && position < PositionCodes ? KindByPosition[static_cast<size_t>(position)]
                                                     : 0;
}

// The slots that take a player of each kind.
inline constexpr auto KindSlots = [] {
    std::array<TSlotMask, KindCount> slots{};
    for (int s = 1; s <= league::SlotCount; ++s) {
        slots[KindOf(league::SlotPosition[s])] |= TSlotMask{1} << (s - 1);
    }
    slots[0] = 0;
    return slots;
}();

// The open slots a team may fill: every one for the home team or once the 14
// starting slots are filled, else only the starting slots.
constexpr TSlotMask OpenSlots(TSlotMask filled, bool homeTeam) {
    const bool startersFull = (filled & StarterSlotMask) == StarterSlotMask;
    return ~filled & (homeTeam || startersFull ? AllSlots : StarterSlotMask);
}

// The lowest-numbered open slot of the kind, starting slots before reserve
// slots; 0 when there is none.
constexpr int16_t SlotFor(TSlotMask filled, bool homeTeam, uint8_t kind) {
    const TSlotMask open = OpenSlots(filled, homeTeam) & KindSlots[kind];
    return open ? static_cast<int16_t>(std::countr_zero(open) + 1) : int16_t{0};
}

// The kinds with an open slot the team may fill.
constexpr TKinds FittingKinds(TSlotMask filled, bool homeTeam) {
    const TSlotMask open = OpenSlots(filled, homeTeam);
    TKinds kinds = 0;
    for (int kind = 1; kind < KindCount; ++kind) {
        if (open & KindSlots[kind]) kinds = static_cast<TKinds>(kinds | (1U << kind));
    }
    return kinds;
}

}  // namespace draft
