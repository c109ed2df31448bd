#include "draft/pick_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "draft/undo.h"
#include "tests/draft/draft_test_support.h"

namespace draft {
namespace {

using namespace league;
using testing_support::DraftTest;
using testing_support::LoadTable;

const std::string SamplePlayers = std::string(PELLMORA_SAMPLE_DIR) + "/players.csv";

// Writes down what the history tells its listeners.
class TEventList : public THistoryListener {
  public:
    void DraftStarted() override { Events.push_back("draft"); }
    void TurnRecorded(const TTurnRecord& t) override {
        Events.push_back((t.Outcome == TOutcome::Pick ? "pick " : "pass ") +
                         std::to_string(t.Overall));
    }
    void TurnUndone(const TTurnRecord& t) override {
        Events.push_back("undo " + std::to_string(t.Overall));
    }
    std::vector<std::string> Events;
};

class PickHistoryTest : public DraftTest {
  protected:
    void SetUp() override {
        DraftTest::SetUp();
        InstallPickHistory(&history_);
        history_.AddListener(&events_);
    }
    void TearDown() override {
        history_.RemoveListener(&events_);
        InstallPickHistory(nullptr);
        DraftTest::TearDown();
    }

    TPickHistory history_;
    TEventList events_;
};

TEST_F(PickHistoryTest, AWholeDraftIsRecordedTurnByTurn) {
    DataFileName = SamplePlayers;
    ASSERT_EQ(LoadPlayers(), LoadClean);
    BeginDraft();
    HomeTeam = 6;
    PerpetualLeague = true;
    while (!DraftOver()) NextPick();

    const auto& turns = history_.Turns();
    ASSERT_EQ(turns.size(), 208u);
    for (int16_t n = 1; n <= 208; ++n) {
        const TTurnRecord& t = turns[static_cast<size_t>(n - 1)];
        const int16_t round = static_cast<int16_t>((n - 1) / TeamCount + 1);
        const int16_t place = static_cast<int16_t>((n - 1) % TeamCount + 1);
        const int16_t team = round % 2 == 1 ? place : static_cast<int16_t>(TeamCount + 1 - place);
        SCOPED_TRACE("turn " + std::to_string(n));
        EXPECT_EQ(t.Outcome, TOutcome::Pick);
        EXPECT_EQ(t.Overall, n);
        EXPECT_EQ(t.Order.Round, round);
        EXPECT_EQ(t.Order.PickInRound, place);
        EXPECT_EQ(t.Order.Direction, round % 2 == 1 ? Ascending : Descending);
        EXPECT_EQ(t.Team(), team);
        EXPECT_EQ(t.By, round < 6 || team == 6 ? TPicker::User : TPicker::Computer);
        // The record names the player in the slot it says, at his tier.
        ASSERT_GE(t.Pick.Player, 1);
        EXPECT_TRUE(Rosters[t.Team()][t.Pick.Slot]->Name == Players[t.Pick.Player]->Name);
        EXPECT_EQ(SlotPosition[t.Pick.Slot], Players[t.Pick.Player]->Position);
        EXPECT_EQ(t.Pick.Tier, Players[t.Pick.Player]->Tier);
    }
    EXPECT_EQ(history_.LastPick(), turns.back());
    ASSERT_EQ(events_.Events.size(), 209u);
    EXPECT_EQ(events_.Events.front(), "draft");
    EXPECT_EQ(events_.Events.back(), "pick 208");

    // Restart begins a history of its own.
    BeginDraft();
    EXPECT_TRUE(history_.Turns().empty());
    EXPECT_FALSE(history_.LastPick());
    EXPECT_EQ(events_.Events.back(), "draft");
}

TEST_F(PickHistoryTest, PassedTurnsAreRecordedAndUndoneWithThePickBefore) {
    // Nine catchers, home team 1: in round 2 teams 8 down to 2 pass, as only
    // team 1 may take the ninth, into reserve slot 19. Ten turns end at team 7.
    std::vector<TPlayer> players;
    for (int i = 1; i <= 9; ++i) players.push_back({"C" + std::to_string(i), 3, PosC});
    LoadTable(players);
    HomeTeam = 1;
    for (int i = 0; i < 10; ++i) NextPick();

    const TTurnRecord pass = history_.Turns().back();
    EXPECT_EQ(pass.Outcome, TOutcome::Pass);
    EXPECT_EQ(pass,
              (TTurnRecord{{2, 2, Descending, 7}, 10, TOutcome::Pass, TPicker::Computer, {}}));
    EXPECT_EQ(history_.LastPick()->Overall, 8);

    ASSERT_TRUE(UndoPick());
    EXPECT_EQ(history_.Turns().size(), 7u);
    EXPECT_EQ(events_.Events,
              (std::vector<std::string>{"draft", "pick 1", "pick 2", "pick 3", "pick 4", "pick 5",
                                        "pick 6", "pick 7", "pick 8", "pass 9", "pass 10",
                                        "undo 10", "undo 9", "undo 8"}));
}

TEST_F(PickHistoryTest, AComputerSearchThatFindsNobodyIsRecordedAsAPass) {
    // Out of tier order: A (tier 3) sits in tier 5's block, B (tier 5) in tier
    // 3's. The home team takes B by hand, charging tier 5, so team 2's search
    // starts at tier 3, whose block holds only B, and finds nobody, though A
    // would fit it.
    class TTakeB : public TPickHooks {
      public:
        void ManualPick() override {
            int16_t slot = 0;
            ASSERT_TRUE(FindSlot(2, slot));
            CommitPick(2, slot, Players[2]->Tier);
            ShowPick();
        }
        void RedrawRoster(int16_t) override {}
    } takeB;
    LoadTable({{"A", 3, PosC}, {"B", 5, PosC}});
    HomeTeam = 1;
    InstallPickHooks(&takeB);
    NextPick();
    NextPick();

    ASSERT_EQ(history_.Turns().size(), 2u);
    EXPECT_EQ(history_.Turns()[1],
              (TTurnRecord{{1, 2, Ascending, 2}, 2, TOutcome::Pass, TPicker::Computer, {}}));
    EXPECT_FALSE(Players[1]->Drafted);
}

TEST_F(PickHistoryTest, ALeagueReloadedSharesTheTableOfKindsOnlyWhenItsKindsAreTheSame) {
    // Each reload begins a draft; the history's start state keeps the table
    // of the state before it only if every player's kind is the same, and
    // the table it holds is always the one its own players would build.
    struct {
        const char* what;
        std::vector<TPlayer> players;
        bool shared;
    } const cases[] = {
        {"the same players", {{"A", 3, PosC}, {"B", 5, PosSP}}, true},
        {"other players, the same kinds", {{"X", 1, PosC}, {"Y", 2, PosSP}}, true},
        {"the kinds swapped", {{"X", 1, PosSP}, {"Y", 2, PosC}}, false},
        {"one player more", {{"X", 1, PosSP}, {"Y", 2, PosC}, {"Z", 2, PosOF}}, false},
        {"one player fewer", {{"X", 1, PosSP}, {"Y", 2, PosC}}, false},
    };
    LoadTable({{"A", 3, PosC}, {"B", 5, PosSP}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<const TKindIndex> before = history_.Latest().ByKind.Table;
        LoadTable(c.players);
        const std::shared_ptr<const TKindIndex> after = history_.Latest().ByKind.Table;
        ASSERT_TRUE(after);
        EXPECT_EQ(after == before, c.shared);
        EXPECT_EQ(after->Players, SnapshotLeague().ByKind.Table->Players);
        // The live turn's snapshot shares the history's table.
        EXPECT_EQ(SnapshotLeague(LatestState()).ByKind.Table, after);
    }
}

TEST_F(PickHistoryTest, TheStateKeptAfterEachTurnIsTheLeagueAsItStands) {
    // Picks, passes, turns by hand (made as the computer makes them) and a
    // home team changed in the middle of the draft.
    struct {
        const char* what;
        bool bundled;
        int16_t homeTeam;
        bool perpetual;
    } const cases[] = {
        {"the bundled league, perpetual", true, 6, true},
        {"the bundled league", true, 2, false},
        {"nine catchers: passes", false, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bundled) {
            DataFileName = SamplePlayers;
            ASSERT_EQ(LoadPlayers(), LoadClean);
            BeginDraft();
        } else {
            std::vector<TPlayer> players;
            for (int i = 1; i <= 9; ++i) players.push_back({"C" + std::to_string(i), 3, PosC});
            LoadTable(players);
        }
        HomeTeam = c.homeTeam;
        PerpetualLeague = c.perpetual;
        for (int turn = 1; !DraftOver() && turn <= 209; ++turn) {
            if (turn == 100) HomeTeam = 3;
            const size_t before = history_.Turns().size();
            NextPick();
            if (history_.Turns().size() == before) continue;  // the draft ended
            const TDraftState live = SnapshotLeague();
            const TDraftState& kept = history_.Latest();
            SCOPED_TRACE("turn " + std::to_string(turn));
            ASSERT_EQ(kept.PlayerCount, live.PlayerCount);
            for (int16_t i = 1; i <= live.PlayerCount; ++i) {
                ASSERT_EQ(kept.Drafted(i), live.Drafted(i)) << "player " << i;
            }
            EXPECT_EQ(kept.Kind, live.Kind);
            EXPECT_EQ(kept.Undrafted, live.Undrafted);
            EXPECT_EQ(kept.UndraftedCount, live.UndraftedCount);
            EXPECT_EQ(kept.KindsLeft, live.KindsLeft);
            EXPECT_EQ(kept.TierLeft, live.TierLeft);
            EXPECT_EQ(kept.Filled, live.Filled);
            EXPECT_EQ(kept.Order, live.Order);
            EXPECT_EQ(kept.HomeTeam, live.HomeTeam);
            EXPECT_EQ(kept.PerpetualLeague, live.PerpetualLeague);
            EXPECT_EQ(kept.ByKind.Table->Players, live.ByKind.Table->Players);
        }
        EXPECT_FALSE(history_.Turns().empty());
    }
}

}  // namespace
}  // namespace draft
