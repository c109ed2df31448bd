/*
 * Grades a board into a recap and works out the averages it is graded against.
 * SimulatedAveragePicks runs Simulate and lays its averages out by player index; MakeRecap takes
 * such a vector, sums each team's slot values in one pass over the turns, and cuts steals and
 * reaches from the two ends of one sorted list. With no averages yet, values and places still come
 * out.
 */
#include "sim/draft_recap.h"

#include <algorithm>
#include <array>

#include "sim/coach.h"
#include "sim/simulation.h"

namespace sim {

using namespace league;

TDraftRecap MakeRecap(const draft::TDraftBoard& board, const std::vector<double>& averagePick,
                      int64_t drafts) {
    std::array<TTeamRecap, TeamCount> teams{};
    std::array<int64_t, TeamCount> rankSum{};
    std::array<std::vector<TRecapPick>, TeamCount> graded;
    for (int16_t t = 1; t <= TeamCount; ++t) teams[static_cast<size_t>(t - 1)].Team = t;
    const bool known = drafts > 0 && !averagePick.empty();
    for (const draft::TBoardCell& cell : board.Turns()) {
        // The team number becomes an array index below, so a cell outside the range must not get
        // past here.
        if (cell.Passed || cell.Team < 1 || cell.Team > TeamCount) continue;
        const size_t i = static_cast<size_t>(cell.Team - 1);
        teams[i].Value += SlotValue(cell.Slot, cell.Tier);
        // A player's number is his place in the table, so the lower sum wins a tie: at equal
        // value, the team holding player 1 places above the one holding player 3.
        rankSum[i] += cell.Player;
        if (!known) continue;
        const size_t p = static_cast<size_t>(cell.Player);
        // With 208 picks in a draft NeverPick is 209, so a never drafted player taken at 200 has a
        // gain of -9: a reach.
        const double average =
            p < averagePick.size() && averagePick[p] > 0 ? averagePick[p] : NeverPick;
        graded[i].push_back({cell, average, cell.Overall - average});
    }
    for (size_t i = 0; i < teams.size(); ++i) {
        std::vector<TRecapPick>& picks = graded[i];
        // The largest gains first; among equal ones the earlier pick.
        std::stable_sort(picks.begin(), picks.end(),
                         [](const TRecapPick& a, const TRecapPick& b) { return a.Gain > b.Gain; });
        for (const TRecapPick& p : picks) {
            // The list is sorted by falling gain, so the first one under a full pick ends the
            // steals; 0.6 is not listed.
            if (p.Gain < 1 || teams[i].Steals.size() == RecapPicks) break;
            teams[i].Steals.push_back(p);
        }
        // Read from the back, the most negative gain comes first, and among equal ones the later
        // pick.
        for (auto p = picks.rbegin(); p != picks.rend(); ++p) {
            if (p->Gain > -1 || teams[i].Reaches.size() == RecapPicks) break;
            teams[i].Reaches.push_back(*p);
        }
    }
    // Indices are sorted, not the teams, because rankSum is matched to teams by position.
    std::array<size_t, TeamCount> order{};
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (teams[a].Value != teams[b].Value) return teams[a].Value > teams[b].Value;
        return rankSum[a] < rankSum[b];
    });
    TDraftRecap recap;
    recap.Drafts = known ? drafts : 0;
    recap.HomeTeam = board.HomeTeam;
    for (size_t place = 0; place < order.size(); ++place) {
        TTeamRecap team = teams[order[place]];
        team.Place = static_cast<int>(place + 1);
        recap.Teams.push_back(std::move(team));
    }
    return recap;
}

std::vector<double> SimulatedAveragePicks(const league::TPlayerFileContents& league,
                                          const TRecapPlan& plan) {
    TSimulationPlan sim;
    sim.Drafts = plan.Drafts;
    sim.Seed = plan.Seed;
    sim.HomeTeam = plan.HomeTeam;
    // Only the averages are read from the report, so no home picks are asked for.
    sim.Rounds = 0;
    sim.Threads = plan.Threads;
    sim.Opponents = plan.Opponents;
    const TSimulationReport report = Simulate(league, sim);
    // Undrafted players keep the 0 that MakeRecap reads as NeverPick.
    std::vector<double> average(static_cast<size_t>(league.Players.Count()) + 1, 0.0);
    for (const TPlayerStats& player : report.Players) {
        if (player.TimesDrafted > 0)
            average[static_cast<size_t>(player.Player)] = player.AveragePick;
    }
    return average;
}

}  // namespace sim
