/*
 * Formats the coach's advice either as an aligned table for a terminal or as CSV. Both functions
 * walk the candidates in the order given and look up each name, position and tier in the player
 * table by the candidate's number, so the table must be the one the advice was computed from. Only
 * the table marks off the candidates likely to be gone.
 */
#include "cli/coach_report.h"

#include <cstdio>

#include "cli/terminal_text.h"
#include "league/league_state.h"
#include "runtime/csv_field.h"

namespace cli {

namespace {

// One less than the width of the "Player" column in the table's header line, as a space follows
// each name.
constexpr int NameWidth = 10;

std::string Format(const char* format, auto... args) {
    char text[64];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

}  // namespace

std::string RenderCoachTable(const sim::TCoachAdvice& advice, const league::TPlayerTable& players,
                             const TCoachHeading& heading) {
    std::string out =
        Printable(heading.League) + ": home team " + std::to_string(heading.HomeTeam) +
        " at pick " + std::to_string(advice.Overall) + ", " + std::to_string(advice.Runs) +
        " runs, seed " + std::to_string(heading.Seed) + ", opponents " + heading.Opponents + "\n";
    out += "Player     Pos Tier   Value          Cost  Gone\n";
    for (size_t i = 0; i < advice.Candidates.size(); ++i) {
        const sim::TCandidate& c = advice.Candidates[i];
        // Likely is the index of the first candidate in the last group, so the line appears once,
        // right before him. If it equals the number of candidates, the line never appears.
        if (i == advice.Likely) {
            // Their values are mostly the model's pick in their place.
            out += "Likely gone by pick " + std::to_string(advice.Overall) +
                   ", valued with the model's pick where gone:\n";
        }
        const league::TPlayer& p = *players[c.Player];
        std::string line =
            PadToWidth(CutToWidth(p.Name.Str(), NameWidth), NameWidth) + " " +
            Format("%-3s %4d %7.1f", league::PositionLabel(p.Position).c_str(), p.Tier, c.Value);
        // The first candidate is the one the others are measured against, so he shows "best"
        // instead of a difference. With Likely at 0 even he stands under the "Likely gone" line
        // and gets figures like the rest. Both forms take 14 columns, and only a positive
        // difference needs a format that adds the sign.
        line += i == 0 && advice.Likely > 0
                    ? "          best"
                    : Format(c.Difference > 0 ? " %+6.2f \u00b1 %4.2f" : " %6.2f \u00b1 %4.2f",
                             c.Difference, c.DifferenceError);
        // Gone is a share of the runs, so 0.37 prints as 37%.
        line += Format(" %4.0f%%", c.Gone * 100);
        out += line + "\n";
    }
    return out;
}

std::string RenderCoachCsv(const sim::TCoachAdvice& advice, const league::TPlayerTable& players) {
    std::string out = "name,position,tier,value,value_error,difference,difference_error,gone\n";
    for (const sim::TCandidate& c : advice.Candidates) {
        const league::TPlayer& p = *players[c.Player];
        // Names are quoted whether or not they need it. The figures after them keep more decimals
        // than the table, and gone stays a fraction.
        out += runtime::CsvField(Printable(p.Name.Str()), runtime::TCsvQuoting::Always) + "," +
               league::PositionLabel(p.Position) + "," + std::to_string(p.Tier) +
               Format(",%.3f,%.3f,%.3f,%.3f,%.4f\n", c.Value, c.ValueError, c.Difference,
                      c.DifferenceError, c.Gone);
    }
    return out;
}

}  // namespace cli
