/*
 * Plays many seeded drafts on leagues small enough to work out by hand, and on the sample league,
 * and checks the figures reported for players and home picks. Most tests build a league and a plan
 * with the helpers, run the simulation and compare the rows of the report with exact or
 * statistical expectations. Two go below that: one feeds a tally by hand to check how rows are
 * sorted, the other checks the choice of the number of workers. The seed is fixed, so even the
 * statistical checks give the same result on each run.
 */
#include "sim/simulation.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "sim/pick_tally.h"

namespace sim {
namespace {

using namespace league;

const std::string SamplePlayers = std::string(PELLMORA_SAMPLE_DIR) + "/players.csv";

// Players keep the order of the list, and the first gets number 1 in the table. The tier counts
// must be raised along with the table, because the draft state is made from both. A tier is used
// directly as an index, so it must lie within the range of the counts.
TPlayerFileContents League(const std::vector<TPlayer>& players) {
    TPlayerFileContents contents;
    for (const auto& player : players) {
        contents.Players.Append(player);
        ++contents.TierCount[player.Tier];
    }
    return contents;
}

// With threads left at 0 the number of workers follows from the machine's cores. That is harmless
// to the expectations, since the report must not depend on it.
TSimulationPlan Spec(int64_t drafts, int16_t homeTeam, int rounds, int threads = 0) {
    TSimulationPlan plan;
    plan.Drafts = drafts;
    plan.Seed = 2026;
    plan.HomeTeam = homeTeam;
    plan.Rounds = rounds;
    plan.Threads = threads;
    return plan;
}

// The result points into the report, so the report must outlive it. It is null when no row has the
// name, and with duplicate names the first row wins.
const TPlayerStats* Find(const TSimulationReport& report, std::string_view name) {
    for (const auto& player : report.Players) {
        if (player.Name == name) return &player;
    }
    return nullptr;
}

TEST(Simulate, OnePlayerATierGoesAtTheSamePickInEveryDraft) {
    // Tier 10 also holds a player no slot takes: he keeps tier 10 "left", so
    // every team walks its block in vain before going down, and he is not
    // reported.
    const auto league = League({{"Ten", 10, PosSP},
                                {"Odd", 10, 9},
                                {"Nine", 9, PosRP},
                                {"Eight", 8, Pos1B},
                                {"Seven", 7, PosC},
                                {"Six", 6, PosOF}});
    const TSimulationReport report = Simulate(league, Spec(200, 3, 2));
    EXPECT_EQ(report.Drafts, 200);
    // The order turns round after each round of eight: team 3 picks third in round 1 and third
    // from the end in round 2, 16 - 2 = 14.
    EXPECT_EQ(report.HomePicks, (std::vector<int>{3, 14}));
    ASSERT_EQ(report.Players.size(), 5U);
    EXPECT_EQ(Find(report, "Odd"), nullptr);
    const char* byPick[] = {"Ten", "Nine", "Eight", "Seven", "Six"};
    for (int pick = 1; pick <= 5; ++pick) {
        const TPlayerStats& p = report.Players[static_cast<size_t>(pick - 1)];
        EXPECT_EQ(p.Name, byPick[pick - 1]);
        EXPECT_EQ(p.TimesDrafted, 200);
        EXPECT_EQ(p.AveragePick, pick);
        // With the same pick in all drafts, the average and both percentiles fall on one number.
        EXPECT_EQ(p.Pick10, pick);
        EXPECT_EQ(p.Pick90, pick);
        // Pick 3 is the home team's own: the player taken there was still there.
        EXPECT_EQ(p.StillThere, (std::vector<double>{pick >= 3 ? 1.0 : 0.0, 0.0})) << p.Name;
    }
    EXPECT_EQ(report.Players[0].Tier, 10);
    EXPECT_EQ(report.Players[0].Position, PosSP);
    EXPECT_EQ(report.Players[0].Player, 1);
}

TEST(Simulate, TwoEqualPlayersShareTheFirstTwoPicks) {
    const auto league = League({{"A", 10, PosSS}, {"B", 10, PosSS}, {"C", 9, PosOF}});
    const int64_t drafts = 4000;
    const TSimulationReport report = Simulate(league, Spec(drafts, 2, 1));
    ASSERT_EQ(report.Players.size(), 3U);
    const TPlayerStats& a = *Find(report, "A");
    const TPlayerStats& b = *Find(report, "B");
    // Each player goes at pick 1 in about half the drafts and at pick 2 in the rest, so the 10%
    // mark falls on 1 and the 90% mark on 2.
    EXPECT_EQ(a.Pick10, 1);
    EXPECT_EQ(a.Pick90, 2);
    EXPECT_EQ(b.Pick10, 1);
    EXPECT_EQ(b.Pick90, 2);
    // Each goes first about half the time; exactly one of them lasts to pick 2.
    EXPECT_NEAR(a.AveragePick, 1.5, 0.05);
    // In each draft the two take picks 1 and 2, which add up to 3 whoever goes first, so only
    // rounding is allowed for here. The single averages do vary: for 4000 drafts the standard
    // error is about 0.5 / 63 = 0.008, and the tolerance of 0.05 is some six times that.
    EXPECT_NEAR(a.AveragePick + b.AveragePick, 3.0, 1e-9);
    EXPECT_NEAR((a.StillThere[0] + b.StillThere[0]) * drafts, drafts, 1e-6);
    EXPECT_NEAR(a.StillThere[0], 0.5, 0.05);
    EXPECT_EQ(report.Players[2].Name, "C");
    EXPECT_EQ(report.Players[2].AveragePick, 3.0);
    EXPECT_EQ(report.Players[2].StillThere[0], 1.0);
}

TEST(Simulate, TheHomeTeamTakesTheForcedReservePickAndTheRestNeverGo) {
    // Nine catchers of tier 10 and one of tier 1. Picks 1 to 8 take a tier-10
    // catcher each; pick 9 is team 8's, whose reserve is shut: passed; pick
    // 10 is the home team's (7), which must take the ninth into its reserve.
    // Then nobody fits: the tier-1 catcher is never drafted.
    std::vector<TPlayer> players;
    for (int i = 1; i <= 9; ++i) players.push_back({"C" + std::to_string(i), 10, PosC});
    players.push_back({"Last", 1, PosC});
    const int64_t drafts = 300;
    const TSimulationReport report = Simulate(League(players), Spec(drafts, 7, 3));
    // Round 2 starts with team 8 at pick 9, so team 7 follows at 10; in round 3 it picks at 16 + 7
    // = 23.
    EXPECT_EQ(report.HomePicks, (std::vector<int>{7, 10, 23}));
    ASSERT_EQ(report.Players.size(), 10U);

    double pickSum = 0, thereAt10 = 0;
    for (size_t i = 0; i < 9; ++i) {
        const TPlayerStats& c = report.Players[i];
        EXPECT_EQ(c.TimesDrafted, drafts) << c.Name;
        EXPECT_GE(c.Pick10, 1);
        EXPECT_LE(c.Pick90, 10);
        EXPECT_EQ(c.StillThere[2], 0.0);
        pickSum += c.AveragePick * static_cast<double>(c.TimesDrafted);
        thereAt10 += c.StillThere[1] * static_cast<double>(drafts);
    }
    // A passed turn still uses up its number, so 9 is absent from the sum: 36 + 10 = 46 a draft,
    // 13,800 over 300 drafts.
    EXPECT_NEAR(pickSum, static_cast<double>(drafts) * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 10), 1e-6);
    // Just one of the nine is left at pick 10 in each draft, though not the same one, so only the
    // sum over all nine is known.
    EXPECT_NEAR(thereAt10, static_cast<double>(drafts), 1e-6);

