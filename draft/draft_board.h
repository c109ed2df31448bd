#pragma once

// The draft as a board: rounds down, the eight teams across in draft order,
// one cell a turn (a pick or a passed turn). Made from the live draft's
// history or from a pick log; the board window, the recap and the headless
// board command read it. It holds what it shows (names, tiers, positions),
// so it needs no player table once made.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "draft/order.h"
#include "draft/turn.h"
#include "league/league_state.h"

namespace draft {

struct TBoardCell {
    int16_t Overall = 0;  // 1 to 208
    int16_t Round = 0;
    int16_t Team = 0;
    bool Passed = false;  // nobody fitted the team: no player
    TPicker By = TPicker::Computer;
    int16_t Player = 0;  // his line in the player file
    int16_t Slot = 0;
    int16_t Tier = 0;
    int16_t Position = 0;
    std::string Name;
    friend bool operator==(const TBoardCell&, const TBoardCell&) = default;
};

class TDraftBoard {
  public:
    // Appends the turn after the latest one.
    void Add(TBoardCell cell);
    // Takes the latest turn off, as an undo does; false when there is none.
    bool RemoveLast();

    // Every turn so far, in order.
    const std::vector<TBoardCell>& Turns() const { return turns_; }
    // The turn of team in round, or nullptr while it is to come.
    const TBoardCell* At(int16_t round, int16_t team) const;
    // The latest turn that was a pick, or nullptr.
    const TBoardCell* LatestPick() const;

    int16_t HomeTeam = 1;
    bool Over = false;  // the draft has ended: no turn will be added
    friend bool operator==(const TDraftBoard&, const TDraftBoard&) = default;

  private:
    std::vector<TBoardCell> turns_;
};

// The live draft's board: its history's turns, named from the player
// table, with the home team and whether the draft is over.
TDraftBoard BoardOfTurns(const std::vector<TTurnRecord>& turns, const league::TPlayerTable& players,
                         int16_t homeTeam, bool over);

// How a board is laid out in a width of characters: a round column, then
// eight cells, each a marker column (the latest pick's) and CellText
// characters: where there is room the overall pick number and a blank, then
// the name, a blank and the position label. Names are cut to NameWidth.
struct TBoardLayout {
    int RoundWidth = 3;
    int CellWidth = 9;  // the marker column and the text
    int NameWidth = 5;
    bool ShowOverall = false;
    int Width() const { return RoundWidth + league::TeamCount * CellWidth; }
    int TextWidth() const { return CellWidth - 1; }
};

// The layout for width characters: the widest cells that fit, up to whole
// names and the pick number, and never narrower than MinCellWidth.
TBoardLayout LayOutBoard(int width);
inline constexpr int MinCellWidth = 9;
inline constexpr int MaxCellWidth = 19;

// A pick's text in a cell of layout, TextWidth characters: the pick number
// where there is room, the name cut and padded to NameWidth, a blank and the
// position label. A passed turn reads "passed".
std::string BoardCellText(const TBoardCell& cell, const TBoardLayout& layout);

// "Home" for the home team, "Team n" for the others.
std::string BoardTeamName(int16_t team, int16_t homeTeam);

// Text cut to width characters and padded with blanks to it.
std::string FitChars(std::string_view text, size_t width);

}  // namespace draft
