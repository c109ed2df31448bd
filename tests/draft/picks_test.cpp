/*
 * Checks how a player is matched to a roster slot, how the computer searches the tiers, and what a
 * pick changes and redraws. A test loads a small table, sets HomeTeam and CurrentTeam, fills slots
 * by hand where needed, then calls the pick functions and reads the result from shared state such
 * as Rosters, Players, TierLeft and the recorded redraws. Players are numbered from 1 in table
 * order and listed from the highest tier down, because a tier's block is found by counting the
 * players above it.
 */
#include "draft/picks.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/draft/draft_test_support.h"

namespace draft {
namespace {

using namespace league;
using testing_support::DraftTest;
using testing_support::LoadTable;
using testing_support::TRedraw;

using PicksTest = DraftTest;

// One player of every position code, and one of a code no slot takes.
std::vector<TPlayer> OneOfEach() {
    return {{"Cat", 5, PosC},     {"First", 5, Pos1B}, {"Second", 5, Pos2B},
            {"Third", 5, Pos3B},  {"Short", 5, PosSS}, {"Out", 5, PosOF},
            {"Relief", 5, PosRP}, {"Start", 5, PosSP}, {"Odd", 5, 9}};
}

// A missing name is recorded as a failure, and player 1 is returned so that the caller still has a
// number to go on with.
int16_t PlayerNamed(std::string_view name) {
    for (int16_t i = 1; i <= PlayerCount; ++i) {
        if (Players[i]->Name == name) return i;
    }
    ADD_FAILURE() << "no player " << name;
    return 1;
}

TEST_F(PicksTest, AComputerTeamFillsItsStartingSlotsFirst) {
    LoadTable(OneOfEach());
    HomeTeam = 1;
    CurrentTeam = 2;
    int16_t slot = 0;
    EXPECT_TRUE(FindSlot(PlayerNamed("Cat"), slot));
    EXPECT_EQ(slot, 5);

    // With slot 5 filled and other starting slots open, a catcher fits nowhere.
    FillSlots(2, 5, 5);
    // No slot has this number, so an unwanted write would show.
    slot = 77;
    EXPECT_FALSE(FindSlot(PlayerNamed("Cat"), slot));
    EXPECT_EQ(slot, 77);  // left unchanged

    // Once all 14 starting slots are filled, a catcher goes to reserve slot 19.
    FillSlots(2, 1, 14);
    EXPECT_TRUE(FindSlot(PlayerNamed("Cat"), slot));
    EXPECT_EQ(slot, 19);
}

TEST_F(PicksTest, TheHomeTeamMayUseAReserveSlotAtAnyTime) {
    LoadTable(OneOfEach());
    HomeTeam = 4;
    CurrentTeam = 4;
    // Thirteen starting slots are still open, which would keep a computer team from the reserve.
    FillSlots(4, 5, 5);
    int16_t slot = 0;
    EXPECT_TRUE(FindSlot(PlayerNamed("Cat"), slot));
    EXPECT_EQ(slot, 19);
}

TEST_F(PicksTest, EachPositionFillsItsSlotsInOrder) {
    // Slots 1 to 14 are starting places and 15 to 26 reserves; each slot appears in exactly one
    // list.
    struct {
        int16_t position;
        std::vector<int16_t> slots;
    } const cases[] = {
        {PosC, {5, 19}},
        {Pos1B, {1, 15}},
        {Pos2B, {2, 16}},
        {Pos3B, {3, 17}},
        {PosSS, {4, 18}},
        {PosOF, {6, 7, 8, 20, 21, 22}},
        {PosSP, {9, 10, 11, 12, 23, 24}},
        {PosRP, {13, 14, 25, 26}},
    };
    for (const auto& c : cases) {
        LoadTable({{"P", 1, c.position}});
        HomeTeam = 1;
        for (int16_t team : {int16_t{1}, int16_t{2}}) {
            CurrentTeam = team;
            for (size_t i = 0; i < c.slots.size(); ++i) {
                // A computer team reaches its reserve only with every starting slot filled.
                if (team != HomeTeam && c.slots[i] > StarterSlots) FillSlots(team, 1, StarterSlots);
                int16_t slot = 0;
                ASSERT_TRUE(FindSlot(1, slot)) << "position " << c.position << " team " << team;
                EXPECT_EQ(slot, c.slots[i]) << "position " << c.position << " team " << team;
                // Filling the slot just found moves the next search on: an outfielder gets 6, 7,
                // 8, then 20, 21, 22, and a seventh search fails.
                FillSlots(team, slot, slot);
            }
            int16_t slot = 0;
            EXPECT_FALSE(FindSlot(1, slot)) << "position " << c.position << " team " << team;
        }
    }
}

TEST_F(PicksTest, APositionNoSlotTakesNeverFits) {
    // Used unchecked as an index, -7 and 32767 would land far outside a table.
    for (int16_t position : {int16_t{0}, int16_t{1}, int16_t{8}, int16_t{9}, int16_t{10},
                             int16_t{13}, int16_t{-7}, int16_t{32767}}) {
        LoadTable({{"Odd", 10, position}});
        HomeTeam = 1;
        for (int16_t team = 1; team <= TeamCount; ++team) {
            int16_t slot = 0;
            EXPECT_FALSE(FindSlotFor(team, 1, slot)) << position;
            EXPECT_FALSE(AnyoneFits(team));
            CurrentTeam = team;
            EXPECT_FALSE(ComputerPick());
        }
        // Eight refused picks must leave both the player and his tier's counter as they were.
        EXPECT_FALSE(Players[1]->Drafted);
        EXPECT_EQ(TierLeft[10], 1);
    }
    EXPECT_TRUE(hooks_.Redraws.empty());
}

TEST_F(PicksTest, AnyoneFitsLooksOnlyAtUndraftedPlayers) {
    LoadTable({{"Cat", 5, PosC}});
    EXPECT_TRUE(AnyoneFits(1));
    // TierLeft[5] still says 1 and the slots are open, so the flag alone rules him out.
    Players[1]->Drafted = true;
    EXPECT_FALSE(AnyoneFits(1));
}

// Tiers 10, 8 and 7 have 2, 3 and 1 players; tier 9 and the lower ones none.
std::vector<TPlayer> GappedTiers() {
    return {{"T10a", 10, PosOF}, {"T10b", 10, PosOF}, {"T8a", 8, PosOF},
            {"T8b", 8, PosOF},   {"T8c", 8, PosOF},   {"T7a", 7, PosOF}};
}

TEST_F(PicksTest, TierBlocksComeFromTheCounters) {
    LoadTable(GappedTiers());
    // A block starts one past the players in higher tiers and ends after its own: two stand above
    // tier 8, which has three, giving 3 to 5. A tier without players ends one before it starts, as
    // 3 to 2 for tier 9, and so covers nobody.
    struct {
        int16_t tier, first, last;
    } const cases[] = {
        {10, 1, 2}, {9, 3, 2}, {8, 3, 5}, {7, 6, 6}, {6, 7, 6}, {1, 7, 6},
    };
    for (const auto& c : cases) {
        int16_t first = 0, last = 0;
        TierBlock(c.tier, first, last);
        EXPECT_EQ(first, c.first) << "tier " << c.tier;
        EXPECT_EQ(last, c.last) << "tier " << c.tier;
    }
}

TEST_F(PicksTest, TierWindowTakesTheHighestTierWithPlayersLeft) {
    LoadTable(GappedTiers());
    int16_t tier = 0, first = 0, last = 0, start = 0;
    ASSERT_TRUE(TierWindow(tier, first, last, start));
    EXPECT_EQ(tier, 10);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 2);

