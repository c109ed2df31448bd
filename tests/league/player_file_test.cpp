/*
 * Follows player lines from text to league: ParsePlayerLine judges one line, ReadPlayerFile and
 * CheckPlayerFile apply the same rules to a file, and LoadPlayers puts the result into the
 * league's globals. Reading stops at the first bad line and gives its code, while the records
 * before it are kept. A line whose position alone is bad is stored too, with position 0. A load
 * takes its path from DataFileName and leaves PlayerCount at 0 until ResetDraft starts a draft
 * over the new table.
 */
#include "league/player_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/league/test_files.h"

namespace league {
namespace {

using testing_support::LeagueTest;
using testing_support::TTempDir;
using testing_support::WriteFile;

class PlayerFileTest : public LeagueTest {
  protected:
    // Each call writes the same players.csv, so a path from an earlier call then leads to the
    // newer content. Read one file before making the next.
    std::string File(const std::string& content) {
        std::string path = dir_ / "players.csv";
        WriteFile(path, content);
        return path;
    }

    TTempDir dir_;
};

// For a line that makes no record the last three fields keep their defaults and are not compared.
struct TLineCase {
    const char* why;
    std::string line;
    int16_t code;
    std::string name = "";  // the stored name, for lines that make a record
    int16_t tier = 0;
    int16_t position = 0;
};

// The limits are tried from both sides: "Abcdefghij,10,12" has 10 + 1 + 2 + 1 + 2 = 16 characters
// and passes, one more digit makes it too long. The tier is judged before the length, so a long
// line with a bad tier gives LoadBadTier. Length is judged before the name is cut to 10. Blanks
// may stand before a number but not after it, and $7FFF, which is 32767, is the last position that
// fits.
const TLineCase LineCases[] = {
    {"exactly 16 characters", "Abcdefghij,10,12", LoadClean, "Abcdefghij", 10, 12},
    {"17 characters", "Abcdefghij,10,123", LoadLineTooLong},
    {"a 12-character name is cut to 10", "Abcdefghijkl,1,2", LoadClean, "Abcdefghij", 1, 2},
    {"an empty name", ",5,7", LoadClean, "", 5, 7},
    {"blanks in a name", " Van Dyke ,5,7", LoadClean, " Van Dyke ", 5, 7},
    {"leading blanks before numbers", "Smith,  5,   7", LoadClean, "Smith", 5, 7},
    {"a trailing blank after the tier", "Smith,5 ,7", LoadBadTier},
    {"a trailing blank after the position", "Smith,5,7 ", LoadBadPosition, "Smith", 5, 0},
    {"a third comma", "Smith,5,7,1", LoadBadPosition, "Smith", 5, 0},
    {"one comma", "Smith,5", LoadBadTier},
    {"no comma", "Smith", LoadBadTier},
    {"an empty line", "", LoadBadTier},
    {"an empty tier", "Smith,,7", LoadBadTier},
    {"a blank tier", "Smith, ,7", LoadBadTier},
    {"an empty position", "Smith,5,", LoadBadPosition, "Smith", 5, 0},
    {"a tab is no blank", "Smith,\t5,7", LoadBadTier},
    {"hexadecimal", "Smith,$A,$c", LoadClean, "Smith", 10, 12},
    {"hexadecimal in lower case", "Smith,$a,$C", LoadClean, "Smith", 10, 12},
    {"a dollar alone", "Smith,$,7", LoadBadTier},
    {"a hex digit without the dollar", "Smith,A,7", LoadBadTier},
    {"signs", "Smith,+5,-7", LoadClean, "Smith", 5, -7},
    {"a sign alone", "Smith,+,7", LoadBadTier},
    {"a blank after the sign", "Smith,- 5,7", LoadBadTier},
    {"a signed hexadecimal", "Smith,+$5,-$7", LoadClean, "Smith", 5, -7},
    {"a negative tier", "Smith,-5,7", LoadBadTier},
    {"tier 0", "Smith,0,7", LoadBadTier},
    {"tier 11", "Smith,11,7", LoadBadTier},
    {"tier 99999", "Smith,99999,7", LoadBadTier},
    {"tier 1", "Smith,1,7", LoadClean, "Smith", 1, 7},
    {"a decimal point", "Smith,5,1.5", LoadBadPosition, "Smith", 5, 0},
    {"a letter", "Smith,5,x", LoadBadPosition, "Smith", 5, 0},
    {"the largest position", "Smith,5,32767", LoadClean, "Smith", 5, 32767},
    {"the smallest position", "Smith,5,-32768", LoadClean, "Smith", 5, -32768},
    {"a position past 16 bits", "Smith,5,32768", LoadBadPosition, "Smith", 5, 0},
    {"a position far past 16 bits", "Smith,5,99999", LoadBadPosition, "Smith", 5, 0},
    {"hexadecimal 7FFF", "Smith,5,$7FFF", LoadClean, "Smith", 5, 32767},
    {"hexadecimal 8000", "Smith,5,$8000", LoadBadPosition, "Smith", 5, 0},
    {"a position outside the groups", "Smith,5,9", LoadClean, "Smith", 5, 9},
    {"a long line without a comma", "Abcdefghijklmnopq", LoadBadTier},
    {"a long line whose tier is bad", "Abcdefghijkl,x,12", LoadBadTier},
    // Characters are code points: "Sørensenxy" is ten characters in eleven bytes.
    {"16 characters in 17 bytes", "S\xC3\xB8rensenxy,10,12", LoadClean, "S\xC3\xB8rensenxy", 10,
     12},
    {"an accented name cut to 10",
     "N\xC3\xBA\xC3\xB1"
     "ezabcdef,1,2",
     LoadClean,
     "N\xC3\xBA\xC3\xB1"
     "ezabcde",
     1, 2},
    {"17 characters with accents",
     "N\xC3\xBA\xC3\xB1"
     "ezabcdef,10,12",
     LoadLineTooLong},
    {"invalid bytes count one each", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF,10,12", LoadClean,
     "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 10, 12},
    {"17 invalid bytes and commas", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF,10,12",
     LoadLineTooLong},
    {"a control character in a name is kept",
     "A\x01"
     "B,3,4",
     LoadClean,
     "A\x01"
     "B",
     3, 4},
};

TEST(ParsePlayerLine, GivesTheLoadCodeOfEachLine) {
    for (const auto& c : LineCases) {
        const TPlayerLine line = ParsePlayerLine(c.line);
        EXPECT_EQ(line.Code, c.code) << c.why << ": " << c.line;
        // Whether a record is made follows from the code alone: a clean line or a bad position
        // stores one, a bad tier or too long a line does not.
        EXPECT_EQ(line.Stored, c.code == LoadClean || c.code == LoadBadPosition) << c.why;
        if (line.Stored) {
            EXPECT_EQ(line.Name.Str(), c.name) << c.why;
            EXPECT_EQ(line.Tier, c.tier) << c.why;
            EXPECT_EQ(line.Position, c.position) << c.why;
        }
    }
}

// Runs the same table through a file, so the line parser and the two file functions can't drift
// apart. The empty case becomes a lone line end here, which counts as an empty line and so as a
// bad tier, unlike a file with no bytes.
TEST_F(PlayerFileTest, EachLineGivesTheSameCodeFromAFile) {
    for (const auto& c : LineCases) {
        const std::string path = File(c.line + "\r\n");
        EXPECT_EQ(CheckPlayerFile(path), c.code) << c.why << ": " << c.line;
        const TPlayerFileContents contents = ReadPlayerFile(path);
        EXPECT_EQ(contents.Code, c.code) << c.why;
        if (c.code == LoadClean || c.code == LoadBadPosition) {
            ASSERT_EQ(contents.Players.Count(), 1) << c.why;
            EXPECT_EQ(contents.Players[1]->Name.Str(), c.name) << c.why;
            EXPECT_EQ(contents.Players[1]->Tier, c.tier) << c.why;
            EXPECT_EQ(contents.Players[1]->Position, c.position) << c.why;
            EXPECT_FALSE(contents.Players[1]->Drafted);
            // The counter must go up for a line with a bad position as well, or the counters would
            // no longer add up to the number of records.
            EXPECT_EQ(contents.TierCount[c.tier], 1) << c.why;
        } else {
            EXPECT_EQ(contents.Players.Count(), 0) << c.why;
        }
    }
}

// An accent written as a mark after its letter is composed with it before
// the line is counted and cut; a mark that composes with nothing stays a
// character of its own.
TEST_F(PlayerFileTest, DecomposedAccentsAreComposedBeforeTheLimits) {
    const std::string e = "e\u0301";  // e and a combining acute accent
    std::string tenAccents;
    // Ten pairs make 20 code points that compose to 10 characters. With ",10,12" behind them that
    // is 26 code points but 16 characters, just within the limit; counting before composing would
    // refuse the line.
    for (int i = 0; i < 10; ++i) tenAccents += e;
    struct {
        const char* What;
        std::string Line;
        int16_t Code;
        std::string Name;
    } cases[] = {
        {"one accent", "Jos" + e + ",10,12", LoadClean, "Jos\u00E9"},
        {"two marks on one letter", "Nguye\u0302\u0303n,5,7", LoadClean, "Nguy\u1EC5n"},
        {"16 characters from 26 code points", tenAccents + ",10,12", LoadClean,
         "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"},
        {"12 composed characters cut to 10", tenAccents + e + e + ",1,2", LoadClean,
         "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"},
        {"17 composed characters", tenAccents + ",10,123", LoadLineTooLong, ""},
        {"a mark that composes with nothing", "x\u0301y,3,4", LoadClean, "x\u0301y"},
        {"an invalid byte beside an accent", "\xFF" + e + ",3,4", LoadClean, "\xFF\u00E9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const TPlayerFileContents contents = ReadPlayerFile(File(c.Line + "\r\n"));
        EXPECT_EQ(contents.Code, c.Code);
        // A refused line leaves no record whose name could be compared.
        if (c.Code != LoadClean) continue;
        ASSERT_EQ(contents.Players.Count(), 1);
        EXPECT_EQ(contents.Players[1]->Name.Str(), c.Name);
    }
}

TEST_F(PlayerFileTest, OnlyTheStartOfALongLineIsLookedAt) {
    // Twenty characters are kept; the commas past them are not seen.
    EXPECT_EQ(CheckPlayerFile(File("Abcdefghijklmnopqrst,5,7\r\n")), LoadBadTier);
    // The first 20 characters are 17 letters and ",5,", so both commas and a good tier are seen,
    // and the length is what refuses the line.
    EXPECT_EQ(CheckPlayerFile(File("Abcdefghijklmnopq,5,7\r\n")), LoadLineTooLong);
}

// A lone carriage return ends a line too, and the pair "\r\n" must count as one end: taken as two,
// it would put an empty line, and so a bad tier, after the first player.
TEST_F(PlayerFileTest, EveryLineEndLoadsTheSamePlayers) {
    for (const char* end : {"\r\n", "\r", "\n"}) {
        const std::string content =
            std::string("Ace,10,12") + end + "Bat,9,7" + end + "Cee,9,2" + end;
        const TPlayerFileContents contents = ReadPlayerFile(File(content));
        // Printed as a number because the character itself would break up the message.
        ASSERT_EQ(contents.Code, LoadClean) << "line end " << int(end[0]);
        ASSERT_EQ(contents.Players.Count(), 3);
        EXPECT_TRUE(contents.Players[1]->Name == "Ace");
        EXPECT_TRUE(contents.Players[3]->Name == "Cee");
        EXPECT_EQ(contents.Players[3]->Position, PosC);
        EXPECT_EQ(contents.TierCount[10], 1);
        EXPECT_EQ(contents.TierCount[9], 2);
    }
}

// The end of the bytes, or a Ctrl-Z, ends the text, and what follows a Ctrl-Z is not read. The
// line it cuts into is still judged by what stands before it: "Bat,9,7" is whole and stored,
// "Bat,9" has one comma and gives a bad tier. A final line end starts no new line, but a second
// one makes an empty line, which is bad.
TEST_F(PlayerFileTest, TheEndOfTheFile) {
    struct {
        const char* why;
        std::string content;
        int16_t code;
        int16_t players;
    } const cases[] = {
        {"no lines at all", "", LoadClean, 0},
        {"a byte-order mark alone", "\xEF\xBB\xBF", LoadClean, 0},
        {"a byte-order mark before the first line",
         "\xEF\xBB\xBF"
         "Ace,10,12\r\n",
         LoadClean, 1},
        {"ends after its last line end", "Ace,10,12\r\nBat,9,7\r\n", LoadClean, 2},
        {"the last line needs no line end", "Ace,10,12\r\nBat,9,7", LoadClean, 2},
        {"a blank last line", "Ace,10,12\r\nBat,9,7\r\n\r\n", LoadBadTier, 2},
        {"a Ctrl-Z after a line end",
         "Ace,10,12\r\n\x1A"
         "garbage\r\n",
         LoadClean, 1},
        {"a Ctrl-Z inside a line",
         "Ace,10,12\r\nBat,9,7\x1A"
         "garbage",
         LoadClean, 2},
        {"a Ctrl-Z that cuts a line short",
         "Ace,10,12\r\nBat,9\x1A"
         ",7",
         LoadBadTier, 1},
        {"a bad line stops the reading", "Ace,10,12\r\nBad\r\nCee,9,2\r\n", LoadBadTier, 1},
    };
    for (const auto& c : cases) {
        const TPlayerFileContents contents = ReadPlayerFile(File(c.content));
        EXPECT_EQ(contents.Code, c.code) << c.why;
        EXPECT_EQ(contents.Players.Count(), c.players) << c.why;
    }
}

TEST_F(PlayerFileTest, WhatCannotBeOpenedGivesCode1) {
    // Opening a pipe for reading normally waits until someone writes to it. Nobody does here, so a
    // reader that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo((dir_ / "fifo.csv").c_str(), 0600), 0);
    EXPECT_EQ(CheckPlayerFile(dir_ / "absent.csv"), LoadCannotOpen);
    EXPECT_EQ(CheckPlayerFile(dir_.Path().string()), LoadCannotOpen);
    EXPECT_EQ(CheckPlayerFile(dir_.Path().string() + "/"), LoadCannotOpen);
    EXPECT_EQ(CheckPlayerFile(dir_ / "fifo.csv"), LoadCannotOpen);
    // This device opens without trouble but never ends and never gives a line end, so it has to be
    // turned away before any reading.
    EXPECT_EQ(CheckPlayerFile("/dev/zero"), LoadCannotOpen);
}

// An I/O error while reading is a bad file, as a bad line is: the lines
// before it stay at start-up, and the program carries on.
TEST_F(PlayerFileTest, AFailedReadIsABadFile) {
    // On Linux this opens like a file, but a read at its start fails because nothing is mapped at
    // address 0. That gives a read error without a broken disk.
    const std::string path = "/proc/self/mem";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no " << path;
    EXPECT_EQ(CheckPlayerFile(path), LoadReadFailed);
    const TPlayerFileContents contents = ReadPlayerFile(path);
    EXPECT_EQ(contents.Code, LoadReadFailed);
    EXPECT_TRUE(contents.ReadFailed);
    EXPECT_EQ(contents.Players.Count(), 0);
    InitLeague();
    DataFileName = path;
    EXPECT_EQ(LoadPlayers(), LoadReadFailed);
    // The codes must differ because the load acts on them differently: a file that cannot be
    // opened leaves the league as it was, while a failed read still hands over the lines before
    // the error.
    EXPECT_NE(LoadReadFailed, LoadCannotOpen);
    EXPECT_NE(LoadReadFailed, LoadClean);
}

// Every line is good by itself and in tier 1, so the number of lines is all that can make the file
// fail, and TierCount[1] equals the number of records.
std::string ManyPlayers(int count) {
    std::string content;
    for (int i = 1; i <= count; ++i) content += "P" + std::to_string(i) + ",1,7\r\n";
    return content;
}

// The largest table that fits. All records share one tier, so its counter has to hold 454, more
// than a single byte can.
TEST_F(PlayerFileTest, HoldsAt454Players) {
    const TPlayerFileContents contents = ReadPlayerFile(File(ManyPlayers(454)));
    EXPECT_EQ(contents.Code, LoadClean);
    EXPECT_EQ(contents.Players.Count(), 454);
    EXPECT_EQ(contents.TierCount[1], 454);
    EXPECT_TRUE(contents.Players[454]->Name == "P454");
}

TEST_F(PlayerFileTest, Refuses455Players) {
    const TPlayerFileContents contents = ReadPlayerFile(File(ManyPlayers(455)));
    EXPECT_EQ(contents.Code, LoadTooManyPlayers);
    EXPECT_NE(contents.Code, LoadClean);
    EXPECT_EQ(contents.Players.Count(), 454);
    EXPECT_EQ(contents.TierCount[1], 454);
}

// A bad position normally still makes a record, but a full table has no room for it, so neither
// the records nor the counter may grow. The code stays that of the line, not LoadTooManyPlayers.
TEST_F(PlayerFileTest, A455thLineWithABadPositionIsNotStored) {
    const TPlayerFileContents contents = ReadPlayerFile(File(ManyPlayers(454) + "Q,1,x\r\n"));
    EXPECT_EQ(contents.Code, LoadBadPosition);
    EXPECT_EQ(contents.Players.Count(), 454);
    EXPECT_EQ(contents.TierCount[1], 454);
}

// The line is judged before the room in the table, so the user hears of the bad tier first.
TEST_F(PlayerFileTest, A455thBadLineGivesItsOwnCode) {
    EXPECT_EQ(CheckPlayerFile(File(ManyPlayers(454) + "Q,0,7\r\n")), LoadBadTier);
}

TEST_F(PlayerFileTest, TheReaderHoldsTheLinesBeforeTheBadOne) {
    const std::string good = "Ace,10,12\r\nBat,9,7\r\n";
    struct {
        const char* why;
        std::string badLine;
        int16_t code;
        int16_t players;  // records the reading made
        int16_t tier9;    // TierCount[9] it counted
    } const cases[] = {
        {"too long", "Abcdefghij,9,1234", LoadLineTooLong, 2, 1},
        {"no comma", "Abcdefghij", LoadBadTier, 2, 1},
        {"a bad tier", "Abc,x,7", LoadBadTier, 2, 1},
        {"a bad position: counted and stored", "Abc,9,x", LoadBadPosition, 3, 2},
    };
    for (const auto& c : cases) {
        const TPlayerFileContents contents =
            ReadPlayerFile(File(good + c.badLine + "\r\nCee,8,2\r\n"));
        EXPECT_EQ(contents.Code, c.code) << c.why;
        EXPECT_EQ(contents.Players.Count(), c.players) << c.why;
        EXPECT_EQ(contents.TierCount[9], c.tier9) << c.why;
        EXPECT_EQ(contents.TierCount[8], 0) << c.why;
        if (c.code == LoadBadPosition) {
            // The digit or letter that failed leaves no trace: the record gets 0 in place of a
            // position.
            EXPECT_EQ(contents.Players[3]->Position, 0);
        }
    }
}

TEST_F(PlayerFileTest, LoadPlayersFillsTheLeagueFromDataFileName) {
    InitLeague();
    DataFileName = File("Ace,10,12\r\nBat,9,7\r\nCee,9,2\r\n");
    EXPECT_EQ(LoadPlayers(), LoadClean);
    EXPECT_EQ(Players.Count(), 3);
    EXPECT_EQ(TierCount[10], 1);
    EXPECT_EQ(TierCount[9], 2);
    // The draft over them begins with ResetDraft.
    EXPECT_EQ(PlayerCount, 0);
    ResetDraft();
    EXPECT_EQ(PlayerCount, 3);
    // TierLeft is what a draft counts down; the reset copies it from the counters the load filled.
    EXPECT_EQ(TierLeft[9], 2);
}

// A player file's only detail is the rank: tier 10 first, then line order,
// even where the lines are not grouped by tier; a load hands it to the league.
TEST_F(PlayerFileTest, ThePlayersRankIsTheFileOrderTierTenFirst) {
    // The tiers are mixed on purpose, and the last line has a bad position, which still makes a
    // record with a rank.
    const TPlayerFileContents contents =
        ReadPlayerFile(File("Bat,9,7\r\nAce,10,12\r\nCee,9,2\r\nDee,10,2\r\nEve,1,x\r\n"));
    ASSERT_EQ(contents.Details.Count(), 5);
    std::vector<int16_t> ranks;
    for (int i = 1; i <= 5; ++i) {
        ranks.push_back(contents.Details[i].Rank);
        EXPECT_TRUE(contents.Details[i].FullName.empty());
        EXPECT_FALSE(contents.Details[i].Adp);
    }
    // Ace and Dee from tier 10 take ranks 1 and 2 in line order, Bat and Cee from tier 9 take 3
    // and 4, and Eve from tier 1 takes 5. Listed in file order, that reads 3, 1, 4, 2, 5.
    EXPECT_EQ(ranks, (std::vector<int16_t>{3, 1, 4, 2, 5}));

    InitLeague();
    DataFileName = File("Ace,10,12\r\nBat,9,7\r\n");
    EXPECT_EQ(LoadPlayers(), LoadClean);
    ASSERT_EQ(PlayerDetails.Count(), 2);
    EXPECT_EQ(PlayerDetails[2].Rank, 2);
}

// A bad file at start-up leaves the lines before the bad one in the table
// and in TierCount, and for a bad position that line too, with Position 0;
// nobody takes part until ResetDraft, which then drafts them.
TEST_F(PlayerFileTest, AFailedLoadKeepsTheLinesBeforeTheBadOneOutsideAnyDraft) {
    const std::string good = "Ace,10,12\r\nBat,9,7\r\n";
    struct {
        const char* why;
        std::string content;
        int16_t code;
        int16_t players;  // records kept
        int16_t tier9;    // TierCount[9]
    } const cases[] = {
        {"too long", good + "Abcdefghij,9,1234\r\nCee,8,2\r\n", LoadLineTooLong, 2, 1},
        {"no comma", good + "Abcdefghij\r\nCee,8,2\r\n", LoadBadTier, 2, 1},
        {"a tier outside 1 to 10", good + "Abc,0,7\r\nCee,8,2\r\n", LoadBadTier, 2, 1},
        {"a bad position: that line too", good + "Abc,9,x\r\nCee,8,2\r\n", LoadBadPosition, 3, 2},
        {"a bad first line", "Abc\r\n" + good, LoadBadTier, 0, 0},
        {"455 players", ManyPlayers(455), LoadTooManyPlayers, 454, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The fixture doesn't start afresh for each case, and the ResetDraft at the end of the
        // loop fills TierLeft and PlayerCount. Without clearing, the checks for zero below would
        // see the values of the case before.
        ClearLeagueForTests();
        InitLeague();
        DataFileName = File(c.content);
        EXPECT_EQ(LoadPlayers(), c.code);
        ASSERT_EQ(Players.Count(), c.players);
        EXPECT_EQ(TierCount[9], c.tier9);
        EXPECT_EQ(TierCount[8], 0);
        int counted = 0;
        for (int tier = 1; tier <= TierTop; ++tier) counted += TierCount[tier];
        // The tier counters have to add up to the kept records even after a failure, since
        // ResetDraft starts the next draft from both.
        EXPECT_EQ(counted, c.players);
        if (c.code == LoadBadPosition) {
            EXPECT_EQ(Players[3]->Position, 0);
        }
        EXPECT_EQ(PlayerCount, 0);
        // Loading fills TierCount alone; TierLeft belongs to the draft and waits for the reset.
        for (int tier = 1; tier <= TierTop; ++tier) EXPECT_EQ(TierLeft[tier], 0);
        ResetDraft();
        EXPECT_EQ(PlayerCount, c.players);
        EXPECT_EQ(TierLeft[9], c.tier9);
    }
}

TEST_F(PlayerFileTest, AFileThatCannotBeOpenedChangesNothing) {
    InitLeague();
    DataFileName = File("Ace,10,12\r\nBat,9,7\r\n");
    ASSERT_EQ(LoadPlayers(), LoadClean);
    ResetDraft();
    // Kept as a pointer, so the check below tells an untouched table from one rebuilt with equal
    // contents.
    const PPlayer first = Players[1];

    DataFileName = dir_ / "absent.csv";
    EXPECT_EQ(LoadPlayers(), LoadCannotOpen);
    EXPECT_EQ(Players.Count(), 2);
    EXPECT_EQ(Players[1], first);
    EXPECT_EQ(TierCount[10], 1);
    EXPECT_EQ(TierCount[9], 1);
    // The running draft goes on with its two players. Other failures put PlayerCount at 0, because
    // they bring in a new table.
    EXPECT_EQ(PlayerCount, 2);
}

// Over a league in a draft, any table the load gives ends that draft: no
// player count ever reaches past the new table.
TEST_F(PlayerFileTest, ALoadOverADraftLeavesNoCountPastTheNewTable) {
    InitLeague();
    DataFileName = File("Ace,10,12\r\nBat,9,7\r\nCee,9,2\r\n");
    ASSERT_EQ(LoadPlayers(), LoadClean);
    ResetDraft();
    // Each text fails on its second line and gives a table shorter than the three players drafted
    // before: one record, then two since a bad position is stored, then one. A PlayerCount left at
    // 3 would reach past the end of each.
    for (const char* bad : {"X,1,2\r\nY", "X,1,2\r\nY,1,z", "X,1,2\r\nY,12,2"}) {
        DataFileName = File(bad);
        EXPECT_NE(LoadPlayers(), LoadClean) << bad;
        EXPECT_TRUE(Players[1]->Name == "X");
        // Ace was in tier 10, so a 0 here shows that the counters are replaced with the table and
        // not added to.
        EXPECT_EQ(TierCount[10], 0);
        EXPECT_EQ(PlayerCount, 0);
        // Starts a draft again, so the next text is also loaded over a draft in progress.
        ResetDraft();
        EXPECT_EQ(PlayerCount, Players.Count());
    }
}

// The check gives the code a load would give but writes nothing to the league, so a file can be
// tried before it replaces the current players.
TEST_F(PlayerFileTest, CheckPlayerFileChangesNothing) {
    InitLeague();
    EXPECT_EQ(CheckPlayerFile(File("Ace,10,12\r\n")), LoadClean);
    EXPECT_EQ(Players.Count(), 0);
    EXPECT_EQ(TierCount[10], 0);
}

}  // namespace
}  // namespace league
