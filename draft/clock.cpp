#include "draft/clock.h"

#include "draft/pick_history.h"
#include "draft/pick_hooks.h"
#include "draft/picks.h"
#include "league/league_state.h"
#include "runtime/time_of_day.h"

namespace draft {

using namespace league;

namespace {

// In a perpetual league the rounds below this one are all picked by hand.
constexpr int16_t FirstStandardRound = 6;

bool AnyoneFitsAnyTeam() {
    for (int16_t team = 1; team <= TeamCount; ++team) {
        if (AnyoneFits(team)) return true;
    }
    return false;
}

}  // namespace

int32_t TimeOfDay() {
    const runtime::TClockReading now = runtime::ReadClock();
    return int32_t{now.Hours} * 360000 + int32_t{now.Minutes} * 6000 + int32_t{now.Seconds} * 100 +
           int32_t{now.Hundredths};
}

void StartClock() {
    LastPickTime = TimeOfDay();
    DraftRunning = true;
}

namespace {

// Centiseconds since the clock was started; a clock that has passed
// midnight since then counts the day it crossed.
int32_t Elapsed() {
    int32_t elapsed = TimeOfDay() - LastPickTime;
    if (elapsed < 0) elapsed += CentisecondsPerDay;
    return elapsed;
}

}  // namespace

bool PickDue() {
    if (FirstPick) {
        FirstPick = false;
        return true;
    }
    return Elapsed() >= int32_t{PickSeconds} * 100;
}

int32_t CentisecondsToPick() {
    if (FirstPick) return 0;
    int32_t left = int32_t{PickSeconds} * 100 - Elapsed();
    return left > 0 ? left : 0;
}

bool DraftOver() {
    return Round > LastRound;
}

bool IsManualPick() {
    return (PerpetualLeague && Round < FirstStandardRound) || CurrentTeam == HomeTeam;
}

void NextPick() {
    DraftRunning = false;
    ++PickInRound;
    if (PickInRound == TeamCount + 1) {
        PickInRound = 1;
        Direction = Direction == Ascending ? Descending : Ascending;
        ++Round;
    }
    if (DraftOver()) return;
    CurrentTeam =
        Direction == Ascending ? PickInRound : static_cast<int16_t>(TeamCount + 1 - PickInRound);

    if (AnyoneFits(CurrentTeam)) {
        if (IsManualPick()) {
            CallManualPick();
        } else {
            ComputerPick();
        }
    } else if (!AnyoneFitsAnyTeam()) {
        Round = LastRound + 1;  // the draft is over
        return;
    } else {
        RecordPass();  // nobody fits this team: its pick is passed
    }
    StartClock();
}

void PollClock() {
    if (DraftRunning && PickDue()) NextPick();
}

}  // namespace draft
