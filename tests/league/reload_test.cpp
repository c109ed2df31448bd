#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "league/league_state.h"
#include "league/player_file.h"
#include "league/settings_file.h"
#include "tests/league/test_files.h"

namespace league {
namespace {

namespace fs = std::filesystem;
using testing_support::LeagueTest;
using testing_support::ReadFile;
using testing_support::TCwdGuard;
using testing_support::TTempDir;
using testing_support::WriteFile;

// The two leagues differ in size and tiers: this one has one player in tier 10 and two in tier 9,
// the new one has one each in tiers 10 and 8. Counts left over from the old league therefore show
// in tier 9.
const char* const OldLeague = "Ace,10,12\r\nBat,9,7\r\nCee,9,2\r\n";
const char* const NewLeague = "Dee,10,3\r\nEff,8,4\r\n";

// A league started the program's way in a temporary current directory, with
// a draft under way: the settings name old.csv, two picks are recorded.
class ReloadTest : public LeagueTest {
  protected:
    // The current directory has already been changed by the cwd_ member when this runs, so the
    // settings file written here is the one ReadSettings finds.
    void SetUp() override {
        LeagueTest::SetUp();
        WriteFile(dir_ / "old.csv", OldLeague);
        WriteFile(dir_ / "pellmora.ini", "old.csv\r\n");
        StartProgram();
        ASSERT_EQ(Players.Count(), 3);

        // These values are unlike what ResetDraft sets: round 2 against 1, pick 3 against 0, team
        // 6 against 1. Keep them different, or the tests could not tell a kept draft from a new
        // one.
        DraftRunning = true;
        Round = 2;
        PickInRound = 3;
        Direction = Descending;
        CurrentTeam = 6;
        LastSlot = 9;
        LastPlayerName = "Ace";
        Players[1]->Drafted = true;
        Rosters[6][9]->Filled = true;
        Rosters[6][9]->Name = "Ace";
        // Matches the pick of Ace, the one tier 10 player. TierCount[10] stays 1, so a stray
        // ResetDraft would bring this back to 1.
        TierLeft[10] = 0;
        FirstPick = false;
    }

    // What the program does at start-up, up to its first draft.
    void StartProgram() {
        // The league lives in globals, so clearing it stands in for a new process. The order after
        // that is fixed: ReadSettings sets the DataFileName that LoadPlayers reads, and ResetDraft
        // needs the loaded table.
        ClearLeagueForTests();
        InitLeague();
        ReadSettings();
        ASSERT_TRUE(IniFound);
        ASSERT_EQ(LoadPlayers(), LoadClean);
        ResetDraft();
    }