    const TPlayerStats& last = report.Players.back();
    EXPECT_EQ(last.Name, "Last");
    EXPECT_EQ(last.TimesDrafted, 0);
    // Zero stands for "never drafted" here and is no pick number; code that sorts or compares
    // averages has to treat it apart.
    EXPECT_EQ(last.AveragePick, 0.0);
    EXPECT_EQ(last.Pick10, 0);
    EXPECT_EQ(last.StillThere, (std::vector<double>{1.0, 1.0, 1.0}));
}

TEST(Simulate, NoDraftsNoRoundsAndMoreRoundsThanADraftHas) {
    const auto league = League({{"Ten", 10, PosSP}, {"Nine", 9, PosRP}});
    struct {
        int64_t drafts;
        int rounds;
        size_t homePicks;
    } const cases[] = {{0, 5, 5}, {-3, 5, 5}, {10, 0, 0}, {10, 40, 26}};
    // A negative number of drafts counts as none, and 40 rounds are cut to the 26 a draft has.
    // Home picks are listed even when no draft is run. With 0 rounds the first player is still
    // drafted ten times: the rounds limit the home picks reported, not the draft played.
    for (const auto& c : cases) {
        const TSimulationReport report = Simulate(league, Spec(c.drafts, 1, c.rounds));
        EXPECT_EQ(report.Drafts, std::max<int64_t>(c.drafts, 0));
        EXPECT_EQ(report.HomePicks.size(), c.homePicks);
        ASSERT_EQ(report.Players.size(), 2U);
        EXPECT_EQ(report.Players[0].StillThere.size(), c.homePicks);
        EXPECT_EQ(report.Players[0].TimesDrafted, std::max<int64_t>(c.drafts, 0));
    }
    EXPECT_TRUE(Simulate(League({}), Spec(10, 1, 5)).Players.empty());
}

TEST(Simulate, TheReportDependsOnTheSeedAloneNotOnTheThreads) {
    const TPlayerFileContents league = ReadPlayerFile(SamplePlayers);
    ASSERT_EQ(league.Code, LoadClean);
    for (const draft::TOpponentModel model :
         {draft::TOpponentModel::Seed, draft::TOpponentModel::Rank}) {
        SCOPED_TRACE(std::string(draft::OpponentModelName(model)));
        auto spec = [model](int threads) {
            TSimulationPlan plan = Spec(700, 5, 5, threads);
            plan.Opponents.Model = model;
            return plan;
        };
        const TSimulationReport one = Simulate(league, spec(1));
        ASSERT_EQ(one.Players.size(), 454U);
        for (int threads : {2, 7}) {
            const TSimulationReport many = Simulate(league, spec(threads));
            ASSERT_EQ(many.Players.size(), one.Players.size());
            EXPECT_EQ(many.HomePicks, one.HomePicks);
            for (size_t i = 0; i < one.Players.size(); ++i) {
                const TPlayerStats& x = one.Players[i];
                const TPlayerStats& y = many.Players[i];
                ASSERT_EQ(x.Player, y.Player) << threads << " threads, row " << i;
                EXPECT_EQ(x.TimesDrafted, y.TimesDrafted);
                // Exact equality of floating-point values is meant: averages merged in an order
                // that varies with the threads could differ in the last digits and fail here.
                EXPECT_EQ(x.AveragePick, y.AveragePick);
                EXPECT_EQ(x.Pick10, y.Pick10);
                EXPECT_EQ(x.Pick90, y.Pick90);
                EXPECT_EQ(x.StillThere, y.StillThere);
            }
        }
        // Sorted by average pick, the players never drafted last.
        size_t drafted = 0;
        while (drafted < one.Players.size() && one.Players[drafted].TimesDrafted > 0) ++drafted;
        // One draft alone fills 8 rosters of 26, which takes 208 different players.
        EXPECT_GE(drafted, 208U);
        for (size_t i = 1; i < one.Players.size(); ++i) {
            if (i < drafted) {
                EXPECT_LE(one.Players[i - 1].AveragePick, one.Players[i].AveragePick);
            } else {
                EXPECT_EQ(one.Players[i].TimesDrafted, 0);
            }
        }
        TSimulationPlan other = spec(1);
        other.Seed = 2027;
        // Without this, a simulation that ignored its seed would pass all the comparisons above.
        EXPECT_NE(Simulate(league, other).Players[100].AveragePick, one.Players[100].AveragePick);
    }
}

TEST(Simulate, PlayersWithTheSameAverageGoByRankAndThoseNeverDraftedLastByRank) {
    const auto league = League(
        {{"A", 10, PosSS}, {"B", 10, PosSS}, {"C", 10, PosOF}, {"D", 9, PosC}, {"E", 9, PosC}});
    const draft::TDraftState state =
        draft::MakeDraftState(league.Players, league.TierCount, 1, false);
    // A and B each go first in one draft of two, C third in both: A and B
    // share an average of 1.5; D and E are never drafted.
    TPickTally tally(state);
    for (const int16_t first : {int16_t{1}, int16_t{2}}) {
        tally.AddPick(first, 1);
        // 3 - first is the other of the two: the first draft goes A, B, C and the second B, A, C.
        tally.AddPick(static_cast<int16_t>(3 - first), 2);
        tally.AddPick(3, 3);
        tally.AddDraft();
    }
    auto names = [&](const std::vector<double>& rank) {
        std::string out;
        for (const TPlayerStats& s : PlayerStats(tally, league.Players, {}, rank)) out += s.Name;
        return out;
    };
    // Ranks are indexed by player number, so entry 0 is unused. Rank only breaks ties: in the last
    // case C has the worst rank, 9, yet stays ahead of D and E with 8, because he was drafted and
    // they were not.
    struct {
        std::vector<double> Rank;  // empty: the table order
        const char* Order;
    } const cases[] = {
        {{}, "ABCDE"},
        {{0, 2, 1, 3, 5, 4}, "BACED"},
        {{0, 1, 1, 9, 8, 8}, "ABCDE"},  // equal ranks: the table order
    };
    for (const auto& c : cases) EXPECT_EQ(names(c.Rank), c.Order);
}

TEST(Simulate, NoMoreWorkersThanCoresOrChunksOfDrafts) {
    // The count is the least of the threads asked for, the cores and the chunks of drafts. 64
    // drafts allow 2 workers and 65 allow 3, which makes a chunk 32 drafts.
    struct {
        int64_t Drafts;
        int Threads, Cores, Workers;
    } cases[] = {
        {100'000, 1024, 8, 8}, {100'000, 0, 8, 8}, {100'000, 3, 8, 3},
        {100'000, 8, 8, 8},    {100'000, 0, 0, 1},  // a system that cannot say: one
        {64, 1024, 8, 2},      {65, 0, 8, 3},      {1, 8, 8, 1},
        {0, 8, 8, 0},          {-5, 8, 8, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WorkerCount(c.Drafts, c.Threads, c.Cores), c.Workers)
            << c.Drafts << " drafts, " << c.Threads << " threads, " << c.Cores << " cores";
    }
}

TEST(Simulate, ReportsProgressOnTheCallingThread) {
    const TPlayerFileContents league = ReadPlayerFile(SamplePlayers);
    TSimulationPlan plan = Spec(1000, 1, 1, 4);
    std::vector<int64_t> seen;
    const auto caller = std::this_thread::get_id();
    // The callback appends to the vector without a lock, which is sound only because it runs on
    // the calling thread; four workers are asked for so that a call from one of them would show.
    plan.Progress = [&](int64_t done) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        seen.push_back(done);
    };
    Simulate(league, plan);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 1000);
    // Strictly rising counts mean that no progress is reported twice, the final total included.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i - 1], seen[i]);
}

}  // namespace
}  // namespace sim
