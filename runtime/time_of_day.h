#pragma once

// The local time of day, read from the system clock or from a replacement
// that tests install to step time by hand.

#include <cstdint>
#include <functional>

namespace runtime {

struct TClockReading {
    int16_t Hours;       // 0 to 23
    int16_t Minutes;     // 0 to 59
    int16_t Seconds;     // 0 to 59
    int16_t Hundredths;  // 0 to 99
};

// The time of day now, from the installed source.
TClockReading ReadClock();

// Replaces the clock source; an empty function restores the real local clock.
void SetClockSource(std::function<TClockReading()> source);

}  // namespace runtime
