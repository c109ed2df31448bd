// The rank model's boards: with no spread the teams take players in rank
// order as the slot rule allows; with a spread a player's pick follows his
// rank and scatters more the later he goes; a seed repeats a draft.

#include "draft/rank_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "league/player_file.h"

namespace draft {
namespace {

using namespace league;

struct TPlayed {
    int16_t Overall;
    int16_t Team;
    int16_t Player;  // 0: passed
    friend bool operator==(const TPlayed&, const TPlayed&) = default;
};

// Plays state to its end, every team (the home team too) choosing from its
// board. tell: whether the boards are told of the pick at overall (Taken);
// none, they find every drafted player by walking.
std::vector<TPlayed> PlayDraft(TDraftState& state, TRankBoards& boards,
                               bool (*tell)(int16_t overall) = nullptr) {
    std::vector<TPlayed> played;
    while (true) {
        const TOrder next = NextOrder(state);
        if (OrderOver(next)) break;
        const int16_t team = next.CurrentTeam;
        const TOutcome outcome = TurnOutcomeFor(state, team);
        if (outcome == TOutcome::Over) break;
        state.Order = next;
        const TChoice choice = boards.Choose(state, team);
        if (outcome == TOutcome::Pick) {
            EXPECT_NE(choice.Player, 0) << "pick " << OverallPick(next);
            CommitPickIn(state, team, choice, OverallPick(next));
            if (tell && tell(OverallPick(next))) boards.Taken(choice.Player);
        } else {
            EXPECT_EQ(choice.Player, 0) << "pick " << OverallPick(next);
        }
        played.push_back({OverallPick(next), team, choice.Player});
    }
    return played;
}

TPlayerTable TableOf(const std::vector<TPlayer>& players, TTierCounts& tierCount) {
    TPlayerTable table;
    tierCount = {};
    for (const TPlayer& p : players) {
        table.Append(p);
        ++tierCount[p.Tier];
    }
    return table;
}

// count players, positions in turn over the eight groups and one code no
// slot takes, tiers falling from 10 in blocks of equal size.
std::vector<TPlayer> MadeUpLeague(int count) {
    constexpr int16_t positions[] = {PosSP, PosOF, PosRP, PosC,  Pos1B, Pos2B,
                                     Pos3B, PosSS, PosSP, PosOF, 9};
    std::vector<TPlayer> players;
    for (int i = 0; i < count; ++i) {
        players.push_back({"P" + std::to_string(i + 1),
                           static_cast<int16_t>(TierTop - i * TierTop / count),
                           positions[static_cast<size_t>(i) % std::size(positions)]});
    }
    return players;
}

struct TLeague {
    TPlayerTable Table;
    TTierCounts TierCount{};
    TDraftState Start;
};

TLeague MakeLeague(const std::vector<TPlayer>& players, int16_t homeTeam = 3) {
    TLeague league;
    league.Table = TableOf(players, league.TierCount);
    league.Start = MakeDraftState(league.Table, league.TierCount, homeTeam, false);
    return league;
}

TEST(RankBoardsTest, WithoutSpreadEveryPickIsTheBestRankedPlayerWhoFits) {
    const TLeague league = MakeLeague(MadeUpLeague(300));
    // Table order, its reverse, and an order that mixes the table.
    std::vector<double> reversed(301), mixed(301);
    for (int i = 1; i <= 300; ++i) {
        reversed[static_cast<size_t>(i)] = 301 - i;
        mixed[static_cast<size_t>(i)] = (i * 37) % 301;
    }
    for (const std::vector<double>* rank :
         {static_cast<std::vector<double>*>(nullptr), &reversed, &mixed}) {
        const std::vector<double> ranks = rank ? *rank : std::vector<double>{};
        const TRankOrder order = MakeRankOrder(league.Start, ranks, 0.0);
        TRankBoards boards;
        runtime::TRandom random(5);
        boards.Draw(order, random);
        TDraftState state = league.Start;
        // Before each pick, the player the rule says: the first in rank
        // order who is undrafted and fits.
        TDraftState check = league.Start;
        const std::vector<TPlayed> played = PlayDraft(state, boards);
        for (const TPlayed& turn : played) {
            int16_t want = 0;
            for (int16_t i : order.Players) {
                int16_t slot = 0;
                if (!check.Drafted(i) && FindSlotIn(check, turn.Team, i, slot)) {
                    want = i;
                    break;
                }
            }
            ASSERT_EQ(turn.Player, want) << "pick " << turn.Overall;
            AdvanceOrder(check.Order);
            if (want != 0) {
                // The tier charged plays no part in the rank model.
                TChoice choice{want, 0, 1};
                FindSlotIn(check, turn.Team, want, choice.Slot);
                CommitPickIn(check, turn.Team, choice, turn.Overall);
            }
        }
        EXPECT_GT(std::count_if(played.begin(), played.end(),
                                [](const TPlayed& t) { return t.Player != 0; }),
                  200);
    }
}

TEST(RankBoardsTest, EqualRanksGoInTableOrderAndAPickChargesItsTierBlock) {
    // Tiers 10, 10, 9, 9; all four of rank 1, so the table order decides.
    const TLeague league =
        MakeLeague({{"A", 10, PosSP}, {"B", 10, PosC}, {"C", 9, PosOF}, {"D", 9, PosSP}}, 8);
    const TRankOrder order = MakeRankOrder(league.Start, {0, 1, 1, 1, 1}, 0.0);
    TRankBoards boards;
    runtime::TRandom random(1);
    boards.Draw(order, random);
    TDraftState state = league.Start;
    const std::vector<TPlayed> played = PlayDraft(state, boards);
    ASSERT_GE(played.size(), 4U);
    for (int16_t k = 0; k < 4; ++k) EXPECT_EQ(played[static_cast<size_t>(k)].Player, k + 1);
    EXPECT_EQ(state.TierLeft[10], 0);
    EXPECT_EQ(state.TierLeft[9], 0);
}

TEST(RankBoardsTest, WithASpreadPicksFollowTheRankAndScatterMoreTheLaterTheyGo) {
    const TLeague league = MakeLeague(MadeUpLeague(454));
    const TRankOrder order = MakeRankOrder(league.Start, {}, DefaultSpread);
    constexpr int drafts = 1500;
    std::vector<std::vector<int>> picks(455);
    TRankBoards boards;
    for (int d = 0; d < drafts; ++d) {
        runtime::TRandom random = runtime::TRandom::Stream(77, static_cast<uint64_t>(d));
        boards.Draw(order, random);
        TDraftState state = league.Start;
        PlayDraft(state, boards);
        for (int16_t i = 1; i <= state.PlayerCount; ++i) {
            if (state.TakenAt[i] > 0) picks[static_cast<size_t>(i)].push_back(state.TakenAt[i]);
        }
    }
    struct TSpan {
        double Average;
        int P10, P90;
    };
    auto span = [&](int player) {
        std::vector<int>& p = picks[static_cast<size_t>(player)];
        EXPECT_EQ(p.size(), static_cast<size_t>(drafts)) << "player " << player;
        std::sort(p.begin(), p.end());
        double sum = 0;
        for (int x : p) sum += x;
        return TSpan{sum / static_cast<double>(p.size()), p[p.size() / 10], p[p.size() * 9 / 10]};
    };
    // Players of one position (SP, every eleventh), so that the slot rule
    // treats them alike. Their rank is their place among the players who
    // take part (every eleventh has no slot).
    double lastWidth = -1, lastAverage = 0;
    for (int player : {1, 12, 45, 89, 111, 133}) {
        const TSpan s = span(player);
        const auto rank =
            static_cast<double>(std::find(order.Players.begin(), order.Players.end(), player) -
                                order.Players.begin() + 1);
        EXPECT_NEAR(s.Average, rank, 0.1 * rank + 2) << "player " << player;
        EXPECT_GT(s.Average, lastAverage) << "player " << player;
        const double width = s.P90 - s.P10;
        EXPECT_GT(width, lastWidth) << "player " << player;
        if (player >= 45) {
            EXPECT_GT(width, 0.25 * player) << "player " << player;
        }
        lastWidth = width;
        lastAverage = s.Average;
    }
}

TEST(RankBoardsTest, TheSameSeedGivesTheSameDraftAndAnotherSeedAnother) {
    const TLeague league = MakeLeague(MadeUpLeague(454));
    const TRankOrder order = MakeRankOrder(league.Start, {}, DefaultSpread);
    auto draft = [&](uint64_t seed) {
        TRankBoards boards;
        runtime::TRandom random(seed);
        boards.Draw(order, random);
        TDraftState state = league.Start;
        return PlayDraft(state, boards);
    };
    EXPECT_EQ(draft(2026), draft(2026));
    EXPECT_NE(draft(2026), draft(2027));
}

TEST(RankBoardsTest, RanksThatAreNoNumberOrHugeGoLast) {
    const TLeague league =
        MakeLeague({{"A", 10, PosSP}, {"B", 10, PosSP}, {"C", 10, PosSP}, {"D", 10, PosSP}}, 8);
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    const TRankOrder order = MakeRankOrder(league.Start, {0, nan, 1e300, inf, 2}, 0.25);
    TRankBoards boards;
    runtime::TRandom random(2);
    boards.Draw(order, random);
    TDraftState state = league.Start;
    const std::vector<TPlayed> played = PlayDraft(state, boards);
    ASSERT_GE(played.size(), 4U);
    // D (rank 2) first; the other three after him, none lost.
    EXPECT_EQ(played[0].Player, 4);
    std::vector<int16_t> rest = {played[1].Player, played[2].Player, played[3].Player};
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ(rest, (std::vector<int16_t>{1, 2, 3}));
}

TEST(RankBoardsTest, AfterAnUndoARewoundBoardFindsThePlayerAgain) {
    const TLeague league = MakeLeague(MadeUpLeague(40));
    const TRankOrder order = MakeRankOrder(league.Start, {}, 0.0);
    TRankBoards boards;
    runtime::TRandom random(3);
    boards.Draw(order, random);
    TDraftState before = league.Start;
    before.Order = NextOrder(before);
    const TChoice first = boards.Choose(before, 1);
    ASSERT_EQ(first.Player, 1);
    TDraftState after = before;
    CommitPickIn(after, 1, first, 1);
    EXPECT_EQ(boards.Choose(after, 1).Player, 2);
    // Player 1 is undrafted again.
    boards.Rewind();
    EXPECT_EQ(boards.Choose(before, 1).Player, 1);
}

// A board draws no place for the players its noise puts at the last place
// (LastFrom): the drafts come out as when every place is worked out, for
// every spread, deep leagues and ranks past the last place included.
TEST(RankBoardsTest, PlayersPlacedLastUnworkedOutDraftAsWhenWorkedOut) {
    const TLeague league = MakeLeague(MadeUpLeague(454));
    for (const double spread : {0.0, 0.25, 0.8, 2.0}) {
        for (const double scale : {1.0, 3.0}) {
            std::vector<double> rank(455);
            for (size_t i = 1; i < rank.size(); ++i) rank[i] = scale * double(i);
            const TRankOrder order = MakeRankOrder(league.Start, rank, spread);
            ASSERT_EQ(order.LastFrom.size(), order.Players.size());
            TRankOrder everyPlace = order;
            everyPlace.LastFrom.clear();
            for (uint64_t d = 0; d < 20; ++d) {
                auto draft = [&](const TRankOrder& o) {
                    TRankBoards boards;
                    runtime::TRandom random = runtime::TRandom::Stream(5, d);
                    boards.Draw(o, random);
                    TDraftState state = league.Start;
                    return PlayDraft(state, boards);
                };
                EXPECT_EQ(draft(order), draft(everyPlace)) << spread << " x" << scale << " " << d;
            }
        }
    }
    // A rank below 0 leaves every place to be worked out.
    EXPECT_TRUE(MakeRankOrder(league.Start, {0, -3}, 0.25).LastFrom.empty());
}

// Boards told of the picks as they are made come to the same drafts as
// boards that find them by walking, told of every pick or only of some (a
// pick made by hand, or a candidate the coach tries, is not told), and a
// playout from a mark goes on as the draft did.
TEST(RankBoardsTest, BoardsToldOfPicksDraftAsBoardsThatWalk) {
    const TLeague league = MakeLeague(MadeUpLeague(454));
    const TLeague small = MakeLeague(MadeUpLeague(70), 8);
    bool (*const tells[])(int16_t) = {
        [](int16_t) { return true; },
        [](int16_t overall) { return overall % 3 != 0; },
        [](int16_t overall) { return overall > 100; },
    };
    for (const TLeague* l : {&league, &small}) {
        for (const double spread : {0.0, 0.25, 0.8, 2.0}) {
            const TRankOrder order = MakeRankOrder(l->Start, {}, spread);
            for (uint64_t d = 0; d < 25; ++d) {
                TRankBoards boards;
                auto draft = [&](bool (*tell)(int16_t)) {
                    runtime::TRandom random = runtime::TRandom::Stream(11, d);
                    boards.Draw(order, random);
                    TDraftState state = l->Start;
                    return PlayDraft(state, boards, tell);
                };
                const std::vector<TPlayed> walked = draft(nullptr);
                for (size_t t = 0; t < std::size(tells); ++t) {
                    EXPECT_EQ(draft(tells[t]), walked) << spread << " " << d << " tell " << t;
                }
                // Halfway through, told of every pick: marked, played out,
                // and played out again from the mark.
                if (walked.size() < 40) continue;
                runtime::TRandom random = runtime::TRandom::Stream(11, d);
                boards.Draw(order, random);
                TDraftState state = l->Start;
                std::vector<TPlayed> played;
                while (played.size() < walked.size() / 2) {
                    const TOrder next = NextOrder(state);
                    state.Order = next;
                    const TChoice choice = boards.Choose(state, next.CurrentTeam);
                    if (choice.Player != 0) {
                        CommitPickIn(state, next.CurrentTeam, choice, OverallPick(next));
                        boards.Taken(choice.Player);
                    }
                    played.push_back({OverallPick(next), next.CurrentTeam, choice.Player});
                }
                const TRankBoards::TCursors mark = boards.Cursors();
                const TDraftState atMark = state;
                const std::vector<TPlayed> rest(
                    walked.begin() + static_cast<ptrdiff_t>(played.size()), walked.end());
                EXPECT_EQ(PlayDraft(state, boards, tells[0]), rest) << spread << " " << d;
                boards.SetCursors(mark);
                state = atMark;
                EXPECT_EQ(PlayDraft(state, boards, tells[1]), rest) << spread << " " << d;
            }
        }
    }
}

// The noise of 16 bits never falls as the bits grow, which is what finding
// LastFrom by halving relies on.
TEST(RankBoardsTest, NormalOfBitsGrowsWithTheBits) {
    double last = NormalOfBits(0);
    for (uint32_t u = 1; u <= 0xFFFF; ++u) {
        const double z = NormalOfBits(u);
        ASSERT_GE(z, last) << u;
        last = z;
    }
    EXPECT_LT(NormalOfBits(0), -4.2);
    EXPECT_GT(NormalOfBits(0xFFFF), 4.2);
}

TEST(RankBoardsTest, NormalDrawsHaveMeanZeroAndDeviationOne) {
    runtime::TRandom random(9);
    constexpr int n = 200'000;
    double sum = 0, squares = 0;
    int beyond2 = 0;
    for (int i = 0; i < n; ++i) {
        const double z = NormalDraw(random);
        sum += z;
        squares += z * z;
        beyond2 += std::abs(z) > 2;
    }
    EXPECT_NEAR(sum / n, 0, 0.01);
    EXPECT_NEAR(std::sqrt(squares / n), 1, 0.01);
    EXPECT_NEAR(double(beyond2) / n, 0.0455, 0.003);
}

}  // namespace
}  // namespace draft
