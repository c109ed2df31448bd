#pragma once

// The rank model of the computer teams: every team drafts from a board of
// its own, the league's rank order with noise of its own. A player's place
// on a team's board is his rank plus a normal draw whose standard deviation
// is spread times his rank, and never before pick 1; the team takes the
// best player on its board who fits its roster by the slot rule. The boards
// are drawn once per team per draft, from the draft's random stream, for
// all eight teams, so the draws a draft takes never depend on which team is
// the home team.

#include <array>
#include <cstdint>
#include <vector>

#include "draft/draft_state.h"
#include "draft/engine.h"
#include "runtime/random.h"

namespace draft {

inline constexpr double DefaultSpread = 0.25;

// What the boards are drawn from, made once for a league: its players who
// fit some slot, best rank first, and their ranks.
struct TRankOrder {
    double Spread = DefaultSpread;
    std::vector<int16_t> Players;  // best first; ties by table order
    std::vector<double> Ranks;     // Ranks[k]: the rank of Players[k]
    // The ordinals k of Players grouped by kind, each kind's best first;
    // kind k's run is Start[k] to Start[k + 1].
    std::vector<int16_t> ByKind;
    std::array<int16_t, KindCount + 1> Start{};
    // LastFrom[k]: the least 16 bits of noise from which Players[k]'s place
    // counts as the last one (pick 256 on), 65536 when none do; such a
    // player needs no place worked out nor any sorting, the rank orders
    // him. Empty: work out every place.
    std::vector<uint32_t> LastFrom;
};

// The rank order of state's players: rank[i] is player i's rank (index 0
// unused), lower is better; without an entry (rank shorter than the table)
// a player's rank is his index, the table order.
TRankOrder MakeRankOrder(const TDraftState& state, const std::vector<double>& rank, double spread);

// The eight boards of one draft. Plain arrays, so a simulation keeps one
// per worker and draws it anew for every draft without allocating.
class TRankBoards {
  public:
    // Draws a board for each of the eight teams, in team order.
    void Draw(const TRankOrder& order, runtime::TRandom& random);

    // The best player on team's board who is undrafted in state and fits
    // team's roster, with his slot and the tier block he stands in; Player
    // 0 when nobody fits. Skips the drafted players at the top of each
    // board for good, so state must only ever gain picks between calls;
    // after an undo, Rewind first.
    TChoice Choose(const TDraftState& state, int16_t team);

    // Walks every board from its top again at the next Choose.
    void Rewind();

    static constexpr size_t LeftWords = (league::MaxPlayers + 63) / 64;

    // Player has just been drafted: every board marks him gone, so that a
    // walk passes him without looking at the state. Only an optimisation: a
    // walk still passes the drafted players it was not told of.
    void Taken(int16_t player);

    // Where each board's walk stands, to come back to: valid for any state
    // that has gained picks since (a playout from the same point).
    struct TCursors {
        std::array<std::array<int16_t, KindCount>, league::TeamCount> Cursor{};
        std::array<std::array<uint64_t, LeftWords>, league::TeamCount> Left{};
    };
    TCursors Cursors() const;
    void SetCursors(const TCursors& cursors);

    bool Drawn() const { return drawn_; }

  private:
    // A team's board: its players in the runs of TRankOrder::ByKind, each
    // run sorted by place (ties by rank).
    struct TBoard {
        std::array<int16_t, league::MaxPlayers> Players{};
        // Place and rank, the order; one past the players, read at a run's end.
        std::array<uint32_t, league::MaxPlayers + 1> Keys{};
        std::array<int16_t, KindCount> Cursor{};  // the first entry not known drafted
        // Bit j: entry j not known drafted (cleared by Taken and by walks).
        std::array<uint64_t, LeftWords> Left{};
        std::array<int16_t, league::MaxPlayers> Position{};  // by rank ordinal: his entry
    };
    std::array<TBoard, league::TeamCount> boards_{};
    std::array<int16_t, KindCount + 1> start_{};
    std::vector<uint8_t> kindOf_;     // by rank ordinal
    std::vector<int16_t> ordinalOf_;  // by player: his rank ordinal, -1 for none
    std::vector<int16_t> players_;    // by rank ordinal (TRankOrder::Players)
    // The tier block of each player (BlockTierOf), for the blocks it was
    // worked out for.
    TTierBlocks tierBlocks_;
    std::vector<int16_t> blockTier_;
    bool drawn_ = false;
};

// The tier whose block of the table holds player (TierBlocksOf), the tier
// a pick of him is charged to; 1 outside every block.
int16_t BlockTierOf(const TDraftState& state, int16_t player);

// A standard normal draw (within about 4.3 standard deviations).
double NormalDraw(runtime::TRandom& random);

// The normal draw of 16 random bits u, the top bits of a 64-bit number:
// non-decreasing in u.
double NormalOfBits(uint32_t u);

}  // namespace draft
