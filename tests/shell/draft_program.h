#pragma once

// The whole draft program on the in-memory screen, for the dialog tests: a
// temporary directory of its own holding pellmora.ini and players.csv, and
// the league clock reading the screen's fake clock. Tests write the player
// file, start the program and then play it through the pilot.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "league/league_state.h"
#include "runtime/time_of_day.h"
#include "shell/application.h"
#include "shell/commands.h"
#include "shell/team_window.h"
#include "tests/support/program_test.h"
#include "tui/event.h"
#include "tui/memory_screen.h"
#include "tui/pilot.h"

namespace dialogs::testing {

// Screen places of the pick dialog: its bounds are (2, 1, 77, 22) on the
// desktop, which begins on screen line 1.
inline constexpr int PickX = 2;
inline constexpr int PickY = 2;

// Screen places of an option dialog at (25, 3) on the desktop.
inline constexpr int OptionX = 25;
inline constexpr int OptionY = 4;

// Colours of the colour palette.
inline constexpr uint8_t ListText = 0x30;
inline constexpr uint8_t ListCurrent = 0x2F;
inline constexpr uint8_t ActiveFrame = 0x7F;
inline constexpr uint8_t PickColour = 0x1F;

// The eight position groups: title and the code of their players.
struct TGroupPlace {
    const char* Title;
    int Position;
    int Column;  // 0 to 3
    int Row;     // 0 upper, 1 lower
};
inline constexpr TGroupPlace Groups[] = {
    {"Starters", 12, 0, 0}, {"Relievers", 11, 1, 0}, {"1B", 3, 2, 0}, {"2B", 4, 3, 0},
    {"3B", 5, 0, 1},        {"SS", 6, 1, 1},         {"C", 2, 2, 1},  {"OF", 7, 3, 1},
};

class DraftProgramTest : public shell::testing::ProgramTest {
  protected:
    // pellmora.ini naming players.csv, and players.csv with this content.
    using ProgramTest::WriteLeague;

    void Send(uint16_t command) { Pilot->Send(tui::TEvent::Command(command)); }

    // Makes team the home team through the Draft Position dialog.
    void ChooseHomeTeam(int team) {
        Send(shell::cmHomeTeam);
        Pilot->Type(std::to_string(team));
        Pilot->Press("Enter");
    }
    // The listing order through the Player Listings dialog: either arrow
    // moves the mark to the other item.
    void ChooseListing(bool byValue) {
        Send(shell::cmPlayerListings);
        if (league::ListByValue != byValue) Pilot->Press("Down");
        Pilot->Press("Enter");
        ASSERT_EQ(league::ListByValue, byValue);
    }
    // A perpetual league through the League Type dialog.
    void ChoosePerpetual() {
        Send(shell::cmLeagueType);
        Pilot->Press("Down Enter");
    }

    bool PickDialogOpen() const {
        return Pilot->Text(PickX, PickY, 75).find(" Draft Next Player ") != std::string::npos;
    }

    // The pick dialog's player list of group g (1 to 8), row r as shown:
    // the text cells after the leading blank.
    std::string ListRow(int g, int r) const {
        return Trim(Pilot->Text(ListLeft(g) + 1, ListTop(g) + r, 10));
    }
    uint8_t ListRowAttr(int g, int r) const {
        return Pilot->AttrAt(ListLeft(g) + 1, ListTop(g) + r);
    }
    std::vector<std::string> ListRows(int g) const {
        std::vector<std::string> rows;
        for (int r = 0; r < 7; ++r) rows.push_back(ListRow(g, r));
        while (!rows.empty() && rows.back().empty()) rows.pop_back();
        return rows;
    }
    static int ListLeft(int g) { return PickX + 13 * Groups[g - 1].Column + 2; }
    static int ListTop(int g) { return PickY + (Groups[g - 1].Row == 0 ? 3 : 12); }

    // The home roster list's left edge on the screen.
    static constexpr int RosterX = PickX + 57;
    // The home roster list of the pick dialog, line l (0 to 13), 13 cells.
    std::string RosterListLine(int l) const { return Pilot->Text(PickX + 58, PickY + 3 + l, 13); }

    // A team window's roster line (0 to 8), trailing blanks cut.
    std::string RosterLine(int team, int line) const {
        return Trim(ProgramTest::RosterLine(team, line));
    }

    // The names on team's roster, slot by slot, open slots left out.
    static std::vector<std::string> Drafted(int team) {
        std::vector<std::string> names;
        for (int s = 1; s <= league::SlotCount; ++s) {
            const league::TRosterSlot& slot = *league::Rosters[team][s];
            if (slot.Filled) names.push_back(slot.Name.Str());
        }
        return names;
    }

    static std::string Trim(std::string text) {
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
};

}  // namespace dialogs::testing
