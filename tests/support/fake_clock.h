#pragma once

// The league clock read from a fake clock that counts milliseconds: the
// program tests and figures read the in-memory screen's clock this way, the
// draft tests their own count.

#include <cstdint>

#include "runtime/time_of_day.h"

namespace support {

// The clocks ms milliseconds after a midnight: the time of day (a day later
// it is midnight again) and the steady clock, which reads ms / 10 and never
// wraps.
inline runtime::TClockReading ClockReadingAt(int64_t ms) {
    const int64_t steady = ms / 10;
    ms %= 24LL * 3600 * 1000;
    return runtime::TClockReading{
        static_cast<int16_t>(ms / 3600000), static_cast<int16_t>(ms / 60000 % 60),
        static_cast<int16_t>(ms / 1000 % 60), static_cast<int16_t>(ms / 10 % 100), steady};
}

}  // namespace support
