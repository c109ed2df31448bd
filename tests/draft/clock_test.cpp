/*
 * Checks the draft's timing and turn order on the global league state, with a clock moved by hand
 * so that waits are exact to a hundredth of a second. The TimeOfDay tests set or remove the clock
 * source themselves; the ClockTest cases get a fresh league and a fake clock at noon from their
 * fixture. The timing tests set PickSeconds, call StartClock, move time with Advance, then ask
 * PickDue or let PollClock make the pick. The order tests call NextPick directly, without waiting.
 * Results are read from the globals, from the count of drafted players and from what the hooks
 * recorded.
 */
#include "draft/clock.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/draft/draft_test_support.h"

namespace draft {
namespace {

using namespace league;
using testing_support::Advance;
using testing_support::ClockReads;
using testing_support::DraftTest;
using testing_support::FakeNow;
using testing_support::InstallFakeClock;
using testing_support::LoadTable;
using testing_support::WallShift;

// 208 players, exactly what the eight rosters take, so every pick fits.
std::vector<TPlayer> FullLeague() {
    std::vector<TPlayer> players;
    for (int16_t team = 1; team <= TeamCount; ++team) {
        for (int16_t slot = 1; slot <= SlotCount; ++slot) {
            // Multiplying before dividing matters, since size() / 208 alone would be 0 throughout.
            // The size runs from 0 to 207, so tiers fall from TierTop to no lower than 1 and equal
            // tiers stay together, the grouping LoadTable leaves to its caller.
            const auto tier = static_cast<int16_t>(TierTop - players.size() * TierTop / 208);
            players.push_back({"P" + std::to_string(players.size() + 1), tier, SlotPosition[slot]});
        }
    }
    return players;
}

// Leaves its fixed reading installed as the clock source, so a test that calls it must end with
// SetClockSource(nullptr) or later tests would read a frozen clock. The lambda captures by value
// because it outlives the parameters.
int32_t Centiseconds(int16_t h, int16_t m, int16_t s, int16_t hh) {
    runtime::SetClockSource([=] { return runtime::TClockReading{h, m, s, hh}; });
    return TimeOfDay();
}

TEST(TimeOfDay, CountsHundredthsSinceMidnight) {
    struct {
        int16_t h, m, s, hh;
        int32_t value;
    } const cases[] = {
        {0, 0, 0, 0, 0},         {0, 0, 0, 1, 1},           {0, 0, 1, 0, 100},
        {0, 1, 0, 0, 6000},      {1, 0, 0, 0, 360000},      {10, 10, 59, 99, 3665999},
        {10, 11, 0, 0, 3666000}, {23, 59, 59, 99, 8639999},
    };
    // For 10:10:59.99 the sum is 3600000 + 60000 + 5900 + 99 = 3665999, and the next row, one
    // hundredth later, carries into the minute.
    for (const auto& c : cases) {
        EXPECT_EQ(Centiseconds(c.h, c.m, c.s, c.hh), c.value) << c.h << ":" << c.m << ":" << c.s;
    }
    runtime::SetClockSource(nullptr);
}

TEST(TimeOfDay, RisesByOneIntoEveryMinute) {
    for (int16_t h = 0; h < 24; ++h) {
        for (int16_t m = 0; m < 60; ++m) {
            const int32_t before = Centiseconds(h, m, 59, 99);
            const int16_t nextM = static_cast<int16_t>((m + 1) % 60);
            const int16_t nextH = static_cast<int16_t>(m == 59 ? (h + 1) % 24 : h);
            const int32_t after = Centiseconds(nextH, nextM, 0, 0);
            // From 23:59:59.99 the count drops from 8639999 to 0, the one minute change of the day
            // where it does not rise.
            if (h == 23 && m == 59) {
                EXPECT_EQ(after, 0);
            } else {
                EXPECT_EQ(after, before + 1) << h << ":" << m;
            }
        }
    }
    runtime::SetClockSource(nullptr);
}

TEST(TimeOfDay, RealClockLiesWithinTheDay) {
    runtime::SetClockSource(nullptr);
    const int32_t now = TimeOfDay();
    EXPECT_GE(now, 0);
    EXPECT_LT(now, CentisecondsPerDay);
}

using ClockTest = DraftTest;

TEST_F(ClockTest, StartClockTakesTheTimeAndRuns) {
    StartClock();
    EXPECT_TRUE(DraftRunning);
    EXPECT_EQ(LastPickTime, FakeNow);
}

TEST_F(ClockTest, AFirstPickIsDueAtOnceWithoutReadingTheClock) {
    ASSERT_TRUE(FirstPick);
    ClockReads = 0;
    // FirstPick alone makes the pick due, and asking clears it, so a second call would be judged
    // by the clock.
    EXPECT_TRUE(PickDue());
    EXPECT_FALSE(FirstPick);
    EXPECT_EQ(ClockReads, 0);
}

TEST_F(ClockTest, APickIsDueAfterPickSeconds) {
    // With FirstPick left set, the first PickDue would answer true whatever time had passed.
    FirstPick = false;
    PickSeconds = 2;
    StartClock();
    Advance(199);
    EXPECT_FALSE(PickDue());
    Advance(1);
    EXPECT_TRUE(PickDue());
    // An overdue pick stays due: asking does not restart the wait.
    Advance(5000);
    EXPECT_TRUE(PickDue());
}

TEST_F(ClockTest, ASpeedChangeActsAtTheNextCheck) {
    FirstPick = false;
    PickSeconds = 120;
    StartClock();
    Advance(250);
    EXPECT_FALSE(PickDue());
    // The limit is applied when PickDue is called, not fixed by StartClock: 250 hundredths are
    // short of 12000 but past 200.
    PickSeconds = 2;
    EXPECT_TRUE(PickDue());
}

TEST_F(ClockTest, TheClockCountsTheDayItCrossesAtMidnight) {
    FirstPick = false;
    PickSeconds = 2;
    FakeNow = 8639950;  // 23:59:59.50
    StartClock();
    const int32_t wallAtStart = TimeOfDay();
    Advance(199);  // 00:00:01.49: 199 hundredths on
    // Makes sure the wall clock really wrapped, from 8639950 to 149; a plain difference of the two
    // would be negative and the pick would seem far off.
    ASSERT_LT(TimeOfDay(), wallAtStart);
    EXPECT_FALSE(PickDue());
    Advance(1);
    EXPECT_TRUE(PickDue());
}

// The time passed is read on the steady clock: a wall clock stepped during
// the wait (daylight saving, a set system clock) neither brings the pick early
// nor holds it back, and a steady clock past 2^31 or 2^32 hundredths (a long
// uptime) still counts from where it was.
TEST_F(ClockTest, APickIsDueOnceItsSecondsHaveReallyPassedWhateverTheWallDoes) {
    constexpr int32_t Hour = 360000;
    constexpr int32_t Noon = 12 * Hour;
    // The rows start 100 hundredths below these values, so the steady clock crosses them one
    // second into the wait, where a signed or unsigned 32-bit count would wrap.
    constexpr int64_t Wrap31 = int64_t{1} << 31;
    constexpr int64_t Wrap32 = int64_t{1} << 32;
    struct {
        const char* what;
        int64_t steadyAtStart;
        int32_t wallAtStart;  // the time of day at StartClock
        int32_t wallStep;     // the wall clock's step during the wait
        int32_t passed;       // centiseconds really passed
        bool due;
    } const cases[] = {
        {"no step, a hundredth short", 5000, Noon, 0, 11999, false},
        {"no step, on time", 5000, Noon, 0, 12000, true},
        {"+1 h, at once", 5000, Noon, +Hour, 100, false},
        {"+1 h, a hundredth short", 5000, Noon, +Hour, 11999, false},
        {"+1 h, on time", 5000, Noon, +Hour, 12000, true},
        {"-1 h, at once", 5000, Noon, -Hour, 100, false},
        {"-1 h, a hundredth short", 5000, Noon, -Hour, 11999, false},
        {"-1 h, on time", 5000, Noon, -Hour, 12000, true},
        {"-1 h across 03:00", 5000, 3 * Hour - 6000, -Hour, 1200, false},
        {"+1 h across midnight", 5000, 24 * Hour - 3000, +Hour, 11999, false},
        {"-1 h across midnight", 5000, 1000, -Hour, 12000, true},
        {"steady past 2^31, short", Wrap31 - 100, Noon, 0, 11999, false},
        {"steady past 2^31, on time", Wrap31 - 100, Noon, 0, 12000, true},
        {"steady past 2^32, short", Wrap32 - 100, Noon, -Hour, 11999, false},
        {"steady past 2^32, on time", Wrap32 - 100, Noon, +Hour, 12000, true},
    };
    for (const auto& c : cases) {
        FirstPick = false;
        PickSeconds = 120;
        InstallFakeClock(c.steadyAtStart);
        // Must follow InstallFakeClock, which zeroes WallShift. For a start of 2^31 - 100 the
        // steady clock stands at 4763548 within its day, so noon (4320000) needs a shift of
        // -443548; the fake clock brings negative sums back into the day.
        WallShift = static_cast<int32_t>(c.wallAtStart - c.steadyAtStart % CentisecondsPerDay);
        ASSERT_EQ(TimeOfDay(), c.wallAtStart) << c.what;
        StartClock();
        // Stepped after StartClock and without touching FakeNow, so the two clocks disagree about
        // how long the wait has been.
        WallShift += c.wallStep;
        Advance(c.passed);
        EXPECT_EQ(PickDue(), c.due) << c.what;
        EXPECT_EQ(CentisecondsToPick(), c.due ? 0 : 12000 - c.passed) << c.what;
    }
}

TEST_F(ClockTest, ALongWaitAcrossMidnightIsDue) {
    FirstPick = false;
    PickSeconds = 120;
    FakeNow = 8639000;
    StartClock();
    // From 23:59:50 to 00:01:50 on the wall, exactly the 120 seconds allowed.
    Advance(12000);
    EXPECT_TRUE(PickDue());
}

TEST_F(ClockTest, TheTimeToThePickFollowsTheClockAndChangesNothing) {
    FirstPick = true;
    EXPECT_EQ(CentisecondsToPick(), 0);
    // Unlike PickDue, CentisecondsToPick leaves the flag set, so it can be asked for display
    // without using up the first pick.
    EXPECT_TRUE(FirstPick);
    FirstPick = false;
    PickSeconds = 2;
    FakeNow = 8639950;  // across midnight too
    StartClock();
    struct {
        int32_t advance;
        int32_t left;
    } steps[] = {{0, 200}, {150, 50}, {49, 1}, {1, 0}, {500, 0}};
    // The advances add up to 0, 150, 199, 200 and 700 hundredths; past the limit the time left
    // stays 0 and does not go negative.
    for (const auto& step : steps) {
        Advance(step.advance);
        EXPECT_EQ(CentisecondsToPick(), step.left) << step.advance;
        EXPECT_EQ(PickDue(), step.left == 0) << step.advance;
    }
}

TEST_F(ClockTest, PauseThenRunWaitsPickSecondsFromRun) {
    LoadTable(FullLeague());
    PickSeconds = 2;
    StartClock();
    PollClock();  // the first pick, at once
    ASSERT_EQ(Drafted(), 1);
    Advance(100);
    // Stopping is just clearing the flag. By the next poll 600 hundredths have passed, three times
    // the limit, and still no pick is made.
    DraftRunning = false;  // Pause
    Advance(500);
    PollClock();
    EXPECT_EQ(Drafted(), 1);
    // Starting again takes a new LastPickTime, so neither the 100 hundredths before the pause nor
    // the 500 during it count.
    StartClock();  // Run, five seconds later
    Advance(199);
    PollClock();
    EXPECT_EQ(Drafted(), 1);
    Advance(1);
    PollClock();
    EXPECT_EQ(Drafted(), 2);
}

TEST_F(ClockTest, RunAfterAResetPicksForTeam1AtOnceAndTeam2PickSecondsLater) {
    LoadTable(FullLeague());
    PickSeconds = 5;
    StartClock();
    PollClock();
    EXPECT_EQ(CurrentTeam, 1);
    EXPECT_EQ(Drafted(), 1);
    EXPECT_TRUE(DraftRunning);
    EXPECT_EQ(LastPickTime, FakeNow);
    // The first poll used up FirstPick, so team 2 has to wait the full 500 hundredths.
    Advance(499);
    PollClock();
    EXPECT_EQ(Drafted(), 1);
    Advance(1);
    PollClock();
    EXPECT_EQ(CurrentTeam, 2);
    EXPECT_EQ(Drafted(), 2);
}

TEST_F(ClockTest, AStoppedClockIsNotAsked) {
    ASSERT_TRUE(FirstPick);
    DraftRunning = false;
    PollClock();
    // PickDue would have cleared the flag, so finding it set shows that PollClock did not even
    // ask.
    EXPECT_TRUE(FirstPick);
    EXPECT_EQ(PickInRound, 0);
}

TEST_F(ClockTest, TheOrderSnakesThroughTheRounds) {
    LoadTable(FullLeague());
    struct {
        int16_t round;
        int16_t direction;
        std::vector<int16_t> teams;
    } const rounds[] = {
        {1, Ascending, {1, 2, 3, 4, 5, 6, 7, 8}},
        {2, Descending, {8, 7, 6, 5, 4, 3, 2, 1}},
        {3, Ascending, {1, 2, 3, 4, 5, 6, 7, 8}},
        {4, Descending, {8, 7, 6, 5, 4, 3, 2, 1}},
    };
    for (const auto& r : rounds) {
        for (size_t place = 0; place < r.teams.size(); ++place) {
            // NextPick moves the order on first and then makes the pick, so afterwards the globals
            // describe the turn just taken.
            NextPick();
            EXPECT_EQ(Round, r.round);
            EXPECT_EQ(Direction, r.direction);
            EXPECT_EQ(PickInRound, static_cast<int16_t>(place + 1));
            EXPECT_EQ(CurrentTeam, r.teams[place]) << "round " << r.round << " place " << place + 1;
            EXPECT_TRUE(DraftRunning);
        }
    }
    for (int16_t round = 5; round <= LastRound; ++round) {
        for (int16_t place = 1; place <= TeamCount; ++place) {
            NextPick();
            // Even rounds mirror the place: in round 6, place 3 belongs to team 9 - 3 = 6.
            EXPECT_EQ(CurrentTeam, round % 2 == 1 ? place : TeamCount + 1 - place);
            EXPECT_EQ(Round, round);
        }
    }
    EXPECT_EQ(Drafted(), 208);
}

TEST_F(ClockTest, TheHomeTeamPicksByHandInAStandardLeague) {
    LoadTable(FullLeague());
    HomeTeam = 3;
    PerpetualLeague = false;
    std::vector<int> manualPicks;
    for (int pick = 1; pick <= 32; ++pick) {
        const size_t before = hooks_.ManualTeams.size();
        NextPick();
        if (hooks_.ManualTeams.size() > before) manualPicks.push_back(pick);
    }
    // Team 3 is sixth in the even rounds, hence 8 + 6 = 14 and 24 + 6 = 30; in round 3 it is
    // third, 16 + 3 = 19.
    EXPECT_EQ(manualPicks, (std::vector<int>{3, 14, 19, 30}));
    EXPECT_EQ(hooks_.ManualTeams, (std::vector<int16_t>{3, 3, 3, 3}));
    EXPECT_EQ(Drafted(), 32);  // the other 28 by the computer
}

TEST_F(ClockTest, APerpetualLeaguePicksRounds1To5ByHand) {
    LoadTable(FullLeague());
    HomeTeam = 6;
    PerpetualLeague = true;
    for (int pick = 1; pick <= 40; ++pick) {
        NextPick();
        // Five rounds of eight teams make 40 turns, each of which must reach the hook, whichever
        // team is HomeTeam.
        ASSERT_EQ(hooks_.ManualTeams.size(), static_cast<size_t>(pick));
        EXPECT_EQ(hooks_.ManualTeams.back(), CurrentTeam);
    }
    const size_t afterRound5 = hooks_.ManualTeams.size();
    for (int pick = 41; pick <= 208; ++pick) NextPick();
    // From round 6 on only the home team's pick, once a round, is made by hand.
    EXPECT_EQ(hooks_.ManualTeams.size(), afterRound5 + (LastRound - 5));
    for (size_t i = afterRound5; i < hooks_.ManualTeams.size(); ++i) {
        EXPECT_EQ(hooks_.ManualTeams[i], 6);
    }
}

TEST_F(ClockTest, TheDraftEndsAfterRound26) {
    LoadTable(FullLeague());
    for (int pick = 1; pick <= 208; ++pick) NextPick();
    ASSERT_EQ(Drafted(), 208);
    // The last pick does not end the draft by itself; the end is found when the next turn is asked
    // for.
    EXPECT_FALSE(DraftOver());

    // Cleared so that the empty lists below speak for the 209th call alone.
    hooks_.Redraws.clear();
    hooks_.ManualTeams.clear();
    NextPick();
    EXPECT_TRUE(DraftOver());
    EXPECT_EQ(Round, LastRound + 1);
    EXPECT_FALSE(DraftRunning);
    EXPECT_TRUE(hooks_.Redraws.empty());
    EXPECT_TRUE(hooks_.ManualTeams.empty());

    // A later Run never leads to a pick.
    for (int i = 0; i < 20; ++i) {
        StartClock();
        // A full wait goes by before each poll, so a pick would be due if the draft were still on.
        Advance(PickSeconds * 100);
        PollClock();
        EXPECT_FALSE(DraftRunning);
    }
    EXPECT_EQ(Drafted(), 208);
    EXPECT_TRUE(hooks_.Redraws.empty());

    // Until a reset begins a new draft.
    BeginDraft();
    // The reset sets FirstPick again, so the poll picks without any Advance.
    StartClock();
    PollClock();
    EXPECT_EQ(Drafted(), 1);
    EXPECT_EQ(CurrentTeam, 1);
}

TEST_F(ClockTest, WithoutHooksAManualPickMakesNoPick) {
    InstallPickHooks(nullptr);
    LoadTable(FullLeague());
    HomeTeam = 1;
    // The turn is used up though nobody is drafted: the order stands at team 1 and the next call
    // goes on to team 2.
    NextPick();
    EXPECT_EQ(CurrentTeam, 1);
    EXPECT_EQ(Drafted(), 0);
    EXPECT_TRUE(DraftRunning);
    NextPick();  // team 2, by the computer
    EXPECT_EQ(Drafted(), 1);
}

// Sixteen catchers: each team takes one into slot 5. After that a computer
// team has no room for a catcher while its other starting slots are open, but
// the home team may use reserve slot 19.
TEST_F(ClockTest, ATeamThatNobodyFitsIsPassed) {
    std::vector<TPlayer> catchers;
    for (int i = 1; i <= 16; ++i) catchers.push_back({"C" + std::to_string(i), 1, PosC});
    LoadTable(catchers);
    HomeTeam = 3;
    for (int pick = 1; pick <= 8; ++pick) NextPick();
    ASSERT_EQ(Drafted(), 8);

    // Round 2 runs 8, 7, ..., 1; only team 3 can take a catcher.
    for (int16_t team = 8; team >= 3; --team) {
        hooks_.Redraws.clear();
        hooks_.ManualTeams.clear();
        const int before = Drafted();
        // Moves the time a little before each turn, so that the LastPickTime check proves a passed
        // turn takes the time as well as a made one.
        FakeNow += 37;
        NextPick();
        EXPECT_EQ(CurrentTeam, team);
        EXPECT_TRUE(DraftRunning) << "team " << team;
        EXPECT_EQ(LastPickTime, FakeNow);
        if (team == 3) {
            EXPECT_EQ(hooks_.ManualTeams, (std::vector<int16_t>{3}));
            EXPECT_EQ(Drafted(), before + 1);
            EXPECT_TRUE(Rosters[3][19]->Filled);
        } else {
            EXPECT_TRUE(hooks_.ManualTeams.empty()) << "team " << team;
            EXPECT_TRUE(hooks_.Redraws.empty()) << "team " << team;
            EXPECT_EQ(Drafted(), before) << "team " << team;
        }
    }
    EXPECT_FALSE(DraftOver());

    // Now nobody fits anyone: at team 2's turn the draft is over, as after
    // the last round.
    const TText<15> last = LastPlayerName;
    hooks_.Redraws.clear();
    NextPick();
    // The order had already moved to team 2 when the end was found, and it stays there.
    EXPECT_EQ(CurrentTeam, 2);
    EXPECT_TRUE(hooks_.Redraws.empty());
    EXPECT_TRUE(DraftOver());
    EXPECT_FALSE(DraftRunning);
    EXPECT_TRUE(LastPlayerName == last);
    StartClock();
    PollClock();
    PollClock();
    EXPECT_FALSE(DraftRunning);
    EXPECT_EQ(Drafted(), 9);
}

TEST_F(ClockTest, AnEmptyLeagueEndsTheDraftAtItsFirstPick) {
    // No table is loaded, so the fixture's league has no players; the first pick is due at once
    // and finds nobody to take.
    StartClock();
    PollClock();
    EXPECT_TRUE(DraftOver());
    EXPECT_FALSE(DraftRunning);
    EXPECT_TRUE(hooks_.ManualTeams.empty());
    EXPECT_TRUE(hooks_.Redraws.empty());
}

TEST_F(ClockTest, PlayersWhoFitNoSlotEndTheDraft) {
    // Undrafted players alone do not keep the draft going: no slot takes positions 9, 0 or 13.
    LoadTable({{"Nine", 10, 9}, {"Zero", 5, 0}, {"Dh", 1, 13}});
    StartClock();
    PollClock();
    EXPECT_TRUE(DraftOver());
    EXPECT_EQ(Drafted(), 0);
}

}  // namespace
}  // namespace draft
