// The rank model against the computer's rule (seed), and the coach, in
// process on the bundled league: the boards drawn for a draft, a normal
// draw, a whole draft under each model, 10,000 drafts on one thread under
// each, and the coach's answer for a home pick (the panel's thousand runs)
// under each.

#include <benchmark/benchmark.h>

#include <string>

#include "draft/engine.h"
#include "draft/opponents.h"
#include "draft/rank_boards.h"
#include "league/player_file.h"
#include "sim/coach.h"
#include "sim/simulation.h"

namespace {

const std::string SamplePlayers = std::string(PELLMORA_SAMPLE_DIR) + "/players.csv";

draft::TOpponents Model(int64_t rank) {
    draft::TOpponents opponents;
    opponents.Model = rank ? draft::TOpponentModel::Rank : draft::TOpponentModel::Seed;
    return opponents;
}

void BM_RankBoardsDraw(benchmark::State& state) {
    const league::TPlayerFileContents league = league::ReadPlayerFile(SamplePlayers);
    const draft::TDraftState start =
        draft::MakeDraftState(league.Players, league.TierCount, 1, false);
    const draft::TRankOrder order = draft::MakeRankOrder(start, {}, draft::DefaultSpread);
    draft::TRankBoards boards;
    uint64_t d = 0;
    for (auto _ : state) {
        runtime::TRandom random = runtime::TRandom::Stream(7, d++);
        boards.Draw(order, random);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RankBoardsDraw)->Unit(benchmark::kMicrosecond);

void BM_NormalDraw(benchmark::State& state) {
    runtime::TRandom random(7);
    for (auto _ : state) benchmark::DoNotOptimize(draft::NormalDraw(random));
}
BENCHMARK(BM_NormalDraw);

// A whole draft, boards included; argument 0 seed, 1 rank.
void BM_WholeDraftByModel(benchmark::State& state) {
    const league::TPlayerFileContents league = league::ReadPlayerFile(SamplePlayers);
    const draft::TDraftState start =
        draft::MakeDraftState(league.Players, league.TierCount, 1, false);
    draft::TComputerChoice choice(Model(state.range(0)), start);
    int64_t picks = 0;
    uint64_t d = 0;
    for (auto _ : state) {
        draft::TDraftState draft = start;
        runtime::TRandom random = runtime::TRandom::Stream(7, d++);
        choice.NewDraft(random);
        while (true) {
            const draft::TTurnRecord turn =
                draft::TakeTurn(draft, random, draft::TManualTurns::ByComputer, &choice);
            if (turn.Outcome == draft::TOutcome::Over) break;
            picks += turn.Outcome == draft::TOutcome::Pick;
        }
        benchmark::DoNotOptimize(draft.TakenAt);
    }
    state.counters["picks/s"] =
        benchmark::Counter(static_cast<double>(picks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeDraftByModel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// simulate's 10,000 drafts on one thread; argument 0 seed, 1 rank.
void BM_Simulate10000DraftsByModel(benchmark::State& state) {
    const league::TPlayerFileContents league = league::ReadPlayerFile(SamplePlayers);
    sim::TSimulationPlan plan;
    plan.Drafts = 10'000;
    plan.Seed = 7;
    plan.Threads = 1;
    plan.Opponents = Model(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(sim::Simulate(league, plan));
    state.counters["picks/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 10'000 * 208, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Simulate10000DraftsByModel)
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The coach for home team 4's second pick (13, eight picks ahead of the
// state after pick 4), a thousand runs on one thread as the panel asks;
// argument 0 seed, 1 rank.
void BM_CoachAfterAPick(benchmark::State& state) {
    const league::TPlayerFileContents league = league::ReadPlayerFile(SamplePlayers);
    draft::TDraftState start = draft::MakeDraftState(league.Players, league.TierCount, 4, false);
    runtime::TRandom random(7);
    draft::PlayUntil(start, 5, random, draft::TManualTurns::ByComputer);
    sim::TCoachPlan plan;
    plan.Runs = 1000;
    plan.Seed = 11;
    plan.Opponents = Model(state.range(0));
    plan.Tier.push_back(0);
    for (int16_t i = 1; i <= league.Players.Count(); ++i) {
        plan.Tier.push_back(league.Players[i]->Tier);
    }
    for (auto _ : state) benchmark::DoNotOptimize(sim::Coach(start, plan));
}
BENCHMARK(BM_CoachAfterAPick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
