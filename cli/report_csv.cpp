/*
 * Builds the CSV in one string, taking each row from the report and keeping the number of fields
 * equal in every row, whatever data a player lacks.
 */
#include "cli/report_csv.h"

#include <csv.h>

#include <cstdio>

#include "cli/terminal_text.h"

namespace cli {

namespace {

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Quoted(const std::string& text) {
    // At most every byte a quote, doubled, and the two around.
    std::string quoted(2 * text.size() + 2, '\0');
    // csv_write adds the quotes around and returns the length it needed, to which the buffer is
    // then cut.
    quoted.resize(csv_write(quoted.data(), quoted.size(), text.data(), text.size()));
    return quoted;
}

}  // namespace

std::string RenderCsv(const sim::TSimulationReport& report) {
    std::string out = "name,position,tier,average_pick,pick_10,pick_90,drafted";
    for (int pick : report.HomePicks) out += ",there_at_" + std::to_string(pick);
    out += "\n";
    for (const sim::TPlayerStats& player : report.Players) {
        const bool drafted = player.TimesDrafted > 0;
        out += Quoted(Printable(player.Name)) + "," + PositionLabel(player.Position) + "," +
               std::to_string(player.Tier) + ",";
        if (drafted) {
            out += Fixed(player.AveragePick, 2) + "," + std::to_string(player.Pick10) + "," +
                   std::to_string(player.Pick90);
        } else {
            // The row already ends in a comma and the share brings its own, so these two make
            // three empty fields.
            out += ",,";
        }
        // With no drafts the share is 0 rather than a division by zero.
        const double share =
            report.Drafts > 0 ? double(player.TimesDrafted) / double(report.Drafts) : 0;
        out += "," + Fixed(share, 4);
        for (size_t r = 0; r < report.HomePicks.size(); ++r) {
            // A player with fewer entries than there are home picks gets 0 for the rest.
            out += "," + Fixed(r < player.StillThere.size() ? player.StillThere[r] : 0, 4);
        }
        out += "\n";
    }
    return out;
}

}  // namespace cli
