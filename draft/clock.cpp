#include "draft/clock.h"

#include "draft/engine.h"
#include "draft/opponents.h"
#include "draft/order.h"
#include "draft/pick_history.h"
#include "draft/pick_hooks.h"
#include "draft/picks.h"
#include "league/league_state.h"
#include "runtime/random.h"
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
    // The engine decides the turn on a snapshot; its outcome is written into
    // the league: the order, then the pick by CommitPick, its one mirror.
    TDraftState state = SnapshotLeague(LatestState());
    const TTurnRecord turn =
        TakeTurn(state, runtime::ProgramRandom(), TManualTurns::ByHand, LiveChoice());
    WriteLiveOrder(state.Order);
    if (turn.Outcome == TOutcome::Over) return;
    if (turn.Outcome == TOutcome::ByHand) {
        CallManualPick();
    } else if (turn.Outcome == TOutcome::Pick) {
        CommitPick(turn.Pick.Player, turn.Pick.Slot, turn.Pick.Tier);
        ShowPick();
    } else {
        RecordPass();
    }
    StartClock();
}

void PollClock() {
    if (DraftRunning && PickDue()) NextPick();
}

}  // namespace draft
