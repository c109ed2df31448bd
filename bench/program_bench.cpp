// In-process figures of the whole program on the in-memory screen: start-up
// to the first complete screen, a whole 208-pick computer draft with every
// redraw, driven through the real event loop by the fake clock, the home
// team's pick dialog: opening it and picking with it, and a whole redraw.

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
#include "shell/commands.h"
#include "shell/team_window.h"
#include "tests/support/fake_clock.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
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
        Dir = std::filesystem::temp_directory_path() /
              ("pellmora-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Dir);
        for (const char* name : {"players.csv", "pellmora.ini"}) {
            std::filesystem::copy_file(std::filesystem::path(PELLMORA_SAMPLE_DIR) / name,
                                       Dir / name,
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
        runtime::SetClockSource([&memory] { return support::ClockReadingAt(memory.NowMs()); });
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
// The program runs on the pilot's thread, so the figures are wall-clock
// time: the CPU time of the benchmark's own thread is only its waiting.
BENCHMARK(BM_StartUpToFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    // Seconds a pick, the turns of the event loop between picks included:
    // the fake clock moves on by the length of each wait, which while the
    // clock runs ends when the next pick falls due, so the 416 seconds of a
    // draft are a few turns of the loop a pick.
    state.counters["s_per_pick"] = benchmark::Counter(
        static_cast<double>(league::TeamCount * league::LastRound),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
        benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_WholeDraftOnTheScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The program with team 1 at home (through the Draft Position dialog, as a
// user sets it), so that the first pick of the draft is the home team's and
// its dialog lists all 454 players.
std::unique_ptr<tui::TPilot> StartWithHomeTeamFirst() {
    auto pilot = StartProgram();
    pilot->Send(tui::TEvent::Command(shell::cmHomeTeam));
    pilot->Type("1");
    pilot->Press("Enter");
    return pilot;
}

bool PickDialogOpen(const tui::TPilot& pilot) {
    return pilot.Screen().find("Draft Next Player") != std::string::npos;
}

// From F8 to the dialog waiting for the user: the pick falls due at once,
// the dialog is built from the league (eight player lists, the home roster)
// and drawn.
void BM_OpenPickDialog(benchmark::State& state) {
    TLeagueDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        auto pilot = StartWithHomeTeamFirst();
        state.ResumeTiming();
        pilot->Press("F8");
        state.PauseTiming();
        if (!PickDialogOpen(*pilot)) state.SkipWithError("the pick dialog did not open");
        pilot->Press("Enter");
        Finish(pilot);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPickDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

// From Enter in the open dialog to the program waiting again: the choice is
// read, placed and recorded, the dialog destroyed and the screen under it
// drawn again.
void BM_PickWithTheDialog(benchmark::State& state) {
    TLeagueDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        auto pilot = StartWithHomeTeamFirst();
        pilot->Press("F8");
        if (!PickDialogOpen(*pilot)) state.SkipWithError("the pick dialog did not open");
        state.ResumeTiming();
        pilot->Press("Enter");
        state.PauseTiming();
        if (PickDialogOpen(*pilot)) state.SkipWithError("the pick dialog stayed open");
        Finish(pilot);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PickWithTheDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of the two figures above: a key that changes nothing (Pause
// while the draft is stopped), from the pilot to the program and back.
void BM_KeyThatChangesNothing(benchmark::State& state) {
    TLeagueDir dir;
    auto pilot = StartProgram();
    for (auto _ : state) {
        pilot->Press("F9");
    }
    Finish(pilot);
}
BENCHMARK(BM_KeyThatChangesNothing)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A whole redraw of the program's screen, on this thread with no event loop:
// every view draws and clips its cells, nothing is sent to a screen. With
// argument 1 a dialog as large as the pick dialog lies in front of the team
// windows, so most of their cells are clipped away.
void BM_RedrawWholeScreen(benchmark::State& state) {
    TLeagueDir dir;
    {
        tui::TMemoryScreen screen(80, 25, tui::ScreenMode::Color);
        shell::TDraftApp app(screen);
        if (state.range(0) == 1) {
            tui::Desktop->Insert(
                std::make_unique<tui::TDialog>(tui::TRect(2, 1, 77, 22), "Draft Next Player"));
        }
        for (auto _ : state) app.Redraw();
    }
    draft::InstallPickHooks(nullptr);
    league::ClearLeagueForTests();
}
BENCHMARK(BM_RedrawWholeScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
