// In-process figures of the draft as a value and of the simulation: whole
// drafts on one core by the value engine (against the live draft's
// BM_WholeComputerDraft), and 10,000 drafts of the bundled league on 1, 2, 4
// and all threads.

#include <benchmark/benchmark.h>

#include <string>
#include <thread>

#include "bench/reference_kernel.h"
#include "draft/engine.h"
#include "league/player_file.h"
#include "sim/pick_tally.h"
#include "sim/simulation.h"

namespace {

const std::string SamplePlayers = std::string(PELLMORA_SAMPLE_DIR) + "/players.csv";

// Each iteration plays a fresh copy of the same starting state from its own numbered stream, so
// the drafts differ from one another but repeat from run to run. The copy and the making of the
// stream are part of the time measured.
void BM_ValueEngineWholeDraft(benchmark::State& state) {
    const league::TPlayerFileContents league = league::ReadPlayerFile(SamplePlayers);
    const draft::TDraftState start =
        draft::MakeDraftState(league.Players, league.TierCount, 1, false);
    int64_t picks = 0;
    uint64_t d = 0;
    for (auto _ : state) {
        draft::TDraftState draft = start;
        runtime::TRandom random = runtime::TRandom::Stream(7, d++);
        while (true) {
            const draft::TTurnRecord turn = draft::TakeTurn(draft, random);
            if (turn.Outcome == draft::TOutcome::Over) break;
            // Adds 1 for a pick and 0 for a turn that ends otherwise, so passed turns do not swell
            // the figures.
            picks += turn.Outcome == draft::TOutcome::Pick;
        }
        benchmark::DoNotOptimize(draft.TakenAt);
    }
    state.counters["picks"] =
        benchmark::Counter(static_cast<double>(picks), benchmark::Counter::kAvgIterations);
    state.counters["picks/s"] =
        benchmark::Counter(static_cast<double>(picks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ValueEngineWholeDraft)->Unit(benchmark::kMicrosecond);

// The choice of one pick alone, from the state after 40 picks.
void BM_ValueEngineChooseOnePick(benchmark::State& state) {
    const league::TPlayerFileContents league = league::ReadPlayerFile(SamplePlayers);
    draft::TDraftState draft = draft::MakeDraftState(league.Players, league.TierCount, 1, false);
    runtime::TRandom random(7);
    // Stops with pick 41 still to be made. The home team is team 1, and ByComputer has its turns
    // played too instead of leaving them to a user. In the snake order of 8 teams, pick 41 opens
    // the sixth round and falls to team 8.
    draft::PlayUntil(draft, 41, random, draft::TManualTurns::ByComputer);
    const int16_t team = draft::NextOrder(draft).CurrentTeam;
    for (auto _ : state) {
        benchmark::DoNotOptimize(draft::ChooseComputerPick(draft, team, random));
    }
}
BENCHMARK(BM_ValueEngineChooseOnePick);

// The simulation's engine beside the reference kernel, draft for draft from
// the same streams, both counting every pick: a time a pick (seconds/pick) for
// each. Before timing, the two must agree on every count of 500 drafts.
bool KernelAgrees(const league::TPlayerFileContents& league, const draft::TDraftState& start) {
    // Home team 1 must match the one start was made with, since the home team fills its slots by
    // its own rule.
    bench::TReferenceKernel kernel(league, 1);
    sim::TPickTally tally(start);
    draft::TComputerChoice seedModel;
    // Both sides play draft d from stream d of seed 7; another seed or number on either side would
    // make the counts differ.
    for (uint64_t d = 0; d < 500; ++d) {
        runtime::TRandom random = runtime::TRandom::Stream(7, d);
        kernel.Draft(random);
        sim::PlayDraft(start, 7, d, seedModel, tally);
    }
    for (size_t row = 0; row < tally.Participants().size(); ++row) {
        for (int pick = 1; pick <= sim::PickCount; ++pick) {
            // The tally is indexed by row and the kernel by player number, so Participants
            // translates between them. What is compared are the totals over all the drafts, not
            // the single drafts.
            if (tally.Count(row, pick) != kernel.Count(tally.Participants()[row], pick))
                return false;
        }
    }
    return true;
}

void PicksCounters(benchmark::State& state, int64_t picks) {
    state.counters["picks/s"] =
        benchmark::Counter(static_cast<double>(picks), benchmark::Counter::kIsRate);
    state.counters["seconds/pick"] = benchmark::Counter(
        static_cast<double>(picks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_KernelWholeDraft(benchmark::State& state) {
    const league::TPlayerFileContents league = league::ReadPlayerFile(SamplePlayers);
    bench::TReferenceKernel kernel(league, 1);
    uint64_t d = 0;
    for (auto _ : state) {
        // Made inside the timed loop because PlayDraft, on the engine's side, is given only the
        // seed and the draft's number.
        runtime::TRandom random = runtime::TRandom::Stream(7, d++);
        kernel.Draft(random);
    }
    PicksCounters(state, kernel.Picks());
}

void BM_EngineWholeDraft(benchmark::State& state) {
    const league::TPlayerFileContents league = league::ReadPlayerFile(SamplePlayers);
    const draft::TDraftState start =
        draft::MakeDraftState(league.Players, league.TierCount, 1, false);
    // Runs before the timed loop, so its 500 drafts cost no measured time. It has a kernel and a
    // tally of its own, which keeps those drafts out of the picks counted below.
    if (!KernelAgrees(league, start)) {
        state.SkipWithError("the engine and the kernel made different picks");
        return;
    }
    sim::TPickTally tally(start);
    draft::TComputerChoice seedModel;
    uint64_t d = 0;
    for (auto _ : state) sim::PlayDraft(start, 7, d++, seedModel, tally);
    // Summed from the tally once timing is over, so that the loop holds nothing but the drafts.
    int64_t picks = 0;
    for (size_t row = 0; row < tally.Participants().size(); ++row) {
        for (int pick = 1; pick <= sim::PickCount; ++pick) picks += tally.Count(row, pick);
    }
    PicksCounters(state, picks);
}
// Each run twice, one after the other in turn, so both meet the machine alike.
BENCHMARK(BM_KernelWholeDraft)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineWholeDraft)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KernelWholeDraft)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineWholeDraft)->Unit(benchmark::kMicrosecond);

void BM_Simulate10000Drafts(benchmark::State& state) {
    const league::TPlayerFileContents league = league::ReadPlayerFile(SamplePlayers);
    sim::TSimulationPlan plan;
    plan.Drafts = 10'000;
    plan.Seed = 7;
    plan.Threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(sim::Simulate(league, plan));
    }
    // The plan keeps its 0 for every core; the counter shows the machine's number of threads
    // instead.
    state.counters["threads"] =
        plan.Threads > 0 ? plan.Threads : static_cast<double>(std::thread::hardware_concurrency());
    // Drafts is the number for one iteration, and this kind of counter multiplies it by the
    // iterations before dividing by the time: 3 iterations in 2 seconds give 15,000 drafts a
    // second.
    state.counters["drafts/s"] = benchmark::Counter(static_cast<double>(plan.Drafts),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
// 0: every core.
BENCHMARK(BM_Simulate10000Drafts)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
