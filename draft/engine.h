#pragma once

// The draft's rules played on a TDraftState: the slot rule, the computer's
// pick and the snake order, exactly as the live draft plays them (the live
// draft decides by these same functions), with random draws from a TRandom
// the caller owns. Every pick made here is made by the computer's rule; a
// turn that the live draft would hand to the user is played by that rule or
// not at all, as the caller chooses.

#include <cstdint>

#include "draft/draft_state.h"
#include "runtime/random.h"

namespace draft {

// True when player fits an open slot of team; slot is set only on True.
bool FindSlotIn(const TDraftState& state, int16_t team, int16_t player, int16_t& slot);

// True when some undrafted player fits team.
bool AnyoneFitsIn(const TDraftState& state, int16_t team);

// The highest tier with players left, its block and a start drawn uniformly
// within it. False (and nothing set, nothing drawn) when no tier has players
// left.
bool DrawTierWindow(const league::TTierLeft& tierLeft, const TTierBlocks& blocks,
                    runtime::TRandom& random, int16_t& tier, int16_t& first, int16_t& last,
                    int16_t& start);

// A pick: the player, the slot he goes to and the tier to charge.
struct TChoice {
    int16_t Player = 0;  // 0: nobody fits
    int16_t Slot = 0;
    int16_t Tier = 0;
};

// The computer's pick for team: from the highest tier with players left, the
// first undrafted player who fits, walking the tier's block once from a
// random start with wrap-around; if nobody in it fits, the next tier down
// with players loaded, from a new random start, down to tier 1.
TChoice ChooseComputerPick(const TDraftState& state, int16_t team, runtime::TRandom& random);

// Records team's pick as the overall pick number overall, as CommitPick does on
// the live league.
void CommitPickIn(TDraftState& state, int16_t team, const TChoice& choice, int16_t overall);

// What the team on the clock can do: pick, pass (nobody fits it), or
// nothing, because nobody fits any team and the draft is over.
enum class TTurnKind { Pick, Pass, Over };
TTurnKind TurnKindFor(const TDraftState& state, int16_t team);

// The turn after the state's latest one, by the snake order; Overall is 0
// when the draft is over.
struct TTurn {
    int16_t Overall = 0;
    int16_t Round = 0;
    int16_t PickInRound = 0;
    int16_t Team = 0;
    bool Manual = false;  // the live draft would have it made by hand
};
TTurn NextTurn(const TDraftState& state);

// The overall number of team's next turn, 0 when it has none left.
int16_t NextPickOf(const TDraftState& state, int16_t team);

enum class TTurnOutcome { Picked, Passed, Over };
struct TTurnResult {
    TTurnOutcome Outcome = TTurnOutcome::Over;
    TTurn Turn;    // set unless the draft was over before the turn
    TChoice Pick;  // set when Outcome is Picked
};

// Plays one turn as the live draft's NextPick does, the pick made by the
// computer's rule whoever is on the clock.
TTurnResult TakeTurn(TDraftState& state, runtime::TRandom& random);

enum class TManualTurns { ByComputer, Stop };
enum class TStopReason { Reached, ManualTurn, Over };

// Plays turn after turn until the next one is overall pick untilPick (which
// is not played), the draft is over, or, with TManualTurns::Stop, the next
// turn is one the live draft makes by hand. Each pick's number is kept in
// state.TakenAt.
TStopReason PlayUntil(TDraftState& state, int16_t untilPick, runtime::TRandom& random,
                      TManualTurns manualTurns);

}  // namespace draft
