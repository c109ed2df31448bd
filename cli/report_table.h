#pragma once

// The simulation's report as a table for the terminal: one line per player,
// in the report's order (by average pick), with the name aligned by display
// width, position, tier, average pick, the 10th to 90th percentile of the
// pick, how often he was drafted, the chance he is still there at each of the
// home team's picks, and a bar of his 10th to 90th percentile over the whole
// draft in block characters.
//
// The table is fitted to width columns: the bar shrinks (to at most one cell
// per four picks, and is left out below eight cells), then the still-there
// columns that do not fit are left out, from the last; then names are cut
// (to no fewer than six cells, with an ellipsis), then tier, percentiles and
// drafted are left out, and the heading says what is missing. Below
// MinTableWidth columns it cannot fit (a caller shows CSV instead).

#include <cstdint>
#include <string>

#include "league/player_details.h"
#include "sim/simulation.h"

namespace cli {

// Name, position and average pick, with the blanks between them.
inline constexpr int MinTableWidth = 17;

struct TReportHeading {
    std::string PlayerFile;
    uint64_t Seed = 0;
    int16_t HomeTeam = 1;
    // A league read from a rankings export: its rank and ADP follow the
    // tier. None for a player file.
    const league::TPlayerDetails* Details = nullptr;
};

std::string RenderTable(const sim::TSimulationReport& report, const TReportHeading& heading,
                        int width);

// A share from 0 to 1 as a whole percentage, "0%" and "100%" only when exact:
// what would round to them short of it is "<1%" or ">99%".
std::string Percent(double share);

// The bar of picks first to last over picks 1 to totalPicks in cells cells:
// full and half blocks where the range lies, light shade elsewhere.
std::string RangeBar(int first, int last, int totalPicks, int cells);

}  // namespace cli
