// A whole draft over the bundled league: eight teams, 26 rounds, every pick
// made as the computer makes it (the manual picks too, through the hooks),
// with the rules checked after every pick.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/draft/draft_test_support.h"

namespace draft {
namespace {

using namespace league;
using testing_support::DraftTest;

// Drafts a loaded league pick by pick and compares each result with an answer worked out
// independently from the shared league tables. The fixture loads the players and indexes them by
// name; its helpers then predict the next team and the best tier that team can use. Predictions
// are taken before NextPick, because that call changes the rosters, order state and counters they
// read. A separate test pins down the contents of the sample league itself.
const std::string SamplePlayers = std::string(PELLMORA_SAMPLE_DIR) + "/players.csv";

struct TDraftCase {
    uint32_t seed;
    int16_t homeTeam;
    bool perpetual;
};

// Loading and BeginDraft happen in SetUp, before the test body sets the seed, the home team and
// the league mode.
class WholeDraftTest : public DraftTest, public ::testing::WithParamInterface<TDraftCase> {
  protected:
    void SetUp() override {
        DraftTest::SetUp();
        DataFileName = SamplePlayers;
        ASSERT_EQ(LoadPlayers(), LoadClean);
        BeginDraft();
        ASSERT_EQ(PlayerCount, MaxPlayers);
        for (int16_t i = 1; i <= PlayerCount; ++i) {
            // emplace leaves an existing entry alone and returns it, so a duplicate name fails
            // here instead of mapping a roster slot to the wrong player.
            const auto [it, added] = playerByName_.emplace(Players[i]->Name.Str(), i);
            ASSERT_TRUE(added) << "two players named " << it->first;
        }
    }

    // The team whose pick comes next, by the snake order.
    static int16_t UpcomingTeam() {
        // Works from the state the previous pick left. With eight teams, after pick 8 of an
        // ascending round place becomes 9, wraps to 1 and the direction flips, giving 8 + 1 - 1 =
        // 8: team 8 picks twice running.
        int16_t place = static_cast<int16_t>(PickInRound + 1);
        int16_t direction = Direction;
        if (place == TeamCount + 1) {
            place = 1;
            direction = direction == Ascending ? Descending : Ascending;
        }
        return direction == Ascending ? place : static_cast<int16_t>(TeamCount + 1 - place);
    }

    // The highest tier holding an undrafted player who fits team.
    static int16_t BestTierFor(int16_t team) {
        // Stays 0 when no undrafted player fits, which the caller treats as a failure. The slot
        // found is discarded; only whether one exists matters.
        int16_t best = 0;
        for (int16_t i = 1; i <= PlayerCount; ++i) {
            int16_t slot = 0;
            if (!Players[i]->Drafted && Players[i]->Tier > best && FindSlotFor(team, i, slot)) {
                best = Players[i]->Tier;
            }
        }
        return best;
    }

    static bool StartersFull(int16_t team) {
        for (int16_t s = 1; s <= StarterSlots; ++s) {
            if (!Rosters[team][s]->Filled) return false;
        }
        return true;
    }

