#pragma once

// The chance that each undrafted player lasts to a given pick: the draft is
// played on from a state many times by the computer's rule, each run from a
// copy of the state with a random stream of its own, derived from a seed and
// the run's number, so the figures for one state and seed never vary.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "draft/draft_state.h"
#include "draft/opponents.h"
#include "sim/coach.h"

namespace shell {

// How many runs left each player undrafted: Still[i] for player i (index 0
// unused), out of Runs.
struct TSurvival {
    int32_t Runs = 0;
    std::vector<int32_t> Still;
    // The coach's advice for the home team's next pick, when asked for.
    std::optional<sim::TCoachAdvice> Coach{};
};

// The coach's runs for the panel: enough that a candidate's cost is known to
// a tenth of a tier or two, few enough for a fraction of a second. The rank
// model's picks cost some five times the seed model's, so it plays fewer.
inline constexpr int32_t PanelCoachRuns = 1000;
inline constexpr int32_t PanelCoachRunsRank = 400;
// The worker's job hands the coach's runs to this many threads of its own,
// so that its answer comes in about half the time on a machine with a core
// to spare; the results are the same whatever the number.
inline constexpr int PanelCoachThreads = 2;

inline constexpr int32_t SurvivalRuns = 10'000;
// Under the rank model each run draws eight boards first, some three seed
// model drafts' work: fewer runs, the odds still to about a percent.
inline constexpr int32_t SurvivalRunsRank = 2'000;

// Plays state on to the turn before overall pick untilPick, runs times, and
// counts who is still undrafted there. A run stops early where the draft
// ends or at a turn made by hand. superseded is asked every few hundred
// runs; when it answers true, nothing is returned. The computer picks by
// the opponents' model, each run with boards of its own.
std::optional<TSurvival> SimulateSurvival(const draft::TDraftState& state, int16_t untilPick,
                                          int32_t runs, uint64_t seed,
                                          const std::function<bool()>& superseded,
                                          const draft::TOpponents& opponents = {});

}  // namespace shell
