#include "shell/survival_odds.h"

#include <gtest/gtest.h>

#include <vector>

#include "draft/engine.h"

namespace shell {
namespace {

using namespace league;

struct TCasePlayer {
    int16_t Tier;
    int16_t Position;
};

// A draft over these players (grouped by tier, 10 first) with home team 3,
// the first pick made by team 1 into nobody, so that team 2 is on the clock
// and the home team follows it.
draft::TDraftState StateAfterFirstPick(const std::vector<TCasePlayer>& players) {
    TPlayerTable table;
    TTierCounts counts{};
    for (const TCasePlayer& p : players) {
        table.Append({"P", p.Tier, p.Position, false});
        ++counts[p.Tier];
    }
    draft::TDraftState state = draft::MakeDraftState(table, counts, 3, false);
    draft::AdvanceOrder(state.Order);  // team 1's turn, passed
    return state;
}

std::vector<int> Percents(const draft::TDraftState& state, int16_t untilPick) {
    std::optional<TSurvival> s = SimulateSurvival(state, untilPick, SurvivalRuns, 7, nullptr);
    EXPECT_TRUE(s.has_value());
    std::vector<int> out;
    for (int16_t i = 1; i <= state.PlayerCount; ++i) {
        out.push_back(s->Still[static_cast<size_t>(i)] * 100 / s->Runs);
    }
    return out;
}

TEST(SurvivalOddsTest, HandComputedCases) {
    struct {
        const char* what;
        std::vector<TCasePlayer> players;
        draft::TSlotMask team2Filled;
        int16_t untilPick;
        std::vector<int> percent;  // each player's, exact unless tolerance
        int tolerance;
    } cases[] = {
        {"the one player left in the top tier goes to the team before the home team",
         {{10, PosSP}, {9, PosSP}, {9, PosRP}},
         0,
         3,
         {0, 100, 100},
         0},
        {"a player no slot takes is passed over; the team takes from the tier below",
         {{10, 9}, {9, PosC}, {8, PosSP}},
         0,
         3,
         {100, 0, 100},
         0},
        {"a catcher the team before cannot fit (its catcher's slot filled, starters open)",
         {{10, PosC}, {10, PosSP}},
         draft::TSlotMask{1} << 4,
         3,
         {100, 0},
         0},
        {"two of a tier, one pick before the home team's: a fair coin",
         {{10, PosSP}, {10, PosSP}},
         0,
         3,
         {50, 50},
         3},
        {"the home team picks next: nobody can be taken first",
         {{10, PosSP}, {10, PosRP}},
         0,
         2,
         {100, 100},
         0},
    };
    for (const auto& c : cases) {
        draft::TDraftState state = StateAfterFirstPick(c.players);
        state.Filled[2] = c.team2Filled;
        std::vector<int> got = Percents(state, c.untilPick);
        ASSERT_EQ(got.size(), c.percent.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i], c.percent[i], c.tolerance) << c.what << ", player " << i + 1;
        }
    }
}

TEST(SurvivalOddsTest, TheWalkFromARandomStartFavoursThePlayerAfterADraftedOne) {
    // Tier 10 holds A, B, C with A drafted: a start at A or B gives B, a
    // start at C gives C, so B lasts a third of the time and C two thirds.
    draft::TDraftState state = StateAfterFirstPick({{10, PosSP}, {10, PosSP}, {10, PosSP}});
    draft::CommitPickIn(state, 1, {1, 9, 10}, 1);
    std::vector<int> got = Percents(state, 3);
    EXPECT_EQ(got[0], 0);  // drafted before: counted as never there
    EXPECT_NEAR(got[1], 33, 3);
    EXPECT_NEAR(got[2], 67, 3);
}

TEST(SurvivalOddsTest, OneSeedGivesOneResultAndASupersededRunGivesNone) {
    draft::TDraftState state = StateAfterFirstPick({{10, PosSP}, {10, PosSP}, {9, PosRP}});
    std::optional<TSurvival> a = SimulateSurvival(state, 3, 1000, 42, nullptr);
    std::optional<TSurvival> b = SimulateSurvival(state, 3, 1000, 42, [] { return false; });
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Still, b->Still);
    EXPECT_FALSE(SimulateSurvival(state, 3, 1000, 42, [] { return true; }).has_value());
}

}  // namespace
}  // namespace shell
