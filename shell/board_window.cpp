/*
 * Draws the draft board as one scrolling column of rows under a fixed line of team names: the
 * rounds, a blank row, then the recap's text. The window passes each Show to its interior view,
 * which returns early when nothing visible changed, and otherwise stores the new state, resets the
 * scroll limit, scrolls to what is new and redraws. Recap text is laid out for the view's width,
 * so a resize lays it out again. The panel's shorter recap is fitted here too.
 */
#include "shell/board_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "shell/board_colors.h"
#include "sim/recap_text.h"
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
// Added to a group index of 0 to 7. Group 2, for example, is view colour 5, which CBoardView maps
// to window colour 11 and CBoardWindow to program entry 66, that is BoardColors + 2.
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

}  // namespace

TBoardWindow::TBoardWindow(const tui::TRect& bounds) : tui::TWindow(bounds, "Draft Board", 0) {
    // Leaves only the close box: the user can't move, resize or zoom the window, whose place comes
    // from BoardWindowBounds.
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
        // Cleared before Close, while the window still exists, so that no other view acts on the
        // same Esc.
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
    // With 26 rounds and a recap of 10 lines this is 26 + 1 + 10 = 37; the 1 is the blank row at
    // RecapTop.
    return league::LastRound + (Recap ? 1 + static_cast<int>(RecapText.size()) : 0);
}

void TBoardView::UpdateLimit() {
    // One row more than the content: the team names take the top row.
    SetLimit(Size.X, ContentRows() + 1);
}

void TBoardView::ChangeBounds(const tui::TRect& bounds) {
    // The base class goes first because the recap is laid out for the new Size.X; the limit comes
    // last because the number of lines may have changed.
    tui::TScroller::ChangeBounds(bounds);
    if (Recap) RecapText = RecapLines(*Recap, Size.X);
    UpdateLimit();
}

void TBoardView::ScrollToRow(int row) {
    // The upper bound puts the last row on the bottom line: 26 rows in a view 23 high give 26 + 1
    // - 23 = 4. A view taller than its content makes the bound negative, so the clamp to 0 must be
    // the outer one.
    ScrollTo(0, std::max(0, std::min(row, ContentRows() + 1 - Size.Y)));
}

void TBoardView::Show(const draft::TDraftBoard& board,
                      const std::optional<sim::TDraftRecap>& recap) {
    const bool recapCame = recap && !Recap;
    const draft::TBoardCell* before = Board.LatestPick();
    // Copied out now, since before points into Board, which is replaced below; 0 stands for no
    // pick yet.
    const int latestBefore = before ? int{before->Overall} : 0;
    // The keeper calls Show on every Refresh, so this return spares a redraw each time. Recaps are
    // compared by their lines at the present width.
    if (board == Board && recap.has_value() == Recap.has_value() &&
        (!recap || RecapLines(*recap, Size.X) == RecapText)) {
        return;
    }
    Board = board;
    Recap = recap;
    if (!Recap) RecapScroll = -1;
    RecapText = Recap ? RecapLines(*Recap, Size.X) : TPanelLines{};
    UpdateLimit();
    const int visible = Size.Y - 1;
    const draft::TBoardCell* latest = Board.LatestPick();
    // The recap is brought into sight when it comes, and again when it
    // grows (its steals and reaches follow its values) unless the user has
    // scrolled away meanwhile.
    if (recapCame || (Recap && Delta.Y == RecapScroll)) {
        ScrollToRow(RecapTop + 1);
        // Records where the clamp really landed, not the row asked for. In a view 23 high, a
        // 10-line recap stops at 15; if Delta.Y is still 15 when the recap grows, the user hasn't
        // scrolled and the view follows.
        RecapScroll = Delta.Y;
    } else if (latest && latest->Overall != latestBefore) {
        const int row = latest->Round - 1;
        // A pick out of sight is brought to the bottom line: with 22 visible rows at Delta.Y 0,
        // round 23 is row 22 and scrolls to 1.
        if (row < Delta.Y || row >= Delta.Y + visible) ScrollToRow(row - visible + 1);
    }
    DrawView();
}

void TBoardView::DrawHeader(tui::TDrawBuffer& b, const draft::TBoardLayout& layout) {
    const uint8_t heading = MapColor(2);
    b.MoveChar(0, U' ', MapColor(1), Size.X);
    b.MoveStr(0, "Rd", heading);
    for (int16_t t = 1; t <= league::TeamCount; ++t) {
        // The extra 1 skips the marker's column, so names line up with the cell text below.
        const int x = layout.RoundWidth + (t - 1) * layout.CellWidth + 1;
        b.MoveStr(x,
                  unicode::CutChars(draft::BoardTeamName(t, Board.HomeTeam),
                                    static_cast<size_t>(layout.TextWidth())),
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
        if (cell->Passed) {
            b.MoveStr(x + 1, draft::BoardCellText(*cell, layout), normal);
            continue;
        }
        if (cell == latest) b.MoveChar(x, Marker, MapColor(MarkerColor), 1);
        const int group = BoardGroupOf(cell->Position);
        // A code without a group gives -1, which would otherwise land on view colour 2, the
        // heading's.
        const uint8_t color =
            group < 0 ? normal : MapColor(static_cast<uint8_t>(GroupColor + group));
        b.MoveStr(x + 1, draft::BoardCellText(*cell, layout), color);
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

namespace {

TPanelLines PanelLinesOf(std::vector<sim::TRecapLine> recapLines) {
    TPanelLines lines;
    for (sim::TRecapLine& line : recapLines) lines.push_back({std::move(line.Text), line.Heading});
    return lines;
}

}  // namespace

TPanelLines RecapLines(const sim::TDraftRecap& recap, int width) {
    return PanelLinesOf(sim::RecapText(recap, width, false));
}

TPanelLines PanelRecapLines(const sim::TDraftRecap& recap, int width, int height) {
    // Tries the fullest version first and returns the first that fits in both directions. The
    // version with one pick is returned after the loop whether it fits or not, so a small panel
    // must cope with lines that are too many or too long.
    for (size_t picks = sim::RecapPicks; picks > 1; --picks) {
        TPanelLines lines = PanelLinesOf(sim::RecapText(recap, width, true, picks));
        const bool fits = lines.size() <= static_cast<size_t>(std::max(height, 0)) &&
                          std::all_of(lines.begin(), lines.end(), [width](const TPanelLine& line) {
                              return unicode::CountChars(line.Text) <= static_cast<size_t>(width);
                          });
        if (fits) return lines;
    }
    return PanelLinesOf(sim::RecapText(recap, width, true, 1));
}

}  // namespace shell
