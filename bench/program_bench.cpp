// In-process figures of the whole program on the in-memory screen: start-up
// to the first complete screen, and a whole 208-pick computer draft with
// every redraw, driven through the real event loop by the fake clock.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "draft/clock.h"
#include "draft/pick_hooks.h"
#include "draft/picks.h"
#include "league/league_state.h"
#include "runtime/time_of_day.h"
#include "shell/application.h"
#include "shell/team_window.h"
#include "tui/pilot.h"

namespace {

// The home team's picks too are made as the computer makes them.
class TComputerHooks : public draft::TPickHooks {
public:
    void ManualPick() override { draft::ComputerPick(); }
    void RedrawRoster(int16_t team) override { shell::RedrawRoster(team); }
};

// A directory holding the bundled league, current while the figure runs.
class TLeagueDir {
public:
    TLeagueDir() : Home(std::filesystem::current_path()) {
        Dir = std::filesystem::temp_directory_path() / ("pellmora-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Dir);
        for (const char* name : {"players.csv", "pellmora.ini"}) {
            std::filesystem::copy_file(std::filesystem::path(PELLMORA_SAMPLE_DIR) / name, Dir / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        std::filesystem::current_path(Dir);
    }
    ~TLeagueDir() {
        std::filesystem::current_path(Home);
        std::filesystem::remove_all(Dir);
    }

private:
    std::filesystem::path Home;
    std::filesystem::path Dir;
};

std::unique_ptr<tui::TPilot> StartProgram() {
    return std::make_unique<tui::TPilot>([](tui::TScreen& screen) {
        auto& memory = static_cast<tui::TMemoryScreen&>(screen);
        runtime::SetClockSource([&memory] {
            int64_t ms = memory.NowMs();
            return runtime::TClockReading{
                static_cast<int16_t>(ms / 3600000 % 24), static_cast<int16_t>(ms / 60000 % 60),
                static_cast<int16_t>(ms / 1000 % 60), static_cast<int16_t>(ms / 10 % 100)};
        });
        shell::TDraftApp app(screen);
        app.Run();
    });
}

void Finish(std::unique_ptr<tui::TPilot>& pilot) {
    pilot.reset();
    draft::InstallPickHooks(nullptr);
    league::ClearLeagueForTests();
    runtime::SetClockSource({});
}

void BM_StartUpToFirstScreen(benchmark::State& state) {
    TLeagueDir dir;
    for (auto _ : state) {
        auto pilot = StartProgram();
        state.PauseTiming();
        Finish(pilot);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstScreen)->Unit(benchmark::kMillisecond);

void BM_WholeDraftOnTheScreen(benchmark::State& state) {
    TLeagueDir dir;
    TComputerHooks hooks;
    for (auto _ : state) {
        state.PauseTiming();
        auto pilot = StartProgram();
        draft::InstallPickHooks(&hooks);
        state.ResumeTiming();
        pilot->Press("F8");
        pilot->Advance(2000LL * league::TeamCount * league::LastRound);
        state.PauseTiming();
        if (!draft::DraftOver()) state.SkipWithError("the draft did not end");
        Finish(pilot);
        state.ResumeTiming();
    }
    state.counters["per_pick_us"] = benchmark::Counter(
        static_cast<double>(league::TeamCount * league::LastRound),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
        benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_WholeDraftOnTheScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
