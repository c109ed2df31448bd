/*
 * Plays the draft on from copies of one state and counts, player by player, the runs in which he
 * was drafted before the given pick; the rest of the runs are his survival count.
 */
#include "shell/survival_odds.h"

#include <bit>

#include "draft/engine.h"
#include "runtime/random.h"

namespace shell {

namespace {

constexpr int32_t RunsBetweenChecks = 512;

}  // namespace

std::optional<TSurvival> SimulateSurvival(const draft::TDraftState& state, int16_t untilPick,
                                          int32_t runs, uint64_t seed,
                                          const std::function<bool()>& superseded,
                                          const draft::TOpponents& opponents) {
    draft::TComputerChoice choice(opponents, state);
    // Everyone undrafted now stays so in every run unless a run drafts him;
    // a run's picks are the bits its undrafted sets lost.
    std::vector<int32_t> taken(static_cast<size_t>(state.PlayerCount) + 1, 0);
    for (int32_t run = 0; run < runs; ++run) {
        if (run % RunsBetweenChecks == 0 && superseded && superseded()) return std::nullopt;
        draft::TDraftState play = state;
        runtime::TRandom random = runtime::TRandom::Stream(seed, static_cast<uint64_t>(run));
        choice.NewDraft(random);
        draft::PlayUntil(play, untilPick, random, draft::TManualTurns::ByHand, &choice);
        for (size_t w = 0; w < play.Undrafted.size(); ++w) {
            // Player i is bit i % 64 of word i / 64, so player 70 is bit 6 of word 1. Clearing the
            // lowest set bit each time visits just the players drafted in this run.
            for (uint64_t lost = state.Undrafted[w] & ~play.Undrafted[w]; lost != 0;
                 lost &= lost - 1) {
                ++taken[w * 64 + static_cast<size_t>(std::countr_zero(lost))];
            }
        }
    }
    TSurvival survival;
    survival.Runs = runs;
    survival.Still.assign(taken.size(), 0);
    for (int16_t i = 1; i <= state.PlayerCount; ++i) {
        // A player already drafted in the starting state keeps 0, which is not a count of runs.
        if (!state.Drafted(i))
            survival.Still[static_cast<size_t>(i)] = runs - taken[static_cast<size_t>(i)];
    }
    return survival;
}

}  // namespace shell
