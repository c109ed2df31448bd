/*
 * Builds the CSV in one string, the header first and then a line per player. Header and rows are
 * put together separately, so their columns must be kept in the same order by hand. Whether
 * details were passed switches the extra columns on in both.
 */
#include "cli/report_csv.h"

#include <cstdio>

#include "cli/fixed_number.h"
#include "cli/terminal_text.h"
#include "league/league_state.h"
#include "runtime/csv_field.h"

namespace cli {

namespace {

// A number as short as it reads exactly to two decimals: 2, 7.5, 12.25.
std::string Number(double value) {
    // The text must have a decimal point: 10.00 loses its zeros and then the point, giving 10, but
    // a bare 10 would become 1.
    std::string text = Fixed(value, 2);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string RenderCsv(const sim::TSimulationReport& report, const league::TPlayerDetails* details) {
    std::string out =
        details ? "name,full_name,team,position,tier,rank,adp," : "name,position,tier,";
    out += "average_pick,pick_10,pick_90,drafted";
    for (int pick : report.HomePicks) out += ",there_at_" + std::to_string(pick);
    out += "\n";
    for (const sim::TPlayerStats& player : report.Players) {
        const bool drafted = player.TimesDrafted > 0;
        // Looked up by the player's own index, not by the row, since the report has its own order.
        const league::TPlayerDetail* detail = details ? &(*details)[player.Player] : nullptr;
        out += runtime::CsvField(Printable(player.Name), runtime::TCsvQuoting::Always) + ",";
        if (detail) {
            out += runtime::CsvField(Printable(detail->FullName), runtime::TCsvQuoting::Always) +
                   "," + runtime::CsvField(Printable(detail->Team), runtime::TCsvQuoting::Always) +
                   ",";
        }
        out += league::PositionLabel(player.Position) + "," + std::to_string(player.Tier) + ",";
        if (detail) {
            out += std::to_string(detail->Rank) + "," +
                   (detail->Adp ? Number(*detail->Adp) : std::string()) + ",";
        }
        if (drafted) {
            out += Fixed(player.AveragePick, 2) + "," + std::to_string(player.Pick10) + "," +
                   std::to_string(player.Pick90);
        } else {
            // Two commas make three empty cells, as the next one comes with the share.
            out += ",,";
        }
        const double share =
            report.Drafts > 0 ? double(player.TimesDrafted) / double(report.Drafts) : 0;
        out += "," + Fixed(share, 4);
        for (size_t r = 0; r < report.HomePicks.size(); ++r) {
            // A missing share is written as 0, so every row has as many cells as the header.
            out += "," + Fixed(r < player.StillThere.size() ? player.StillThere[r] : 0, 4);
        }
        out += "\n";
    }
    return out;
}

}  // namespace cli
