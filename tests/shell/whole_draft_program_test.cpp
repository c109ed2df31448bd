// A whole draft played through the program as a user plays it, on the fake
// clock: the bundled league, the home team last in the order, its 26 picks
// made in the real pick dialog and the other 182 by the computer. The twin of
// the end-to-end whole draft, fast enough for every build. With a seed and a
// log, the same draft's turns as a stored log holds them.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "draft_program.h"
#include "league/league_state.h"
#include "tests/support/golden.h"

namespace dialogs::testing {
namespace {

using namespace league;

constexpr int HomeTeamNumber = 8;  // picks 8 and 9 come back to back
constexpr int64_t PickMs = 2000;

std::string SamplePlayers() {
    std::ifstream in(std::string(PELLMORA_SAMPLE_DIR) + "/players.csv", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class WholeDraftProgramTest : public DraftProgramTest {
  protected:
    // Lets picks fall due until the pick dialog opens, at most picks of them.
    bool WaitForDialog(int picks) {
        for (int i = 0; i < picks && !PickDialogOpen(); ++i) Pilot->Advance(PickMs);
        return PickDialogOpen();
    }

    // The line of the home window that shows name, or -1.
    int HomeLineOf(const std::string& name) const {
        for (int line = 0; line < 9; ++line) {
            const std::string text = RosterLine(HomeTeamNumber, line);
            if (text.size() > name.size() && text.ends_with(" " + name)) return line;
        }
        return -1;
    }

    // Plays the draft from F8 to its end, the home team taking at each of
    // its turns the first player of the first list whose group it still
    // needs.
    void PlayWholeDraft() {
        int needs[GroupCount + 1] = {};
        for (int s = 1; s <= SlotCount; ++s) {
            for (int g = 1; g <= GroupCount; ++g) needs[g] += GroupPosition[g] == SlotPosition[s];
        }
        Pilot->Press("F8");
        for (int pick = 1; pick <= SlotCount; ++pick) {
            ASSERT_TRUE(WaitForDialog(16)) << "home pick " << pick << "\n" << Pilot->Screen();
            const int group = static_cast<int>(
                std::find_if(needs + 1, needs + GroupCount + 1, [](int n) { return n > 0; }) -
                needs);
            for (int g = 1; g < group; ++g) Pilot->Press("Tab");
            Pilot->Press("Enter");
            ASSERT_FALSE(PickDialogOpen()) << "home pick " << pick;
            --needs[group];
        }
        for (int i = 0; i < TeamCount && Round <= LastRound; ++i) Pilot->Advance(PickMs);
        ASSERT_GT(Round, LastRound);
    }
};

TEST_F(WholeDraftProgramTest, TheHomeTeamsPicksThroughTheDialogAndTheComputersFillEveryRoster) {
    WriteLeague(SamplePlayers());
    Start();
    ChooseHomeTeam(HomeTeamNumber);
    ASSERT_EQ(PlayerCount, MaxPlayers);
    std::map<std::string, int16_t> positionOf;
    for (int16_t i = 1; i <= PlayerCount; ++i)
        positionOf[Players[i]->Name.Str()] = Players[i]->Position;
    ASSERT_EQ(positionOf.size(), size_t{MaxPlayers}) << "the names must be unique";

    // How many players of each list the home roster takes: its 26 slots.
    int needs[GroupCount + 1] = {};
    for (int s = 1; s <= SlotCount; ++s) {
        for (int g = 1; g <= GroupCount; ++g) needs[g] += GroupPosition[g] == SlotPosition[s];
    }

    Pilot->Press("F8");
    std::vector<std::string> mine;
    bool refused = false;
    while (mine.size() < size_t{SlotCount}) {
        SCOPED_TRACE("home pick " + std::to_string(mine.size() + 1));
        ASSERT_TRUE(WaitForDialog(16)) << Pilot->Screen();
        if (needs[1] == 0 && !refused) {
            // Every pitcher's slot is full: a starter does not fit, and the
            // dialog comes back built afresh, on the first starter.
            refused = true;
            const std::string first = ListRow(1, 0);
            Pilot->Press("Down");
            ASSERT_EQ(ListRowAttr(1, 1), ListCurrent);
            Pilot->Press("Enter");
            ASSERT_TRUE(PickDialogOpen());
            EXPECT_EQ(ListRow(1, 0), first);
            EXPECT_EQ(ListRowAttr(1, 0), ListCurrent);
            EXPECT_EQ(ListRowAttr(1, 1), ListText);
        }
        const int group = static_cast<int>(
            std::find_if(needs + 1, needs + GroupCount + 1, [](int n) { return n > 0; }) - needs);
        for (int g = 1; g < group; ++g) Pilot->Press("Tab");
        // Only the list in focus shows its current entry.
        for (int g = 1; g <= GroupCount; ++g) {
            EXPECT_EQ(ListRowAttr(g, 0), g == group ? ListCurrent : ListText) << GroupTitle[g];
        }
        const std::string name = ListRow(group, 0);
        ASSERT_FALSE(name.empty()) << GroupTitle[group] << " is empty";
        Pilot->Press("Enter");
        ASSERT_FALSE(PickDialogOpen()) << name << " did not fit";
        // The pick shows in the home window, in the pick colour.
        const int line = HomeLineOf(name);
        ASSERT_GE(line, 0) << Pilot->Screen();
        EXPECT_EQ(RosterAttr(HomeTeamNumber, line), PickColour);
        --needs[group];
        mine.push_back(name);
    }
    EXPECT_TRUE(refused);

    // The computer teams finish the last round; then the draft is over, and
    // Run brings no further pick.
    for (int i = 0; i < TeamCount && Round <= LastRound; ++i) Pilot->Advance(PickMs);
    ASSERT_GT(Round, LastRound);
    const std::string over = Pilot->Screen();
    Pilot->Press("F8");
    Pilot->Advance(3 * PickMs);
    EXPECT_EQ(Pilot->Screen(), over);
    EXPECT_FALSE(PickDialogOpen());

    // Every roster is full, of players who fit their slots, each drafted once.
    std::set<std::string> drafted;
    for (int team = 1; team <= TeamCount; ++team) {
        for (int s = 1; s <= SlotCount; ++s) {
            const TRosterSlot& slot = *Rosters[team][s];
            SCOPED_TRACE("team " + std::to_string(team) + " slot " + std::to_string(s));
            ASSERT_TRUE(slot.Filled);
            ASSERT_TRUE(positionOf.contains(slot.Name.Str())) << slot.Name.Str();
            EXPECT_EQ(positionOf[slot.Name.Str()], SlotPosition[s]);
            drafted.insert(slot.Name.Str());
        }
    }
    EXPECT_EQ(drafted.size(), size_t{TeamCount} * SlotCount);
    std::vector<std::string> home = Drafted(HomeTeamNumber);
    std::sort(home.begin(), home.end());
    std::sort(mine.begin(), mine.end());
    EXPECT_EQ(home, mine);
}

// A seeded draft with no option makes the picks a build from before the
// opponent models made: the turns of its log as they were stored then.
TEST_F(WholeDraftProgramTest, ASeededDraftMakesTheLoggedPicksOfEarlierBuilds) {
    WriteLeague(SamplePlayers());
    Start(tui::ScreenMode::Color, {4242, "picks.csv"});
    ChooseHomeTeam(HomeTeamNumber);
    PlayWholeDraft();
    Pilot->Press("Alt+F x");  // File, Exit
    ASSERT_TRUE(Pilot->Finished());
    // Each turn's line from its event on, without the time it was written.
    std::ifstream in(Dir / "picks.csv");
    std::string turns;
    int draftLines = 0;
    for (std::string line; std::getline(in, line);) {
        const std::string fields = line.substr(line.find(',') + 1);
        if (fields.starts_with("draft,")) {
            ++draftLines;
            EXPECT_TRUE(fields.starts_with("draft,1,4242,")) << fields;
        } else if (fields.starts_with("pick,") || fields.starts_with("pass,")) {
            turns += fields + "\n";
        }
    }
    EXPECT_EQ(draftLines, 1);
    EXPECT_EQ(std::count(turns.begin(), turns.end(), '\n'), TeamCount * SlotCount);
    EXPECT_EQ(support::Golden("seeded_draft_4242.csv", turns), turns);
}

}  // namespace
}  // namespace dialogs::testing
