/*
 * Lays the report out as a table for a terminal of a given width. RenderTable measures the names,
 * lets LayOut settle once which columns fit, and then builds the heading, the note on what was
 * left out, the header and the rows from that one layout. Widths are counted in terminal cells, so
 * names go through the terminal text functions, while plain ASCII cells are padded by their byte
 * length.
 */
#include "cli/report_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "cli/fixed_number.h"
#include "cli/terminal_text.h"
#include "league/league_state.h"

namespace cli {

namespace {

constexpr int TotalPicks = league::TeamCount * league::LastRound;
// At full length a cell stands for four picks, and a half cell for two.
constexpr int MaxBarCells = TotalPicks / 4;
constexpr int MinBarCells = 8;
constexpr int MinNameWidth = 6;  // "Player"
constexpr int PercentWidth = 5;  // ">99%" with its gap
// The fixed columns, each with the blank before it.
constexpr int PosWidth = 4;
constexpr int TierWidth = 5;
constexpr int RankWidth = 5;
constexpr int AdpWidth = 7;
constexpr int AvgWidth = 7;
constexpr int RangeWidth = 8;
constexpr int DraftedWidth = 8;
// The narrowest layout is the name, position and average, the columns that LayOut never drops. A
// change to one of these widths must be matched in MinTableWidth.
static_assert(MinTableWidth == MinNameWidth + PosWidth + AvgWidth);

// Counts bytes, so it suits ASCII text only. Text that is too long is returned uncut and shifts
// the rest of its line.
std::string Right(const std::string& text, int width) {
    const int length = static_cast<int>(text.size());
    return length >= width ? text : std::string(static_cast<size_t>(width - length), ' ') + text;
}

std::string Left(const std::string& text, int width) {
    const int length = static_cast<int>(text.size());
    return length >= width ? text : text + std::string(static_cast<size_t>(width - length), ' ');
}

std::string PickList(const std::vector<int>& picks) {
    std::string list;
    for (int pick : picks) list += (list.empty() ? "" : ", ") + std::to_string(pick);
    return list;
}

// The text broken at blanks into lines of at most width cells, each ended
// by a line end; a word wider than that is broken into lines of its own.
std::string WrapToWidth(const std::string& text, int width) {
    std::string out, line;
    int lineWidth = 0;
    size_t start = 0;
    // The bound is inclusive, so an empty text still passes once and gives one empty line.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view wordText = std::string_view(text).substr(start, end - start);
        const TTerminalText word = ForTerminal(wordText);
        const std::vector<TTerminalText> pieces =
            word.Width > width ? SplitToWidth(wordText, width) : std::vector{word};
        for (size_t k = 0; k < pieces.size(); ++k) {
            // The blank that would join the word counts too: at width 10, a line of 6 cells cannot
            // take a word of 4. Pieces of a split word (k > 0) start a new line each, so no blank
            // gets inside the word; the next word may still follow the last piece.
            if (!line.empty() && (k > 0 || lineWidth + 1 + pieces[k].Width > width)) {
                out += line + "\n";
                line.clear();
                lineWidth = 0;
            }
            lineWidth += (line.empty() ? 0 : 1) + pieces[k].Width;
            line += (line.empty() ? "" : " ") + pieces[k].Text;
        }
        start = end + 1;
    }
    return out + line + "\n";
}

std::string JoinList(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items) list += (list.empty() ? "" : ", ") + item;
    return list;
}

// Which columns the table shows at a width, and how wide its names are.
struct TLayout {
    int NameWidth = 0;
    bool Tier = true, Range = true, Drafted = true;
    bool Rank = false, Adp = false;  // only for a league with details
    int Shown = 0;                   // still-there columns
    int BarCells = 0;                // 0: no bar

    // Adds up the columns as the flags stand now, without the still-there columns and the bar, so
    // LayOut can ask again after each change.
    int Fixed() const {
        return NameWidth + PosWidth + (Tier ? TierWidth : 0) + (Rank ? RankWidth : 0) +
               (Adp ? AdpWidth : 0) + AvgWidth + (Range ? RangeWidth : 0) +
               (Drafted ? DraftedWidth : 0);
    }
};

