/*
 * Turns the facts about the draft, the survival odds and the coach's advice into a list of text
 * lines, some flagged as headings. LayOutPanel works from top to bottom, pushing onto one list:
 * Status writes the top block, then come the best players, the coach's section when there is one,
 * the tiers left and the latest picks. The width settles the form of the lines before the first is
 * written, and the helpers that need that choice are handed it.
 */
#include "shell/panel_layout.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "league/league_state.h"
#include "shell/team_window.h"
#include "unicode/utf8.h"

namespace shell {

namespace {

// The longest tier item of each form: "SP 10 (45)" and "SP 10:45".
constexpr int TierItem = 10;
constexpr int TierItemShort = 8;

// Text past 127 characters is cut off. The arguments go through C varargs, so a std::string has to
// be joined on outside, as the callers do with names and titles.
std::string Format(const char* format, auto... args) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// Pads text with blanks to width characters (names may hold UTF-8).
std::string Pad(const std::string& text, size_t width) {
    size_t n = unicode::CountChars(text);
    return n >= width ? text : text + std::string(width - n, ' ');
}

const char* PhaseText(TDraftPhase phase) {
    switch (phase) {
        case TDraftPhase::Running:
            return "running";
        case TDraftPhase::Over:
            return "over";
        case TDraftPhase::Paused:
            break;
    }
    return "paused";
}

// A HomeOverall of 0 stands for no pick left, so it is tested before the subtraction. With
// HomeOverall 12 and Overall 11 the wide form reads "Home: pick 12, in 1 pick", the narrow one
// "Home: 12, in 1".
std::string HomeLine(const TPanelFacts& f, bool wide) {
    if (f.NoPlayers) return wide ? "Home: no players loaded" : "Home: no players";
    if (f.HomeOverall == 0) return "Home: no pick left";
    const int until = f.HomeOverall - f.Overall;
    if (!wide) {
        return until == 0 ? Format("Home: %d, now", f.HomeOverall)
                          : Format("Home: %d, in %d", f.HomeOverall, until);
    }
    if (until == 0) return Format("Home: pick %d, now", f.HomeOverall);
    return Format("Home: pick %d, in %d pick%s", f.HomeOverall, until, until == 1 ? "" : "s");
}

// "100 %" in the wide form, "100%" in the narrow one, right-aligned; blank
// while pending.
std::string OddsText(const TPanelOdds& odds, size_t i, bool wide) {
    switch (odds.Kind) {
        case TPanelOdds::TKind::Known:
            if (i >= odds.Percent.size()) break;
            // The two marks from ShownPercent must be caught before the number is printed, or -1
            // and 101 would show as percentages. Texts here are five characters in the wide form
            // and four in the narrow one, which keeps the column aligned.
            if (odds.Percent[i] == BelowOnePercent) return wide ? " <1 %" : " <1%";
            if (odds.Percent[i] == AboveNinetyNinePercent) return wide ? ">99 %" : ">99%";
            return Format(wide ? "%3d %%" : "%3d%%", odds.Percent[i]);
        case TPanelOdds::TKind::Pending:
            return "";
        case TPanelOdds::TKind::None:
            break;
    }
    return wide ? "    -" : "   -";
}

std::string TeamShort(int16_t team) {
    if (team == league::HomeTeam) return "Home";
    std::string label = "T";
    return label += std::to_string(team);
}

void Status(const TPanelFacts& f, bool wide, int width, TPanelLines& lines) {
    auto text = [&](std::string s, bool heading = false) {
        lines.push_back({std::move(s), heading});
    };
    // A finished draft has no pick to show, yet blank lines make up the same number of rows as
    // below, three wide and four narrow, so the sections under it don't move.
    if (f.Phase == TDraftPhase::Over) {
        text("Draft over", true);
        text("");
        text("");
        if (!wide) text("");
        return;
    }
    if (wide) {
        text(Format("Round %d, pick %d, overall %d", f.Round, f.PickInRound, f.Overall), true);
        text("On the clock: " + TeamTitle(f.Team) + ", " + PhaseText(f.Phase));
    } else {
        text(Format("Round %d, pick %d", f.Round, f.PickInRound), true);
        // "Overall 208, running" takes 20 columns: the comma goes where
        // there are fewer.
        std::string overall = Format("Overall %d, ", f.Overall) + PhaseText(f.Phase);
        // At 19 columns "Overall 208, running" becomes "Overall 208 running", which just fits.
        if (overall.size() > static_cast<size_t>(width)) overall.erase(overall.find(','), 1);
        text(overall);
        text(TeamTitle(f.Team) + " on the clock");
    }
    text(HomeLine(f, wide));
}

}  // namespace

// With 10,000 runs, 99 gives BelowOnePercent, 100 gives 1, 9,900 gives 99 and 9,901 gives
// AboveNinetyNinePercent. Adding runs / 2 rounds halves up: 150 gives 20,000 / 10,000, so 2. No
// runs at all gives 0 in place of a division by zero.
int ShownPercent(int64_t still, int64_t runs) {
    if (runs <= 0) return 0;
    if (still > 0 && still * 100 < runs) return BelowOnePercent;
    if (still < runs && still * 100 > runs * 99) return AboveNinetyNinePercent;
    return static_cast<int>((still * 100 + runs / 2) / runs);
}

TPanelLines LayOutPanel(const TPanelFacts& f, const TPanelOdds& odds, int width, int height,
                        const TPanelCoach& coach) {
    const bool wide = width >= WideLayoutWidth;
    // Tier items of at most TierItem characters, as many to a line as fit
    // with a gap of two.
    const int tierWidth = wide ? TierItem + 2 : TierItemShort + 2;
    // The last item needs no gap, so its length comes off the width before the division: 34
    // columns give (34 - 10) / 12 + 1 = 3 items, 33 give 2. The lower limit of 1 keeps the step of
    // the tier loop above zero, without which it would not end.
    const size_t tiersPerLine = static_cast<size_t>(
        std::max(1, (width - (wide ? TierItem : TierItemShort)) / tierWidth + 1));
    TPanelLines lines;
    auto text = [&](std::string s) { lines.push_back({std::move(s), false}); };
    auto heading = [&](std::string s) { lines.push_back({std::move(s), true}); };

    Status(f, wide, width, lines);
    text("");

    // The first player's rank speaks for the whole list: where it is 0 the ranks are left out. The
    // test for an empty list has to come before front().
    const bool ranked = width >= RankedWidth && !f.Best.empty() && f.Best.front().Rank > 0;
    heading(ranked ? "Best available Tier Rank   Left"
            : wide ? "Best available Tier   Left"
                   : "Best available");
    // A blank after every name, a full one of 10 characters too.
    for (size_t i = 0; i < f.Best.size(); ++i) {
        const TPanelPlayer& p = f.Best[i];
        const std::string position = league::PositionLabel(p.Position);
        if (ranked) {
            // The fields add up to 11 + 4 + 4 + 5 + 2 + 5 = 31 columns, which is RankedWidth;
            // widening one means raising that constant and respacing the heading.
            text(Pad(p.Name, 11) + Pad(position, 4) + Format("%4d%5d  ", p.Tier, p.Rank) +
                 OddsText(odds, i, true));
        } else if (wide) {
            text(Pad(p.Name, 11) + Pad(position, 4) + Format("%4d  ", p.Tier) +
                 OddsText(odds, i, true));
        } else if (width >= TieredNarrowWidth) {
            // Here 11 + 2 + 3 + 1 + 4 = 21 columns, exactly TieredNarrowWidth.
            text(Pad(p.Name, 11) + Pad(position, 2) + Format("%3d ", p.Tier) +
                 OddsText(odds, i, false));
        } else {
            text(Pad(p.Name, 11) + Pad(position, 3) + OddsText(odds, i, false));
        }
    }
    if (f.NoPlayers) {
        // What the user can do about it, in lines of at most 19 characters
        // in the narrow form and 30 in the wide one.
        const char* const what[2][5] = {
            {"No players loaded.", "File, Load reads a", "player file, and", "pellmora import",
             "makes one."},
            {"No players are loaded.", "File, Load reads a player file",
             "and pellmora import makes one", "from a rankings export.", nullptr},
        };
        for (const char* line : what[wide ? 1 : 0]) {
            if (line) text(line);
        }
    } else if (f.Best.empty()) {
        text(wide ? "Nobody left fits the home team" : "Nobody fits home");
    }
    text("");

    if (coach.Kind != TPanelCoach::TKind::Off) {
        heading(coach.Kind == TPanelCoach::TKind::None
                    ? std::string("Coach")
                    : Format(wide ? "Coach for pick %d" : "Coach, pick %d", coach.Overall));
        switch (coach.Kind) {
            case TPanelCoach::TKind::Pending:
                text(wide ? "Playing out the draft..." : "Working...");
                break;
            case TPanelCoach::TKind::Known:
                if (coach.Candidates.empty()) {
                    text(wide ? "Every candidate likely gone" : "All likely gone");
                }
                for (size_t i = 0; i < coach.Candidates.size() && i <= CoachAlternatives; ++i) {
                    const TPanelCoach::TCandidate& c = coach.Candidates[i];
                    const std::string lead = i == 0 ? "Take " : i == 1 ? "then " : "     ";
                    std::string line;
                    if (i == 0) {
                        line = wide ? lead + Pad(c.Name, 11) +
                                          Pad(league::PositionLabel(c.Position), 3) +
                                          Format("%4d", c.Tier)
                                    : lead + c.Name;
                    } else {
                        line = wide ? lead + Pad(c.Name, 11) +
                                          Format("%5.1f \u00b1 %.1f", c.Cost, c.Error)
                                    : "  " + Pad(c.Name, 10) + Format("%5.1f", c.Cost);
                    }
                    // His chance to be there, when he may be gone and it fits:
                    // always on the recommended pick's line.
                    if (c.There != 100) {
                        // With a name of up to 10 characters the first wide line comes to 23 + 2 +
                        // 5 = 30, the least width of that form. A later one with an error below 10
                        // takes 27 + 2 + 5 = 34, so a panel of 30 to 33 columns shows it without
                        // the chance.
                        const std::string chance =
                            (i == 0 && !wide ? Pad(line, 15) : line + (wide ? "  " : " ")) +
                            OddsText({TPanelOdds::TKind::Known, {c.There}}, 0, wide);
                        // The plus-minus sign is two bytes in UTF-8, so a length in bytes would
                        // turn away a line that fits.
                        if (unicode::CountChars(chance) <= static_cast<size_t>(width))
                            line = chance;
                    }
                    text(line);
                }
                break;
            case TPanelCoach::TKind::None:
            case TPanelCoach::TKind::Off:
                text(wide ? "No pick left to advise on" : "No pick left");
                break;
        }
        text("");
    }

    heading("Tiers left");
    for (size_t g = 0; g < f.Tiers.size(); g += tiersPerLine) {
        std::string line;
        for (size_t k = g; k < g + tiersPerLine && k < f.Tiers.size(); ++k) {
            const TGroupTier& t = f.Tiers[k];
            std::string label =
                league::PositionLabel(league::GroupPosition[static_cast<int>(k) + 1]);
            std::string item =
                t.Tier == 0 ? Pad(label, 3) + "-"
                            : Pad(label, 3) + Format(wide ? "%d (%d)" : "%d:%d", t.Tier, t.Count);
            // The last item of a line is not padded: at 34 columns three padded items would take
            // 36.
            const bool last = k + 1 == g + tiersPerLine || k + 1 == f.Tiers.size();
            line += last ? item : Pad(item, static_cast<size_t>(tierWidth));
        }
        text(line);
    }
    text("");

    heading("Latest picks");
    for (const TPanelTurn& t : f.Latest) {
        std::string who = wide ? Format("%3d ", t.Overall) + Pad(TeamTitle(t.Team), 7)
                               : Pad(TeamShort(t.Team), 5);
        text(t.Passed ? who + "passed" : who + Pad(t.Name, 11) + league::PositionLabel(t.Position));
    }
    if (lines.size() > static_cast<size_t>(std::max(height, 0)))
        lines.resize(static_cast<size_t>(height));
    return lines;
}

}  // namespace shell
