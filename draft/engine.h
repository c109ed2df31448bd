#pragma once

// The draft's rules played on a TDraftState: the slot rule, the computer's
// pick and the snake order, exactly as the live draft plays them (the live
// draft decides by these same functions), with random draws from a TRandom
// the caller owns. Every pick made here is made by the computer's rule; a
// turn that the live draft would hand to the user is played by that rule or
// not at all, as the caller chooses.

#include <cstdint>

#include "draft/draft_state.h"
#include "draft/turn.h"
#include "runtime/random.h"

namespace draft {

class TComputerChoice;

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

// The computer's pick for team: from the highest tier with players left, the
// first undrafted player who fits, walking the tier's block once from a
// random start with wrap-around; if nobody in it fits, the next tier down
// with players loaded, from a new random start, down to tier 1. Player 0
// when nobody is found. Every computer pick of the program is made here.
TChoice ChooseComputerPick(const TDraftState& state, int16_t team, runtime::TRandom& random);

// Records team's pick as the overall pick number overall, as CommitPick does on
// the live league.
void CommitPickIn(TDraftState& state, int16_t team, const TChoice& choice, int16_t overall);

// What the team on the clock can do: Pick, Pass (nobody fits it), or Over,
// because nobody fits any team and the draft is over.
TOutcome TurnOutcomeFor(const TDraftState& state, int16_t team);

// The order at the turn after the state's latest one (over when the draft
// is).
TOrder NextOrder(const TDraftState& state);

// The overall number of team's next turn, 0 when it has none left.
int16_t NextPickOf(const TDraftState& state, int16_t team);

// Whether the turns the live draft makes by hand are played by the
// computer's rule or come back as ByHand, nothing picked.
enum class TManualTurns { ByComputer, ByHand };

// Takes the turn after the state's latest one, as the live draft does: the
// order moves on, and the team on the clock picks by the computer's rule,
// passes, or (with TManualTurns::ByHand, when the turn is the user's and
// someone fits) is left to pick by hand; or the draft is over. Every turn of
// the program is decided here. The computer picks by choice's opponent
// model; without one, by the seed model (ChooseComputerPick).
TTurnRecord TakeTurn(TDraftState& state, runtime::TRandom& random,
                     TManualTurns manualTurns = TManualTurns::ByComputer,
                     TComputerChoice* choice = nullptr);

enum class TStopReason { Reached, ManualTurn, Over };

// Plays turn after turn until the next one is overall pick untilPick (which
// is not played), the draft is over, or, with TManualTurns::ByHand, the next
// turn is one to be made by hand (the state then stands before it). Each
// pick's number is kept in state.TakenAt.
TStopReason PlayUntil(TDraftState& state, int16_t untilPick, runtime::TRandom& random,
                      TManualTurns manualTurns, TComputerChoice* choice = nullptr);

}  // namespace draft