// The bar goes first, then the still-there columns from the last; when the
// rest is still too wide, names are cut to the header's width, then tier,
// percentiles and drafted go, in that order, and the names take back what
// that frees.
TLayout LayOut(int nameWidth, int rounds, int width, bool details) {
    // For example, names of 20 cells without details need 52 cells. At width 45 the names shrink
    // to 13 and every column stays. At width 35 they shrink to 6, which still needs 38, so tier
    // goes; the remaining 33 leave 2 cells over, and the names grow back to 8.
    TLayout layout;
    layout.NameWidth = nameWidth;
    layout.Rank = layout.Adp = details;
    if (layout.Fixed() > width) {
        layout.NameWidth =
            std::clamp(width - (layout.Fixed() - nameWidth), MinNameWidth, nameWidth);
    }
    // ADP and rank go before tier. The width is summed anew for each column, so dropping stops as
    // soon as the rest fits; without details the first two are already off.
    for (bool* column : {&layout.Adp, &layout.Rank, &layout.Tier, &layout.Range, &layout.Drafted}) {
        if (layout.Fixed() > width) *column = false;
    }
    // What a column left out frees goes back to the names.
    layout.NameWidth =
        std::clamp(width - (layout.Fixed() - layout.NameWidth), layout.NameWidth, nameWidth);
    // Taken only now that names and columns are final, as the still-there columns and the bar
    // share what is left.
    const int fixed = layout.Fixed();
    layout.Shown = rounds;
    while (layout.Shown > 0 && fixed + (PercentWidth + 1) * layout.Shown > width) --layout.Shown;
    // The 2 is the gap before the bar. When a still-there column had to go, fewer than 6 cells are
    // left over, so a bar appears only beside the full set of those columns.
    layout.BarCells = std::min(MaxBarCells, width - fixed - (PercentWidth + 1) * layout.Shown - 2);
    if (layout.BarCells < MinBarCells) layout.BarCells = 0;
    return layout;
}

}  // namespace

std::string Percent(double share) {
    if (share <= 0) return "0%";
    if (share >= 1) return "100%";
    // Rounding alone would show 0.004 as 0% and 0.996 as 100%. Those two are kept for shares that
    // are exactly none or all, so the near misses get <1% and >99%.
    const long percent = std::lround(share * 100);
    if (percent < 1) return "<1%";
    if (percent > 99) return ">99%";
    return std::to_string(percent) + "%";
}

