/*
 * Builds the complete HTML page for a board and its recap as one string and leaves writing it to
 * the caller. RenderBoardPage puts together the head, legend, board and recap in document order,
 * with Cell and Picks supplying the contents of the table cells. Text from the log passes through
 * Printable and then HtmlText before it enters the markup. The position classes tie the legend and
 * the cells to the colours in Style, so both sides must use the same labels.
 */
#include "cli/board_page.h"

#include <cstdio>

#include "cli/terminal_text.h"
#include "sim/recap_text.h"

namespace cli {

namespace {

// One light background a position group, dark text on it: the board's
// columns show each roster's shape, in print as on the screen.
constexpr const char* Style = R"(@page { size: landscape; margin: 7mm; }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; box-sizing: border-box; }
body { font: 7pt/1.2 sans-serif; color: #111; margin: 0; }
h1 { font-size: 10pt; margin: 0 0 3pt; }
h2 { font-size: 9pt; margin: 5pt 0 2pt; }
table { border-collapse: collapse; width: 100%; table-layout: fixed; }
th, td { border: 0.5pt solid #999; padding: 0.5pt 2pt; white-space: nowrap; overflow: hidden; text-align: left; }
table.board th.round { width: 3.5em; }
td.cell .pos { float: right; color: #444; }
td.cell .pick { color: #666; margin-left: 2pt; float: right; }
td.latest { outline: 1.5pt solid #000; outline-offset: -1.5pt; font-weight: bold; }
td.passed { color: #888; font-style: italic; }
.pos-SP { background: #cfe8c6; } .pos-RP { background: #c6e4ea; }
.pos-1B { background: #f3dfb2; } .pos-2B { background: #e6cdee; }
.pos-3B { background: #dcdcdc; } .pos-SS { background: #ccd8f3; }
.pos-C { background: #f3c9c9; } .pos-OF { background: #f6f0ab; }
table.recap th.place { width: 3em; } table.recap th.team { width: 6em; }
table.recap th.value { width: 5em; }
p.legend span { padding: 0 3pt; margin-right: 2pt; }
p { margin: 2pt 0; }
table.recap td { white-space: normal; }
)";

// Cuts its result at 63 characters. Names are therefore joined on outside it, and only text of
// bounded length with numbers, such as "(pick 12, average 20.5)", is formatted here.
std::string Format(const char* format, auto... args) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// The class of a position's colour; a code with no slot has none.
std::string PositionClass(int16_t position) {
    // A label made up only of digits and hyphens stands for a code without a name and gets no
    // class. "1B" contains a letter and gives "pos-1B", while "-12" gives an empty string. A new
    // position needs a rule in Style under its label to be coloured.
    const std::string label = league::PositionLabel(position);
    return label.find_first_not_of("0123456789-") == std::string::npos ? "" : "pos-" + label;
}

// A turn not yet taken has no cell and gives an empty table cell, which keeps the later teams in
// their columns. The null test comes first, so the comparison with latest further down cannot
// match when there is no latest pick either. That comparison is by address, so both pointers must
// come from the same board.
std::string Cell(const draft::TBoardCell* cell, const draft::TBoardCell* latest) {
    if (!cell) return "<td class=\"cell\"></td>";
    if (cell->Passed) return "<td class=\"cell passed\">passed</td>";
    std::string classes = "cell " + PositionClass(cell->Position);
    if (cell == latest) classes += " latest";
    // Control characters are replaced before the escaping, which then works on the text as it will
    // be shown.
    return "<td class=\"" + classes + "\">" + HtmlText(Printable(cell->Name)) +
           "<span class=\"pick\">" + std::to_string(cell->Overall) + "</span><span class=\"pos\">" +
           HtmlText(league::PositionLabel(cell->Position)) + "</span></td>";
}

std::string Picks(const std::vector<sim::TRecapPick>& picks) {
    std::string out;
    for (const sim::TRecapPick& pick : picks) {
        if (!out.empty()) out += ", ";
        out += HtmlText(Printable(pick.Cell.Name)) + " " +
               league::PositionLabel(pick.Cell.Position) + " " + sim::GainText(pick.Gain) +
               Format(" (pick %d, average %.1f)", pick.Cell.Overall, pick.AveragePick);
    }
    // "none" says that the averages were there but no pick qualified. When there were no simulated
    // drafts, RenderBoardPage leaves the cell blank instead of calling this.
    return out.empty() ? "none" : out;
}

}  // namespace

// Works in a single pass over the input, so the ampersand of an entity just written is never
// escaped again. Bytes outside the five characters pass through unchanged, which leaves UTF-8
// sequences whole. Since both quotes are replaced, the result also fits inside a quoted attribute.
std::string HtmlText(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Takes the title as plain text and escapes it for both the title element and the heading, so a
// caller must not escape it beforehand.
std::string RenderBoardPage(const draft::TDraftBoard& board, const sim::TDraftRecap& recap,
                            const std::string& title) {
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Draft board: " +
        HtmlText(Printable(title)) + "</title>\n<style>\n" + Style +
        "</style>\n</head>\n<body>\n<h1>Draft board: " + HtmlText(Printable(title)) + "</h1>\n";
    page += "<p class=\"legend\">";
    // Groups are numbered from 1 to GroupCount inclusive, so entry 0 of GroupPosition is not
    // shown. The colour comes from the same function as in the board's cells, so the legend cannot
    // drift from them.
    for (int g = 1; g <= league::GroupCount; ++g) {
        const int16_t position = league::GroupPosition[g];
        page += "<span class=\"" + PositionClass(position) + "\">" +
                league::PositionLabel(position) + "</span>";
    }
    page +=
        " Odd rounds run from team 1 to 8 (&rarr;), even rounds back (&larr;); the latest "
        "pick is framed.</p>\n";
    page += "<table class=\"board\">\n<thead><tr><th class=\"round\">Round</th>";
    for (int16_t t = 1; t <= league::TeamCount; ++t) {
        page += "<th>" + draft::BoardTeamName(t, board.HomeTeam) + "</th>";
    }
    page += "</tr></thead>\n<tbody>\n";
    const draft::TBoardCell* latest = board.LatestPick();
    // Runs through all rounds, not just those drafted, so the page of an unfinished draft has the
    // full grid with empty cells.
    for (int16_t r = 1; r <= league::LastRound; ++r) {
        page += "<tr><th class=\"round\">" + std::to_string(r) +
                (draft::RoundDirection(r) == league::Ascending ? " &rarr;" : " &larr;") + "</th>";
        for (int16_t t = 1; t <= league::TeamCount; ++t) page += Cell(board.At(r, t), latest);
        page += "</tr>\n";
    }
    page +=
        "</tbody>\n</table>\n<h2>Recap</h2>\n<p>Value: the sum of the roster's tiers, "
        "reserves at half. ";
    // The same test decides about the two pick columns below: without simulated drafts they stay
    // blank, and this sentence tells the reader why.
    page += recap.Drafts > 0
                ? "Steals and reaches: the picks made furthest after and before the player's "
                  "average pick in " +
                      std::to_string(recap.Drafts) + " simulated drafts, and by how many picks."
                : std::string("Steals and reaches need the league the log names.");
    page +=
        "</p>\n<table class=\"recap\">\n<thead><tr><th class=\"place\">Place</th>"
        "<th class=\"team\">Team</th><th class=\"value\">Value</th><th>Best steals</th>"
        "<th>Worst reaches</th></tr></thead>\n<tbody>\n";
    // The rows follow the order of recap.Teams; the place is printed from the recap and nothing is
    // sorted here.
    for (const sim::TTeamRecap& team : recap.Teams) {
        page += "<tr><td>" + std::to_string(team.Place) + "</td><td>" +
                draft::BoardTeamName(team.Team, recap.HomeTeam) + "</td><td>" +
                Format("%.1f", team.Value) + "</td><td>" +
                (recap.Drafts > 0 ? Picks(team.Steals) : "") + "</td><td>" +
                (recap.Drafts > 0 ? Picks(team.Reaches) : "") + "</td></tr>\n";
    }
    page += "</tbody>\n</table>\n</body>\n</html>\n";
    return page;
}

}  // namespace cli
