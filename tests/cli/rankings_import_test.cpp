/*
 * Runs small CSV texts through the rankings import and compares the player lines, counters and
 * messages that come out. ParseRankings turns the bytes into records, then ImportRankings finds
 * the columns, skips rows that make no player, orders the rest and gives each a tier from 10 down
 * to 1. An output line is name, tier, position code, so "Lee,10,6" is Lee in the top tier at
 * shortstop. The helpers for positions, tiers and name cells are also tested alone, so a failure
 * there points at the step and not at the whole import.
 */
#include "cli/rankings_import.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "league/player_file.h"

namespace cli {
namespace {

using TLines = std::vector<std::string>;

// Imports with default options; tests that name a rank column call ImportRankings themselves.
TImportResult Import(const std::string& csv) {
    return ImportRankings(ParseRankings(csv));
}

// Code 0 means that no entry has a slot. An entry without a slot gives way to a later one that has
// it, so "DH/1B" reads as 1B with code 3, while "DH" alone keeps its text with code 0. Only digits
// at the end are a rank: "1B2" loses the 2 and keeps its leading 1. LF, CF, RF and OF share code
// 7, and a bare P counts as 12, the code of SP.
TEST(RankingsImportTest, PositionsTakeTheirFirstEntryWithoutItsRank) {
    struct {
        const char* Field;
        int16_t Code;
        const char* Entry;
    } cases[] = {
        {"C", 2, "C"},       {"1b", 3, "1B"}, {"2B/SS", 4, "2B"},  {"1B,OF", 3, "1B"},
        {"3B", 5, "3B"},     {"SS", 6, "SS"}, {" of ", 7, "OF"},   {"LF", 7, "LF"},
        {"CF3", 7, "CF"},    {"RF", 7, "RF"}, {"RP", 11, "RP"},    {"SP12", 12, "SP"},
        {"1B2", 3, "1B"},    {"P", 12, "P"},  {"P1", 12, "P"},     {"SP, RP", 12, "SP"},
        {"OF|1B", 7, "OF"},  {"DH", 0, "DH"}, {"DH1", 0, "DH"},    {"UTIL", 0, "UTIL"},
        {"SPRP", 0, "SPRP"}, {"", 0, ""},     {"   ", 0, ""},      {"DH/1B", 3, "1B"},
        {"OF/DH", 7, "OF"},  {"UT", 0, "UT"}, {"2B, SS", 4, "2B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        const TPositionText position = ReadPosition(c.Field);
        EXPECT_EQ(position.Code, c.Code);
        EXPECT_EQ(position.Entry, c.Entry);
    }
}

// Only the order of the distinct values matters, not their size: 2, 5, 5, 7 are three tiers and
// become 10, 9, 9, 8. Past ten distinct tiers neighbours are merged, as 10 minus the whole part of
// index * 10 / count gives. With eleven tiers, indexes 0 and 1 both give 10, index 2 gives 9 (20 /
// 11 is 1) and index 10 gives 1.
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
    // The map is keyed by tier, so its size shows that all ten tiers occur. 454 players make ten
    // groups of 45 with 4 left over, hence sizes of 45 and 46.
    for (int16_t tier : CutIntoTiers(454)) ++sizes[tier];
    ASSERT_EQ(sizes.size(), 10u);
    for (auto [tier, size] : sizes) EXPECT_TRUE(size == 45 || size == 46) << tier;
}

// Eligible holds each code once, so "2B, SS/2B,OF" gives 4, 6, 7 and the three outfield spots give
// a single 7. The role decides which half of a two-way row counts: as a batter "SP,DH" loses SP
// and is left with utility only, as a pitcher "DH" becomes 12. TakenAsSp marks a bare P that was
// read as SP; in "RP,P" the RP leads, so it stays false. OnlyUtility needs every entry to be a
// utility one, which the unknown XX in "DH,XX" prevents.
TEST(RankingsImportTest, EligiblePositionsAndTwoWayRows) {
    struct {
        const char* Field;
        TRole Role;
        int16_t Code;
        std::vector<int16_t> Eligible;
        bool TakenAsSp, OnlyUtility;
    } cases[] = {
        {"2B, SS/2B,OF", TRole::Any, 4, {4, 6, 7}, false, false},
        {"LF/CF/RF", TRole::Any, 7, {7}, false, false},
        {"P", TRole::Any, 12, {12}, true, false},
        {"RP,P", TRole::Any, 11, {11, 12}, false, false},
        {"DH", TRole::Any, 0, {}, false, true},
        {"DH,UTIL", TRole::Any, 0, {}, false, true},
        {"DH,XX", TRole::Any, 0, {}, false, false},
        {"SP,DH", TRole::Batter, 0, {}, false, true},
        {"SP,1B", TRole::Batter, 3, {3}, false, false},
        {"DH,SP", TRole::Pitcher, 12, {12}, false, false},
        {"DH", TRole::Pitcher, 12, {12}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        const TPositionText position = ReadPosition(c.Field, c.Role);
        EXPECT_EQ(position.Code, c.Code);
        EXPECT_EQ(position.Eligible, c.Eligible);
        EXPECT_EQ(position.TakenAsSp, c.TakenAsSp);
        EXPECT_EQ(position.OnlyUtility, c.OnlyUtility);
    }
}

TEST(RankingsImportTest, NameCellsAndRoleSuffixes) {
    struct {
        const char* Cell;
        // Whether the cell splits at all. The fields after it have defaults, so rows that must not
        // split give only two values.
        bool Split;
        const char* Name = "";
        const char* Positions = "";
        const char* Team = "";
    } cells[] = {
        {"Aaron Judge RF | NYY", true, "Aaron Judge", "RF", "NYY"},
        {"Mookie Betts 2B, OF | LAD", true, "Mookie Betts", "2B, OF", "LAD"},
        {"Bobby Witt Jr. SS|KC", true, "Bobby Witt Jr.", "SS", "KC"},
        {"Ohtani SP,DH | LAD", true, "Ohtani", "SP,DH", "LAD"},
        {"C | SEA", false},                    // no name left
        {"Aaron Judge | NYY", false},          // no position
        {"Aaron Judge RF | New York", false},  // a team is one word
        {"Aaron Judge RF", false},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.Cell);
        const auto cell = SplitNameCell(c.Cell);
        ASSERT_EQ(cell.has_value(), c.Split);
        // A cell that rightly did not split has nothing more to compare, and reading through the
        // empty optional would be undefined.
        if (!cell) continue;
        EXPECT_EQ(cell->Name, c.Name);
        EXPECT_EQ(cell->Positions, c.Positions);
        EXPECT_EQ(cell->Team, c.Team);
    }
    struct {
        const char* Name;
        TRole Role;
        const char* Left;
    } roles[] = {
        {"Shohei Ohtani (Batter)", TRole::Batter, "Shohei Ohtani"},
        {"Shohei Ohtani (pitcher) ", TRole::Pitcher, "Shohei Ohtani"},
        {"Shohei Ohtani(Hitter)", TRole::Batter, "Shohei Ohtani"},
        {"Ann (Rookie)", TRole::Any, "Ann (Rookie)"},
        {"Ann", TRole::Any, "Ann"},
    };
    for (const auto& c : roles) {
        SCOPED_TRACE(c.Name);
        // TakeRole shortens this view in place, so it needs a variable of its own. A known role is
        // cut off together with the blanks around it, in any letter case; other words in brackets,
        // such as "(Rookie)", stay part of the name.
        std::string_view name = c.Name;
        EXPECT_EQ(TakeRole(name), c.Role);
        EXPECT_EQ(name, c.Left);
    }
}

// Header names match without regard to case, outer blanks, doubled blanks or an underscore in
// place of a blank. When several columns could serve, the order of the known names decides and not
// the order in the file. In the last case Player beats Name although Name stands first, and Rank
// beats ADP: Ann has rank 1 and ADP 9, Bob rank 2 and ADP 1, and Ann leads.
TEST(RankingsImportTest, ColumnsAreFoundByTheirUsualNames) {
    struct {
        std::string Csv;
        TLines Lines;
    } cases[] = {
        {"\"RK\",\"TIERS\",\"PLAYER NAME\",\"TEAM\",\"POS\",\"BEST\"\r\n"
         "\"1\",\"1\",\"Ann Lee\",\"NYY\",\"SS1\",\"1\"\r\n",
         {"Lee,10,6"}},
        {" nAmE , posITION \nAnn,OF\n", {"Ann,10,7"}},
        {"Player,Eligible Positions,ADP\nAnn,\"2B,SS\",3.5\n", {"Ann,10,4"}},
        {"Overall,Player,Pos\n1,Ann,C\n", {"Ann,10,2"}},
        {"Player  Name,Pos\nAnn,C\n", {"Ann,10,2"}},
        {"Player_Name,Pos.,Position(s)\nAnn,C,SS\n", {"Ann,10,6"}},  // positions before pos
        // A column named twice: its first counts.
        {"Player,Team,Pos,Team\nAnn,NYY,C,BOS\n", {"Ann,10,2"}},
        // Of two columns for one thing the first name in the list counts.
        {"Name,Player,Pos,ADP,Rank,Tier,Tiers\nNo,Ann,RP,9,1,1,7\nNo,Bob,RP,1,2,1,7\n",
         {"Ann,10,11", "Bob,10,11"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Csv);
        const TImportResult result = Import(c.Csv);
        // The streamed message is evaluated only when the assertion fails, which is when Error is
        // set, so the dereference is never reached on an empty one.
        ASSERT_FALSE(result.Error) << result.Error->Message;
        EXPECT_EQ(result.Lines, c.Lines);
    }
}

TEST(RankingsImportTest, TheOutputRunsFromTierTenDownBestFirst) {
    // Ranks out of order, decimals, a tier column that disagrees with them.
    const TImportResult ranked =
        Import("Rank,Player,Pos\n3,Cy,C\n1,Ann,SP\n2.5,Bob,OF\n10,Dee,RP\n");
    // Without a tier column the four players are cut into ten tiers by index * 10 / 4, rounded
    // down: 0, 2, 5 and 7 taken from 10 give 10, 8, 5 and 3.
    EXPECT_EQ(ranked.Lines, (TLines{"Ann,10,12", "Bob,8,7", "Cy,5,2", "Dee,3,11"}));

    const TImportResult tiered =
        Import("Rank,Tier,Player,Pos\n1,2,Ann,SP\n2,1,Bob,OF\n3,2,Cy,C\n4,1,Dee,RP\n");
    // The tier sorts first and the rank only within it. Ann has the best rank but tier 2, so she
    // comes after Bob and Dee, who share tier 1.
    EXPECT_EQ(tiered.Lines, (TLines{"Bob,10,7", "Dee,10,11", "Ann,9,12", "Cy,9,2"}));
    EXPECT_EQ(tiered.TierColumn, "Tier");
    EXPECT_EQ(tiered.ExportTiers, 2);

    // No rank column: the file's order is the ranking.
    const TImportResult unranked = Import("Player,Pos\nZed,C\nAnn,C\n");
    // Zed stays ahead of Ann, which an alphabetical order would turn round.
    EXPECT_EQ(unranked.Lines, (TLines{"Zed,10,2", "Ann,5,2"}));
}

TEST(RankingsImportTest, TheBest454AreKept) {
    std::string csv = "Rank,Player,Pos\n";
    // Written worst first, so keeping the first 454 rows without sorting would keep the wrong
    // players.
    for (int rank = 500; rank >= 1; --rank) {
        csv += std::to_string(rank) + ",P" + std::to_string(rank) + ",SP\n";
    }
    const TImportResult result = Import(csv);
    ASSERT_FALSE(result.Error);
    EXPECT_EQ(result.Read, 500);
    // 500 read less the 454 kept.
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
        "abc,1,Eve,C\n"
        "7,1,\"Fay, Jr.\",1B\n"
        "8,1,\"\xC2\x85, ,\",1B\n");
    ASSERT_FALSE(result.Error);
    EXPECT_EQ(result.Read, 8);
    EXPECT_EQ(result.Lines, (TLines{"Ann,10,12", "Fay,10,3"}));
    // Two imported and six skipped account for all eight records read.
    EXPECT_EQ(result.Skipped, 6);
    std::vector<std::tuple<int, std::string, std::string>> skips;
    // Plain tuples can be compared in one go, and gtest prints them when they differ.
    for (const TImportSkip& skip : result.Skips)
        skips.emplace_back(skip.Line, skip.Name, skip.Reason);
    EXPECT_EQ(skips, (std::vector<std::tuple<int, std::string, std::string>>{
                         {3, "Big Papi", "position DH has no slot"},
                         {5, "", "no name"},
                         {6, "Cy", "no position"},
                         {7, "Dee", "tier 'x' is no number"},
                         {8, "Eve", "rank 'abc' is no number"},
                         {10, ", ,", "no name"},
                     }));
}

TEST(RankingsImportTest, AFileThatGivesNoPlayerFileSaysWhy) {
    struct {
        const char* What;
        std::string Csv;
        int Line;
        // Only a part of the message, looked up with find, so wording around it may change.
        const char* Message;
        const char* RankColumn = "";  // --rank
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
        {"the header past the first lines", "T\nT\nT\nT\nT\nPlayer,Pos\nAnn,C\n", 1,
         "no header: it names none of the columns"},
        {"a title, then a header without a name", "Ranks 2027\nRank,Pos\n1,C\n", 2,
         "names no player column"},
        {"a ragged row after empty ones", "Player,Pos\n\"\"\n,,,\nAnn\n", 4,
         "1 fields where the header has 2"},
        {"an unknown --rank column", "Player,Pos\nAnn,C\n", 1, "names no column 'Score'", "Score"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const TImportResult result = ImportRankings(ParseRankings(c.Csv), {c.RankColumn});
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
    // Composed, the name has six characters instead of eight. The comma in the search text ties
    // the match to the end of the name, so a cut or an added initial would fail.
    EXPECT_NE(result.Lines[0].find("Ib\u00E9\u00F1ez,"), std::string::npos) << result.Lines[0];
}

// One small made-up export of each layout drafters have.
TEST(RankingsImportTest, TheLayoutsDraftersHaveImport) {
    // Each layout holds exactly one player who can fill only a utility slot, which is why the
    // checks below expect 1 for all of them. Skipped players are gone before the tiers are cut:
    // the second layout has four rows but three importable players, so the tiers are 10, 7, 4 and
    // not 10, 8, 5, 3. The quoted empty row at the end of the first layout counts neither as read
    // nor as skipped. With dollars as the only ranking the highest comes first: 30, $5, -$2.
    struct {
        const char* Layout;
        std::string Csv;
        TLines Lines;
        char Delimiter;
    } cases[] = {
        {"cheat sheet: quoted, a byte-order mark, CR LF, a trailing empty row",
         "\xEF\xBB\xBF\"RK\",\"TIERS\",\"PLAYER NAME\",\"TEAM\",\"POS\",\"BEST\",\"AVG.\"\r\n"
         "\"1\",\"1\",\"Owen Bautista\",\"SLT\",\"SS1\",\"1\",\"1.3\"\r\n"
         "\"2\",\"1\",\"Elly De La Cruz\",\"CIN\",\"SS2\",\"1\",\"2.1\"\r\n"
         "\"3\",\"2\",\"Tom Soto-Ramos\",\"LNX\",\"DH1\",\"2\",\"3.0\"\r\n"
         "\"4\",\"2\",\"José Peña\",\"HOU\",\"3B1\",\"3\",\"4.0\"\r\n"
         "\"5\",\"3\",\"Felix Peña\",\"LAA\",\"RP1\",\"3\",\"5.5\"\r\n"
         "\"\"\r\n",
         {"Bautista,10,6", "De La Cruz,10,6", "Peña J,9,5", "Peña F,8,11"},
         ','},
        {"rankings: Positions lists, ADP",
         "\"Rank\",\"Player\",\"Team\",\"Positions\",\"Bye\",\"ADP\"\n"
         "\"1\",\"Bobby Witt Jr.\",\"KC\",\"SS\",\"8\",\"1.2\"\n"
         "\"2\",\"Mookie Betts\",\"LAD\",\"2B,SS,OF\",\"\",\"3.4\"\n"
         "\"3\",\"Shohei Ohtani\",\"LAD\",\"DH\",\"\",\"\"\n"
         "\"4\",\"Tarik Skubal\",\"DET\",\"SP\",\"\",\"9.0\"\n",
         {"Witt,10,6", "Betts,7,4", "Skubal,4,12"},
         ','},
        {"ADP: tabs, Last, First, 2B, SS, P, UT, Team twice",
         "Rank\tPlayer\tTeam\tPosition(s)\tTeam\tADP\tMin Pick\tMax Pick\n"
         "1\tTatis Jr., Fernando\tSD\tOF\tSD\t2.1\t1\t5\n"
         "2\tMarte, Ketel\tARI\t2B, SS\tARI\t7.5\t3\t12\n"
         "3\tOhtani, Shohei\tLAD\tUT\tLAD\t1.0\t1\t2\n"
         "4\tWheeler, Zack\tPHI\tP\tPHI\t\t\t\n",
         {"Tatis,10,7", "Marte,7,4", "Wheeler,4,12"},
         '\t'},
        {"value: ADP first, OF/DH, dollars",
         "Name,Team,POS,ADP,HR,Dollars\n"
         "\"Kyle Schwarber\",PHI,OF/DH,40.5,38,$12.5\n"
         "\"Juan Soto\",NYM,OF,2.0,35,$41.0\n"
         "\"Yordan Alvarez\",HOU,DH,20.0,30,$20\n"
         "\"Raisel Iglesias\",ATL,RP,,0,$5\n",
         {"Soto,10,7", "Schwarber,7,7", "Iglesias,4,11"},
         ','},
        {"value alone: highest first",
         "Name,POS,Dollars\nAl Ames,SP,$5\nDee Dunn,DH,$50\nBo Birk,C,30\nCy Cole,1B,-$2\n",
         {"Birk,10,2", "Ames,7,12", "Cole,4,3"},
         ','},
        {"Name POS | TEAM cells under a title line, semicolons, a two-way player",
         "Top 300 for 2027; updated March 1\n"
         "Rank;Player;Notes\n"
         "1;Aaron Judge RF | NYY;big\n"
         "2;Mookie Betts 2B, OF | LAD;\n"
         "3;Shohei Ohtani (Pitcher) SP,DH | LAD;\n"
         "4;Shohei Ohtani (Batter) DH,SP | LAD;\n",
         {"Judge,10,7", "Betts,7,4", "Ohtani,4,12"},
         ';'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Layout);
        const TImportResult result = Import(c.Csv);
        ASSERT_FALSE(result.Error) << result.Error->Message;
        EXPECT_EQ(result.Lines, c.Lines);
        EXPECT_EQ(result.Delimiter, c.Delimiter);
        EXPECT_EQ(result.Skipped, 1);
        EXPECT_EQ(result.UtilityOnly, 1);
        // Every line is one the player file takes as it stands.
        for (const std::string& line : result.Lines) {
            const league::TPlayerLine parsed = league::ParsePlayerLine(line);
            EXPECT_EQ(parsed.Code, league::LoadClean) << line;
            // The part from the first comma on is taken from the line itself, so only the name can
            // differ: the parser must give it back uncut and unchanged.
            EXPECT_EQ(parsed.Name.Str() + line.substr(line.find(',')), line);
        }
    }
}

// Players come in rank order, so Wheeler is first although his row is second. The line has room
// for a short name, a tier and one position; the full name, team, rank, ADP and further positions
// live in Detail.
TEST(RankingsImportTest, WhatTheLineCannotHoldIsKeptInTheDetails) {
    const TImportResult result = Import(
        "Rank\tPlayer\tTeam\tPosition(s)\tTeam\tADP\n"
        "2\tMarte, Ketel\tARI\t2B, SS, 2B\tXXX\t7.5\n"
        "1\tWheeler, Zack\tPHI\tP\tPHI\t\n"
        "3\tOhtani, Shohei\tLAD\tDH, P\tLAD\t1.0\n");
    ASSERT_EQ(result.Players.size(), 3u);
    const TImportedPlayer& wheeler = result.Players[0];
    EXPECT_EQ(wheeler.Detail.FullName, "Wheeler, Zack");
    EXPECT_EQ(wheeler.Detail.Team, "PHI");
    EXPECT_EQ(wheeler.Detail.Rank, 1);
    // A blank ADP is no value at all, which keeps it apart from an ADP of 0.
    EXPECT_FALSE(wheeler.Detail.Adp);
    const TImportedPlayer& marte = result.Players[1];
    // Of the two Team columns the first counts, so the XXX of the second is ignored.
    EXPECT_EQ(marte.Detail.Team, "ARI");
    EXPECT_EQ(marte.Detail.Adp, 7.5);
    // The 2B listed twice is kept once.
    EXPECT_EQ(marte.Detail.Positions, (std::vector<int16_t>{4, 6}));
    EXPECT_EQ(result.Players[2].Position, 12);
    EXPECT_EQ(result.RankColumn, "Rank");
    // Wheeler's "P" and Ohtani's "DH, P" both end up as SP through a bare P.
    EXPECT_EQ(result.TakenAsSp, 2);
    // Marte alone; the DH beside Ohtani's P has no slot and does not count as a second position.
    EXPECT_EQ(result.SeveralPositions, 1);
}

// An empty field, "-" and "N/A" all mean no rank and keep the player, while a text such as "abc"
// gets its row skipped. Unranked counts players without a value in the rank column; the last case
// has no such column, so it stays 0. There the blank tier forms a tier of its own after tier 2 and
// becomes 8.
TEST(RankingsImportTest, ABlankRankGoesLastInFileOrderAndSkipsNobody) {
    struct {
        const char* Csv;
        TLines Lines;
        int Unranked;
    } cases[] = {
        {"Rank,Player,Pos\n,Ann,C\n2,Bob,C\n-,Cy,C\n1,Dee,C\nN/A,Eve,C\n",
         {"Dee,10,2", "Bob,8,2", "Ann,6,2", "Cy,4,2", "Eve,2,2"},
         3},
        // ADP the only rank column: a blank ADP is ranked, last.
        {"Player,Pos,ADP\nAnn,C,\nBob,C,3.5\nCy,C,1.5\n", {"Cy,10,2", "Bob,7,2", "Ann,4,2"}, 1},
        // A blank tier comes after every tier.
        {"Player,Pos,Tier\nAnn,C,\nBob,C,2\nCy,C,1\n", {"Cy,10,2", "Bob,9,2", "Ann,8,2"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Csv);
        const TImportResult result = Import(c.Csv);
        ASSERT_FALSE(result.Error) << result.Error->Message;
        EXPECT_EQ(result.Lines, c.Lines);
        EXPECT_EQ(result.Unranked, c.Unranked);
        EXPECT_EQ(result.Skipped, 0);
    }
}

// Both columns give the same order from opposite directions: Mine runs 1, 2, 3 upwards and Value
// 9, 5, 1 downwards for Bob, Cy, Ann. The Rank column would put Ann first, so the named column
// must have replaced it. Its name matches in any letter case.
TEST(RankingsImportTest, RankByANamedColumn) {
    const std::string csv = "Rank,Player,Pos,Mine,Value\n1,Ann,C,3,1\n2,Bob,C,1,9\n3,Cy,C,2,5\n";
    EXPECT_EQ(ImportRankings(ParseRankings(csv), {"mine"}).Lines,
              (TLines{"Bob,10,2", "Cy,7,2", "Ann,4,2"}));
    // A value column named so is still best highest.
    EXPECT_EQ(ImportRankings(ParseRankings(csv), {"VALUE"}).Lines,
              (TLines{"Bob,10,2", "Cy,7,2", "Ann,4,2"}));
}

// The empty rows have one, two, three and four fields against a header of three. They must be
// dropped before the field count is checked, or the import would stop with an error.
TEST(RankingsImportTest, RowsWithEveryFieldEmptyAreNoPlayers) {
    const TImportResult result =
        Import("Player,Pos,Team\nAnn,C,X\n\"\"\n\"\",\"\"\n,,\n,,,\n\n  , ,\nBob,C,Y\n\"\"\n");
    ASSERT_FALSE(result.Error) << result.Error->Message;
    EXPECT_EQ(result.Read, 2);
    EXPECT_EQ(result.Lines, (TLines{"Ann,10,2", "Bob,5,2"}));
}

}  // namespace
}  // namespace cli
