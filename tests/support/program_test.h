#pragma once

// Runs the whole draft program on the in-memory screen, in a temporary
// directory of its own, with the league clock reading the screen's fake
// clock. Tests write the files the program should find before Start().
// The program tests of the shell and of the dialogs share it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "league/league_state.h"
#include "runtime/time_of_day.h"
#include "shell/application.h"
#include "shell/team_window.h"
#include "tests/support/fake_clock.h"
#include "tests/support/league_file.h"
#include "tui/pilot.h"

namespace shell::testing {

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Home = std::filesystem::current_path();
        std::random_device rd;
        Dir = std::filesystem::temp_directory_path() /
              ("pellmora-program-" + std::to_string(rd()) + std::to_string(::getpid()));
        std::filesystem::create_directories(Dir);
        std::filesystem::current_path(Dir);
    }

    void TearDown() override {
        Pilot.reset();
        league::ClearLeagueForTests();
        runtime::SetClockSource({});
        std::filesystem::current_path(Home);
        std::error_code ec;
        std::filesystem::remove_all(Dir, ec);
    }

    void WriteFile(const std::filesystem::path& name, const std::string& content) {
        std::filesystem::path path = name.is_absolute() ? name : Dir / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << content;
    }

    // The player file of n players per group (see league_file.h).
    static std::string League(int n) { return support::League(n); }

    // Writes pellmora.ini naming players.csv with this content.
    void WriteLeague(const std::string& players) {
        WriteFile("pellmora.ini", "players.csv\r\n");
        WriteFile("players.csv", players);
    }

    // Runs the program as if started with options on its command line, on a
    // screen of width x height.
    void Start(tui::ScreenMode mode = tui::ScreenMode::Color, const TStartOptions& options = {},
               int width = 80, int height = 25) {
        Pilot = std::make_unique<tui::TPilot>(
            [options](tui::TScreen& screen) {
                auto& memory = static_cast<tui::TMemoryScreen&>(screen);
                runtime::SetClockSource(
                    [&memory] { return support::ClockReadingAt(memory.NowMs()); });
                TDraftApp app(screen, options);
                App = &app;
                app.Run();
                App = nullptr;
            },
            width, height, mode);
    }

    // The text of a team window's roster line (0 to 8), as shown.
    std::string RosterLine(int team, int line) const {
        tui::TRect r = TeamWindowBounds(static_cast<int16_t>(team));
        return Pilot->Text(r.A.X + 1, r.A.Y + 2 + line, 17);
    }
    uint8_t RosterAttr(int team, int line) const {
        tui::TRect r = TeamWindowBounds(static_cast<int16_t>(team));
        return Pilot->AttrAt(r.A.X + 1, r.A.Y + 2 + line);
    }
    // The top frame line of a team window.
    std::string TitleLine(int team) const {
        tui::TRect r = TeamWindowBounds(static_cast<int16_t>(team));
        return Pilot->Text(r.A.X, r.A.Y + 1, 19);
    }

    std::filesystem::path Home;
    std::filesystem::path Dir;
    std::unique_ptr<tui::TPilot> Pilot;
    // The program while it runs; the test may look at it while it waits.
    static inline TDraftApp* App = nullptr;
};

}  // namespace shell::testing