    // Only the count of players left changes; the blocks keep their full size, so tier 8 still
    // starts at 3.
    TierLeft[10] = 0;  // tier 9 has no players; tier 8 is next
    ASSERT_TRUE(TierWindow(tier, first, last, start));
    EXPECT_EQ(tier, 8);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 5);
    EXPECT_GE(start, 3);
    EXPECT_LE(start, 5);

    TierLeft[8] = 0;  // a block of one always starts at its player
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(TierWindow(tier, first, last, start));
        EXPECT_EQ(tier, 7);
        EXPECT_EQ(start, 6);
    }

    TierLeft[7] = 0;
    tier = 99;
    EXPECT_FALSE(TierWindow(tier, first, last, start));
    EXPECT_EQ(tier, 99);
}

TEST_F(PicksTest, TheWalkStartsUniformlyOverTheBlock) {
    std::vector<TPlayer> players;
    for (int i = 1; i <= 3; ++i) players.push_back({"Top" + std::to_string(i), 10, PosSP});
    for (int i = 1; i <= 8; ++i) players.push_back({"Nine" + std::to_string(i), 9, PosSP});
    LoadTable(players);
    // Tier 9 holds players 4 to 11, so the draw must be offset by the start of the block.
    TierLeft[10] = 0;
    std::map<int16_t, int> starts;
    constexpr int Draws = 80000;
    for (int i = 0; i < Draws; ++i) {
        int16_t tier = 0, first = 0, last = 0, start = 0;
        ASSERT_TRUE(TierWindow(tier, first, last, start));
        ++starts[start];
    }
    ASSERT_EQ(starts.size(), 8u);
    // 10000 each on average, standard deviation near 94: a generous bound.
    for (const auto& [start, count] : starts) {
        EXPECT_GE(start, 4);
        EXPECT_LE(start, 11);
        EXPECT_GT(count, 9500) << "start " << start;
        EXPECT_LT(count, 10500) << "start " << start;
    }
}

