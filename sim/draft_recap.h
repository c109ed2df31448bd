#pragma once

// The recap of a draft: for each team the value of its roster (the sum of
// its players' tiers, starting slots in full and reserve slots at half), its
// place from 1 to 8 (ties by rank: the team whose players stand higher in
// the player table, their lines summed, places higher), and its best steals
// and worst reaches: the picks made furthest after, and furthest before,
// the player's average pick in simulated drafts of the same league.

#include <cstdint>
#include <vector>

#include "draft/draft_board.h"
#include "draft/opponents.h"
#include "league/player_file.h"

namespace sim {

inline constexpr size_t RecapPicks = 3;  // steals and reaches shown a team

struct TRecapPick {
    draft::TBoardCell Cell;
    double AveragePick = 0;  // the player's simulated average; NeverPick when never drafted
    // The pick's number less AveragePick: positive for a steal (he lasted
    // longer than he does on average), negative for a reach (taken before
    // he goes on average).
    double Gain = 0;
};

// The average of a player never drafted in any simulated draft: one past
// the last pick.
inline constexpr double NeverPick = league::TeamCount * league::LastRound + 1;

struct TTeamRecap {
    int16_t Team = 0;
    double Value = 0;
    int Place = 0;                    // 1 to 8
    std::vector<TRecapPick> Steals;   // the largest gains first, at most RecapPicks
    std::vector<TRecapPick> Reaches;  // the most negative first, at most RecapPicks
};

struct TDraftRecap {
    std::vector<TTeamRecap> Teams;  // by place, the best first
    int16_t HomeTeam = 1;
    // Simulated drafts behind the averages; 0 when there are none (steals
    // and reaches are then empty).
    int64_t Drafts = 0;
};

// The recap of board. averagePick[i] is player i's average pick (index 0
// unused; 0 or missing for a player never drafted); empty when there are
// no simulated figures.
TDraftRecap MakeRecap(const draft::TDraftBoard& board, const std::vector<double>& averagePick,
                      int64_t drafts);

// What the averages come from: drafts whole drafts of league, every team
// picking by the opponent model (the home team keeping its own slot rule),
// from seed.
struct TRecapPlan {
    int64_t Drafts = 4'000;
    uint64_t Seed = 0;
    int16_t HomeTeam = 1;
    int Threads = 1;  // 0: every core
    draft::TOpponents Opponents;
};

// Each player's average pick over the plan's drafts (index 0 unused, 0 for
// never drafted).
std::vector<double> SimulatedAveragePicks(const league::TPlayerFileContents& league,
                                          const TRecapPlan& plan);

}  // namespace sim
