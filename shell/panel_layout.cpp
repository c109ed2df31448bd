#include "shell/panel_layout.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "runtime/utf8.h"
#include "shell/team_window.h"

namespace shell {

namespace {

constexpr size_t TiersPerLine = 3;

std::string Format(const char* format, auto... args) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// Pads text with blanks to width characters (names may hold UTF-8).
std::string Pad(const std::string& text, size_t width) {
    size_t n = runtime::utf8::CountChars(text);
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

std::string HomeLine(const TPanelFacts& f) {
    if (f.HomeOverall == 0) return "Home: no pick left";
    const int until = f.HomeOverall - f.Overall;
    if (until == 0) return Format("Home: pick %d, now", f.HomeOverall);
    return Format("Home: pick %d, in %d pick%s", f.HomeOverall, until, until == 1 ? "" : "s");
}

std::string OddsText(const TPanelOdds& odds, size_t i) {
    switch (odds.Kind) {
        case TPanelOdds::TKind::Known:
            if (i < odds.Percent.size()) return Format("%3d %%", odds.Percent[i]);
            break;
        case TPanelOdds::TKind::Pending:
            return "";
        case TPanelOdds::TKind::None:
            break;
    }
    return "    -";
}

}  // namespace

int ShownPercent(int64_t still, int64_t runs) {
    if (runs <= 0) return 0;
    int percent = static_cast<int>((still * 100 + runs / 2) / runs);
    if (percent == 0 && still > 0) return 1;
    if (percent == 100 && still < runs) return 99;
    return percent;
}

TPanelLines LayOutPanel(const TPanelFacts& f, const TPanelOdds& odds, int height) {
    TPanelLines lines;
    auto text = [&](std::string s) { lines.push_back({std::move(s), false}); };
    auto heading = [&](std::string s) { lines.push_back({std::move(s), true}); };

    if (f.Phase == TDraftPhase::Over) {
        heading("Draft over");
        text("");
    } else {
        heading(Format("Round %d, pick %d, overall %d", f.Round, f.PickInRound, f.Overall));
        text("On the clock: " + TeamTitle(f.Team) + ", " + PhaseText(f.Phase));
    }
    text(f.Phase == TDraftPhase::Over ? "" : HomeLine(f));
    text("");

    heading("Best available Tier   Left");
    for (size_t i = 0; i < f.Best.size(); ++i) {
        const TPanelPlayer& p = f.Best[i];
        text(Pad(p.Name, 11) + Pad(PositionLabel(p.Position), 4) + Format("%4d  ", p.Tier) +
             OddsText(odds, i));
    }
    if (f.Best.empty()) text("Nobody left fits the home team");
    text("");

    heading("Tiers left");
    for (size_t g = 0; g < f.Tiers.size(); g += TiersPerLine) {
        std::string line;
        for (size_t k = g; k < g + TiersPerLine && k < f.Tiers.size(); ++k) {
            const TGroupTier& t = f.Tiers[k];
            std::string label = PositionLabel(league::GroupPosition[static_cast<int>(k) + 1]);
            std::string item = t.Tier == 0 ? Pad(label, 3) + "-"
                                           : Pad(label, 3) + Format("%d (%d)", t.Tier, t.Count);
            line += k + 1 < g + TiersPerLine && k + 1 < f.Tiers.size() ? Pad(item, 12) : item;
        }
        text(line);
    }
    text("");

    heading("Latest picks");
    for (const TPanelTurn& t : f.Latest) {
        std::string who = Format("%3d ", t.Overall) + Pad(TeamTitle(t.Team), 7);
        text(t.Passed ? who + "passed" : who + Pad(t.Name, 11) + PositionLabel(t.Position));
    }
    if (lines.size() > static_cast<size_t>(std::max(height, 0)))
        lines.resize(static_cast<size_t>(height));
    return lines;
}

}  // namespace shell
