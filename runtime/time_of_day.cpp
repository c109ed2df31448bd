/*
 * Reads the time from an installed source or, while that is empty, from the system's clocks. Both
 * public readers look in ClockSource, so one replacement governs wall time and steady time
 * together.
 */
#include "runtime/time_of_day.h"

#include <time.h>

#include <chrono>
#include <ctime>
#include <utility>

namespace runtime {

namespace {

// Built on the first call, so it is ready even for code running before main.
std::function<TClockReading()>& ClockSource() {
    static std::function<TClockReading()> source;
    return source;
}

int64_t ReadMonotonic() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // 2 s and 345678901 ns give 200 + 34 = 234; the rest is cut off.
    return int64_t{now.tv_sec} * 100 + now.tv_nsec / 10'000'000;
}

TClockReading ReadLocalClock() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceSecond = now - system_clock::from_time_t(seconds);
    auto hundredths = duration_cast<milliseconds>(sinceSecond).count() / 10;
    // to_time_t may round up instead of down, which makes the remainder negative; it is then held
    // at 0.
    if (hundredths < 0) hundredths = 0;
    if (hundredths > 99) hundredths = 99;
    // A leap second reads as 60; it is held at the end of the minute.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return {static_cast<int16_t>(local.tm_hour), static_cast<int16_t>(local.tm_min),
            static_cast<int16_t>(second), static_cast<int16_t>(hundredths), ReadMonotonic()};
}

}  // namespace

TClockReading ReadClock() {
    const auto& source = ClockSource();
    return source ? source() : ReadLocalClock();
}

int64_t ReadSteadyClock() {
    const auto& source = ClockSource();
    return source ? source().Steady : ReadMonotonic();
}

void SetClockSource(std::function<TClockReading()> source) {
    ClockSource() = std::move(source);
}

}  // namespace runtime
