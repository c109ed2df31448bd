#include "cli/rankings_import.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace cli {
namespace {

using TLines = std::vector<std::string>;

TImportResult Import(const std::string& csv) {
    return ImportRankings(ParseRankings(csv));
}

TEST(RankingsImportTest, PositionsTakeTheirFirstEntryWithoutItsRank) {
    struct {
        const char* Field;
        int16_t Code;
        const char* Entry;
    } cases[] = {
        {"C", 2, "C"},       {"1b", 3, "1B"}, {"2B/SS", 4, "2B"}, {"1B,OF", 3, "1B"},
        {"3B", 5, "3B"},     {"SS", 6, "SS"}, {" of ", 7, "OF"},  {"LF", 7, "LF"},
        {"CF3", 7, "CF"},    {"RF", 7, "RF"}, {"RP", 11, "RP"},   {"SP12", 12, "SP"},
        {"1B2", 3, "1B"},    {"P", 12, "P"},  {"P1", 12, "P"},    {"SP, RP", 12, "SP"},
        {"OF|1B", 7, "OF"},  {"DH", 0, "DH"}, {"DH1", 0, "DH"},   {"UTIL", 0, "UTIL"},
        {"SPRP", 0, "SPRP"}, {"", 0, ""},     {"   ", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        const TPositionText position = ReadPosition(c.Field);
        EXPECT_EQ(position.Code, c.Code);
        EXPECT_EQ(position.Entry, c.Entry);
    }
}

TEST(RankingsImportTest, ExportTiersBecomeTenDownToOne) {
    struct {
        std::vector<double> Export;
        std::vector<int16_t> Tiers;
    } cases[] = {
        {{1, 1, 2, 3}, {10, 10, 9, 8}},
        {{2, 5, 5, 7}, {10, 9, 9, 8}},  // the tiers as they stand, gaps closed
        {{1, 1.5}, {10, 9}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {10, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         {10, 10, 9, 9, 8, 8, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Export));
        EXPECT_EQ(MapTiers(c.Export), c.Tiers);
    }
}

TEST(RankingsImportTest, WithoutTiersTheRankingIsCutIntoTenEqualGroups) {
    EXPECT_EQ(CutIntoTiers(1), std::vector<int16_t>{10});
    EXPECT_EQ(CutIntoTiers(20),
              (std::vector<int16_t>{10, 10, 9, 9, 8, 8, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1}));
    std::map<int16_t, int> sizes;
    for (int16_t tier : CutIntoTiers(454)) ++sizes[tier];
    ASSERT_EQ(sizes.size(), 10u);
    for (auto [tier, size] : sizes) EXPECT_TRUE(size == 45 || size == 46) << tier;
}

TEST(RankingsImportTest, NamesAreCutSoTheLineHoldsSixteenCharacters) {
    struct {
        const char* Name;
        int16_t Tier, Position;
        const char* Fitted;
    } cases[] = {
        {"Alvaro Quintanilla", 10, 7, "Alvaro Quin"},
        {"Alvaro Quintanilla", 10, 12, "Alvaro Qui"},
        {"Alvaro Quintanilla", 9, 7, "Alvaro Quint"},
        {"Núñez Øyvaldsen", 9, 4, "Núñez Øyvald"},  // characters, not bytes
        {"Abcdefghi Jk", 10, 12, "Abcdefghi"},      // no blank left at the cut
        {"Bo", 10, 12, "Bo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FitName(c.Name, c.Tier, c.Position), c.Fitted);
    }
}

TEST(RankingsImportTest, ColumnsAreFoundByTheirUsualNames) {
    struct {
        std::string Csv;
        TLines Lines;
    } cases[] = {
        {"\"RK\",\"TIERS\",\"PLAYER NAME\",\"TEAM\",\"POS\",\"BEST\"\r\n"
         "\"1\",\"1\",\"Ann Lee\",\"NYY\",\"SS1\",\"1\"\r\n",
         {"Ann Lee,10,6"}},
        {" nAmE , posITION \nAnn,OF\n", {"Ann,10,7"}},
        {"Player,Eligible Positions,ADP\nAnn,\"2B,SS\",3.5\n", {"Ann,10,4"}},
        {"Overall,Player,Pos\n1,Ann,C\n", {"Ann,10,2"}},
        {"Player  Name,Pos\nAnn,C\n", {"Ann,10,2"}},
        // Of two columns for one thing the first name in the list counts.
        {"Name,Player,Pos,ADP,Rank,Tier,Tiers\nNo,Ann,RP,9,1,1,7\nNo,Bob,RP,1,2,1,7\n",
         {"Ann,10,11", "Bob,10,11"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Csv);
        const TImportResult result = Import(c.Csv);
        ASSERT_FALSE(result.Error) << result.Error->Message;
        EXPECT_EQ(result.Lines, c.Lines);
    }
}

TEST(RankingsImportTest, TheOutputRunsFromTierTenDownBestFirst) {
    // Ranks out of order, decimals, a tier column that disagrees with them.
    const TImportResult ranked =
        Import("Rank,Player,Pos\n3,Cy,C\n1,Ann,SP\n2.5,Bob,OF\n10,Dee,RP\n");
    EXPECT_EQ(ranked.Lines, (TLines{"Ann,10,12", "Bob,8,7", "Cy,5,2", "Dee,3,11"}));

    const TImportResult tiered =
        Import("Rank,Tier,Player,Pos\n1,2,Ann,SP\n2,1,Bob,OF\n3,2,Cy,C\n4,1,Dee,RP\n");
    EXPECT_EQ(tiered.Lines, (TLines{"Bob,10,7", "Dee,10,11", "Ann,9,12", "Cy,9,2"}));
    EXPECT_EQ(tiered.TierColumn, "Tier");
    EXPECT_EQ(tiered.ExportTiers, 2);

    // No rank column: the file's order is the ranking.
    const TImportResult unranked = Import("Player,Pos\nZed,C\nAnn,C\n");
    EXPECT_EQ(unranked.Lines, (TLines{"Zed,10,2", "Ann,5,2"}));
}

TEST(RankingsImportTest, TheBest454AreKept) {
    std::string csv = "Rank,Player,Pos\n";
    for (int rank = 500; rank >= 1; --rank) {
        csv += std::to_string(rank) + ",P" + std::to_string(rank) + ",SP\n";
    }
    const TImportResult result = Import(csv);
    ASSERT_FALSE(result.Error);
    EXPECT_EQ(result.Read, 500);
    EXPECT_EQ(result.LeftOut, 46);
    ASSERT_EQ(result.Lines.size(), 454u);
    EXPECT_EQ(result.Lines.front(), "P1,10,12");
    EXPECT_EQ(result.Lines.back(), "P454,1,12");
}

TEST(RankingsImportTest, RecordsThatMakeNoPlayerAreSkippedWithTheirLineAndReason) {
    const TImportResult result = Import(
        "Rank,Tier,Player,Pos\n"
        "1,1,Ann,SP\n"
        "2,1,\"Big\r\nPapi\",DH\n"
        "3,1,  ,C\n"
        "4,1,Cy,\n"
        "5,x,Dee,C\n"
        "-,1,Eve,C\n"
        "7,1,\"Fay, Jr.\",1B\n");
    ASSERT_FALSE(result.Error);
    EXPECT_EQ(result.Read, 7);
    EXPECT_EQ(result.Lines, (TLines{"Ann,10,12", "Fay Jr.,10,3"}));
    std::vector<std::tuple<int, std::string, std::string>> skips;
    for (const TImportSkip& skip : result.Skips)
        skips.emplace_back(skip.Line, skip.Name, skip.Reason);
    EXPECT_EQ(skips, (std::vector<std::tuple<int, std::string, std::string>>{
                         {3, "Big Papi", "position DH has no slot"},
                         {5, "", "no name"},
                         {6, "Cy", "no position"},
                         {7, "Dee", "tier 'x' is no number"},
                         {8, "Eve", "rank '-' is no number"},
                     }));
}

TEST(RankingsImportTest, AFileThatGivesNoPlayerFileSaysWhy) {
    struct {
        const char* What;
        std::string Csv;
        int Line;
        const char* Message;
    } cases[] = {
        {"empty", "", 0, "the file is empty: no header line"},
        {"blank lines only", "\r\n\r\n", 0, "the file is empty: no header line"},
        {"data, no header", "1,Ann,SP\n2,Bob,C\n", 1, "no header: it names none of the columns"},
        {"no usable column", "TEAM,BYE\nNYY,5\n", 1, "no header: it names none of the columns"},
        {"no name column", "Rank,Pos\n1,C\n", 1, "names no player column"},
        {"no position column", "Rank,Player\n1,Ann\n", 1, "names no position column"},
        {"a row too long", "Player,Pos\nAnn,SP\nBob,SP,x\n", 3, "3 fields where the header has 2"},
        {"a row too short", "Player,Pos,Rank\nAnn,SP\n", 2, "2 fields where the header has 3"},
        {"a header only", "Player,Pos\n", 0, "no player could be read"},
        {"every row skipped", "Player,Pos\nAnn,DH\n,SP\n", 0, "no player could be read"},
        {"bad text", "Player,Pos\nN\xFA,SP\n", 2, "not UTF-8 text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const TImportResult result = Import(c.Csv);
        ASSERT_TRUE(result.Error);
        EXPECT_EQ(result.Error->Line, c.Line);
        EXPECT_NE(result.Error->Message.find(c.Message), std::string::npos)
            << result.Error->Message;
        EXPECT_TRUE(result.Lines.empty());
    }
}

// An accent written as a mark of its own is composed with its letter before
// the name is cut to fit its line.
TEST(RankingsImportTest, DecomposedAccentsAreComposed) {
    const TImportResult result = Import("Player,Pos\nIbe\u0301n\u0303ez,SP\n");
    ASSERT_EQ(result.Lines.size(), 1u);
    EXPECT_NE(result.Lines[0].find("Ib\u00E9\u00F1ez,"), std::string::npos) << result.Lines[0];
}

}  // namespace
}  // namespace cli
