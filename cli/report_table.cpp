/*
 * Lays out the report as a text table that adapts to the terminal's width. The name column takes
 * its widest name, the fixed columns follow, then as many of the home team's picks as fit, and
 * what is left over goes to a bar of each player's pick range. Header and rows are built
 * separately with the same widths, so a change to a column has to be made in both and in the sum
 * that decides what fits.
 */
#include "cli/report_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "cli/terminal_text.h"
#include "league/league_state.h"

namespace cli {

namespace {

constexpr int TotalPicks = league::TeamCount * league::LastRound;
// At this size a cell stands for about four picks and a half cell for two.
constexpr int MaxBarCells = TotalPicks / 4;
// Below this the bar is left out altogether.
constexpr int MinBarCells = 8;
constexpr int PercentWidth = 5;  // ">99%" with its gap

// Counts bytes, so like Left it suits only text of one-byte characters; names go through
// PadToWidth instead. Text that is too long is returned uncut and pushes the row to the right.
std::string Right(const std::string& text, int width) {
    const int length = static_cast<int>(text.size());
    return length >= width ? text : std::string(static_cast<size_t>(width - length), ' ') + text;
}

std::string Left(const std::string& text, int width) {
    const int length = static_cast<int>(text.size());
    return length >= width ? text : text + std::string(static_cast<size_t>(width - length), ' ');
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string PickList(const std::vector<int>& picks) {
    std::string list;
    for (int pick : picks) list += (list.empty() ? "" : ", ") + std::to_string(pick);
    return list;
}

// The text broken at blanks into lines of at most width cells, each ended
// by a line end; a word wider than that stands alone on its line.
std::string WrapToWidth(const std::string& text, int width) {
    std::string out, line;
    int lineWidth = 0;
    size_t start = 0;
    // The last word sets start to one past the size, which ends the loop; an empty text still
    // passes once and gives an empty line.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const TTerminalText word = ForTerminal(std::string_view(text).substr(start, end - start));
        if (!line.empty() && lineWidth + 1 + word.Width > width) {
            out += line + "\n";
            line.clear();
            lineWidth = 0;
        }
        line += (line.empty() ? "" : " ") + word.Text;
        lineWidth += (lineWidth == 0 ? 0 : 1) + word.Width;
        start = end + 1;
    }
    return out + line + "\n";
}

}  // namespace

// "0%" and "100%" are kept for shares that are exactly none or all: 0.004 rounds to 0 and shows as
// "<1%", 0.996 rounds to 100 and shows as ">99%".
std::string Percent(double share) {
    if (share <= 0) return "0%";
    if (share >= 1) return "100%";
    const long percent = std::lround(share * 100);
    if (percent < 1) return "<1%";
    if (percent > 99) return ">99%";
    return std::to_string(percent) + "%";
}

// With 40 picks on 10 cells, pick p falls in half (p - 1) * 20 / 40. Picks 5 to 8 cover halves 2
// and 3, which fill cell 1; picks 5 to 6 both fall in half 2 and draw only its left side. The
// result has cells characters but more bytes, as each block takes several.
std::string RangeBar(int first, int last, int totalPicks, int cells) {
    // In half cells: the range covers halves a to b.
    const auto half = [&](int pick) {
        return std::clamp((pick - 1) * 2 * cells / totalPicks, 0, 2 * cells - 1);
    };
    // A first of 0 means no range: a lies past the last half and b before the first, so every cell
    // stays light.
    const int a = first > 0 ? half(first) : 2 * cells;
    const int b = first > 0 ? half(std::max(first, last)) : -1;
    std::string bar;
    for (int cell = 0; cell < cells; ++cell) {
        const bool left = a <= 2 * cell && 2 * cell <= b;
        const bool right = a <= 2 * cell + 1 && 2 * cell + 1 <= b;
        bar += left && right ? "█" : left ? "▌" : right ? "▐" : "░";
    }
    return bar;
}

std::string RenderTable(const sim::TSimulationReport& report, const TReportHeading& heading,
                        int width) {
    std::vector<TTerminalText> names;
    int nameWidth = static_cast<int>(std::string_view("Player").size());
    for (const sim::TPlayerStats& player : report.Players) {
        names.push_back(ForTerminal(player.Name));
        nameWidth = std::max(nameWidth, names.back().Width);
    }

    // Name, then " Pos Tier    Avg 10%-90% Drafted".
    const int fixed = nameWidth + 32;
    const int rounds = static_cast<int>(report.HomePicks.size());
    // Picks are dropped from the end until the row fits. With names 20 wide the fixed part is 52,
    // so a width of 100 holds 8 of ten picks: 52 + 6 * 8 = 100. The fixed columns stay even when
    // they alone are too wide.
    int shown = rounds;
    while (shown > 0 && fixed + (PercentWidth + 1) * shown > width) --shown;
    // The 2 is the gap before the bar. The difference can be negative, which the next line turns
    // into no bar.
    int barCells = std::min(MaxBarCells, width - fixed - (PercentWidth + 1) * shown - 2);
    if (barCells < MinBarCells) barCells = 0;

    const TTerminalText file = ForTerminal(heading.PlayerFile);
    std::string out = WrapToWidth(file.Text + ": " + std::to_string(report.Drafts) +
                                      " drafts, seed " + std::to_string(heading.Seed) +
                                      "; home team " + std::to_string(heading.HomeTeam) +
                                      " picks at " + PickList(report.HomePicks),
                                  width);
    if (shown < rounds) {
        out +=
            WrapToWidth("(still there at picks " +
                            PickList({report.HomePicks.begin() + shown, report.HomePicks.end()}) +
                            ": too wide for this terminal; --csv shows them)",
                        width);
    }

    std::string header = Left("Player", nameWidth) + " Pos Tier    Avg 10%-90% Drafted";
    for (int r = 0; r < shown; ++r) {
        header += " " + Right("@" + std::to_string(report.HomePicks[r]), PercentWidth);
    }
    if (barCells > 0) {
        const std::string last = std::to_string(TotalPicks);
        // The "1" takes the bar's first cell and the last pick ends in its last, so the two label
        // the ends of the scale.
        header += "  1" + Right(last, barCells - 1);
    }
    out += header + "\n";

    for (size_t i = 0; i < report.Players.size(); ++i) {
        const sim::TPlayerStats& player = report.Players[i];
        const bool drafted = player.TimesDrafted > 0;
        std::string line =
            PadToWidth(names[i], nameWidth) + " " + Left(PositionLabel(player.Position), 3) + " " +
            Right(std::to_string(player.Tier), 4) + " " +
            Right(drafted ? Fixed(player.AveragePick, 1) : "-", 6) + " " +
            Right(
                drafted ? std::to_string(player.Pick10) + "-" + std::to_string(player.Pick90) : "-",
                7) +
            " " +
            Right(Percent(report.Drafts > 0 ? double(player.TimesDrafted) / double(report.Drafts)
                                            : 0),
                  7);
        for (int r = 0; r < shown; ++r) {
            const double there =
                r < static_cast<int>(player.StillThere.size()) ? player.StillThere[r] : 0;
            line += " " + Right(Percent(there), PercentWidth);
        }
        if (barCells > 0) {
            // Pick10 is passed only for a drafted player; the 0 otherwise gives the empty bar.
            line +=
                "  " + RangeBar(drafted ? player.Pick10 : 0, player.Pick90, TotalPicks, barCells);
        }
        out += line + "\n";
    }
    return out;
}

}  // namespace cli
