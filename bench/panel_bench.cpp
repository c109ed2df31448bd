// In-process figures of the companion panel: the odds the worker works out
// after a pick, and what the loop does for the panel on every idle turn.

#include <benchmark/benchmark.h>

#include <string>

#include "draft/draft_state.h"
#include "draft/engine.h"
#include "draft/pick_history.h"
#include "league/league_state.h"
#include "league/player_file.h"
#include "runtime/random.h"
#include "shell/panel_facts.h"
#include "shell/panel_layout.h"
#include "shell/survival_odds.h"

namespace {

const std::string SamplePlayers = std::string(PELLMORA_SAMPLE_DIR) + "/players.csv";

// The bundled league at the start of a draft, home team 1 or 8 (the longest
// gap, 14 picks, between its picks) or 4; played on by the computer's rule to
// the pick after state.range(1) turns.
draft::TDraftState SampleState(int16_t homeTeam, int turns) {
    league::ClearLeagueForTests();
    league::InitLeague();
    league::DataFileName = SamplePlayers;
    league::LoadPlayers();
    draft::BeginDraft();
    league::HomeTeam = homeTeam;
    draft::TDraftState state = draft::SnapshotLeague();
    runtime::TRandom random(3);
    for (int i = 0; i < turns; ++i) draft::TakeTurn(state, random);
    return state;
}

// The worker's job after a pick: 10,000 runs to the home team's next pick.
void BM_PanelOddsAfterAPick(benchmark::State& state) {
    const auto home = static_cast<int16_t>(state.range(0));
    const draft::TDraftState from = SampleState(home, static_cast<int>(state.range(1)));
    const int16_t until = draft::NextPickOf(from, home);
    const int16_t picksBetween =
        static_cast<int16_t>(until - draft::OverallPick(draft::NextOrder(from)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            shell::SimulateSurvival(from, until, shell::SurvivalRuns, 11, nullptr));
    }
    state.counters["picks_between"] = picksBetween;
    league::ClearLeagueForTests();
}
// Home team 8 right after its pick 8: 14 picks to its next, in round 2 (9 is
// its own, so from pick 10 to 16, 7 picks); home team 1 after pick 1: 14.
BENCHMARK(BM_PanelOddsAfterAPick)
    ->Args({1, 1})
    ->Args({8, 9})
    ->Args({4, 4})
    ->Args({1, 100})
    ->Unit(benchmark::kMillisecond);

// What the loop does for the panel at every idle turn: a snapshot of the
// league, the panel's facts and its lines.
void BM_PanelFactsAndLines(benchmark::State& state) {
    SampleState(4, 0);
    for (auto _ : state) {
        const draft::TDraftState snapshot = draft::SnapshotLeague();
        const shell::TPanelFacts facts = shell::GatherPanelFacts(snapshot, false, nullptr, 6);
        benchmark::DoNotOptimize(shell::LayOutPanel(facts, {}, 36, 26));
    }
    league::ClearLeagueForTests();
}
BENCHMARK(BM_PanelFactsAndLines)->Unit(benchmark::kMicrosecond);

}  // namespace
