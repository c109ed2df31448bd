#include "shell/companion_panel.h"

#include <algorithm>

#include "unicode/utf8.h"

namespace shell {

namespace {

// Colour 1 is the box, 2 the text, 3 a section heading: the blue window's
// passive frame, its scroller text and its active frame.
const tui::TPalette CCompanionPanel = {8, 13, 9};

constexpr char32_t NoBreakBlank = U'\u00a0';

// The terminal library takes a line that equals, character for character,
// one a few rows above or below it for one that moved, and scrolls the
// terminal to move it: the whole width of the screen, so that the team
// windows' rows beside it must be drawn again (their shadows differ from
// the background beside them only in colour). The panel's lists move a line
// at every pick. So the last blanks of each line, up to RowMarks of them,
// spell its row number in blanks and no-break blanks, which look the same:
// no line of the panel equals one up to 2^RowMarks - 1 rows away.
constexpr int RowMarks = 3;

void MarkRow(tui::TDrawBuffer& b, int end, int y) {
    for (int k = 0; k < RowMarks && end - 1 - k >= 0; ++k) {
        tui::TCell& cell = b[end - 1 - k];
        if (cell.Ch != U' ') break;
        if ((y >> k) & 1) cell.Ch = NoBreakBlank;
    }
}

}  // namespace

TCompanionPanel::TCompanionPanel(const tui::TRect& bounds) : tui::TView(bounds) {
    GrowMode = tui::gfGrowHiX | tui::gfGrowHiY;
    EventMask = 0;
}

const tui::TPalette* TCompanionPanel::GetPalette() const {
    return &CCompanionPanel;
}

bool TCompanionPanel::Boxed() const {
    return Size.X >= BoxedWidth;
}

int TCompanionPanel::InnerWidth() const {
    return std::max(0, Boxed() ? Size.X - 4 : Size.X);
}

int TCompanionPanel::InnerHeight() const {
    return std::max(0, Boxed() ? Size.Y - 2 : Size.Y);
}

void TCompanionPanel::SetLines(TPanelLines lines) {
    if (lines == Shown) return;
    Shown = std::move(lines);
    DrawView();
}

void TCompanionPanel::Draw() {
    const uint8_t box = MapColor(1);
    const uint8_t text = MapColor(2);
    const uint8_t heading = MapColor(3);
    const bool boxed = Boxed();
    // A draw buffer holds MaxWidth cells; a wider panel is drawn that wide.
    const int w = std::min(Size.X, tui::TDrawBuffer::MaxWidth);
    const int top = boxed ? 1 : 0;
    tui::TDrawBuffer b;
    if (boxed) {
        b.MoveChar(0, U'\u2500', box, w);
        b.PutChar(0, U'\u250c');
        b.PutChar(w - 1, U'\u2510');
        WriteLine(0, 0, w, 1, b);
    }
    for (int y = top; y < top + InnerHeight(); ++y) {
        b.MoveChar(0, U' ', text, w);
        if (boxed) {
            b.PutChar(0, U'\u2502');
            b.PutAttribute(0, box);
            b.PutChar(w - 1, U'\u2502');
            b.PutAttribute(w - 1, box);
        }
        const size_t i = static_cast<size_t>(y - top);
        if (i < Shown.size()) {
            // Cut to the room for text, counted in characters.
            const std::string_view cut =
                unicode::CutChars(Shown[i].Text, static_cast<size_t>(InnerWidth()));
            b.MoveStr(boxed ? 2 : 0, cut, Shown[i].Heading ? heading : text);
        }
        MarkRow(b, boxed ? w - 1 : w, y);
        WriteLine(0, y, w, 1, b);
    }
    if (boxed) {
        b.MoveChar(0, U'\u2500', box, w);
        b.PutChar(0, U'\u2514');
        b.PutChar(w - 1, U'\u2518');
        WriteLine(0, Size.Y - 1, w, 1, b);
    }
}

std::optional<tui::TRect> CompanionPanelBounds(tui::TPoint desktopSize) {
    if (desktopSize.X < PanelMinScreenWidth) return std::nullopt;
    return tui::TRect(PanelLeft, 0, desktopSize.X, desktopSize.Y);
}

}  // namespace shell
