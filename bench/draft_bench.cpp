// In-process figures of the screen-free layers: loading the bundled league
// and a whole 208-pick computer draft.

#include <benchmark/benchmark.h>

#include <string>

#include "draft/clock.h"
#include "draft/pick_history.h"
#include "draft/pick_hooks.h"
#include "draft/picks.h"
#include "league/league_state.h"
#include "league/player_file.h"
#include "runtime/random.h"

namespace {

const std::string SamplePlayers = std::string(PELLMORA_SAMPLE_DIR) + "/players.csv";

// Every pick, the home team's too, made as the computer makes it.
class TComputerHooks : public draft::TPickHooks {
  public:
    // The draft calls back here when a pick is left to the user, so with this class installed no
    // pick waits for input.
    void ManualPick() override { draft::ComputerPick(); }
    void RedrawRoster(int16_t) override {}
};

void BM_LoadBundledLeague(benchmark::State& state) {
    // Set-up stays outside the timed loop. From the second iteration on, LoadPlayers runs on a
    // league that is already loaded, with no clearing in between.
    league::ClearLeagueForTests();
    league::InitLeague();
    league::DataFileName = SamplePlayers;
    for (auto _ : state) {
        benchmark::DoNotOptimize(league::LoadPlayers());
    }
    league::ClearLeagueForTests();
}
BENCHMARK(BM_LoadBundledLeague)->Unit(benchmark::kMicrosecond);

void BM_WholeComputerDraft(benchmark::State& state) {
    league::ClearLeagueForTests();
    league::InitLeague();
    league::DataFileName = SamplePlayers;
    league::LoadPlayers();
    TComputerHooks hooks;
    draft::InstallPickHooks(&hooks);
    // The history the program keeps, undo's states with it.
    draft::TPickHistory history;
    draft::InstallPickHistory(&history);
    runtime::SeedRandom(7);
    int picks = 0;
    for (auto _ : state) {
        draft::BeginDraft();
        while (!draft::DraftOver()) {
            draft::NextPick();
            ++picks;
        }
    }
    state.counters["picks"] = benchmark::Counter(picks, benchmark::Counter::kAvgIterations);
    draft::InstallPickHistory(nullptr);
    draft::InstallPickHooks(nullptr);
    league::ClearLeagueForTests();
}
BENCHMARK(BM_WholeComputerDraft)->Unit(benchmark::kMicrosecond);

}  // namespace
