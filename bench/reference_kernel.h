#pragma once

// The reference the simulation's engine is measured against: the computer's
// rule for every team, the home team's own slot rule, the snake order and the
// pick tally, written for speed alone and for nothing else (no undo, no live
// league, no odds). It draws from the same streams as the engine, so for the
// same seed it makes the same picks, draw for draw, and its counts are the
// engine's tally cell for cell.

#include <array>
#include <cstdint>
#include <vector>

#include "league/player_file.h"
#include "runtime/random.h"

namespace bench {

class TReferenceKernel {
  public:
    TReferenceKernel(const league::TPlayerFileContents& league, int16_t homeTeam);

    // Plays one whole draft from random and counts its picks.
    void Draft(runtime::TRandom& random);

    int64_t Picks() const { return picks_; }
    // How often player went at pick (1 to 208).
    int64_t Count(int16_t player, int pick) const {
        return counts_[static_cast<size_t>(player) * 209 + static_cast<size_t>(pick)];
    }

  private:
    static constexpr int Words = 8;  // players 0 to 511, bit i for player i
    using TSet = std::array<uint64_t, Words>;

    // Copied whole at the start of every draft.
    struct TState {
        TSet Undrafted{};
        std::array<uint32_t, 9> Filled{};   // by team, bit s - 1 for slot s
        std::array<uint16_t, 9> Fitting{};  // by team, bit k for a kind with an open slot
        std::array<int16_t, 9> KindLeft{};  // undrafted players by kind
        std::array<int16_t, 11> TierLeft{};
        uint16_t KindsLeft = 0;
        int16_t TopTier = 0;
    };

    int16_t First(const TSet& players, int from, int to) const;

    int16_t home_;
    std::array<uint8_t, 512> kind_{};
    std::array<int16_t, 11> first_{}, last_{};  // each tier's block
    std::vector<TSet> kindPlayers_;             // by kind mask >> 1: the players of those kinds
    TState start_;
    std::vector<int64_t> counts_;
    int64_t picks_ = 0;
};

}  // namespace bench
