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

int32_t SteadyTime() {
    return static_cast<int32_t>(static_cast<uint32_t>(runtime::ReadSteadyClock()));
}

void StartClock() {
    LastPickTime = SteadyTime();
    DraftRunning = true;
}

namespace {

// Centiseconds since the clock was started. The subtraction wraps with the
// 32-bit readings, so a steady clock that passes 2^31 hundredths between
// them still gives the time passed; only a wait of over 248 days comes out
// negative, and that pick is long overdue.
int32_t Elapsed() {
    const auto elapsed = static_cast<int32_t>(static_cast<uint32_t>(SteadyTime()) -
                                              static_cast<uint32_t>(LastPickTime));
    return elapsed < 0 ? INT32_MAX : elapsed;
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