    // Must stay above cwd_, which is initialised from its path. Members are destroyed in reverse
    // order, so the current directory is put back while this one still exists.
    TTempDir dir_;
    TCwdGuard cwd_{dir_.Path()};
};

TEST_F(ReloadTest, ABadFileChangesNothing) {
    const std::string dataFile = DataFileName;
    // The first line is good and the second has no comma. LoadPlayers would keep Dee from such a
    // file, but a reload must drop it and hold on to the old league.
    WriteFile(dir_ / "bad.csv", "Dee,10,3\r\nEff\r\n");
    ASSERT_EQ(::mkfifo((dir_ / "fifo.csv").c_str(), 0600), 0);
    // Not regular files, and a regular file whose reading fails.
    for (const std::string& chosen :
         {dir_ / "absent.csv", dir_.Path().string(), dir_ / "bad.csv", dir_ / "fifo.csv",
          std::string("/dev/zero"), std::string("/proc/self/mem")}) {
        EXPECT_EQ(ReloadLeague(chosen), TReloadResult::BadFile) << chosen;
        EXPECT_EQ(Players.Count(), 3);
        EXPECT_TRUE(Players[1]->Name == "Ace");
        EXPECT_TRUE(Players[1]->Drafted);
        EXPECT_EQ(PlayerCount, 3);
        EXPECT_EQ(TierCount[9], 2);
        EXPECT_EQ(TierLeft[10], 0);
        EXPECT_EQ(Round, 2);
        EXPECT_EQ(PickInRound, 3);
        EXPECT_EQ(CurrentTeam, 6);
        EXPECT_TRUE(Rosters[6][9]->Filled);
        EXPECT_TRUE(LastPlayerName == "Ace");
        EXPECT_TRUE(DraftRunning);
        EXPECT_FALSE(FirstPick);
        EXPECT_EQ(DataFileName, dataFile);
        // The file on disk counts as well, since a changed line would surface at the next start.
        EXPECT_EQ(ReadFile(dir_ / "pellmora.ini"), "old.csv\r\n");
    }
}

// Used after a reload and again after a restart, so both must lead to the same state. A failed
// ASSERT in here leaves this helper but not the test that called it.
void ExpectNewLeagueAndFreshDraft() {
    ASSERT_EQ(Players.Count(), 2);
    EXPECT_EQ(PlayerCount, 2);
    EXPECT_TRUE(Players[1]->Name == "Dee");
    EXPECT_TRUE(Players[2]->Name == "Eff");
    EXPECT_FALSE(Players[1]->Drafted);
    EXPECT_EQ(TierCount[10], 1);
    EXPECT_EQ(TierCount[9], 0);
    EXPECT_EQ(TierCount[8], 1);
    EXPECT_EQ(TierLeft[10], 1);
    EXPECT_EQ(TierLeft[8], 1);
    EXPECT_EQ(Round, 1);
    EXPECT_EQ(PickInRound, 0);
    EXPECT_EQ(CurrentTeam, 1);
    EXPECT_FALSE(Rosters[6][9]->Filled);
    EXPECT_TRUE(LastPlayerName == NoPickName);
    EXPECT_TRUE(FirstPick);
}

TEST_F(ReloadTest, AGoodFileInTheCurrentDirectoryIsLoadedAndFoundAtTheNextStart) {
    WriteFile(dir_ / "new.csv", NewLeague);
    EXPECT_EQ(ReloadLeague(dir_ / "new.csv"), TReloadResult::Loaded);
    ResetDraft();  // as the Load command begins the draft
    ExpectNewLeagueAndFreshDraft();
    EXPECT_TRUE(DraftRunning);  // the Load command leaves the clock as it was
    EXPECT_EQ(DataFileName, dir_ / "new.csv");
    EXPECT_EQ(ReadFile(dir_ / "pellmora.ini"), "new.csv\r\n");

    StartProgram();
    EXPECT_EQ(DataFileName, dir_ / "new.csv");
    ExpectNewLeagueAndFreshDraft();
}

TEST_F(ReloadTest, AGoodFileInAnotherDirectoryIsLoadedAndFoundAtTheNextStart) {
    TTempDir other;
    WriteFile(other / "new.csv", NewLeague);
    // A file of the same bare name here must not be the one read.
    WriteFile(dir_ / "new.csv", OldLeague);
    EXPECT_EQ(ReloadLeague(other / "new.csv"), TReloadResult::Loaded);
    ResetDraft();  // as the Load command begins the draft
    ExpectNewLeagueAndFreshDraft();
    EXPECT_EQ(DataFileName, other / "new.csv");
    EXPECT_EQ(ReadFile(dir_ / "pellmora.ini"), other / "new.csv" + "\r\n");

    StartProgram();
    EXPECT_EQ(DataFileName, other / "new.csv");
    ExpectNewLeagueAndFreshDraft();
}

TEST_F(ReloadTest, AStoppedClockStaysStopped) {
    DraftRunning = false;
    WriteFile(dir_ / "new.csv", NewLeague);
    EXPECT_EQ(ReloadLeague("new.csv"), TReloadResult::Loaded);
    ResetDraft();  // as the Load command begins the draft
    EXPECT_FALSE(DraftRunning);
    EXPECT_EQ(DataFileName, dir_ / "new.csv");
}

TEST_F(ReloadTest, ASettingsFileThatCannotBeWrittenStillLoadsTheLeague) {
    WriteFile(dir_ / "new.csv", NewLeague);
    IniFileName = (dir_.Path() / "gone" / "pellmora.ini").string();
    EXPECT_EQ(ReloadLeague(dir_ / "new.csv"), TReloadResult::LoadedSettingsNotSaved);
    ResetDraft();  // as the Load command begins the draft
    ExpectNewLeagueAndFreshDraft();
    EXPECT_EQ(ReadFile(dir_ / "pellmora.ini"), "old.csv\r\n");
}

// A run given its league on the command line remembers no Load either.
TEST_F(ReloadTest, LeavingTheSettingsFileLoadsTheLeagueAndWritesNothing) {
    WriteFile(dir_ / "new.csv", NewLeague);
    EXPECT_EQ(ReloadLeague(dir_ / "new.csv", TSettingsFile::Leave), TReloadResult::Loaded);
    ResetDraft();
    ExpectNewLeagueAndFreshDraft();
    EXPECT_EQ(DataFileName, dir_ / "new.csv");
    EXPECT_EQ(ReadFile(dir_ / "pellmora.ini"), "old.csv\r\n");
}

}  // namespace
}  // namespace league