    // Roster slots are matched to players by name, so this leads back to the index in Players. It
    // relies on names being unique.
    std::map<std::string, int16_t> playerByName_;
};

TEST_P(WholeDraftTest, EveryPickIsLegalAndEveryRosterEndsFull) {
    const TDraftCase c = GetParam();
    runtime::SeedRandom(c.seed);
    HomeTeam = c.homeTeam;
    PerpetualLeague = c.perpetual;

    // 8 teams times 26 rounds makes 208 turns, and each must yield a pick: a passed turn would
    // leave the totals below behind the loop counter.
    for (int pick = 1; pick <= TeamCount * LastRound; ++pick) {
        const int16_t team = UpcomingTeam();
        const int16_t bestTier = BestTierFor(team);
        const bool startersFullBefore = StartersFull(team);
        ASSERT_GT(bestTier, 0) << "pick " << pick << ": nobody fits team " << team;

        NextPick();
        ASSERT_EQ(CurrentTeam, team);
        ASSERT_TRUE(DraftRunning);

        // The pick: the slot LastSlot of the picking team, holding LastPlayerName.
        const PRosterSlot slot = Rosters[team][LastSlot];
        ASSERT_TRUE(slot->Filled) << "pick " << pick;
        ASSERT_TRUE(slot->Name == LastPlayerName);
        const auto found = playerByName_.find(slot->Name.Str());
        ASSERT_NE(found, playerByName_.end());
        const PPlayer player = Players[found->second];
        EXPECT_TRUE(player->Drafted);
        EXPECT_EQ(SlotPosition[LastSlot], player->Position) << "pick " << pick;
        // Only the other teams must fill their starters first; the home team is exempt.
        if (LastSlot > StarterSlots && team != HomeTeam) {
            EXPECT_TRUE(startersFullBefore) << "pick " << pick << ": reserve before starters";
        }
        EXPECT_EQ(player->Tier, bestTier) << "pick " << pick << ": a lower tier than needed";

        // Exactly one more player drafted; the tier counters follow.
        EXPECT_EQ(Drafted(), pick);
        EXPECT_EQ(FilledSlots(), pick);
        // Recounts each tier from the Drafted flags, so a counter that drifts is caught at the
        // pick that caused it.
        for (int16_t tier = 1; tier <= TierTop; ++tier) {
            int16_t undrafted = 0;
            for (int16_t i = 1; i <= PlayerCount; ++i) {
                if (Players[i]->Tier == tier && !Players[i]->Drafted) ++undrafted;
            }
            ASSERT_EQ(TierLeft[tier], undrafted) << "pick " << pick << " tier " << tier;
        }
    }

    // Every slot of every roster holds a distinct drafted player of its position.
    std::map<std::string, int> placed;
    for (int16_t team = 1; team <= TeamCount; ++team) {
        for (int16_t s = 1; s <= SlotCount; ++s) {
            ASSERT_TRUE(Rosters[team][s]->Filled) << "team " << team << " slot " << s;
            const int16_t i = playerByName_.at(Rosters[team][s]->Name.Str());
            EXPECT_EQ(Players[i]->Position, SlotPosition[s]);
            // A new name starts at 0 and counts to 1; a player placed twice would reach 2.
            EXPECT_EQ(++placed[Rosters[team][s]->Name.Str()], 1);
        }
    }
    EXPECT_EQ(placed.size(), 208u);

    // Manual picks: the home team once a round, and every pick of rounds 1
    // to 5 in a perpetual league.
    const size_t manual = c.perpetual ? 5 * TeamCount + (LastRound - 5) : LastRound;
    EXPECT_EQ(hooks_.ManualTeams.size(), manual);

    // The call after the last pick ends the draft and drafts nobody.
    NextPick();
    EXPECT_TRUE(DraftOver());
    EXPECT_FALSE(DraftRunning);
    EXPECT_EQ(Drafted(), 208);
}

// The eight cases give each team one turn as home team; three of them are perpetual.
INSTANTIATE_TEST_SUITE_P(SampleLeague, WholeDraftTest,
                         ::testing::Values(TDraftCase{1, 1, false}, TDraftCase{2, 3, false},
                                           TDraftCase{3, 8, false}, TDraftCase{4, 5, true},
                                           TDraftCase{5, 2, true}, TDraftCase{77, 6, false},
                                           TDraftCase{1234, 4, false}, TDraftCase{99999, 7, true}));

TEST_F(DraftTest, TheSampleLeagueReadsAsDescribed) {
    DataFileName = SamplePlayers;
    ASSERT_EQ(LoadPlayers(), LoadClean);
    BeginDraft();
    EXPECT_EQ(PlayerCount, 454);
    std::map<int16_t, int> byPosition;
    int16_t previousTier = TierTop;
    bool accented = false;
    for (int16_t i = 1; i <= PlayerCount; ++i) {
        ++byPosition[Players[i]->Position];
        EXPECT_LE(Players[i]->Tier, previousTier) << "grouped by tier, 10 first";
        previousTier = Players[i]->Tier;
        EXPECT_FALSE(Players[i]->Name.Empty());
        // A name whose text takes more bytes than its Length() holds a multi-byte character; one
        // such name is enough.
        accented = accented || Players[i]->Name.Length() < Players[i]->Name.Str().size();
    }
    EXPECT_TRUE(accented);
    // Comparing whole maps also rejects an unexpected position. The counts add up to the 454
    // players above.
    EXPECT_EQ(byPosition, (std::map<int16_t, int>{{PosC, 36},
                                                  {Pos1B, 36},
                                                  {Pos2B, 36},
                                                  {Pos3B, 36},
                                                  {PosSS, 36},
                                                  {PosOF, 100},
                                                  {PosRP, 64},
                                                  {PosSP, 110}}));
    EXPECT_LT(TierCount[10], TierCount[1]);
}

}  // namespace
}  // namespace draft
