// The draft as a value played against the live draft: the same league, seed
// and options must give the same turns, pick by pick, and the same state.

#include "draft/engine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "draft/live_opponents.h"
#include "draft/opponents.h"
#include "tests/draft/draft_test_support.h"

namespace draft {
namespace {

using namespace league;
using testing_support::DraftTest;
using testing_support::LoadTable;

const std::string SamplePlayers = std::string(PELLMORA_SAMPLE_DIR) + "/players.csv";

// One turn as either side saw it.
struct TSeenTurn {
    TOutcome Outcome = TOutcome::Over;
    int16_t Overall = 0;
    int16_t Team = 0;
    int16_t Player = 0;
    int16_t Slot = 0;
    friend bool operator==(const TSeenTurn&, const TSeenTurn&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TSeenTurn& r) {
        return out << "outcome " << static_cast<int>(r.Outcome) << " pick " << r.Overall << " team "
                   << r.Team << " player " << r.Player << " slot " << r.Slot;
    }
};

// NextPick on the globals, the manual picks made as the computer makes them
// (the recording hooks).
TSeenTurn LiveTurn() {
    std::vector<bool> before;
    for (int16_t i = 1; i <= PlayerCount; ++i) before.push_back(Players[i]->Drafted);
    NextPick();
    if (DraftOver()) return {};
    TSeenTurn record{TOutcome::Pass, OverallPick(LiveOrder()), CurrentTeam};
    for (int16_t i = 1; i <= PlayerCount; ++i) {
        if (Players[i]->Drafted && !before[static_cast<size_t>(i - 1)]) {
            record.Outcome = TOutcome::Pick;
            record.Player = i;
            record.Slot = LastSlot;
        }
    }
    return record;
}

TSeenTurn ValueTurn(TDraftState& state, runtime::TRandom& random, TComputerChoice* choice) {
    const TTurnRecord turn = TakeTurn(state, random, TManualTurns::ByComputer, choice);
    if (turn.Outcome == TOutcome::Over) return {};
    return {turn.Outcome, turn.Overall, turn.Team(), turn.Pick.Player, turn.Pick.Slot};
}

// The parts of two states that a draft decides (TakenAt only as drafted or
// not: the live league keeps no pick numbers).
void ExpectSameDraft(const TDraftState& live, const TDraftState& value, const std::string& where) {
    ASSERT_EQ(live.PlayerCount, value.PlayerCount) << where;
    for (int16_t i = 1; i <= live.PlayerCount; ++i) {
        ASSERT_EQ(live.Drafted(i), value.Drafted(i)) << where << ": player " << i;
    }
    EXPECT_EQ(live.Undrafted, value.Undrafted) << where;
    EXPECT_EQ(live.UndraftedCount, value.UndraftedCount) << where;
    EXPECT_EQ(live.TierLeft, value.TierLeft) << where;
    EXPECT_EQ(live.Filled, value.Filled) << where;
    EXPECT_EQ(live.Order, value.Order) << where;
}

// Plays both sides to the end, turn by turn; returns the live turns.
std::vector<TSeenTurn> PlayBothWays(TDraftState& state, runtime::TRandom& random,
                                    const std::string& label, TComputerChoice* choice = nullptr) {
    std::vector<TSeenTurn> turns;
    for (int turn = 1; turn <= TeamCount * LastRound + 1; ++turn) {
        const TSeenTurn live = LiveTurn();
        const TSeenTurn value = ValueTurn(state, random, choice);
        EXPECT_EQ(live, value) << label << " turn " << turn;
        if (live != value) break;
        turns.push_back(live);
        if (live.Outcome == TOutcome::Over) break;
    }
    ExpectSameDraft(SnapshotLeague(), state, label + " at the end");
    // Both generators drew the same number of times.
    EXPECT_EQ(runtime::ProgramRandom().Next(), random.Next()) << label;
    return turns;
}

using EngineTest = DraftTest;

TEST_F(EngineTest, WholeDraftsOfTheBundledLeagueMatchTheLiveDraft) {
    struct {
        uint64_t seed;
        int16_t homeTeam;
        bool perpetual;
    } const cases[] = {
        {1, 1, false},
        {2, 3, false},
        {3, 8, false},
        {4, 5, true},
        {5, 2, true},
        {77, 6, false},
        {0xFFFFFFFFFFFFULL, 4, false},
        {99999, 7, true},
    };
    DataFileName = SamplePlayers;
    ASSERT_EQ(LoadPlayers(), LoadClean);
    for (const auto& c : cases) {
        BeginDraft();
        HomeTeam = c.homeTeam;
        PerpetualLeague = c.perpetual;
        runtime::SeedRandom(c.seed);
        runtime::TRandom random(c.seed);
        TDraftState state = MakeDraftState(Players, TierCount, c.homeTeam, c.perpetual);
        ExpectSameDraft(SnapshotLeague(), state, "before the draft");

        const auto label = "seed " + std::to_string(c.seed);
        const auto turns = PlayBothWays(state, random, label);
        ASSERT_EQ(turns.size(), 209U) << label;  // 208 picks, then the end
        for (int16_t pick = 1; pick <= 208; ++pick) {
            EXPECT_EQ(turns[static_cast<size_t>(pick - 1)].Overall, pick);
            EXPECT_EQ(turns[static_cast<size_t>(pick - 1)].Outcome, TOutcome::Pick);
        }
        // The value keeps each pick's number.
        for (const TSeenTurn& turn : turns) {
            if (turn.Outcome == TOutcome::Pick) {
                EXPECT_EQ(state.TakenAt[turn.Player], turn.Overall);
            }
        }
    }
}

// Under the rank model the live draft draws its boards as a new draft
// begins, from the program's generator; the value draws them from its own
// generator of the same seed, and both make the same picks.
TEST_F(EngineTest, UnderTheRankModelTheLiveDraftMatchesTheValue) {
    struct {
        uint64_t seed;
        int16_t homeTeam;
        double spread;
    } const cases[] = {{1, 1, 0.25}, {2, 6, 0.0}, {3, 8, 1.0}};
    DataFileName = SamplePlayers;
    ASSERT_EQ(LoadPlayers(), LoadClean);
    for (const auto& c : cases) {
        const auto label = "seed " + std::to_string(c.seed);
        TOpponents opponents;
        opponents.Model = TOpponentModel::Rank;
        opponents.Spread = c.spread;
        TPickHistory history;
        InstallPickHistory(&history);
        TLiveOpponents live(opponents);
        history.AddListener(&live);
        HomeTeam = c.homeTeam;
        runtime::SeedRandom(c.seed);
        BeginDraft();

        runtime::TRandom random(c.seed);
        TDraftState state = MakeDraftState(Players, TierCount, c.homeTeam, false);
        TComputerChoice choice(opponents, state);
        choice.NewDraft(random);
        const auto turns = PlayBothWays(state, random, label, &choice);
        EXPECT_EQ(turns.size(), 209U) << label;
        // With no spread the first pick is the first player of the table.
        if (c.spread == 0) {
            EXPECT_EQ(turns.front().Player, 1) << label;
        }
        history.RemoveListener(&live);
        InstallPickHistory(nullptr);
    }
    EXPECT_EQ(InstalledLiveChoice(), nullptr);
}

// Tiers 9, 7, 2 and 1 empty, a player no slot takes, outfielders below
// catchers: teams go down the tiers past the empty ones.
std::vector<TPlayer> GappedTiers() {
    return {{"C1", 10, PosC}, {"C2", 10, PosC}, {"Odd", 8, 9},    {"O1", 8, PosOF},
            {"S1", 6, PosSP}, {"O2", 6, PosOF}, {"R1", 5, PosRP}, {"O3", 4, PosOF},
            {"O4", 3, PosOF}, {"O5", 3, PosOF}};
}

// Ten catchers: every team takes one into slot 5 in round 1. In round 2
// teams 8 to 4 pass (a computer team's reserve is shut while starting slots
// are open), the home team 3 takes a second into slot 19, and at team 2's
// turn the last catcher fits nobody: the end.
std::vector<TPlayer> TenCatchers() {
    std::vector<TPlayer> players;
    for (int i = 1; i <= 10; ++i) players.push_back({"C" + std::to_string(i), 10, PosC});
    return players;
}

// Small leagues where turns are passed, tiers are empty and the draft ends
// before its last round because nobody fits any team.
TEST_F(EngineTest, PassedTurnsEmptyTiersAndAnEarlyEndMatchTheLiveDraft) {
    struct {
        const char* label;
        std::vector<TPlayer> players;
        int16_t homeTeam;
        bool perpetual;  // the manual rounds are played by the computer's rule on both sides
        int picks;
        int passes;
    } const cases[] = {
        {"ten catchers", TenCatchers(), 3, false, 9, 5},
        {"gapped tiers", GappedTiers(), 1, false, 9, 0},
        {"gapped tiers, perpetual", GappedTiers(), 8, true, 9, 0},
        {"nobody fits", {{"Odd1", 10, 9}, {"Odd2", 4, 0}}, 2, false, 0, 0},
        {"no players", {}, 5, true, 0, 0},
    };
    for (const auto& c : cases) {
        for (uint64_t seed : {uint64_t{11}, uint64_t{12}, uint64_t{13}}) {
            LoadTable(c.players);
            HomeTeam = c.homeTeam;
            PerpetualLeague = c.perpetual;
            runtime::SeedRandom(seed);
            runtime::TRandom random(seed);
            TDraftState state = MakeDraftState(Players, TierCount, c.homeTeam, c.perpetual);
            const auto label = std::string(c.label) + ", seed " + std::to_string(seed);
            const auto turns = PlayBothWays(state, random, label);
            int passes = 0, picks = 0;
            for (const auto& turn : turns) {
                passes += turn.Outcome == TOutcome::Pass;
                picks += turn.Outcome == TOutcome::Pick;
            }
            EXPECT_EQ(passes, c.passes) << label;
            EXPECT_EQ(picks, c.picks) << label;
            EXPECT_TRUE(DraftOver()) << label;
        }
    }
}

TEST_F(EngineTest, ASnapshotTakenMidDraftGoesOnAsTheLiveDraft) {
    DataFileName = SamplePlayers;
    ASSERT_EQ(LoadPlayers(), LoadClean);
    BeginDraft();
    HomeTeam = 4;
    runtime::SeedRandom(2026);
    for (int pick = 0; pick < 61; ++pick) NextPick();

    TDraftState state = SnapshotLeague();
    EXPECT_EQ(OverallPick(NextOrder(state)), 62);
    runtime::TRandom random = runtime::ProgramRandom();  // the live generator as it stands
    PlayBothWays(state, random, "from pick 62");
    // Players drafted before the snapshot keep no pick number.
    int earlier = 0;
    for (int16_t i = 1; i <= state.PlayerCount; ++i) earlier += state.TakenAt[i] == TakenEarlier;
    EXPECT_EQ(earlier, 61);
}

TEST_F(EngineTest, PlayUntilStopsBeforeTheGivenPickAManualTurnOrTheEnd) {
    DataFileName = SamplePlayers;
    ASSERT_EQ(LoadPlayers(), LoadClean);

    // A standard league, home team 3: its turns are picks 3, 14, 19, ...
    TDraftState start = MakeDraftState(Players, TierCount, 3, false);
    EXPECT_EQ(NextPickOf(start, 3), 3);
    EXPECT_EQ(NextPickOf(start, 8), 8);
    {
        TDraftState state = start;
        runtime::TRandom random(5);
        EXPECT_EQ(PlayUntil(state, 14, random, TManualTurns::ByHand), TStopReason::ManualTurn);
        EXPECT_EQ(OverallPick(NextOrder(state)), 3);
        EXPECT_TRUE(IsManualTurn(NextOrder(state).Round, NextOrder(state).CurrentTeam,
                                 state.HomeTeam, state.PerpetualLeague));
        EXPECT_EQ(NextPickOf(state, 3), 3);

        // Against the live draft: two computer picks with the same seed.
        BeginDraft();
        HomeTeam = 3;
        PerpetualLeague = false;
        runtime::SeedRandom(5);
        NextPick();
        NextPick();
        ExpectSameDraft(SnapshotLeague(), state, "after two picks");

        EXPECT_EQ(PlayUntil(state, 14, random, TManualTurns::ByComputer), TStopReason::Reached);
        EXPECT_EQ(OverallPick(NextOrder(state)), 14);
        EXPECT_EQ(NextOrder(state).CurrentTeam, 3);
        EXPECT_EQ(NextPickOf(state, 3), 14);
        EXPECT_EQ(NextPickOf(state, 6), 22);
        EXPECT_EQ(PlayUntil(state, 14, random, TManualTurns::ByComputer), TStopReason::Reached);
        EXPECT_EQ(OverallPick(NextOrder(state)), 14);

        EXPECT_EQ(PlayUntil(state, 999, random, TManualTurns::ByComputer), TStopReason::Over);
        EXPECT_TRUE(OrderOver(NextOrder(state)));
        EXPECT_EQ(NextPickOf(state, 3), 0);
        for (int16_t i = 1; i <= state.PlayerCount; ++i) {
            EXPECT_EQ(state.Drafted(i), state.TakenAt[i] >= 1 && state.TakenAt[i] <= 208);
        }
    }

    // A perpetual league's first turn is by hand.
    TDraftState perpetual = MakeDraftState(Players, TierCount, 3, true);
    runtime::TRandom random(5);
    EXPECT_EQ(PlayUntil(perpetual, 100, random, TManualTurns::ByHand), TStopReason::ManualTurn);
    EXPECT_EQ(OverallPick(NextOrder(perpetual)), 1);
}

}  // namespace
}  // namespace draft
