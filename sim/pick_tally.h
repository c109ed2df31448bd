#pragma once

// How often each player who takes part went at each overall pick, counted
// over finished drafts: one row of 208 counters a player, so its size does
// not depend on the number of drafts. Tallies add up in any order to the
// same counts, which keeps a simulation's report independent of its threads.

#include <cstdint>
#include <vector>

#include "draft/draft_state.h"
#include "league/player_file.h"
#include "sim/simulation.h"

namespace sim {

inline constexpr int PickCount = league::TeamCount * league::LastRound;

class TPickTally {
  public:
    // Rows for the players 1 to state.PlayerCount who fit some slot.
    explicit TPickTally(const draft::TDraftState& state);

    // Counts the picks of a finished draft (of the same league).
    void Add(const draft::TDraftState& state);
    // The same, pick by pick as the draft goes: player went at pick, and a
    // draft is over.
    void AddPick(int16_t player, int16_t pick) {
        const int32_t row = rowOf_[static_cast<size_t>(player)];
        ++counts_[static_cast<size_t>(row) * RowLength + static_cast<size_t>(pick)];
    }
    void AddDraft() { ++drafts_; }
    // The picks made before the drafts began (state's, with their numbers)
    // count as made in every draft counted so far.
    void AddStandingPicks(const draft::TDraftState& state);
    void Merge(const TPickTally& other);

    int64_t Drafts() const { return drafts_; }
    const std::vector<int16_t>& Participants() const { return participants_; }
    // How often participant row went at pick, 1 to PickCount.
    int64_t Count(size_t row, int pick) const { return counts_[row * RowLength + pick]; }

  private:
    static constexpr size_t RowLength = PickCount + 1;  // cell 0 unused
    std::vector<int16_t> participants_;
    std::vector<int32_t> rowOf_;  // by player: his row among the participants
    std::vector<int64_t> counts_;
    int64_t drafts_ = 0;
};

// The report's players from a tally: their statistics, with StillThere
// for each of homePicks, sorted by average pick, ties by rank (rank[i] for
// player i; without an entry, his index) and then table order, the players
// never drafted last.
std::vector<TPlayerStats> PlayerStats(const TPickTally& tally, const league::TPlayerTable& players,
                                      const std::vector<int>& homePicks,
                                      const std::vector<double>& rank = {});

}  // namespace sim
