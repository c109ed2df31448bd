#pragma once

// Turns a rankings export into the lines of a player file.
//
// Columns are found by their header, case and spaces aside: the player's
// name (player, name, player name), position (position, pos, eligible
// positions), tier (tier, tiers) and rank (rank, rk, overall, ecr, adp);
// where several name one thing, the first in that order counts. Name and
// position are needed; without a rank the file's order is the ranking.
//
// A position text gives its first entry (2B/SS, 1B,OF), without a positional
// rank (SP12); C, 1B, 2B, 3B, SS, OF (and LF, CF, RF), RP, SP and P (as SP)
// have a slot. The best players are kept, at most the table's 454: by tier,
// then rank, then line. Tiers: with a tier column (1 the best), its tiers as
// they stand become 10, 9, ... when there are at most ten of them; with more,
// they are spread evenly over 10 to 1 (the i-th of n becomes
// 10 - floor(10 i / n)). Without one, the ranking is cut into ten groups of
// equal size, 10 the best. Names lose commas and control characters and are
// cut so that every line holds at most 16 characters.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/rankings_reader.h"

namespace cli {

struct TPositionText {
    int16_t Code = 0;   // the position code; 0 when the entry has no slot or is empty
    std::string Entry;  // the entry read, upper case, its positional rank gone; empty for none
};

TPositionText ReadPosition(std::string_view field);

// The tiers 10 to 1 for the tiers of an export, given best first.
std::vector<int16_t> MapTiers(const std::vector<double>& exportTiers);

// The tiers 10 to 1 for a ranking of n players cut into ten equal groups.
std::vector<int16_t> CutIntoTiers(size_t n);

// The name as a player line can hold it beside that tier and position.
std::string FitName(std::string_view name, int16_t tier, int16_t position);

struct TImportSkip {
    int Line = 0;
    std::string Name;  // cleaned as for the player file, uncut
    std::string Reason;
};

struct TImportResult {
    std::optional<TRankingsError> Error;  // set: nothing is to be written
    int Read = 0;                         // players' records read
    std::vector<std::string> Lines;       // "name,tier,position", best first
    std::vector<TImportSkip> Skips;
    int LeftOut = 0;         // good records past the 454 kept
    std::string TierColumn;  // the header of the tier column; empty for none
    int ExportTiers = 0;     // how many tiers it held among the players kept
};

TImportResult ImportRankings(const TRankingsText& text);

}  // namespace cli
