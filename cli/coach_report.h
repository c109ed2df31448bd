#pragma once

// The coach's advice as simulate --coach prints it: on a terminal a table,
// one line per candidate, the recommended pick first, with his position and
// tier, the home roster's expected value at the draft's end with him taken
// now, what he costs against the first (the difference run by run, with its
// standard error), and how often he was gone before the pick; the
// candidates gone in more than half the runs come last, under a line that
// says so. Otherwise, or with --csv, CSV in the same order:
//
//   name,position,tier,value,value_error,difference,difference_error,gone

#include <cstdint>
#include <string>

#include "league/player_file.h"
#include "sim/coach.h"

namespace cli {

struct TCoachHeading {
    std::string League;
    uint64_t Seed = 0;
    int16_t HomeTeam = 1;
    std::string Opponents;  // the model's name
};

std::string RenderCoachTable(const sim::TCoachAdvice& advice, const league::TPlayerTable& players,
                             const TCoachHeading& heading);
std::string RenderCoachCsv(const sim::TCoachAdvice& advice, const league::TPlayerTable& players);

}  // namespace cli
