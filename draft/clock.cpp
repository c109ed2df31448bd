#include "draft/clock.h"

#include "draft/engine.h"
#include "draft/order.h"
#include "draft/pick_history.h"
#include "draft/pick_hooks.h"
#include "draft/picks.h"
#include "league/league_state.h"
#include "runtime/time_of_day.h"

namespace draft {

using namespace league;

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
    return IsManualTurn(Round, CurrentTeam, HomeTeam, PerpetualLeague);
}

void NextPick() {
    DraftRunning = false;
    TOrder order{Round, PickInRound, Direction, CurrentTeam};
    AdvanceOrder(order);
    Round = order.Round;
    PickInRound = order.PickInRound;
    Direction = order.Direction;
    CurrentTeam = order.CurrentTeam;
    if (DraftOver()) return;

    const TDraftState snapshot = SnapshotLeague();
    switch (TurnKindFor(snapshot, CurrentTeam)) {
        case TTurnKind::Pick:
            if (IsManualPick()) {
                CallManualPick();
            } else if (!ComputerPickFrom(snapshot)) {
                // Someone fits, but not in the blocks the search walks (a file
                // out of tier order): the turn is passed, as the engine counts it.
                RecordPass();
            }
            break;
        case TTurnKind::Pass:
            RecordPass();  // nobody fits this team: its pick is passed
            break;
        case TTurnKind::Over:  // nobody fits any team
            Round = LastRound + 1;
            return;
    }
    StartClock();
}

void PollClock() {
    if (DraftRunning && PickDue()) NextPick();
}

}  // namespace draft