TEST_F(PicksTest, TheComputerTakesTheFirstFitFromTheStartWithWrapAround) {
    // In tier 10 only the outfielders fit a team whose catcher slot is filled.
    LoadTable({{"C1", 10, PosC},
               {"O2", 10, PosOF},
               {"C3", 10, PosC},
               {"C4", 10, PosC},
               {"O5", 10, PosOF},
               {"C6", 10, PosC}});
    HomeTeam = 1;
    CurrentTeam = 2;
    FillSlots(2, 5, 5);
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        runtime::SeedRandom(seed);
        int16_t tier = 0, first = 0, last = 0, start = 0;
        ASSERT_TRUE(TierWindow(tier, first, last, start));
        // From 3, 4 or 5 the search meets player 5 first; from 6 it wraps round past 1 to player
        // 2, which also comes first from 1 or 2.
        const int16_t expected = start >= 3 && start <= 5 ? 5 : 2;

        // The same seed makes ComputerPick draw the start just seen, which holds only while it
        // draws nothing else before that.
        runtime::SeedRandom(seed);
        ASSERT_TRUE(ComputerPick());
        EXPECT_TRUE(Players[expected]->Drafted) << "start " << start;
        EXPECT_EQ(Drafted(), 1);

        // Undo the pick for the next round of the test.
        Players[expected]->Drafted = false;
        // LastSlot still names the slot of this pick. Slot 5 stays filled, so catchers remain
        // unfit for the next seed.
        Rosters[2][LastSlot]->Filled = false;
        ++TierLeft[10];
    }
}

TEST_F(PicksTest, TheComputerGoesDownATierOnlyWhenNobodyAboveFits) {
    // Tier 10: catchers only; tier 9: no players; tier 8: outfielders.
    LoadTable(
        {{"C1", 10, PosC}, {"C2", 10, PosC}, {"C3", 10, PosC}, {"O1", 8, PosOF}, {"O2", 8, PosOF}});
    HomeTeam = 1;
    CurrentTeam = 3;
    // Each tier 10 player is a catcher and slot 5 is open, so any start gives a pick from that
    // tier.
    ASSERT_TRUE(ComputerPick());
    EXPECT_EQ(Rosters[3][5]->Filled, true);
    EXPECT_EQ(TierLeft[10], 2);
    EXPECT_EQ(TierLeft[8], 2);

    // Slot 5 filled: tier 10 is passed though it has players left.
    ASSERT_TRUE(ComputerPick());
    EXPECT_EQ(TierLeft[10], 2);
    EXPECT_EQ(TierLeft[8], 1);
    EXPECT_EQ(LastSlot, 6);
    EXPECT_TRUE(Rosters[3][6]->Name == "O1" || Rosters[3][6]->Name == "O2");
}

