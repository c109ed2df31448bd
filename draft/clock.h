#pragma once

// The pick clock and the snake order. The application's event hook polls the
// clock (PollClock) on every event fetch; when a pick is due, NextPick moves
// the order on by one pick, has it made by hand or by the computer, and starts
// the clock again.

#include <cstdint>

namespace draft {

inline constexpr int32_t CentisecondsPerDay = 8'640'000;

// Hundredths of a second since midnight, 0 to 8,639,999, from the clock
// source of runtime/time_of_day.h.
int32_t TimeOfDay();

// The steady clock of runtime/time_of_day.h in hundredths, its low 32 bits:
// what LastPickTime holds. Differences of two readings are the time really
// passed, whatever the wall clock did in between (midnight, daylight saving,
// a stepped system clock), for waits of up to 248 days.
int32_t SteadyTime();

// LastPickTime := SteadyTime; DraftRunning := True. This is the Run command.
void StartClock();

// True when the next pick is due: at once after a reset (clearing FirstPick),
// else once PickSeconds have really passed since StartClock.
bool PickDue();

// How long until PickDue answers True, in centiseconds (0 when it does now),
// for a running clock; it changes nothing. The event loop sleeps that long.
int32_t CentisecondsToPick();

// Stops the clock and moves the order on: odd rounds from team 1 to 8, even
// rounds back, 26 rounds. Past the last round, or when no undrafted player
// fits any team, the draft is over: no pick, and the clock stays stopped.
// When nobody fits the team on the clock, its pick is passed. Otherwise the
// home team (and in a perpetual league every team in rounds 1 to 5) picks by
// hand through the installed hooks, the others by the computer; then the
// clock starts again.
void NextPick();

// The event hook's step: if DraftRunning and PickDue, NextPick.
void PollClock();

// True once the draft has passed its last round.
bool DraftOver();

// True when the pick of CurrentTeam in the current round is made by hand.
bool IsManualPick();

}  // namespace draft