// With 40 picks in 10 cells, picks 7 to 12 cover halves 3 to 5: the right half of the second cell
// and the whole third, drawn as ░▐█░░░░░░░.
std::string RangeBar(int first, int last, int totalPicks, int cells) {
    // In half cells: the range covers halves a to b.
    const auto half = [&](int pick) {
        // Multiplies before dividing, since the integer division would otherwise lose the
        // position. It needs at least one cell and a nonzero total.
        return std::clamp((pick - 1) * 2 * cells / totalPicks, 0, 2 * cells - 1);
    };
    // A first pick of 0 means no range: a lies past the last half and b before the first, so every
    // cell stays empty. A last pick before the first counts as the first, so a range fills at
    // least one half.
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
    int nameWidth = MinNameWidth;
    for (const sim::TPlayerStats& player : report.Players) {
        // Measured as the terminal will show the name, which can differ from its length in bytes.
        nameWidth = std::max(nameWidth, ForTerminal(player.Name).Width);
    }
    const int rounds = static_cast<int>(report.HomePicks.size());
    const league::TPlayerDetails* details = heading.Details;
    const TLayout layout = LayOut(nameWidth, rounds, width, details != nullptr);

    const TTerminalText file = ForTerminal(heading.PlayerFile);
    std::string out = WrapToWidth(file.Text + ": " + std::to_string(report.Drafts) +
                                      " drafts, seed " + std::to_string(heading.Seed) +
                                      "; home team " + std::to_string(heading.HomeTeam) +
                                      " picks at " + PickList(report.HomePicks),
                                  width);
    // Must name each column that LayOut can drop. ADP and rank count as missing only when the
    // league has them; the bar is not named, as it only draws the 10%-90% picks.
    std::vector<std::string> missing;
    if (layout.NameWidth < nameWidth) missing.push_back("whole names");
    if (details && !layout.Adp) missing.push_back("ADP");
    if (details && !layout.Rank) missing.push_back("rank");
    if (!layout.Tier) missing.push_back("tier");
    if (!layout.Range) missing.push_back("10%-90%");
    if (!layout.Drafted) missing.push_back("drafted");
    if (layout.Shown < rounds) {
        missing.push_back(
            "still there at picks " +
            PickList({report.HomePicks.begin() + layout.Shown, report.HomePicks.end()}));
    }
    if (!missing.empty()) {
        out += WrapToWidth(
            "(" + JoinList(missing) + ": too wide for this terminal; --csv shows them)", width);
    }

    // Each heading is exactly as wide as its column's constant, its leading blanks included, and
    // the rows below pad to the same widths; change all three together.
    std::string header = Left("Player", layout.NameWidth) + " Pos";
    if (layout.Tier) header += " Tier";
    if (layout.Rank) header += " Rank";
    if (layout.Adp) header += "    ADP";
    header += "    Avg";
    if (layout.Range) header += " 10%-90%";
    if (layout.Drafted) header += " Drafted";
    for (int r = 0; r < layout.Shown; ++r) {
        header += " " + Right("@" + std::to_string(report.HomePicks[r]), PercentWidth);
    }
    if (layout.BarCells > 0) {
        const std::string last = std::to_string(TotalPicks);
        // Puts the 1 over the bar's first cell and the last pick's number flush with its end.
        header += "  1" + Right(last, layout.BarCells - 1);
    }
    out += header + "\n";

    for (const sim::TPlayerStats& player : report.Players) {
        const bool drafted = player.TimesDrafted > 0;
        // Names are cut and padded in cells, because Left would count the bytes of an accented
        // letter and misalign the row.
        std::string line = PadToWidth(CutToWidth(player.Name, layout.NameWidth), layout.NameWidth) +
                           " " + Left(league::PositionLabel(player.Position), 3);
        if (layout.Tier) line += " " + Right(std::to_string(player.Tier), 4);
        // The details are there whenever Rank or Adp is set, since LayOut turns these on only for
        // a league with details.
        if (layout.Rank) line += " " + Right(std::to_string((*details)[player.Player].Rank), 4);
        if (layout.Adp) {
            const std::optional<double> adp = (*details)[player.Player].Adp;
            line += " " + Right(adp ? Fixed(*adp, 1) : "-", 6);
        }
        line += " " + Right(drafted ? Fixed(player.AveragePick, 1) : "-", 6);
        if (layout.Range) {
            line += " " + Right(drafted ? std::to_string(player.Pick10) + "-" +
                                              std::to_string(player.Pick90)
                                        : "-",
                                7);
        }
        if (layout.Drafted) {
            line += " " + Right(Percent(report.Drafts > 0
                                            ? double(player.TimesDrafted) / double(report.Drafts)
                                            : 0),
                                7);
        }
        for (int r = 0; r < layout.Shown; ++r) {
            // A pick without a share shows as 0%, keeping the columns in line.
            const double there =
                r < static_cast<int>(player.StillThere.size()) ? player.StillThere[r] : 0;
            line += " " + Right(Percent(there), PercentWidth);
        }
        if (layout.BarCells > 0) {
            // Passing 0 as the first pick gives a player never drafted an empty bar.
            line += "  " + RangeBar(drafted ? player.Pick10 : 0, player.Pick90, TotalPicks,
                                    layout.BarCells);
        }
        out += line + "\n";
    }
    return out;
}

}  // namespace cli
