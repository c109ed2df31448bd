#pragma once

// What the draft tests share: a league built in memory, hooks that record
// what the engine asks of the application, and a clock stepped by hand.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "draft/clock.h"
#include "draft/pick_history.h"
#include "draft/pick_hooks.h"
#include "draft/picks.h"
#include "league/league_state.h"
#include "league/player_file.h"
#include "runtime/random.h"
#include "runtime/time_of_day.h"
#include "tests/support/fake_clock.h"

namespace draft::testing_support {

struct TRedraw {
    int16_t Team;
    bool Highlighted;  // HighlightPick during the redraw
    friend bool operator==(const TRedraw&, const TRedraw&) = default;
};

class TRecordingHooks : public TPickHooks {
  public:
    void ManualPick() override {
        ManualTeams.push_back(league::CurrentTeam);
        if (PickByComputer) ComputerPick();
    }
    void RedrawRoster(int16_t team) override { Redraws.push_back({team, league::HighlightPick}); }

    bool PickByComputer = true;  // the manual pick is made as the computer would
    std::vector<int16_t> ManualTeams;
    std::vector<TRedraw> Redraws;
};

// The steady clock reads FakeNow, in centiseconds; the wall clock shows
// FakeNow + WallShift as the time of day, so a test steps the wall clock
// (daylight saving, a set system clock) by changing WallShift alone.
inline int64_t FakeNow = 0;
inline int32_t WallShift = 0;
inline int ClockReads = 0;

inline void InstallFakeClock(int64_t now) {
    FakeNow = now;
    WallShift = 0;
    ClockReads = 0;
    runtime::SetClockSource([] {
        ++ClockReads;
        const int64_t wall =
            ((FakeNow + WallShift) % CentisecondsPerDay + CentisecondsPerDay) % CentisecondsPerDay;
        runtime::TClockReading reading = support::ClockReadingAt(wall * 10);
        reading.Steady = FakeNow;
        return reading;
    });
}

inline void Advance(int32_t centiseconds) {
    FakeNow += centiseconds;
}

// Makes players the league's table (tiers as given, grouped by the caller)
// and resets the draft.
inline void LoadTable(const std::vector<league::TPlayer>& players) {
    league::TPlayerFileContents contents;
    for (const auto& player : players) {
        contents.Players.Append(player);
        ++contents.TierCount[player.Tier];
    }
    league::AdoptPlayerTable(std::move(contents));
    BeginDraft();
}

// A fresh league around every test: InitLeague, a fixed seed, the recording
// hooks installed, the clock at noon.
class DraftTest : public ::testing::Test {
  protected:
    void SetUp() override {
        league::ClearLeagueForTests();
        league::InitLeague();
        BeginDraft();
        runtime::SeedRandom(20240601);
        InstallPickHooks(&hooks_);
        InstallFakeClock(int64_t{12} * 360000);
    }
    void TearDown() override {
        InstallPickHooks(nullptr);
        runtime::SetClockSource(nullptr);
        league::ClearLeagueForTests();
    }

    // Team t's slots 1 to 26, filled or not.
    static void FillSlots(int16_t team, int16_t from, int16_t to) {
        for (int16_t s = from; s <= to; ++s) {
            league::Rosters[team][s]->Filled = true;
            league::Rosters[team][s]->Name = "Taken";
        }
    }

    static int FilledSlots() {
        int filled = 0;
        for (int t = 1; t <= league::TeamCount; ++t) {
            for (int s = 1; s <= league::SlotCount; ++s) filled += league::Rosters[t][s]->Filled;
        }
        return filled;
    }

    static int Drafted() {
        int drafted = 0;
        for (int i = 1; i <= league::PlayerCount; ++i) drafted += league::Players[i]->Drafted;
        return drafted;
    }

    TRecordingHooks hooks_;
};

}  // namespace draft::testing_support
