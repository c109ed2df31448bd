#pragma once

// The opponent models: how the computer chooses a pick. `seed` is the
// computer's own rule (the highest tier left, a random start within it);
// `rank` drafts from each team's board (draft/rank_boards.h). One
// TComputerChoice serves the drafts of one league: the live draft, a
// simulation's worker, the odds and the coach each own one.

#include <cstdint>
#include <string_view>
#include <vector>

#include "draft/draft_state.h"
#include "draft/engine.h"
#include "draft/rank_boards.h"
#include "league/player_details.h"
#include "runtime/random.h"

namespace draft {

enum class TOpponentModel : uint8_t { Seed, Rank };

struct TOpponents {
    TOpponentModel Model = TOpponentModel::Seed;
    double Spread = DefaultSpread;  // rank: the standard deviation of a place, per pick of rank
    // Rank[i]: player i's rank, lower is better (index 0 unused); empty, or
    // shorter than the table: the table order.
    std::vector<double> Rank;
};

// The ranks the rank model drafts by, from a league's details: a player's
// ADP where the league has one, else his rank (for a player file, the file's
// order). Index 0 unused.
std::vector<double> ModelRanks(const league::TPlayerDetails& details);

// The model's name on the command line and in the pick log.
std::string_view OpponentModelName(TOpponentModel model);

class TComputerChoice {
  public:
    TComputerChoice() = default;  // the seed model
    // The model for the drafts of league (any state of it: only its players
    // and their kinds are read).
    TComputerChoice(const TOpponents& opponents, const TDraftState& league);

    TOpponentModel Model() const { return model_; }

    // A new draft begins: under rank, every team's board is drawn from
    // random; under seed nothing is drawn.
    void NewDraft(runtime::TRandom& random);

    // The pick for team in state, drawing from random under seed. Under
    // rank, state must only have gained picks since the last call or
    // NewDraft (Rewind after an undo), and the pick is taken to be made:
    // the boards mark him drafted at once (TRankBoards::Taken).
    TChoice Choose(const TDraftState& state, int16_t team, runtime::TRandom& random);
    void Rewind() { boards_.Rewind(); }

    // Where the boards' walks stand, and back to there: for playouts that
    // all go on from one state.
    TRankBoards::TCursors Mark() const { return boards_.Cursors(); }
    void BackTo(const TRankBoards::TCursors& mark) { boards_.SetCursors(mark); }

  private:
    TOpponentModel model_ = TOpponentModel::Seed;
    TRankOrder order_;
    TRankBoards boards_;
};

// The choice the live draft makes its computer picks by (not owned;
// nullptr for the seed model, as without one).
void InstallLiveChoice(TComputerChoice* choice);
TComputerChoice* InstalledLiveChoice();

// The installed choice ready for a live pick, its boards walked from the
// top (an undo may have given players back); nullptr when none.
TComputerChoice* LiveChoice();

}  // namespace draft
