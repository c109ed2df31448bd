#pragma once

// The league clock read from a fake clock that counts milliseconds: the
// program tests and figures read the in-memory screen's clock this way, the
// draft tests their own count.

#include <cstdint>

#include "runtime/time_of_day.h"

namespace support {

// The time of day ms milliseconds after a midnight; a day later it is
// midnight again.
inline runtime::TClockReading ClockReadingAt(int64_t ms) {
    ms %= 24LL * 3600 * 1000;
    return runtime::TClockReading{
        static_cast<int16_t>(ms / 3600000), static_cast<int16_t>(ms / 60000 % 60),
        static_cast<int16_t>(ms / 1000 % 60), static_cast<int16_t>(ms / 10 % 100)};
}

}  // namespace support
