/*
 * Checks the clock readings with a fixed source installed and with the real clock. The source is
 * shared by the whole process, so the test that installs one puts the real clock back with
 * nullptr, and the others do so before they read.
 */
#include "runtime/time_of_day.h"

#include <gtest/gtest.h>

namespace runtime {
namespace {

TEST(TimeOfDay, ReadsAnInstalledSource) {
    SetClockSource([] { return TClockReading{10, 11, 12, 13, 5'000'000'000}; });
    const TClockReading now = ReadClock();
    EXPECT_EQ(now.Hours, 10);
    EXPECT_EQ(now.Minutes, 11);
    EXPECT_EQ(now.Seconds, 12);
    EXPECT_EQ(now.Hundredths, 13);
    // Too large for 32 bits, so a narrowed value would show.
    EXPECT_EQ(now.Steady, 5'000'000'000);
    EXPECT_EQ(ReadSteadyClock(), 5'000'000'000);
    SetClockSource(nullptr);
}

TEST(TimeOfDay, RealClockGivesValuesInRange) {
    SetClockSource(nullptr);
    const TClockReading now = ReadClock();
    EXPECT_GE(now.Hours, 0);
    EXPECT_LE(now.Hours, 23);
    EXPECT_GE(now.Minutes, 0);
    EXPECT_LE(now.Minutes, 59);
    EXPECT_GE(now.Seconds, 0);
    EXPECT_LE(now.Seconds, 59);
    EXPECT_GE(now.Hundredths, 0);
    EXPECT_LE(now.Hundredths, 99);
}

TEST(TimeOfDay, RealSteadyClockNeverGoesBack) {
    SetClockSource(nullptr);
    int64_t before = ReadSteadyClock();
    // Both functions must read the same steady scale; equal readings are allowed.
    EXPECT_GE(ReadClock().Steady, before);
    for (int i = 0; i < 1000; ++i) {
        const int64_t now = ReadSteadyClock();
        EXPECT_GE(now, before);
        before = now;
    }
}

}  // namespace
}  // namespace runtime
