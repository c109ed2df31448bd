#include "sim/draft_recap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sim {
namespace {

// A hand-made draft whose grades are known: its picks, team, overall, slot,
// player and tier, and each player's average pick.
draft::TDraftBoard Board(const std::vector<draft::TBoardCell>& picks) {
    draft::TDraftBoard board;
    board.HomeTeam = 2;
    for (draft::TBoardCell cell : picks) {
        cell.Name = "P" + std::to_string(cell.Player);
        cell.Position = league::PosSP;
        board.Add(cell);
    }
    return board;
}

draft::TBoardCell Pick(int16_t overall, int16_t team, int16_t slot, int16_t player, int16_t tier) {
    draft::TBoardCell cell;
    cell.Overall = overall;
    cell.Round = static_cast<int16_t>((overall - 1) / league::TeamCount + 1);
    cell.Team = team;
    cell.Slot = slot;
    cell.Player = player;
    cell.Tier = tier;
    return cell;
}

std::vector<int16_t> Players(const std::vector<TRecapPick>& picks) {
    std::vector<int16_t> players;
    for (const TRecapPick& p : picks) players.push_back(p.Cell.Player);
    return players;
}

const TTeamRecap& TeamOf(const TDraftRecap& recap, int16_t team) {
    for (const TTeamRecap& t : recap.Teams) {
        if (t.Team == team) return t;
    }
    throw std::out_of_range("no such team");
}

TEST(DraftRecap, ValuesPlacesStealsAndReaches) {
    const draft::TDraftBoard board = Board({
        // Team 1: tiers 10 and 8 in starting slots, 6 in a reserve slot: 21.
        Pick(1, 1, 9, 1, 10),
        Pick(16, 1, 1, 20, 8),
        Pick(17, 1, 15, 30, 6),
        // Team 2: 10 + 9 + half of 4: 21 as well; its players stand lower
        // in the table (2 + 21 + 31 against 1 + 20 + 30), so it places second.
        Pick(2, 2, 9, 2, 10),
        Pick(15, 2, 1, 21, 9),
        Pick(18, 2, 26, 31, 4),
        // Team 3: one pick of tier 3 in a starting slot; a pass counts nothing.
        Pick(3, 3, 13, 40, 3),
    });
    std::vector<double> average(41, 0.0);
    average[1] = 0.6;    // gain 0.4: neither steal nor reach
    average[20] = 40;    // reach of 24
    average[30] = 17.5;  // gain -0.5: neither
    average[2] = 9;      // reach of 7
    average[21] = 3;     // steal of 12
    average[31] = 0;     // never drafted: average 209, a reach of 191
    average[40] = 2;     // steal of 1: the least that counts
    const TDraftRecap recap = MakeRecap(board, average, 500);
    EXPECT_EQ(recap.Drafts, 500);
    EXPECT_EQ(recap.HomeTeam, 2);
    ASSERT_EQ(recap.Teams.size(), 8u);
    const std::vector<std::pair<int16_t, double>> places = {{1, 21}, {2, 21}, {3, 3}, {4, 0},
                                                            {5, 0},  {6, 0},  {7, 0}, {8, 0}};
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(recap.Teams[i].Team, places[i].first) << i;
        EXPECT_EQ(recap.Teams[i].Value, places[i].second) << i;
        EXPECT_EQ(recap.Teams[i].Place, static_cast<int>(i + 1));
    }
    EXPECT_EQ(Players(TeamOf(recap, 1).Steals), std::vector<int16_t>{});
    EXPECT_EQ(Players(TeamOf(recap, 1).Reaches), std::vector<int16_t>{20});
    EXPECT_EQ(Players(TeamOf(recap, 2).Steals), std::vector<int16_t>{21});
    EXPECT_EQ(Players(TeamOf(recap, 2).Reaches), (std::vector<int16_t>{31, 2}));
    EXPECT_EQ(TeamOf(recap, 2).Reaches[0].AveragePick, NeverPick);
    EXPECT_EQ(TeamOf(recap, 2).Reaches[0].Gain, 18 - NeverPick);
    EXPECT_EQ(Players(TeamOf(recap, 3).Steals), std::vector<int16_t>{40});
}

// At most three of each, the largest first; without simulated figures the
// values and places stand and nothing is graded.
TEST(DraftRecap, ThreeOfEachAtMostAndNoneWithoutFigures) {
    std::vector<draft::TBoardCell> picks;
    std::vector<double> average(10, 0.0);
    for (int16_t i = 1; i <= 8; ++i) {
        const int16_t overall = static_cast<int16_t>(16 * i - 8);  // team 8's turns
        picks.push_back(Pick(overall, 8, i, i, 5));
        average[static_cast<size_t>(i)] = overall + (i % 2 == 0 ? i : -i);
    }
    const TDraftRecap recap = MakeRecap(Board(picks), average, 10);
    EXPECT_EQ(Players(TeamOf(recap, 8).Steals), (std::vector<int16_t>{7, 5, 3}));
    EXPECT_EQ(Players(TeamOf(recap, 8).Reaches), (std::vector<int16_t>{8, 6, 4}));
    const TDraftRecap bare = MakeRecap(Board(picks), {}, 0);
    EXPECT_EQ(bare.Drafts, 0);
    EXPECT_EQ(TeamOf(bare, 8).Value, 40);
    EXPECT_EQ(bare.Teams[0].Team, 8);
    EXPECT_TRUE(TeamOf(bare, 8).Steals.empty());
    EXPECT_TRUE(TeamOf(bare, 8).Reaches.empty());
}

}  // namespace
}  // namespace sim
