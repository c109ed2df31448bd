#pragma once

// The coach: for the home team's next pick, which player to take. Each
// candidate is played out many times from the draft as it stands, the
// computer teams picking by the opponent model and the home team's later
// picks by the same model's rule, and each run's home roster is valued: the
// sum of its players' tiers, starting slots in full and reserve slots at
// half. Every candidate is played on the same runs (common random numbers:
// run k draws from stream k of the seed, and its turns before the home
// team's pick are shared), so the difference between two candidates is
// measured with far less noise than either value.
//
// A candidate gone before the home team's pick is replaced in that run by
// the model's own choice, so his value is that of the plan "take him if he
// is there": for one usually gone it mostly measures somebody else. The
// coach therefore recommends only a candidate there in at least half the
// runs, the likely ones listed first; before the home team's turn its
// candidates are the best of those there at its pick in half the runs or
// more (the best now may all be gone by then).

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "draft/draft_state.h"
#include "draft/opponents.h"

namespace sim {

inline constexpr size_t MaxCandidates = 8;

struct TCoachPlan {
    int32_t Runs = 2000;
    uint64_t Seed = 0;
    int Threads = 1;  // 0: every core
    draft::TOpponents Opponents;
    // Tier[i]: player i's tier (index 0 unused), what a roster is valued by.
    std::vector<int16_t> Tier;
    // The value of the home team's roster as it stands, added to every run.
    double BaseValue = 0;
};

struct TCandidate {
    int16_t Player = 0;
    double Value = 0;  // the home roster's average value at the draft's end
    double ValueError = 0;
    // Value less the first candidate's, run by run: 0 for the first.
    double Difference = 0;
    double DifferenceError = 0;
    double Gone = 0;    // share of runs in which he was gone before the home pick
    int32_t There = 0;  // runs in which he was there at it
};

// A candidate there in at least half the runs: one the coach may recommend.
bool LikelyThere(const TCandidate& candidate, int32_t runs);

struct TCoachAdvice {
    int16_t Overall = 0;  // the home team's pick the advice is for
    int32_t Runs = 0;
    // The candidates likely there first, then the others, each part by
    // value, the best first; ties by rank.
    std::vector<TCandidate> Candidates;
    // How many of them, at the front, are likely there: when some are, the
    // first is the recommended pick; when none, there is no recommendation.
    size_t Likely = 0;
};

// The candidates for the home team's next pick in state: the best undrafted
// player (by the model's rank order) of each position group that fits the
// home team, then the best of the rest, up to MaxCandidates, best first;
// only players whose entry in allowed is true, unless it is empty.
std::vector<int16_t> CoachCandidates(const draft::TDraftState& state,
                                     const draft::TOpponents& opponents,
                                     const std::vector<bool>& allowed = {});

// The advice for the home team's next pick; nothing when it has none left,
// nobody fits it, or superseded (asked now and then) answers true.
std::optional<TCoachAdvice> Coach(const draft::TDraftState& state, const TCoachPlan& plan,
                                  const std::function<bool()>& superseded = {});

// The value of the home team's roster in state, its players found by their
// pick numbers (a player drafted before a snapshot has none and is not
// counted).
double RosterValue(const draft::TDraftState& state, const std::vector<int16_t>& tier);

// The value of a roster: tier[player] for each player in a starting slot,
// half of it in a reserve slot.
double SlotValue(int16_t slot, int16_t tier);

}  // namespace sim
