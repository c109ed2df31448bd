/*
 * Checks the league's global state through its life: empty at first, given start values by
 * InitLeague, filled by AdoptPlayerTable and put at the start of a draft by ResetDraft. The tests
 * work on the globals directly, setting them to values a reset must change or must leave alone and
 * reading them back afterwards. Rosters has to be created by InitLeague before a slot is touched,
 * and a reset takes its counts from the table adopted before it. The last three tests need no
 * league and check the constant tables of slots, labels and groups.
 */
#include "league/league_state.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "league/player_file.h"
#include "tests/league/test_files.h"

namespace league {
namespace {

using testing_support::LeagueTest;

using LeagueStateTest = LeagueTest;

// Needs InitLeague first, because the slots are reached through pointers. Both fields are set so
// that a reset that clears just one of them is caught.
void FillAllSlots() {
    for (int team = 1; team <= TeamCount; ++team) {
        for (int slot = 1; slot <= SlotCount; ++slot) {
            Rosters[team][slot]->Filled = true;
            Rosters[team][slot]->Name = "Someone";
        }
    }
}

// Append leaves the counters to the caller, so they are set by hand to match the records: two in
// tier 10, one in tier 7. The tiers between stay at 0.
TPlayerFileContents ThreeTierTable() {
    TPlayerFileContents contents;
    contents.Players.Append({"Ace", 10, PosSP, false});
    contents.Players.Append({"Bat", 10, PosOF, false});
    contents.Players.Append({"Cee", 7, PosC, false});
    contents.TierCount[10] = 2;
    contents.TierCount[7] = 1;
    return contents;
}

// InitLeague is left out on purpose: the values here are those other code sees if it runs too
// early.
TEST_F(LeagueStateTest, EverythingIsEmptyBeforeInitLeague) {
    EXPECT_FALSE(Rosters.Created());
    EXPECT_EQ(Players.Count(), 0);
    EXPECT_EQ(PlayerCount, 0);
    EXPECT_EQ(HomeTeam, 0);
    EXPECT_EQ(PickSeconds, 0);
    EXPECT_TRUE(LastPlayerName.Empty());
    EXPECT_FALSE(ListByValue);
    EXPECT_TRUE(DataFileName.empty());
}

TEST_F(LeagueStateTest, InitLeagueGivesTheStartValues) {
    InitLeague();
    // The home team is drawn at random, so its range is checked and not a fixed value.
    EXPECT_GE(HomeTeam, 1);
    EXPECT_LE(HomeTeam, 8);
    EXPECT_EQ(DraftPosition, RandomDraftPosition);
    EXPECT_FALSE(HighlightPick);
    EXPECT_TRUE(ListByValue);
    EXPECT_TRUE(LastPlayerName == "ZZZZ");
    EXPECT_FALSE(DraftRunning);
    EXPECT_EQ(PickSeconds, 2);
    EXPECT_FALSE(PerpetualLeague);
    ASSERT_TRUE(Rosters.Created());
    for (int team = 1; team <= TeamCount; ++team) {
        for (int slot = 1; slot <= SlotCount; ++slot) {
            EXPECT_FALSE(Rosters[team][slot]->Filled);
            EXPECT_TRUE(Rosters[team][slot]->Name.Empty());
        }
    }
    // The order state, FirstPick and the counters wait for a load and a reset.
    EXPECT_EQ(Round, 0);
    EXPECT_EQ(Direction, 0);
    EXPECT_EQ(CurrentTeam, 0);
    EXPECT_FALSE(FirstPick);
    EXPECT_EQ(PlayerCount, 0);
}

TEST_F(LeagueStateTest, InitLeagueCreates208DistinctSlotRecords) {
    InitLeague();
    // A set drops repeats, so a record shared by two slots would bring the count below 208, which
    // is 8 teams of 26 slots.
    std::set<PRosterSlot> records;
    for (int team = 1; team <= TeamCount; ++team) {
        for (int slot = 1; slot <= SlotCount; ++slot) records.insert(Rosters[team][slot]);
    }
    EXPECT_EQ(records.size(), 208u);
    EXPECT_EQ(records.count(nullptr), 0u);
}

TEST_F(LeagueStateTest, HomeTeamComesOutAsEveryTeam) {
    std::map<int16_t, int> seen;
    for (int i = 0; i < 400; ++i) {
        InitLeague();
        ++seen[HomeTeam];
        EXPECT_EQ(DraftPosition, RandomDraftPosition);
    }
    EXPECT_EQ(seen.size(), 8u);
    for (const auto& [team, count] : seen) {
        EXPECT_GE(team, 1);
        EXPECT_LE(team, 8);
        // With even odds, 400 draws give each team about 50, with a standard deviation near 6.6. A
        // floor of 15 lies more than five deviations below that, so chance alone will hardly fail
        // the test.
        EXPECT_GT(count, 15) << "team " << team;
    }
}

TEST_F(LeagueStateTest, ResetDraftWithNoPlayersStillResetsEverything) {
    InitLeague();
    FillAllSlots();
    // Each value set here differs from the one expected after the reset, so a field the reset
    // skips shows up.
    Round = 4;
    Direction = Descending;
    PickInRound = 6;
    CurrentTeam = 3;
    LastSlot = 12;
    LastPlayerName = "Someone";
    ResetDraft();
    EXPECT_EQ(PlayerCount, 0);
    for (int tier = 1; tier <= TierTop; ++tier) EXPECT_EQ(TierLeft[tier], 0);
    for (int team = 1; team <= TeamCount; ++team) {
        for (int slot = 1; slot <= SlotCount; ++slot) {
            EXPECT_FALSE(Rosters[team][slot]->Filled);
            EXPECT_TRUE(Rosters[team][slot]->Name.Empty());
        }
    }
    EXPECT_EQ(Direction, Ascending);
    EXPECT_EQ(Round, 1);
    EXPECT_EQ(PickInRound, 0);
    EXPECT_EQ(CurrentTeam, 1);
    EXPECT_EQ(LastSlot, 1);
    EXPECT_TRUE(LastPlayerName == NoPickName);
    EXPECT_TRUE(FirstPick);
}

TEST_F(LeagueStateTest, ResetDraftEmptiesTheSlotsInPlace) {
    InitLeague();
    // Teams and slots count from 1, hence the extra row and column; index 0 stays unused.
    PRosterSlot before[TeamCount + 1][SlotCount + 1];
    for (int team = 1; team <= TeamCount; ++team) {
        for (int slot = 1; slot <= SlotCount; ++slot) before[team][slot] = Rosters[team][slot];
    }
    FillAllSlots();
    ResetDraft();
    for (int team = 1; team <= TeamCount; ++team) {
        for (int slot = 1; slot <= SlotCount; ++slot) {
            // The reset must clear the records and not replace them, so that pointers taken before
            // it still lead to the live slots.
            EXPECT_EQ(Rosters[team][slot], before[team][slot]);
            EXPECT_FALSE(before[team][slot]->Filled);
            EXPECT_TRUE(before[team][slot]->Name.Empty());
        }
    }
}

TEST_F(LeagueStateTest, ResetDraftCountsThePlayersAndUndraftsThem) {
    InitLeague();
    AdoptPlayerTable(ThreeTierTable());
    ResetDraft();
    // Imitates two picks, Ace from tier 10 and Cee from tier 7: TierLeft goes from 2 to 1 and from
    // 1 to 0. The second reset has to bring back 2 and 1 from TierCount.
    Players[1]->Drafted = true;
    Players[3]->Drafted = true;
    TierLeft[10] = 1;
    TierLeft[7] = 0;

    ResetDraft();
    EXPECT_EQ(PlayerCount, 3);
    EXPECT_EQ(TierLeft[10], 2);
    EXPECT_EQ(TierLeft[7], 1);
    EXPECT_EQ(TierLeft[9], 0);
    for (int i = 1; i <= PlayerCount; ++i) EXPECT_FALSE(Players[i]->Drafted);
}

TEST_F(LeagueStateTest, ResetDraftLeavesTheRestAlone) {
    InitLeague();
    AdoptPlayerTable(ThreeTierTable());
    DraftRunning = true;
    LastPickTime = 123456;
    PickSeconds = 30;
    HomeTeam = 5;
    DraftPosition = 5;
    ListByValue = false;
    PerpetualLeague = true;
    HighlightPick = false;
    CurrentDir = "/somewhere";
    IniFileName = "/somewhere/pellmora.ini";
    DataFileName = "/somewhere/players.csv";
    IniFound = true;
    // A copy taken before the reset, which shows that TierLeft is filled from TierCount without
    // using it up.
    const TTierCounts counts = TierCount;

    ResetDraft();
    EXPECT_TRUE(DraftRunning);
    EXPECT_EQ(LastPickTime, 123456);
    EXPECT_EQ(PickSeconds, 30);
    EXPECT_EQ(HomeTeam, 5);
    EXPECT_EQ(DraftPosition, 5);
    EXPECT_FALSE(ListByValue);
    EXPECT_TRUE(PerpetualLeague);
    EXPECT_EQ(TierCount, counts);
    EXPECT_TRUE(Players[1]->Name == "Ace");
    EXPECT_EQ(Players[3]->Tier, 7);
    EXPECT_EQ(Players[2]->Position, PosOF);
    EXPECT_EQ(CurrentDir, "/somewhere");
    EXPECT_EQ(IniFileName, "/somewhere/pellmora.ini");
    EXPECT_EQ(DataFileName, "/somewhere/players.csv");
    EXPECT_TRUE(IniFound);
}

// The cases add up to 14 starting and 12 reserve slots, 26 for a team. Outfielders and pitchers
// take several slots, so slots are counted by position and not looked up one by one.
TEST(RosterTemplate, HasTheStartingAndReserveSlots) {
    struct {
        int16_t position;
        std::string_view label;
        int starting;
        int reserve;
    } const cases[] = {
        {PosC, "C ", 1, 1},  {Pos1B, "1B", 1, 1}, {Pos2B, "2B", 1, 1}, {Pos3B, "3B", 1, 1},
        {PosSS, "SS", 1, 1}, {PosOF, "OF", 3, 3}, {PosSP, "SP", 4, 2}, {PosRP, "RP", 2, 2},
    };
    for (const auto& c : cases) {
        int starting = 0, reserve = 0;
        for (int slot = 1; slot <= SlotCount; ++slot) {
            if (SlotPosition[slot] != c.position) continue;
            EXPECT_EQ(SlotLabel[slot], c.label) << "slot " << slot;
            // Starting slots come first in the numbering, so comparing with StarterSlots is enough
            // to tell the two kinds apart.
            ++(slot <= StarterSlots ? starting : reserve);
        }
        EXPECT_EQ(starting, c.starting) << c.label;
        EXPECT_EQ(reserve, c.reserve) << c.label;
    }
    EXPECT_EQ(SlotPosition[5], PosC);
    EXPECT_EQ(SlotPosition[19], PosC);
    // Labels have a fixed width of two characters, which is why the catcher's is "C " with a
    // blank.
    for (int slot = 1; slot <= SlotCount; ++slot) EXPECT_EQ(SlotLabel[slot].size(), 2u);
}

// A player file may carry a position that no slot takes, such as 8 or -3, so the label falls back
// to the decimal number. Here the catcher is plain "C", without the blank of the slot label.
TEST(PositionLabel, NamesEachSlottedCodeAndShowsAnyOtherAsItsNumber) {
    const struct {
        int16_t code;
        const char* label;
    } cases[] = {{PosC, "C"},   {Pos1B, "1B"}, {PosSS, "SS"}, {PosOF, "OF"}, {PosRP, "RP"},
                 {PosSP, "SP"}, {0, "0"},      {1, "1"},      {8, "8"},      {-3, "-3"}};
    for (const auto& c : cases) EXPECT_EQ(PositionLabel(c.code), c.label) << c.code;
}

// Group numbers are an order of their own, separate from the position codes, so title and position
// are checked together for each group.
TEST(GroupTitles, NameEachGroupsPosition) {
    struct {
        int group;
        std::string_view title;
        int16_t position;
    } const cases[] = {
        {1, "Starters", PosSP}, {2, "Relievers", PosRP}, {3, "1B", Pos1B}, {4, "2B", Pos2B},
        {5, "3B", Pos3B},       {6, "SS", PosSS},        {7, "C", PosC},   {8, "OF", PosOF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GroupTitle[c.group], c.title);
        EXPECT_EQ(GroupPosition[c.group], c.position);
        EXPECT_LE(GroupTitle[c.group].size(), 15u);
    }
}

}  // namespace
}  // namespace league
