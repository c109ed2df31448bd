#pragma once

// The clocks of the draft: the local time of day as the wall shows it, and a
// steady clock that only ever moves forward at the pace of real time, read
// together from the system or from a replacement that tests install to step
// time by hand.

#include <cstdint>
#include <functional>

namespace runtime {

struct TClockReading {
    int16_t Hours;       // 0 to 23, local time
    int16_t Minutes;     // 0 to 59
    int16_t Seconds;     // 0 to 59
    int16_t Hundredths;  // 0 to 99
    // The steady clock (CLOCK_MONOTONIC) in hundredths of a second from an
    // origin of its own: wall-clock steps, daylight saving and midnight
    // leave it alone, so differences of it are the time really passed.
    int64_t Steady = 0;
};

// The time now, from the installed source.
TClockReading ReadClock();

// The steady part of ReadClock alone; the real clock then skips the local
// time, which the pick clock does not need.
int64_t ReadSteadyClock();

// Replaces the clock source; an empty function restores the real clocks.
void SetClockSource(std::function<TClockReading()> source);

}  // namespace runtime
