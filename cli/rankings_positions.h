#pragma once

// The positions of a rankings export's row. A position text is a list, split
// at commas, slashes, semicolons, bars and blanks ("2B/SS", "2B, SS",
// "OF/DH"), each entry without its positional rank ("SP12"). C, 1B, 2B, 3B,
// SS, OF (LF, CF and RF as OF), SP, RP, and P (as SP) have a slot; DH, UT and
// UTIL do not. The first entry with a slot is the player's position.
//
// A two-way player's row may carry "(Batter)" or "(Pitcher)" after the name:
// it then keeps only the batting positions, or only the pitching ones (SP
// when the list names none).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class TRole { Any, Batter, Pitcher };

struct TPositionText {
    int16_t Code = 0;               // the player's position; 0 when no entry has a slot
    std::string Entry;              // that entry, upper case, without its rank (else the first)
    std::vector<int16_t> Eligible;  // every position with a slot, in the list's order, once
    bool TakenAsSp = false;         // the position is SP because the entry was P
    bool OnlyUtility = false;       // no slot, and every entry is DH, UT or UTIL
};

TPositionText ReadPosition(std::string_view field, TRole role = TRole::Any);

// Removes a trailing "(Batter)" or "(Pitcher)" (any case; "(Hitter)" too)
// from name and says which it was.
TRole TakeRole(std::string_view& name);

// A cell "Name POS | TEAM" ("Mookie Betts 2B, OF | LAD"): its parts, or none
// when the cell is not of that form.
struct TNameCell {
    std::string Name;
    std::string Positions;
    std::string Team;
};
std::optional<TNameCell> SplitNameCell(std::string_view cell);

}  // namespace cli
