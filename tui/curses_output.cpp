#include "tui/curses_output.h"

#include <curses.h>

#include <algorithm>
#include <cwchar>

#include "tui/curses_colors.h"
#include "tui/size_notice.h"
#include "tui/text.h"
#include "unicode/utf8.h"

namespace tui {

namespace {

// The attributes of a look, as curses has them.
attr_t Attributes(const TCursesLook& look) {
    attr_t attrs = A_NORMAL;
    if (look.Bold) attrs |= A_BOLD;
    if (look.Reverse) attrs |= A_REVERSE;
    if (look.Underline) attrs |= A_UNDERLINE;
    return attrs;
}

}  // namespace

struct TCursesOutput::TLook {
    attr_t Attrs = A_NORMAL;
    short Pair = 0;
};

TCursesOutput::TCursesOutput(std::string programName, bool utf8)
    : ProgramName(std::move(programName)), Utf8(utf8) {}

void TCursesOutput::Start() {
    if (has_colors() && start_color() == OK) {
        // Pair 0 keeps the terminal's own colours, for the size notice.
        use_default_colors();
        Colors = COLORS >= 8 && COLOR_PAIRS >= 64;
        Colors16 = Colors && COLORS >= 16;
    }
    ModeValue = Colors ? ScreenMode::Color : ScreenMode::Monochrome;
    int h, w;
    getmaxyx(stdscr, h, w);
    ScreenSize = {w, h};
}

short TCursesOutput::PairFor(short fg, short bg) {
    short& pair = Pairs[static_cast<size_t>(fg * 16 + bg)];
    if (pair == 0) {
        if (NextPair >= COLOR_PAIRS || init_pair(static_cast<short>(NextPair), fg, bg) == ERR) {
            return -1;
        }
        pair = static_cast<short>(NextPair++);
    }
    return pair;
}

// The look of an attribute byte: a colour pair where the terminal has
// colours, the monochrome look where it has none or the pairs run out.
TCursesOutput::TLook TCursesOutput::Look(uint8_t attr) {
    if (Colors) {
        TCursesLook look = CursesLook(attr, Colors16 ? 16 : 8);
        short p = PairFor(look.Fg, look.Bg);
        if (p > 0) return {Attributes(look), p};
    }
    return {Attributes(CursesLook(attr, 0)), 0};
}

namespace {

// Makes the curses cell of a character. Whatever the views left there, no
// control character reaches the terminal, nor a character that would not
// take exactly one cell (a wide or combining one would shift the rest of the
// line).
void MakeCell(char32_t c, attr_t attrs, short pair, bool utf8, cchar_t& cell) {
    c = Printable(c);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = unicode::ReplacementChar;
    if (!utf8 && c >= 0x80) c = U'?';
    // A regional indicator has a width of one of its own, but terminals
    // draw two of them as one flag two cells wide.
    if (c >= 0x80 && (wcwidth(static_cast<wchar_t>(c)) != 1 || unicode::IsRegionalIndicator(c))) {
        c = unicode::ReplacementChar;
    }
    wchar_t text[2] = {static_cast<wchar_t>(c), L'\0'};
    setcchar(&cell, text, attrs, pair, nullptr);
}

// The curses cell last made in a flush and the buffer cell it was made of:
// a run of equal cells (blanks, a frame's line) is made once.
struct TMadeCell {
    bool Made = false;
    TCell From;
    cchar_t Cell{};
};

}  // namespace

// Writes one cell.
void TCursesOutput::PutCell(int x, int y, char32_t c, const TLook& look) {
    cchar_t cell;
    MakeCell(c, look.Attrs, look.Pair, Utf8, cell);
    // At the bottom-right corner the cursor cannot move on and ncurses
    // reports an error, but the cell is set; stdscr does not scroll.
    mvwadd_wch(stdscr, y, x, &cell);
}

void TCursesOutput::ShowNotice() {
    if (Notice && NoticeSize == ScreenSize) return;
    Notice = true;
    NoticeSize = ScreenSize;
    Forget();
    werase(stdscr);
    for (const TNoticeRow& row : SizeNotice(ProgramName, ScreenSize)) {
        for (size_t i = 0; i < row.Text.size(); ++i) {
            PutCell(row.At.X + static_cast<int>(i), row.At.Y, row.Text[i], TLook{});
        }
    }
    if (Cursor) curs_set(0);
    Cursor = false;
    if (ClearNext) clearok(curscr, TRUE);
    ClearNext = false;
    wnoutrefresh(stdscr);
    doupdate();
}

void TCursesOutput::Forget() {
    Shown.clear();
    ShownWidth = ShownHeight = 0;
}

void TCursesOutput::FollowSize() {
    int h, w;
    getmaxyx(stdscr, h, w);
    ScreenSize = {w, h};
    Forget();
    Notice = false;
    ClearNext = true;
}

void TCursesOutput::Flush(const TScreenBuffer& buffer, TPoint cursor, bool cursorVisible) {
    if (ScreenSize.X < MinScreenWidth || ScreenSize.Y < MinScreenHeight) {
        ShowNotice();
        return;
    }
    if (Notice) {
        Notice = false;
        werase(stdscr);
        ClearNext = true;
    }
    int w = std::min(ScreenSize.X, buffer.Width());
    int h = std::min(ScreenSize.Y, buffer.Height());
    bool changed = false;
    if (ShownWidth != w || ShownHeight != h || Shown.empty()) {
        // No cell matches this one, so every cell is drawn.
        Shown.assign(static_cast<size_t>(w) * h, TCell{0xFFFFFFFF, 0});
        ShownWidth = w;
        ShownHeight = h;
        werase(stdscr);
        changed = true;
    }
    // The program marks the buffer when a view writes a cell; an unmarked
    // buffer is as last shown, which spares the comparison on every idle turn.
    TMadeCell made;
    for (int y = 0; y < h && (changed || buffer.Dirty); ++y) {
        for (int x = 0; x < w; ++x) {
            const TCell& cell = buffer.At(x, y);
            TCell& shown = Shown[static_cast<size_t>(y) * w + x];
            if (cell == shown) continue;
            if (!made.Made || !(made.From == cell)) {
                const TLook look = Look(cell.Attr);
                MakeCell(cell.Ch, look.Attrs, look.Pair, Utf8, made.Cell);
                made.Made = true;
                made.From = cell;
            }
            // As in PutCell, the bottom-right corner is set despite the error.
            mvwadd_wch(stdscr, y, x, &made.Cell);
            shown = cell;
            changed = true;
        }
    }
    bool visible = cursorVisible && cursor.X >= 0 && cursor.Y >= 0 && cursor.X < w && cursor.Y < h;
    if (visible != Cursor) {
        curs_set(visible ? 1 : 0);
        Cursor = visible;
        changed = true;
    }
    if (visible && cursor != ShownCursor) changed = true;
    ShownCursor = visible ? cursor : TPoint{-1, -1};
    if (!changed) return;
    if (visible) wmove(stdscr, cursor.Y, cursor.X);
    if (ClearNext) clearok(curscr, TRUE);
    ClearNext = false;
    wnoutrefresh(stdscr);
    doupdate();
}

}  // namespace tui
