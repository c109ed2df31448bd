// Undo compared with a draft that never made the undone picks: the same
// seed and league, run only as far as the undo went back. Both must agree on
// the rosters, the tier counters, the order state, the highlight, the
// history, and on what the next Run does.

#include "draft/undo.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "draft/pick_history.h"
#include "tests/draft/draft_test_support.h"

namespace draft {
namespace {

using namespace league;
using testing_support::Advance;
using testing_support::DraftTest;
using testing_support::LoadTable;

const std::string SamplePlayers = std::string(PELLMORA_SAMPLE_DIR) + "/players.csv";

// Ten catchers: after round 1 only the home team (1) has room for one, in a
// reserve slot, so teams 8 down to 2 pass before team 1 picks in round 2.
std::vector<TPlayer> TenCatchers() {
    std::vector<TPlayer> players;
    for (int i = 1; i <= 10; ++i) players.push_back({"C" + std::to_string(i), 5, PosC});
    return players;
}

// Everything undo must put back, as text, so that a difference shows.
std::string DraftState(const TPickHistory& history) {
    std::ostringstream out;
    for (int16_t t = 1; t <= TeamCount; ++t) {
        out << "team " << t << ":";
        for (int16_t s = 1; s <= SlotCount; ++s) {
            const TRosterSlot& slot = *Rosters[t][s];
            out << " " << (slot.Filled ? slot.Name.Str() : "-");
        }
        out << "\n";
    }
    out << "drafted:";
    for (int16_t i = 1; i <= PlayerCount; ++i) {
        if (Players[i]->Drafted) out << " " << i;
    }
    out << "\ntier left:";
    for (int16_t tier = 1; tier <= TierTop; ++tier) out << " " << TierLeft[tier];
    out << "\nround " << Round << " pick " << PickInRound << " direction " << Direction << " team "
        << CurrentTeam << "\nlast slot " << LastSlot << " last name " << LastPlayerName.Str()
        << "\nfirst pick " << FirstPick << " running " << DraftRunning << "\nturns:";
    for (const TTurnRecord& turn : history.Turns()) {
        out << " " << turn.Overall << (turn.Outcome == TOutcome::Pick ? "p" : "x") << turn.Team()
            << "/" << turn.Pick.Player << (turn.By == TPicker::User ? "u" : "c");
    }
    return out.str() + "\n";
}

struct TUndoCase {
    const char* name;
    bool sampleLeague;  // else TenCatchers
    int16_t homeTeam;
    bool perpetual;
    int turns;  // turns run before the undos (the draft may end sooner)
    int undos;  // Backspace presses
    int kept;   // turns of the draft that never made the undone picks
    bool pauseFirst;
    friend void PrintTo(const TUndoCase& c, std::ostream* out) { *out << c.name; }
};

class UndoTest : public DraftTest, public ::testing::WithParamInterface<TUndoCase> {
  protected:
    void SetUp() override {
        DraftTest::SetUp();
        InstallPickHistory(&history_);
    }
    void TearDown() override {
        InstallPickHistory(nullptr);
        DraftTest::TearDown();
    }

    void NewDraft(const TUndoCase& c) {
        if (c.sampleLeague) {
            DataFileName = SamplePlayers;
            ASSERT_EQ(LoadPlayers(), LoadClean);
        } else {
            LoadTable(TenCatchers());
        }
        BeginDraft();
        HomeTeam = c.homeTeam;
        PerpetualLeague = c.perpetual;
        DraftRunning = false;
        runtime::SeedRandom(7);
    }

    // Run, then up to n turns as the clock makes them; the draft is then
    // paused. Stops early at the end of the draft.
    void Run(int n) {
        StartClock();
        for (int i = 0; i < n && !DraftOver(); ++i) {
            if (!PickDue()) {
                Advance(PickSeconds * 100);
                ASSERT_TRUE(PickDue());
            }
            NextPick();
        }
        DraftRunning = false;
    }

    TPickHistory history_;
};

TEST_P(UndoTest, LeavesTheDraftAsIfTheUndonePicksWereNeverMade) {
    const TUndoCase c = GetParam();

    NewDraft(c);
    Run(c.turns);
    if (!c.pauseFirst) DraftRunning = true;  // Backspace while the clock runs
    for (int i = 0; i < c.undos; ++i) ASSERT_TRUE(UndoPick()) << "undo " << i + 1;
    EXPECT_FALSE(DraftRunning);
    const std::string undone = DraftState(history_);
    hooks_.ManualTeams.clear();
    runtime::SeedRandom(99);  // the next Run draws anew, the same in both drafts
    Run(12);
    const std::string undoneThenRun = DraftState(history_);
    const std::vector<int16_t> undoneManual = hooks_.ManualTeams;

    NewDraft(c);
    Run(c.kept);
    ASSERT_EQ(history_.Turns().size(), static_cast<size_t>(c.kept));
    EXPECT_EQ(undone, DraftState(history_));
    hooks_.ManualTeams.clear();
    runtime::SeedRandom(99);
    Run(12);
    EXPECT_EQ(undoneThenRun, DraftState(history_));
    EXPECT_EQ(undoneManual, hooks_.ManualTeams);  // the dialog opens for the same turns
}

INSTANTIATE_TEST_SUITE_P(Cases, UndoTest,
                         ::testing::Values(
                             // Team 4 picks by computer as the fourth turn.
                             TUndoCase{"AfterAComputerPick", true, 3, false, 4, 1, 3, true},
                             // Team 3 is the home team: the third turn is the user's.
                             TUndoCase{"AfterAHomePick", true, 3, false, 3, 1, 2, false},
                             // Back over the turn of the round: picks 10 and 9 (team 8 again).
                             TUndoCase{"BackOverTheTurnOfTheRound", true, 5, false, 10, 2, 8, true},
                             // Round 2, teams 8, 7 and 6 passed: the passes go back with pick 8.
                             TUndoCase{"AfterAPassedTurn", false, 1, false, 11, 1, 7, true},
                             // The pick after seven passes goes back alone; the passes stay.
                             TUndoCase{"APickAfterPasses", false, 1, false, 16, 1, 15, true},
                             // Every pick back: the draft as after ResetDraft, FirstPick set.
                             TUndoCase{"BackToTheStart", true, 2, false, 10, 10, 0, true},
                             TUndoCase{"BackToTheStartOverPasses", false, 1, false, 11, 8, 0, true},
                             // Rounds 1 to 5 all by hand; back from round 3 into round 2.
                             TUndoCase{"InAPerpetualLeague", true, 6, true, 19, 3, 16, false},
                             // A draft at its end comes back to life.
                             TUndoCase{"AfterTheLastPick", false, 1, false, 30, 1, 15, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoTest, DoesNothingWithNothingToUndo) {
    LoadTable(TenCatchers());
    DraftRunning = true;
    EXPECT_FALSE(UndoPick());
    EXPECT_TRUE(DraftRunning);  // the clock goes on
    EXPECT_TRUE(FirstPick);

    InstallPickHistory(nullptr);
    EXPECT_FALSE(UndoPick());
}

TEST_F(UndoTest, NewDraftHistoryForgetsTheTurnsOfTheDraftBefore) {
    LoadTable(TenCatchers());
    HomeTeam = 1;
    Run(3);
    BeginDraft();
    EXPECT_TRUE(history_.Turns().empty());
    EXPECT_FALSE(UndoPick());
}

}  // namespace
}  // namespace draft
