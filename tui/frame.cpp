/*
 * Paints a window's border row by row and turns mouse presses on it into window commands or drags.
 * What is shown and what can be hit both follow from the owning window's Flags, Size and Number,
 * looked up through Owner when needed. Closing and zooming are queued as command events, while
 * moving and resizing call Locate on the window from inside a mouse loop.
 */
#include "tui/frame.h"

#include <algorithm>

#include "tui/commands.h"
#include "tui/group.h"
#include "tui/text.h"
#include "tui/window.h"
#include "unicode/utf8.h"

namespace tui {

namespace {

struct TBorder {
    char32_t TopLeft, TopRight, BottomLeft, BottomRight, Horizontal, Vertical;
};

constexpr TBorder ActiveBorder = {U'╔', U'╗', U'╚', U'╝', U'═', U'║'};
constexpr TBorder PassiveBorder = {U'┌', U'┐', U'└', U'┘', U'─', U'│'};

constexpr int IconWidth = 3;
constexpr int CloseIconX = 2;
// Columns the title leaves free: the corners and the icons on each side.
constexpr int TitleMargin = 10;
// More room given up when the number stands left of the zoom icon.
constexpr int NumberBesideZoom = 6;
// A window is never resized below this, unless it started out smaller.
constexpr TPoint MinWindowSize = {16, 6};

// At width 80 the icon covers columns 75 to 77, which leaves one border cell before the corner in
// column 79.
int ZoomIconX(int width) {
    return width - 5;
}

bool ShowsNumber(const TWindow& w) {
    return w.Number >= 1 && w.Number <= 9;
}

// At width 80 the number stands in column 73, two columns left of a zoom icon, or in column 77
// without one.
int NumberX(const TWindow& w) {
    return (w.Flags & wfZoom) ? w.Size.X - 7 : w.Size.X - 3;
}

// The lower bound wins when lo exceeds hi, so a window larger than its owner is held at the
// owner's top left. std::clamp would be undefined there.
int Clamp(int value, int lo, int hi) {
    return std::max(lo, std::min(value, hi));
}

void PutIcon(TDrawBuffer& b, int x, char32_t symbol, uint8_t line, uint8_t icon) {
    b.MoveChar(x, U'[', line, 1);
    b.MoveChar(x + 1, symbol, icon, 1);
    b.MoveChar(x + 2, U']', line, 1);
}

}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
    GrowMode = gfGrowHiX | gfGrowHiY;
}

// Null without an owner or when the owner is no TWindow; such a frame still draws its lines but
// answers no clicks.
TWindow* TFrame::Window() const {
    return dynamic_cast<TWindow*>(Owner);
}

// The title is centred, so room taken on the right is lost on the left too. Width 40 gives 30
// characters, or 24 beside a number and a zoom icon: columns 8 to 31, with the number in column
// 33.
int TFrame::TitleRoom() const {
    int room = Size.X - TitleMargin;
    if (const TWindow* w = Window(); w && ShowsNumber(*w) && (w->Flags & wfZoom)) {
        room -= NumberBesideZoom;
    }
    return std::max(room, 0);
}

void TFrame::Draw() {
    if (Size.X <= 0 || Size.Y <= 0) return;
    const TWindow* w = Window();
    bool active = GetState(sfActive);
    const TBorder& border = active ? ActiveBorder : PassiveBorder;
    uint8_t line = MapColor(active ? 2 : 1);
    uint8_t icon = MapColor(3);
    int right = Size.X - 1;

    TDrawBuffer top;
    top.MoveChar(0, border.Horizontal, line, Size.X);
    top.PutChar(0, border.TopLeft);
    top.PutChar(right, border.TopRight);
    if (w) {
        int room = TitleRoom();
        // Cut here as well, so the title fits whatever length GetTitle returns.
        std::string title =
            room > 0 ? std::string(unicode::CutChars(w->GetTitle(room), room)) : std::string();
        int len = static_cast<int>(unicode::CountChars(title));
        if (len > 0) {
            int x = (Size.X - len) / 2;
            top.MoveChar(x - 1, U' ', line, 1);
            top.MoveStr(x, title, line);
            top.MoveChar(x + len, U' ', line, 1);
        }
        // Number and icons go on after the title, because its blanks can share cells with the
        // brackets: at width 40 a title of 30 characters puts blanks in columns 4 and 35.
        if (ShowsNumber(*w)) top.PutChar(NumberX(*w), static_cast<char32_t>(U'0' + w->Number));
        if (active && (w->Flags & wfClose)) PutIcon(top, CloseIconX, U'■', line, icon);
        if (active && (w->Flags & wfZoom)) {
            // Judged by size alone, so a window resized by hand to its owner's size shows the same
            // arrow.
            bool zoomed = w->Owner && w->Size == w->Owner->Size;
            PutIcon(top, ZoomIconX(Size.X), zoomed ? U'↕' : U'↑', line, icon);
        }
    }
    WriteLine(0, 0, Size.X, 1, top);
    // With a height of 1 the bottom line would land on row 0 and overwrite the title.
    if (Size.Y < 2) return;

    TDrawBuffer middle;
    middle.MoveChar(0, U' ', line, Size.X);
    middle.PutChar(0, border.Vertical);
    middle.PutChar(right, border.Vertical);
    WriteLine(0, 1, Size.X, Size.Y - 2, middle);

    TDrawBuffer bottom;
    bottom.MoveChar(0, border.Horizontal, line, Size.X);
    bottom.PutChar(0, border.BottomLeft);
    bottom.PutChar(right, border.BottomRight);
    // The corner that resizes shows in the icon colour.
    if (active && w && (w->Flags & wfGrow)) {
        // These two cells are the ones HandleEvent accepts as the resize corner.
        bottom.PutAttribute(right, icon);
        bottom.PutAttribute(right - 1, icon);
    }
    WriteLine(0, Size.Y - 1, Size.X, 1, bottom);
}

