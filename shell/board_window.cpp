#include "shell/board_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "shell/board_colors.h"
#include "tui/keys.h"
#include "tui/scroll_bar.h"
#include "unicode/utf8.h"

namespace shell {

namespace {

// Window colours 1 to 8 are the blue window's; 9 to 17 the board's cells
// and marker, past the framework's palette.
const tui::TPalette CBoardWindow = {8,  9,  10, 11, 12, 13, 14, 15, 64,
                                    65, 66, 67, 68, 69, 70, 71, 72};
// View colour 1 is text, 2 a heading, 3 to 10 the position groups' cells,
// 11 the latest pick's marker.
const tui::TPalette CBoardView = {6, 2, 9, 10, 11, 12, 13, 14, 15, 16, 17};
constexpr uint8_t GroupColor = 3;
constexpr uint8_t MarkerColor = 11;

constexpr char32_t Marker = U'\u25b6';  // a right-pointing triangle
constexpr const char* Ascending = "\u2192";
constexpr const char* Descending = "\u2190";

std::string Format(const char* format, auto... args) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// Cut to width characters, then padded with blanks to it.
std::string Fit(std::string_view text, size_t width) {
    std::string cut(unicode::CutChars(text, width));
    const size_t n = unicode::CountChars(cut);
    if (n < width) cut.append(width - n, ' ');
    return cut;
}

std::string TeamName(int16_t team, int16_t homeTeam) {
    return team == homeTeam ? std::string("Home") : "Team " + std::to_string(team);
}

// "+23" for a steal of 23 picks, "-30" for a reach of 30.
std::string GainText(double gain) {
    const long rounded = std::lround(gain);
    return (rounded > 0 ? "+" : "") + std::to_string(rounded);
}

std::string PickText(const sim::TRecapPick& pick) {
    return pick.Cell.Name + " " + league::PositionLabel(pick.Cell.Position) + " " +
           GainText(pick.Gain);
}

// Words of text in lines of at most width characters.
void Wrap(const std::string& text, int width, TPanelLines& lines) {
    std::string line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        if (!line.empty() &&
            static_cast<int>(unicode::CountChars(line) + 1 + unicode::CountChars(word)) > width) {
            lines.push_back({line, false});
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    if (!line.empty()) lines.push_back({line, false});
}

}  // namespace

TBoardWindow::TBoardWindow(const tui::TRect& bounds) : tui::TWindow(bounds, "Draft Board", 0) {
    Flags = tui::wfClose;
    tui::TRect inside = GetExtent();
    inside.Grow(-1, -1);
    tui::TScrollBar* bar = StandardScrollBar(tui::sbVertical | tui::sbHandleKeyboard);
    Interior = Insert(std::make_unique<TBoardView>(inside, bar));
}

TBoardWindow::~TBoardWindow() {
    if (Closed) Closed();
}

void TBoardWindow::HandleEvent(tui::TEvent& event) {
    if (event.What == tui::evKeyDown && event.KeyDown.KeyCode == tui::kbEsc) {
        ClearEvent(event);
        Close();  // destroys this window: nothing after it
        return;
    }
    tui::TWindow::HandleEvent(event);
}

const tui::TPalette* TBoardWindow::GetPalette() const {
    return &CBoardWindow;
}

void TBoardWindow::Show(const draft::TDraftBoard& board,
                        const std::optional<sim::TDraftRecap>& recap) {
    Interior->Show(board, recap);
}

TBoardView::TBoardView(const tui::TRect& bounds, tui::TScrollBar* vScrollBar)
    : tui::TScroller(bounds, nullptr, vScrollBar) {
    GrowMode = tui::gfGrowHiX | tui::gfGrowHiY;
    UpdateLimit();
}

const tui::TPalette* TBoardView::GetPalette() const {
    return &CBoardView;
}

int TBoardView::ContentRows() const {
    return league::LastRound + (Recap ? 1 + static_cast<int>(RecapText.size()) : 0);
}

void TBoardView::UpdateLimit() {
    // One row more than the content: the team names take the top row.
    SetLimit(Size.X, ContentRows() + 1);
}

void TBoardView::ChangeBounds(const tui::TRect& bounds) {
    tui::TScroller::ChangeBounds(bounds);
    if (Recap) RecapText = RecapLines(*Recap, Size.X, false);
    UpdateLimit();
}

void TBoardView::ScrollToRow(int row) {
    ScrollTo(0, std::max(0, std::min(row, ContentRows() + 1 - Size.Y)));
}

void TBoardView::Show(const draft::TDraftBoard& board,
                      const std::optional<sim::TDraftRecap>& recap) {
    const bool recapCame = recap && !Recap;
    const draft::TBoardCell* before = Board.LatestPick();
    const int latestBefore = before ? int{before->Overall} : 0;
    if (board == Board && recap.has_value() == Recap.has_value() &&
        (!recap || RecapLines(*recap, Size.X, false) == RecapText)) {
        return;
    }
    Board = board;
    Recap = recap;
    RecapText = Recap ? RecapLines(*Recap, Size.X, false) : TPanelLines{};
    UpdateLimit();
    const int visible = Size.Y - 1;
    const draft::TBoardCell* latest = Board.LatestPick();
    if (recapCame) {
        ScrollToRow(RecapTop);
    } else if (latest && latest->Overall != latestBefore) {
        const int row = latest->Round - 1;
        if (row < Delta.Y || row >= Delta.Y + visible) ScrollToRow(row - visible + 1);
    }
    DrawView();
}

void TBoardView::DrawHeader(tui::TDrawBuffer& b, const draft::TBoardLayout& layout) {
    const uint8_t heading = MapColor(2);
    b.MoveChar(0, U' ', MapColor(1), Size.X);
    b.MoveStr(0, "Rd", heading);
    for (int16_t t = 1; t <= league::TeamCount; ++t) {
        const int x = layout.RoundWidth + (t - 1) * layout.CellWidth + 1;
        b.MoveStr(
            x,
            unicode::CutChars(TeamName(t, Board.HomeTeam), static_cast<size_t>(layout.TextWidth())),
            heading);
    }
}

void TBoardView::DrawRound(tui::TDrawBuffer& b, int16_t round, const draft::TBoardLayout& layout) {
    const uint8_t normal = MapColor(1);
    b.MoveChar(0, U' ', normal, Size.X);
    const bool ascending = draft::RoundDirection(round) == league::Ascending;
    b.MoveStr(0, Format("%2d", round) + (ascending ? Ascending : Descending), normal);
    const draft::TBoardCell* latest = Board.LatestPick();
    for (int16_t t = 1; t <= league::TeamCount; ++t) {
        const draft::TBoardCell* cell = Board.At(round, t);
        if (!cell) continue;
        const int x = layout.RoundWidth + (t - 1) * layout.CellWidth;
        const size_t textWidth = static_cast<size_t>(layout.TextWidth());
        if (cell->Passed) {
            b.MoveStr(x + 1, unicode::CutChars("passed", textWidth), normal);
            continue;
        }
        if (cell == latest) b.MoveChar(x, Marker, MapColor(MarkerColor), 1);
        const int group = BoardGroupOf(cell->Position);
        const uint8_t color =
            group < 0 ? normal : MapColor(static_cast<uint8_t>(GroupColor + group));
        std::string text = Fit(cell->Name, static_cast<size_t>(layout.NameWidth)) + " " +
                           Fit(league::PositionLabel(cell->Position), 2);
        if (layout.ShowOverall) text += Format(" %3d", cell->Overall);
        b.MoveStr(x + 1, Fit(text, textWidth), color);
    }
}

void TBoardView::Draw() {
    const draft::TBoardLayout layout = draft::LayOutBoard(Size.X);
    const uint8_t normal = MapColor(1);
    const uint8_t heading = MapColor(2);
    tui::TDrawBuffer b;
    DrawHeader(b, layout);
    WriteLine(0, 0, Size.X, 1, b);
    for (int y = 1; y < Size.Y; ++y) {
        const int row = Delta.Y + y - 1;
        if (row < league::LastRound) {
            DrawRound(b, static_cast<int16_t>(row + 1), layout);
        } else {
            b.MoveChar(0, U' ', normal, Size.X);
            const size_t i = static_cast<size_t>(row - RecapTop - 1);
            if (row > RecapTop && i < RecapText.size()) {
                b.MoveStr(0, unicode::CutChars(RecapText[i].Text, static_cast<size_t>(Size.X)),
                          RecapText[i].Heading ? heading : normal);
            }
        }
        WriteLine(0, y, Size.X, 1, b);
    }
}

tui::TRect BoardWindowBounds(tui::TPoint desktopSize) {
    return tui::TRect(0, 0, desktopSize.X, desktopSize.Y);
}

TPanelLines RecapLines(const sim::TDraftRecap& recap, int width, bool compact) {
    TPanelLines lines;
    lines.push_back({"Recap", true});
    if (compact) {
        for (const sim::TTeamRecap& team : recap.Teams) {
            lines.push_back({Format("%d ", team.Place) +
                                 Fit(TeamName(team.Team, recap.HomeTeam), 8) +
                                 Format("%6.1f", team.Value),
                             false});
            std::string picks = " ";
            if (!team.Steals.empty()) picks += " " + PickText(team.Steals.front());
            if (!team.Reaches.empty()) picks += "  " + PickText(team.Reaches.front());
            if (recap.Drafts > 0) lines.push_back({picks, false});
        }
        return lines;
    }
    Wrap(
        "Value: the sum of the roster's tiers, reserves at half. Steals and reaches: the picks "
        "made furthest after and before the player's average pick" +
            (recap.Drafts > 0 ? " in " + std::to_string(recap.Drafts) + " simulated drafts"
                              : std::string(" (being worked out)")) +
            ", and by how many picks.",
        width, lines);
    for (const sim::TTeamRecap& team : recap.Teams) {
        lines.push_back({Format("%2d ", team.Place) + Fit(TeamName(team.Team, recap.HomeTeam), 8) +
                             Format(" value %.1f", team.Value),
                         false});
        if (recap.Drafts == 0) continue;
        for (const auto& [label, picks] :
             {std::pair{"steals ", &team.Steals}, std::pair{"reaches", &team.Reaches}}) {
            std::string line = std::string("   ") + label;
            if (picks->empty()) line += "  none";
            for (const sim::TRecapPick& pick : *picks) line += "  " + Fit(PickText(pick), 18);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back({line, false});
        }
    }
    return lines;
}

}  // namespace shell
