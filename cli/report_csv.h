#pragma once

// The simulation's report as CSV: a header line, then one line per player in
// the report's order. Names are quoted, a quote inside doubled; shares are
// fractions from 0 to 1 with four decimals, the average pick has two. A
// player never drafted has an empty average and percentiles.
//
//   name,position,tier,average_pick,pick_10,pick_90,drafted,there_at_1,...
//
// With a league's details (one read from a rankings export), its full name
// and team follow the name, and its rank and ADP (empty when it has none)
// the tier:
//
//   name,full_name,team,position,tier,rank,adp,average_pick,...

#include <string>

#include "league/player_details.h"
#include "sim/simulation.h"

namespace cli {

std::string RenderCsv(const sim::TSimulationReport& report,
                      const league::TPlayerDetails* details = nullptr);

}  // namespace cli
