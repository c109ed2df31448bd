// The coach on leagues made so that the right pick is known.

#include "sim/coach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draft/engine.h"
#include "league/player_file.h"

namespace sim {
namespace {

using namespace league;
using draft::TOpponentModel;

struct TLeague {
    TPlayerTable Table;
    TTierCounts TierCount{};
    std::vector<int16_t> Tier;
};

// players in table order; they must come grouped by tier, 10 first.
TLeague Make(const std::vector<TPlayer>& players) {
    TLeague league;
    league.Tier.push_back(0);
    for (const TPlayer& p : players) {
        league.Table.Append(p);
        ++league.TierCount[p.Tier];
        league.Tier.push_back(p.Tier);
    }
    return league;
}

void Add(std::vector<TPlayer>& players, int count, const std::string& name, int16_t tier,
         int16_t position) {
    for (int i = 1; i <= count; ++i) players.push_back({name + std::to_string(i), tier, position});
}

// One catcher in the top tier, beside fourteen starting pitchers: the
// fourteen turns between the home team's picks 1 and 16 empty the tier. The
// other catchers are of tier 2, while thirty starters of tier 9 follow.
// Every position has players of tier 2 and 1 enough to fill every roster.
std::vector<TPlayer> LoneTopCatcher() {
    std::vector<TPlayer> players;
    Add(players, 14, "S", 10, PosSP);
    players.push_back({"Catcher", 10, PosC});
    Add(players, 30, "N", 9, PosSP);
    for (int16_t position : {PosC, Pos1B, Pos2B, Pos3B, PosSS, PosOF, PosRP, PosSP}) {
        Add(players, 24, "T" + std::to_string(position) + "_", 2, position);
    }
    for (int16_t position : {PosOF, PosSP, PosRP}) {
        Add(players, 16, "L" + std::to_string(position) + "_", 1, position);
    }
    return players;
}

TCoachPlan Plan(const TLeague& league, TOpponentModel model, int threads = 1) {
    TCoachPlan plan;
    plan.Runs = 400;
    plan.Seed = 99;
    plan.Threads = threads;
    plan.Opponents.Model = model;
    plan.Tier = league.Tier;
    return plan;
}

std::string NameOf(const TLeague& league, int16_t player) {
    return league.Table[player]->Name.Str();
}

TEST(CoachTest, TakesTheOnlyTopCatcherWhileTheTopStartersCanWait) {
    const TLeague league = Make(LoneTopCatcher());
    struct {
        TOpponentModel Model;
        std::vector<double> Rank;  // empty: the table order
    } const cases[] = {
        {TOpponentModel::Seed, {}},
        // The catcher ranked fifth: the boards take him long before the
        // next home pick.
        {TOpponentModel::Rank,
         [] {
             std::vector<double> rank(1);
             for (int i = 1; i <= 15; ++i) rank.push_back(i <= 4 ? i : i == 15 ? 5 : i + 1);
             return rank;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(draft::OpponentModelName(c.Model)));
        // Home team 1: picks 1 and 16.
        const draft::TDraftState state =
            draft::MakeDraftState(league.Table, league.TierCount, 1, false);
        TCoachPlan plan = Plan(league, c.Model);
        plan.Opponents.Rank = c.Rank;
        const std::optional<TCoachAdvice> advice = Coach(state, plan);
        ASSERT_TRUE(advice);
        EXPECT_EQ(advice->Overall, 1);
        ASSERT_GE(advice->Candidates.size(), 2U);
        const TCandidate& best = advice->Candidates[0];
        EXPECT_EQ(NameOf(league, best.Player), "Catcher");
        EXPECT_EQ(best.Difference, 0);
        EXPECT_EQ(best.DifferenceError, 0);
        for (size_t i = 1; i < advice->Candidates.size(); ++i) {
            EXPECT_LE(advice->Candidates[i].Difference, 0);
        }
        // A top starter costs clearly more than its error.
        for (const TCandidate& other : advice->Candidates) {
            if (NameOf(league, other.Player) == "S1") {
                EXPECT_LT(other.Difference, -3 * other.DifferenceError - 1);
            }
        }
    }
}

TEST(CoachTest, TwoPlayersAlikeInAllButNameCostTheSameWithinTheErrorOfADifference) {
    // Two starters of one tier and one rank, and outfielders and catchers:
    // the candidates are the best of the three groups and then the rest,
    // the second starter among them. At the home team's own turn, both
    // there in every run.
    std::vector<TPlayer> players = {{"Twin1", 9, PosSP}, {"Twin2", 9, PosSP}};
    Add(players, 20, "O", 8, PosOF);
    Add(players, 20, "S", 6, PosSP);
    Add(players, 8, "C", 5, PosC);
    Add(players, 40, "R", 1, PosOF);
    Add(players, 40, "Q", 1, PosSP);
    Add(players, 20, "D", 1, PosC);
    const TLeague league = Make(players);
    const draft::TDraftState state =
        draft::MakeDraftState(league.Table, league.TierCount, 1, false);
    TCoachPlan plan = Plan(league, TOpponentModel::Rank);
    plan.Opponents.Rank.assign(league.Tier.size(), 0);
    for (size_t i = 1; i < plan.Opponents.Rank.size(); ++i) plan.Opponents.Rank[i] = double(i);
    plan.Opponents.Rank[2] = 1;
    const std::optional<TCoachAdvice> advice = Coach(state, plan);
    ASSERT_TRUE(advice);
    const TCandidate* twin[2] = {nullptr, nullptr};
    for (const TCandidate& c : advice->Candidates) {
        if (c.Player <= 2) twin[c.Player - 1] = &c;
    }
    ASSERT_TRUE(twin[0] && twin[1]);
    // Common random numbers: every difference is measured better than
    // either value it is taken between.
    const TCandidate& best = advice->Candidates.front();
    for (const TCandidate& c : advice->Candidates) {
        if (&c == &best) continue;
        EXPECT_GT(c.DifferenceError, 0) << NameOf(league, c.Player);
        EXPECT_LT(c.DifferenceError, c.ValueError) << NameOf(league, c.Player);
        EXPECT_LT(c.DifferenceError, best.ValueError) << NameOf(league, c.Player);
    }
    const double gap = twin[0]->Difference - twin[1]->Difference;
    // Their difference's error is at most the two errors together.
    const double error = twin[0]->DifferenceError + twin[1]->DifferenceError;
    EXPECT_GT(error, 0);
    EXPECT_LE(std::abs(gap), 3 * error);
}

TEST(CoachTest, TheAdviceDependsOnTheSeedAloneNotOnTheThreads) {
    const TLeague league = Make(LoneTopCatcher());
    draft::TDraftState state = draft::MakeDraftState(league.Table, league.TierCount, 6, false);
    runtime::TRandom random(4);
    draft::PlayUntil(state, 4, random, draft::TManualTurns::ByComputer);
    for (const TOpponentModel model : {TOpponentModel::Seed, TOpponentModel::Rank}) {
        const auto one = Coach(state, Plan(league, model, 1));
        const auto many = Coach(state, Plan(league, model, 4));
        ASSERT_TRUE(one && many);
        // Home team 6 picks at 6, three turns after the state.
        EXPECT_EQ(one->Overall, 6);
        ASSERT_EQ(one->Candidates.size(), many->Candidates.size());
        for (size_t i = 0; i < one->Candidates.size(); ++i) {
            EXPECT_EQ(one->Candidates[i].Player, many->Candidates[i].Player);
            EXPECT_EQ(one->Candidates[i].Value, many->Candidates[i].Value);
            EXPECT_EQ(one->Candidates[i].DifferenceError, many->Candidates[i].DifferenceError);
            EXPECT_EQ(one->Candidates[i].Gone, many->Candidates[i].Gone);
        }
    }
}

TEST(CoachTest, CandidatesAreTheBestOfEachGroupThatFitsThenTheRest) {
    // Catchers first in the table, one first baseman, outfielders; the home
    // team's catcher slot is filled and its starters are not, so its
    // reserve takes a catcher (the home team may use it at any time).
    std::vector<TPlayer> players;
    Add(players, 5, "C", 10, PosC);
    players.push_back({"First", 9, Pos1B});
    Add(players, 10, "O", 8, PosOF);
    players.push_back({"Nobody", 8, 9});
    const TLeague league = Make(players);
    draft::TDraftState state = draft::MakeDraftState(league.Table, league.TierCount, 2, false);
    std::vector<std::string> names;
    for (int16_t player : CoachCandidates(state, {})) names.push_back(NameOf(league, player));
    EXPECT_EQ(names, (std::vector<std::string>{"C1", "C2", "C3", "C4", "C5", "First", "O1", "O2"}));

    // The home team's two catcher slots filled: no catcher is a candidate.
    state.Filled[2] |= draft::TSlotMask{1} << 4 | draft::TSlotMask{1} << 18;
    names.clear();
    for (int16_t player : CoachCandidates(state, {})) names.push_back(NameOf(league, player));
    EXPECT_EQ(names, (std::vector<std::string>{"First", "O1", "O2", "O3", "O4", "O5", "O6", "O7"}));

    // No pick left for the home team: no advice.
    state.Order.Round = LastRound + 1;
    EXPECT_FALSE(Coach(state, Plan(league, TOpponentModel::Seed)));
}

// Home team 8 picks 8th: the seven computer turns before it take the seven
// players of the top tier, one of each of seven groups, so each is gone in
// every run. They are the best seven candidates now, but where one is gone
// the model's own pick stands in for him, so that his value is not his: the
// coach looks instead to the best of each group likely there at pick 8,
// every one of them there in every run, and recommends one of those.
TEST(CoachTest, NeverRecommendsACandidateSurelyGoneByTheHomePick) {
    std::vector<TPlayer> players;
    for (int16_t position : {PosC, Pos1B, Pos2B, Pos3B, PosSS, PosOF, PosSP}) {
        players.push_back({"Top" + std::to_string(position), 10, position});
    }
    Add(players, 30, "N", 9, PosSP);
    players.push_back({"Reliever", 5, PosRP});
    for (int16_t position : {PosC, Pos1B, Pos2B, Pos3B, PosSS, PosOF, PosRP, PosSP}) {
        Add(players, 24, "T" + std::to_string(position) + "_", 2, position);
    }
    for (int16_t position : {PosOF, PosSP, PosRP}) {
        Add(players, 16, "L" + std::to_string(position) + "_", 1, position);
    }
    const TLeague league = Make(players);
    const draft::TDraftState state =
        draft::MakeDraftState(league.Table, league.TierCount, 8, false);
    const std::vector<int16_t> now = CoachCandidates(state, {});
    ASSERT_EQ(now.size(), MaxCandidates);
    EXPECT_EQ(NameOf(league, now.front()), "Top2");

    for (const TOpponentModel model : {TOpponentModel::Seed, TOpponentModel::Rank}) {
        SCOPED_TRACE(std::string(draft::OpponentModelName(model)));
        TCoachPlan plan = Plan(league, model);
        if (model == TOpponentModel::Rank) plan.Opponents.Spread = 0;
        const std::optional<TCoachAdvice> advice = Coach(state, plan);
        ASSERT_TRUE(advice);
        EXPECT_EQ(advice->Overall, 8);
        ASSERT_EQ(advice->Candidates.size(), MaxCandidates);
        EXPECT_EQ(advice->Likely, MaxCandidates);
        std::vector<std::string> names;
        for (const TCandidate& c : advice->Candidates) {
            names.push_back(NameOf(league, c.Player));
            EXPECT_EQ(names.back().rfind("Top", 0), std::string::npos);
            EXPECT_EQ(c.Gone, 0) << names.back();
            EXPECT_EQ(c.There, plan.Runs) << names.back();
            EXPECT_LE(c.Difference, 0) << names.back();
        }
        EXPECT_NE(std::ranges::find(names, "Reliever"), names.end());
        EXPECT_NE(std::ranges::find(names, "N1"), names.end());
        EXPECT_EQ(advice->Candidates.front().Difference, 0);
    }
}

// Sixteen players, two of each group, all of the top tier: fourteen turns
// lie between home team 1's picks 1 and 16 and leave one player, so nobody
// is there at pick 16 in half the runs. The candidates are then the best
// now, none counted likely there, the first the best value of all.
TEST(CoachTest, WithEveryPlayerLikelyGoneNoCandidateIsCountedLikely) {
    std::vector<TPlayer> players;
    for (int16_t position : {PosC, Pos1B, Pos2B, Pos3B, PosSS, PosOF, PosRP, PosSP}) {
        Add(players, 2, "Top" + std::to_string(position) + "_", 10, position);
    }
    const TLeague league = Make(players);
    draft::TDraftState state = draft::MakeDraftState(league.Table, league.TierCount, 1, false);
    runtime::TRandom random(3);
    draft::TakeTurn(state, random, draft::TManualTurns::ByComputer);
    const std::optional<TCoachAdvice> advice = Coach(state, Plan(league, TOpponentModel::Seed));
    ASSERT_TRUE(advice);
    EXPECT_EQ(advice->Overall, 16);
    EXPECT_EQ(advice->Likely, 0U);
    ASSERT_EQ(advice->Candidates.size(), MaxCandidates);
    EXPECT_EQ(advice->Candidates.front().Difference, 0);
    for (const TCandidate& c : advice->Candidates) {
        EXPECT_FALSE(LikelyThere(c, advice->Runs)) << NameOf(league, c.Player);
        EXPECT_GT(c.Gone, 0.5) << NameOf(league, c.Player);
        EXPECT_LE(c.Value, advice->Candidates.front().Value);
    }
}

}  // namespace
}  // namespace sim
