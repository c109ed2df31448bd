#pragma once

// What the companion panel tells, gathered from the live league on the
// event loop's thread: where the draft stands, the home team's next turn,
// the best players left for it, the top tier left in each position group
// and the latest turns. Cheap enough to gather at every idle turn.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "draft/draft_state.h"
#include "draft/pick_history.h"
#include "league/league_state.h"

namespace shell {

enum class TDraftPhase { Paused, Running, Over };

struct TPanelPlayer {
    int16_t Player = 0;  // index into league::Players
    std::string Name;
    int16_t Position = 0;
    int16_t Tier = 0;
    int16_t Rank = 0;  // his rank in a league read from a rankings export; 0 otherwise
    friend bool operator==(const TPanelPlayer&, const TPanelPlayer&) = default;
};

// The highest tier of a position group that still has undrafted players,
// and how many it has; Tier 0 when the group has nobody left.
struct TGroupTier {
    int16_t Tier = 0;
    int16_t Count = 0;
    friend bool operator==(const TGroupTier&, const TGroupTier&) = default;
};

// A turn made: a pick, or a turn passed because nobody fitted the team.
struct TPanelTurn {
    int16_t Overall = 0;
    int16_t Team = 0;
    std::string Name;
    int16_t Position = 0;
    bool Passed = false;
    friend bool operator==(const TPanelTurn&, const TPanelTurn&) = default;
};

struct TPanelFacts {
    TDraftPhase Phase = TDraftPhase::Paused;
    // No player has been read: none loaded yet, or a file whose first line
    // was bad.
    bool NoPlayers = false;
    // The turn on the clock (when the draft is not over).
    int16_t Round = 0;
    int16_t PickInRound = 0;
    int16_t Overall = 0;
    int16_t Team = 0;
    int16_t HomeTeam = 0;
    // The home team's next turn, 0 when it has none left (the draft ends
    // first, or nobody left fits its roster).
    int16_t HomeOverall = 0;
    // Some turn between the one on the clock and the home team's is made
    // by hand, so its outcome cannot be simulated.
    bool ByHandBetween = false;
    std::vector<TPanelPlayer> Best;
    std::array<TGroupTier, league::GroupCount> Tiers{};
    std::vector<TPanelTurn> Latest;  // newest first
    friend bool operator==(const TPanelFacts&, const TPanelFacts&) = default;
};

// How many best players and latest turns the panel can show at most.
inline constexpr size_t BestShown = 8;

// Gathers the facts from a snapshot of the league (draft::SnapshotLeague)
// and the league's player records. pickInProgress: a pick is being made by
// hand right now (the pick dialog is open), so the order names the turn on
// the clock itself rather than the turn before it.
// The latest turns come from history (none without one), at most
// latestCount of them.
TPanelFacts GatherPanelFacts(const draft::TDraftState& state, bool pickInProgress,
                             const draft::TPickHistory* history, size_t latestCount);

}  // namespace shell
