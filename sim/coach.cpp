/*
 * Rates the players the home team could take at its next pick by playing the rest of the draft out
 * many times with each of them. Coach finds the pick, narrows the field with LikelyAtPick and
 * CoachCandidates, and has its workers call PlayRun, which fills shared tables. Run k draws from a
 * stream made from the seed and k, so the number of threads doesn't change a result. Once the
 * workers are done the tables are reduced to means, errors and differences from the best
 * candidate, then sorted.
 */
#include "sim/coach.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "draft/engine.h"
#include "draft/rank_boards.h"

namespace sim {

using namespace league;

namespace {

// Runs a worker takes at a time, and between two questions to superseded.
constexpr int32_t ChunkRuns = 16;

// An empty or short tier list is allowed: players past its end fall back to the tier worked out
// from the state.
int16_t TierOf(const draft::TDraftState& state, const std::vector<int16_t>& tier, int16_t player) {
    const auto i = static_cast<size_t>(player);
    return i < tier.size() ? tier[i] : draft::BlockTierOf(state, player);
}

// The value the home team's picks after pick afterPick add to its roster:
// its players are found by their pick numbers and put into slots again from
// filled, in the order they were taken, by the slot rule.
double ValueOfPicks(const draft::TDraftState& state, const std::vector<int16_t>& tier,
                    draft::TSlotMask filled, int16_t afterPick) {
    // Using the pick number as the index puts the players in the order they were taken without a
    // sort. The order matters, since an earlier player may fill the slot a later one would have
    // had.
    std::array<int16_t, TeamCount * LastRound + 1> byPick{};
    for (int16_t i = 1; i <= state.PlayerCount; ++i) {
        const int16_t at = state.TakenAt[i];
        if (at > afterPick && draft::OrderAt(at).CurrentTeam == state.HomeTeam) {
            byPick[static_cast<size_t>(at)] = i;
        }
    }
    double value = 0;
    for (const int16_t player : byPick) {
        if (player == 0) continue;
        const int16_t slot = draft::SlotFor(filled, true, state.Kind[player]);
        if (slot == 0) continue;
        filled |= draft::TSlotMask{1} << (slot - 1);
        value += SlotValue(slot, TierOf(state, tier, player));
    }
    return value;
}

// What the picks made after start add to the home team's roster.
double AddedValue(const draft::TDraftState& start, const draft::TDraftState& end,
                  const TCoachPlan& plan) {
    return ValueOfPicks(end, plan.Tier, start.Filled[start.HomeTeam],
                        draft::OverallPick(start.Order));
}

// Each candidate has a row of runs entries: with 400 runs, candidate 2 in run 5 is at 805. Workers
// write to different elements at the same time, which needs Gone to hold bytes; a vector of bool
// packs its flags, so neighbouring writes would race.
struct TRunValues {
    std::vector<double> Value;  // Value[c * runs + k]
    std::vector<uint8_t> Gone;
};

// Plays run k for every candidate: the turns before the home team's pick
// once, then from there each candidate on the same generator.
void PlayRun(const draft::TDraftState& state, const TCoachPlan& plan,
             const std::vector<int16_t>& candidates, int16_t homeOverall, int32_t k,
             draft::TComputerChoice& choice, TRunValues& out) {
    runtime::TRandom random = runtime::TRandom::Stream(plan.Seed, static_cast<uint64_t>(k));
    choice.NewDraft(random);
    draft::TDraftState before = state;
    draft::PlayUntil(before, homeOverall, random, draft::TManualTurns::ByComputer, &choice);
    // The generator and the model's cursors are saved as they stand at the home team's pick and
    // put back for each candidate. All of them start from the same luck, so their values in one
    // run can be compared directly.
    const runtime::TRandom atHome = random;
    const draft::TRankBoards::TCursors mark = choice.Mark();
    const int16_t home = state.HomeTeam;
    const auto runs = static_cast<size_t>(plan.Runs);
    for (size_t c = 0; c < candidates.size(); ++c) {
        const int16_t candidate = candidates[c];
        draft::TDraftState play = before;
        runtime::TRandom r = atHome;
        choice.BackTo(mark);
        const draft::TOrder next = draft::NextOrder(play);
        const bool gone = play.Drafted(candidate);
        out.Gone[c * runs + static_cast<size_t>(k)] = gone;
        // The candidate is put in by hand, so the turn must be the home team's and open for a
        // pick. If he is gone or fits no slot, the computer's own choice takes the turn, and the
        // run still yields a value.
        if (!draft::OrderOver(next) && draft::OverallPick(next) == homeOverall &&
            draft::TurnOutcomeFor(play, home) == draft::TOutcome::Pick) {
            play.Order = next;
            draft::TChoice pick;
            if (!gone && draft::FindSlotIn(play, home, candidate, pick.Slot)) {
                pick.Player = candidate;
                pick.Tier = draft::BlockTierOf(play, candidate);
            } else {
                pick = choice.Choose(play, home, r);
            }
            if (pick.Player != 0) draft::CommitPickIn(play, home, pick, homeOverall);
            while (draft::TakeTurn(play, r, draft::TManualTurns::ByComputer, &choice).Outcome !=
                   draft::TOutcome::Over) {
            }
        }
        out.Value[c * runs + static_cast<size_t>(k)] =
            plan.BaseValue + AddedValue(state, play, plan);
    }
}

// The doubling is done in 64 bits so that a large count cannot overflow. With 5 runs, 3 is enough
// and 2 is not.
bool HalfOrMore(int32_t count, int32_t runs) {
    return 2 * static_cast<int64_t>(count) >= runs;
}

// Which players are there at the home team's pick in at least half the
// runs, each run's turns before it played as PlayRun plays them.
std::vector<bool> LikelyAtPick(const draft::TDraftState& state, const TCoachPlan& plan,
                               int16_t homeOverall, const draft::TComputerChoice& model) {
    draft::TComputerChoice choice = model;
    std::vector<int32_t> there(static_cast<size_t>(state.PlayerCount) + 1);
    for (int32_t k = 0; k < plan.Runs; ++k) {
        // These are the streams PlayRun will use, so a player found likely here comes out likely
        // in the final counts too.
        runtime::TRandom random = runtime::TRandom::Stream(plan.Seed, static_cast<uint64_t>(k));
        choice.NewDraft(random);
        draft::TDraftState before = state;
        draft::PlayUntil(before, homeOverall, random, draft::TManualTurns::ByComputer, &choice);
        for (int16_t i = 1; i <= state.PlayerCount; ++i) {
            if (!before.Drafted(i)) ++there[static_cast<size_t>(i)];
        }
    }
    std::vector<bool> likely(there.size());
    for (size_t i = 1; i < there.size(); ++i) likely[i] = HalfOrMore(there[i], plan.Runs);
    return likely;
}

struct TMoments {
    double Mean = 0;
    double Error = 0;
};

// Error is the standard error of the mean, from the sample variance with n - 1. For 2 and 4 the
// mean is 3, the variance 2 / 1 = 2 and the error sqrt(2 / 2) = 1; a single value gets an error of
// 0.
TMoments MomentsOf(const std::vector<double>& x) {
    const auto n = static_cast<double>(x.size());
    if (x.empty()) return {};
    double sum = 0;
    for (double v : x) sum += v;
    const double mean = sum / n;
    double squares = 0;
    for (double v : x) squares += (v - mean) * (v - mean);
    const double variance = x.size() > 1 ? squares / (n - 1) : 0;
    return {mean, std::sqrt(variance / n)};
}

}  // namespace

double RosterValue(const draft::TDraftState& state, const std::vector<int16_t>& tier) {
    return ValueOfPicks(state, tier, 0, 0);
}

bool LikelyThere(const TCandidate& candidate, int32_t runs) {
    return HalfOrMore(candidate.There, runs);
}

// Dividing by 2.0 keeps the half: tier 7 past the starter slots is worth 3.5.
double SlotValue(int16_t slot, int16_t tier) {
    return slot <= StarterSlots ? tier : tier / 2.0;
}

std::vector<int16_t> CoachCandidates(const draft::TDraftState& state,
                                     const draft::TOpponents& opponents,
                                     const std::vector<bool>& allowed) {
    const draft::TRankOrder order = draft::MakeRankOrder(state, opponents.Rank, opponents.Spread);
    std::vector<int16_t> fitting;
    for (const int16_t i : order.Players) {
        int16_t slot = 0;
        const auto at = static_cast<size_t>(i);
        if (!state.Drafted(i) && (allowed.empty() || (at < allowed.size() && allowed[at])) &&
            draft::FindSlotIn(state, state.HomeTeam, i, slot)) {
            fitting.push_back(i);
        }
    }
    // The best of each group first, then the best of the rest; listed in
    // rank order.
    std::vector<bool> chosen(fitting.size(), false);
    std::array<bool, draft::KindCount> groupSeen{};
    size_t count = 0;
    // Were the limit 2 and the kinds in rank order A, A, B, this pass would take the first and the
    // third, leaving the second pass no room. Without it one deep group could crowd out the
    // others.
    for (size_t k = 0; k < fitting.size() && count < MaxCandidates; ++k) {
        const uint8_t kind = state.Kind[fitting[k]];
        if (!groupSeen[kind]) {
            groupSeen[kind] = true;
            chosen[k] = true;
            ++count;
        }
    }
    for (size_t k = 0; k < fitting.size() && count < MaxCandidates; ++k) {
        if (!chosen[k]) {
            chosen[k] = true;
            ++count;
        }
    }
    std::vector<int16_t> candidates;
    for (size_t k = 0; k < fitting.size(); ++k) {
        if (chosen[k]) candidates.push_back(fitting[k]);
    }
    return candidates;
}

std::optional<TCoachAdvice> Coach(const draft::TDraftState& state, const TCoachPlan& plan,
                                  const std::function<bool()>& superseded) {
    const int16_t homeOverall = draft::NextPickOf(state, state.HomeTeam);
    if (homeOverall == 0 || plan.Runs <= 0) return std::nullopt;
    const draft::TComputerChoice model(plan.Opponents, state);
    // Before the home team's turn, the candidates come from the players
    // there at its pick in at least half the runs, when there are any.
    std::vector<bool> allowed;
    if (draft::OverallPick(draft::NextOrder(state)) != homeOverall) {
        allowed = LikelyAtPick(state, plan, homeOverall, model);
        // With every flag false no candidate would be left, so the list is cleared, which
        // CoachCandidates reads as no limit.
        if (std::ranges::none_of(allowed, std::identity{})) allowed.clear();
    }
    const std::vector<int16_t> candidates = CoachCandidates(state, plan.Opponents, allowed);
    if (candidates.empty()) return std::nullopt;

    const auto runs = static_cast<size_t>(plan.Runs);
    TRunValues values{std::vector<double>(candidates.size() * runs),
                      std::vector<uint8_t>(candidates.size() * runs)};
    std::atomic<int32_t> nextRun{0};
    std::atomic<bool> stopped{false};
    auto work = [&] {
        draft::TComputerChoice choice = model;
        while (!stopped.load()) {
            // fetch_add hands out blocks of runs without a lock and gives no run to two workers.
            // With 1,000 runs the last block starts at 992 and is cut to 8; a start past the end
            // ends the worker's loop.
            const int32_t first = nextRun.fetch_add(ChunkRuns);
            if (first >= plan.Runs) break;
            // With more than one worker this may be called from several threads at once, and
            // superseded has to allow for that.
            if (superseded && superseded()) {
                stopped = true;
                break;
            }
            const int32_t end = std::min(first + ChunkRuns, plan.Runs);
            for (int32_t k = first; k < end; ++k) {
                PlayRun(state, plan, candidates, homeOverall, k, choice, values);
            }
        }
    };
    const int threads = plan.Threads > 0
                            ? plan.Threads
                            : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    if (threads == 1) {
        work();
    } else {
        // The jthreads join as the vector goes out of scope, so the tables are complete before
        // they are read below.
        std::vector<std::jthread> workers;
        workers.reserve(static_cast<size_t>(threads));
        for (int t = 0; t < threads; ++t) workers.emplace_back(work);
    }
    if (stopped) return std::nullopt;

    TCoachAdvice advice;
    advice.Overall = homeOverall;
    advice.Runs = plan.Runs;
    std::vector<TMoments> totals;
    std::vector<int32_t> there;
    for (size_t c = 0; c < candidates.size(); ++c) {
        const std::vector<double> v(values.Value.begin() + static_cast<ptrdiff_t>(c * runs),
                                    values.Value.begin() + static_cast<ptrdiff_t>((c + 1) * runs));
        totals.push_back(MomentsOf(v));
        int32_t count = 0;
        for (size_t k = 0; k < runs; ++k) count += values.Gone[c * runs + k] == 0 ? 1 : 0;
        there.push_back(count);
    }
    // The first: the best value of those likely there, of all when none is.
    // Candidates come in rank order: an equal value keeps the better rank.
    auto likely = [&](size_t c) { return HalfOrMore(there[c], plan.Runs); };
    const bool anyLikely =
        std::ranges::any_of(there, [&](int32_t n) { return HalfOrMore(n, plan.Runs); });
    size_t best = candidates.size();
    for (size_t c = 0; c < candidates.size(); ++c) {
        if (anyLikely && !likely(c)) continue;
        if (best == candidates.size() || totals[c].Mean > totals[best].Mean) best = c;
    }
    for (size_t c = 0; c < candidates.size(); ++c) {
        // Taking the difference run by run cancels the luck both share, so its error can be far
        // below that of the totals. Values of 50 and 40 for the best and 48 and 38 for another
        // each have an error of 5, but the differences are -2 and -2, with an error of 0.
        std::vector<double> difference(runs);
        for (size_t k = 0; k < runs; ++k) {
            difference[k] = values.Value[c * runs + k] - values.Value[best * runs + k];
        }
        const TMoments d = MomentsOf(difference);
        advice.Candidates.push_back(
            {candidates[c], totals[c].Mean, totals[c].Error, d.Mean, d.Error,
             static_cast<double>(plan.Runs - there[c]) / static_cast<double>(runs), there[c]});
        if (likely(c)) ++advice.Likely;
    }
    // After the sort the first advice.Likely entries are the likely ones, and the candidate chosen
    // as best is in front, since a stable sort keeps rank order among equal values.
    std::stable_sort(advice.Candidates.begin(), advice.Candidates.end(),
                     [&](const TCandidate& a, const TCandidate& b) {
                         const bool la = LikelyThere(a, plan.Runs);
                         const bool lb = LikelyThere(b, plan.Runs);
                         return la != lb ? la : a.Value > b.Value;
                     });
    return advice;
}

}  // namespace sim