TEST_F(PicksTest, TheComputerSearchesTier9FirstWhenTier10IsGone) {
    LoadTable({{"Ten", 10, PosSP},
               {"NineA", 9, PosSP},
               {"NineB", 9, PosSP},
               {"NineC", 9, PosSP},
               {"Eight", 8, PosSP}});
    CurrentTeam = 2;
    HomeTeam = 1;
    Players[1]->Drafted = true;
    TierLeft[10] = 0;
    ASSERT_TRUE(ComputerPick());
    EXPECT_EQ(TierLeft[9], 2);
    EXPECT_FALSE(Players[5]->Drafted);
}

TEST_F(PicksTest, WhenNobodyFitsTheComputerPicksNobody) {
    LoadTable({{"C1", 10, PosC}, {"C2", 5, PosC}});
    HomeTeam = 1;
    CurrentTeam = 2;
    FillSlots(2, 5, 5);
    const TText<15> last = LastPlayerName;
    EXPECT_FALSE(ComputerPick());
    EXPECT_EQ(Drafted(), 0);
    EXPECT_EQ(TierLeft[10], 1);
    EXPECT_EQ(TierLeft[5], 1);
    EXPECT_TRUE(LastPlayerName == last);
    EXPECT_TRUE(hooks_.Redraws.empty());
}

TEST_F(PicksTest, CommitPickRecordsThePick) {
    LoadTable({{"Ace", 10, PosSP}, {"Bat", 9, PosOF}});
    CurrentTeam = 7;
    // Slot 20 is a reserve while 6 to 8 are open: CommitPick uses the slot it is given, and the
    // search for one is the caller's work.
    CommitPick(2, 20, 9);
    EXPECT_TRUE(Rosters[7][20]->Filled);
    EXPECT_TRUE(Rosters[7][20]->Name == "Bat");
    EXPECT_EQ(LastSlot, 20);
    EXPECT_TRUE(LastPlayerName == "Bat");
    EXPECT_TRUE(Players[2]->Drafted);
    EXPECT_EQ(TierLeft[9], 0);
    EXPECT_EQ(TierLeft[10], 1);
    EXPECT_TRUE(hooks_.Redraws.empty());  // showing the pick is a step of its own
}

TEST_F(PicksTest, CommitPickChargesTheTierItIsGiven) {
    LoadTable({{"Ace", 10, PosSP}, {"Bat", 9, PosOF}});
    CurrentTeam = 1;
    // Ace is of tier 10 but charged to tier 9, so the tier is taken from the argument and not from
    // the player.
    CommitPick(1, 9, 9);
    EXPECT_EQ(TierLeft[10], 1);
    EXPECT_EQ(TierLeft[9], 0);
}

TEST_F(PicksTest, ShowPickRedrawsTheNeighboursThenThePickingTeamHighlighted) {
    // A team in the middle has the next team redrawn first, then the one before it; teams 1 and 8
    // have a single neighbour.
    struct {
        int16_t team;
        std::vector<TRedraw> redraws;
    } const cases[] = {
        {1, {{2, false}, {1, true}}},
        {8, {{7, false}, {8, true}}},
        {4, {{5, false}, {3, false}, {4, true}}},
        {2, {{3, false}, {1, false}, {2, true}}},
        {7, {{8, false}, {6, false}, {7, true}}},
    };
    for (const auto& c : cases) {
        hooks_.Redraws.clear();
        CurrentTeam = c.team;
        ShowPick();
        EXPECT_EQ(hooks_.Redraws, c.redraws) << "team " << c.team;
        EXPECT_FALSE(HighlightPick);
    }
}

TEST_F(PicksTest, AComputerPickIsShownOnce) {
    LoadTable({{"Ace", 10, PosSP}});
    CurrentTeam = 1;
    HomeTeam = 5;
    ASSERT_TRUE(ComputerPick());
    // ComputerPick shows its own pick, so a caller that ran ShowPick after it would draw the
    // rosters twice.
    EXPECT_EQ(hooks_.Redraws, (std::vector<TRedraw>{{2, false}, {1, true}}));
}

}  // namespace
}  // namespace draft
