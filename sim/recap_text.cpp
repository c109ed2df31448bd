/*
 * Lays a finished recap out as plain lines, in a compact or a full form. RecapText takes teams,
 * steals and reaches in the order MakeRecap left them and does no sorting or grading of its own.
 * Both forms write picks through PickText and GainText, so a gain reads the same in each; only the
 * full form has the explanatory note, which Wrap breaks to the width.
 */
#include "sim/recap_text.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "draft/draft_board.h"
#include "unicode/utf8.h"

namespace sim {

namespace {

// For short figures only: snprintf cuts whatever does not fit in 63 characters.
std::string Format(const char* format, auto... args) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

std::string PickText(const TRecapPick& pick) {
    return pick.Cell.Name + " " + league::PositionLabel(pick.Cell.Position) + " " +
           GainText(pick.Gain);
}

// Words of text in lines of at most width characters.
void Wrap(const std::string& text, int width, std::vector<TRecapLine>& lines) {
    std::string line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // Lengths are counted in characters, not bytes, and the 1 is the joining space: at width
        // 10, words of 4 and 5 still share a line. A word wider than the line is not split but
        // stands alone.
        if (!line.empty() &&
            static_cast<int>(unicode::CountChars(line) + 1 + unicode::CountChars(word)) > width) {
            lines.push_back({line, false});
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        // After the last word this passes the end of text, which ends the loop.
        start = end + 1;
    }
    if (!line.empty()) lines.push_back({line, false});
}

}  // namespace

std::string GainText(double gain) {
    // The sign follows the rounded number, so 0.4 and -0.4 both give a bare "0", while 0.5 gives
    // "+1".
    const long rounded = std::lround(gain);
    std::string text = std::to_string(rounded);
    if (rounded > 0) text.insert(text.begin(), '+');
    return text;
}

std::vector<TRecapLine> RecapText(const TDraftRecap& recap, int width, bool compact, size_t picks) {
    std::vector<TRecapLine> lines;
    lines.push_back({"Recap", true});
    if (compact) {
        for (const TTeamRecap& team : recap.Teams) {
            lines.push_back(
                {Format("%d ", team.Place) +
                     draft::FitChars(draft::BoardTeamName(team.Team, recap.HomeTeam), 8) +
                     Format("%6.1f", team.Value),
                 false});
            // The best steals and the worst reaches, told apart by their
            // signs; one of each shares a line.
            auto first = [picks](const std::vector<TRecapPick>& graded) {
                std::string text;
                // A team may have fewer graded picks than asked for, or none, which leaves the
                // text empty.
                for (size_t i = 0; i < graded.size() && i < picks; ++i) {
                    text += "  " + PickText(graded[i]);
                }
                return text;
            };
            std::string steals = first(team.Steals);
            std::string reaches = first(team.Reaches);
            // Emptying reaches as it is appended makes the loop below skip it, so the pair prints
            // once. A team with only a reach still gets its line.
            if (picks == 1) steals += std::exchange(reaches, "");
            for (std::string* line : {&steals, &reaches}) {
                // With no graded picks, as before the averages are known, the team has just its
                // value line.
                if (!line->empty()) lines.push_back({std::move(*line), false});
            }
        }
        return lines;
    }
    // The note also tells the reader whether the averages are in yet, since without them the teams
    // below show values alone.
    Wrap(
        "Value: the sum of the roster's tiers, reserves at half. Steals and reaches: the picks "
        "made furthest after and before the player's average pick" +
            (recap.Drafts > 0 ? " in " + std::to_string(recap.Drafts) + " simulated drafts"
                              : std::string(" (being worked out)")) +
            ", and by how many picks.",
        width, lines);
    for (const TTeamRecap& team : recap.Teams) {
        lines.push_back({Format("%2d ", team.Place) +
                             draft::FitChars(draft::BoardTeamName(team.Team, recap.HomeTeam), 8) +
                             Format(" value %.1f", team.Value),
                         false});
        // Without averages the lists are empty because nothing was graded; printing "none" would
        // wrongly say that the team had no steals or reaches.
        if (recap.Drafts == 0) continue;
        // Both labels are 7 characters long, so the picks of the two lines start in the same
        // column.
        for (const auto& [label, picks] :
             {std::pair{"steals ", &team.Steals}, std::pair{"reaches", &team.Reaches}}) {
            std::string line = std::string("   ") + label;
            if (picks->empty()) line += "  none";
            // Each pick is fitted to 18 characters to keep the columns aligned from team to team:
            // three picks make 10 + 3 * 20 = 70 characters. Blanks left at the end are then
            // trimmed.
            for (const TRecapPick& pick : *picks)
                line += "  " + draft::FitChars(PickText(pick), 18);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back({line, false});
        }
    }
    return lines;
}

}  // namespace sim