void TFrame::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    if (state & (sfActive | sfDragging)) DrawView();
}

const TPalette* TFrame::GetPalette() const {
    static const TPalette palette = {1, 2, 3};
    return &palette;
}

// The icons are tested before the rest of the top line, so a press on one never starts a move.
// Once the window and its owner are known, the press is cleared at the end even if it hit nothing.
void TFrame::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.What != evMouseDown) return;
    TWindow* w = Window();
    if (!w || !w->Owner) return;
    TPoint p = MakeLocal(event.Mouse.Where);
    bool active = GetState(sfActive);
    auto over = [&](int x) { return p.Y == 0 && p.X >= x && p.X < x + IconWidth; };
    auto send = [&](uint16_t command) {
        // Queued rather than handled here: closing destroys the window and
        // with it this frame.
        TEvent e = TEvent::Command(command);
        e.Message.InfoPtr = w;
        PutEvent(e);
    };

    if (active && (w->Flags & wfClose) && over(CloseIconX)) {
        if (TrackIcon(event, CloseIconX)) send(cmClose);
    } else if (active && (w->Flags & wfZoom) && over(ZoomIconX(Size.X))) {
        if (TrackIcon(event, ZoomIconX(Size.X))) send(cmZoom);
    } else if (p.Y == 0) {
        if ((w->Flags & wfZoom) && event.Mouse.DoubleClick) {
            send(cmZoom);
        } else if (w->Flags & wfMove) {
            DragMove(event);
        }
    } else if (p.Y == Size.Y - 1 && p.X >= Size.X - 2 && (w->Flags & wfGrow)) {
        DragGrow(event);
    }
    ClearEvent(event);
}

bool TFrame::TrackIcon(TEvent& event, int x) {
    while (MouseEvent(event, evMouseMove)) {
    }
    // The event now holds the release, so sliding off the icon before letting go cancels the
    // command.
    TPoint p = MakeLocal(event.Mouse.Where);
    return p.Y == 0 && p.X >= x && p.X < x + IconWidth;
}

// Relies on HandleEvent having checked that the window and its owner exist.
void TFrame::DragMove(TEvent& event) {
    TWindow& w = *Window();
    TRect limits = w.Owner->GetExtent();
    // A window at (10, 5) grabbed at (14, 5) gives (-4, 0); with the mouse at (20, 8) its origin
    // becomes (16, 8).
    TPoint offset = w.Origin - w.Owner->MakeLocal(event.Mouse.Where);
    bool more = true;
    while (more) {
        // The result is tested only after Locate, so the release position still counts.
        more = MouseEvent(event, evMouseMove);
        TPoint o = w.Owner->MakeLocal(event.Mouse.Where) + offset;
        // The whole window stays on the desktop.
        o.X = Clamp(o.X, limits.A.X, limits.B.X - w.Size.X);
        o.Y = Clamp(o.Y, limits.A.Y, limits.B.Y - w.Size.Y);
        w.Locate(TRect(o, o + w.Size));
    }
}

void TFrame::DragGrow(TEvent& event) {
    TWindow& w = *Window();
    TRect limits = w.Owner->GetExtent();
    TPoint start = w.Size;
    // Where the corner was grabbed, relative to the bottom right cell.
    TPoint offset = w.Size - (w.Owner->MakeLocal(event.Mouse.Where) - w.Origin);
    bool more = true;
    while (more) {
        more = MouseEvent(event, evMouseMove);
        // A 30 x 10 window grabbed at its cell (29, 9) has offset (1, 1); the mouse on cell (34,
        // 9) then asks for 35 x 10.
        TPoint s = w.Owner->MakeLocal(event.Mouse.Where) - w.Origin + offset;
        // Using start keeps a window that began below the minimum from jumping up to it at the
        // first movement.
        s.X = Clamp(s.X, std::min(MinWindowSize.X, start.X), limits.B.X - w.Origin.X);
        s.Y = Clamp(s.Y, std::min(MinWindowSize.Y, start.Y), limits.B.Y - w.Origin.Y);
        w.Locate(TRect(w.Origin, w.Origin + s));
    }
}

}  // namespace tui
