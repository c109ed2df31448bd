#pragma once

// Many whole drafts of one league, played by the computer's rule for every
// team, the home team included, on worker threads. Each draft owns a copy of
// the league state and draws from a random stream of its own, derived from
// the seed and the draft's number, so the report is the same whatever number
// of threads ran it. Statistics are gathered as the drafts finish: memory
// does not grow with the number of drafts.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "draft/draft_state.h"
#include "draft/opponents.h"
#include "league/player_file.h"

namespace sim {

struct TSimulationPlan {
    int64_t Drafts = 10'000;
    uint64_t Seed = 0;
    int16_t HomeTeam = 1;         // 1 to 8
    int Rounds = 5;               // how many of the home team's picks to report on, 0 to 26
    int Threads = 0;              // 0: every core; never more than the cores
    draft::TOpponents Opponents;  // how every team picks; its ranks by default the league's
    // The draft as it stands, to play on from (the league's, with the
    // plan's home team); none: every draft from its start.
    std::optional<draft::TDraftState> From;
    // Called now and then from the calling thread with the drafts done so far.
    std::function<void(int64_t done)> Progress;
};

// One player who takes part (fits some slot), over all drafts.
struct TPlayerStats {
    int16_t Player = 0;  // index in the player table
    std::string Name;
    int16_t Tier = 0;
    int16_t Position = 0;
    int64_t TimesDrafted = 0;
    double AveragePick = 0;  // overall pick number, over the drafts he was drafted in
    int16_t Pick10 = 0;      // 10th and 90th percentile of his overall pick
    int16_t Pick90 = 0;
    // StillThere[r]: the share of drafts (0 to 1) in which he is undrafted when
    // the home team makes its pick r + 1; Rounds entries.
    std::vector<double> StillThere;
};

struct TSimulationReport {
    int64_t Drafts = 0;
    std::vector<int> HomePicks;  // overall numbers of the home team's next Rounds picks
    // Sorted by AveragePick, ties by rank (the opponents' ranks); never
    // drafted last.
    std::vector<TPlayerStats> Players;
};

class TPickTally;

// Plays draft number of seed, from start to its end by choice's model, and
// counts its picks in tally: what each worker does for every draft.
void PlayDraft(const draft::TDraftState& start, uint64_t seed, uint64_t number,
               draft::TComputerChoice& choice, TPickTally& tally);

// How many worker threads play drafts: threads of them (0: one a core), but
// never more than cores (a worker beyond them only costs its tally's memory)
// nor than the chunks the drafts are handed out in; none for no drafts.
int WorkerCount(int64_t drafts, int threads, int cores);

// Plays plan.Drafts drafts over league (a clean player table, as read by
// league::ReadPlayerFile) and reports on them.
TSimulationReport Simulate(const league::TPlayerFileContents& league, const TSimulationPlan& plan);

}  // namespace sim
