/*
 * Maps a value within a range to a thumb cell on a bar, and turns clicks, drags, the wheel and
 * keys back into values. The input code works out a target without checking it and hands it to
 * SetValue; that, SetRange and SetStep end in SetParams, which clamps, stores, redraws and, when
 * Value moved, calls ScrollDraw to tell the owner. Drawing and hit testing share ThumbPos, so a
 * click meets the thumb where it was drawn.
 */
#include "tui/scroll_bar.h"

#include <algorithm>
#include <span>

#include "tui/commands.h"
#include "tui/group.h"
#include "tui/keys.h"

namespace tui {

namespace {

struct TBarGlyphs {
    char32_t Less, More, Page, Thumb;
};

constexpr TBarGlyphs VerticalGlyphs = {U'▲', U'▼', U'▒', U'■'};
constexpr TBarGlyphs HorizontalGlyphs = {U'◄', U'►', U'▒', U'■'};

enum class TMove { Back, Forth, PageBack, PageForth, Start, End };

struct TKeyMove {
    uint16_t Key;
    TMove Move;
};

constexpr TKeyMove VerticalKeys[] = {
    {kbUp, TMove::Back},        {kbDown, TMove::Forth},   {kbPgUp, TMove::PageBack},
    {kbPgDn, TMove::PageForth}, {kbHome, TMove::Start},   {kbCtrlPgUp, TMove::Start},
    {kbEnd, TMove::End},        {kbCtrlPgDn, TMove::End},
};

constexpr TKeyMove HorizontalKeys[] = {
    {kbLeft, TMove::Back},           {kbRight, TMove::Forth},    {kbCtrlLeft, TMove::PageBack},
    {kbCtrlRight, TMove::PageForth}, {kbCtrlHome, TMove::Start}, {kbCtrlEnd, TMove::End},
};

}  // namespace

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds), Vertical(bounds.Width() == 1) {
    // The bar keeps to the right or the bottom edge of a growing owner.
    GrowMode = Vertical ? gfGrowLoX | gfGrowHiX | gfGrowHiY : gfGrowLoY | gfGrowHiX | gfGrowHiY;
    EventMask |= evMouseWheel;
}

int TScrollBar::Length() const {
    return Vertical ? Size.Y : Size.X;
}

// Rounds to the nearest cell by adding half the range before dividing. On a bar 10 long, track is
// 7; Value 50 in 0 to 100 gives (350 + 50) / 100 = 4, so cell 5, and Value 100 gives cell 8, the
// last before the arrow.
int TScrollBar::ThumbPos() const {
    int track = Length() - 3;  // thumb positions beyond the first
    if (Max <= Min || track <= 0) return 1;
    long range = static_cast<long>(Max) - Min;
    return 1 + static_cast<int>(((Value - Min) * static_cast<long>(track) + range / 2) / range);
}

// The reverse of ThumbPos, with pos clamped so that a mouse beyond the track gives Min or Max. On
// a bar 10 long with 0 to 100, cell 5 gives (400 + 3) / 7 = 57: cells are coarser than values, so
// the round trip need not return the same value.
int TScrollBar::ValueAt(int pos) const {
    int track = Length() - 3;
    if (Max <= Min || track <= 0) return Min;
    pos = std::clamp(pos, 1, track + 1);
    long range = static_cast<long>(Max) - Min;
    return Min + static_cast<int>(((pos - 1) * range + track / 2) / track);
}

void TScrollBar::Draw() {
    const TBarGlyphs& g = Vertical ? VerticalGlyphs : HorizontalGlyphs;
    uint8_t page = MapColor(1);
    uint8_t controls = MapColor(2);
    int n = Length();
    TDrawBuffer b;
    b.MoveChar(0, g.Page, page, n);
    if (n >= 3) b.MoveChar(ThumbPos(), g.Thumb, controls, 1);
    b.MoveChar(0, g.Less, controls, 1);
    if (n >= 2) b.MoveChar(n - 1, g.More, controls, 1);
    if (Vertical) {
        // b holds the bar as one row, so a vertical bar writes cell y of it at row y.
        for (int y = 0; y < n; ++y) WriteBuf(0, y, 1, 1, b.Data() + y);
    } else {
        WriteLine(0, 0, n, 1, b);
    }
}

const TPalette* TScrollBar::GetPalette() const {
    static const TPalette palette = {4, 5};  // page, controls
    return &palette;
}

void TScrollBar::SetParams(int value, int min, int max, int pageStep, int arrowStep) {
    // A scroller whose area is smaller than its view passes a max below min; clamp needs them in
    // order, so the range becomes the single value min.
    max = std::max(max, min);
    value = std::clamp(value, min, max);
    bool moved = value != Value;
    if (moved || min != Min || max != Max || pageStep != PageStep || arrowStep != ArrowStep) {
        Value = value;
        Min = min;
        Max = max;
        PageStep = pageStep;
        ArrowStep = arrowStep;
        // The fields are stored before this, so the redraw and the listeners of the broadcast read
        // the new state. Shrinking 0 to 100 down to 0 to 50 with Value 90 moves it to 50 and
        // broadcasts; a range change that leaves Value alone only redraws.
        DrawView();
        if (moved) ScrollDraw();
    }
}

void TScrollBar::SetRange(int min, int max) {
    SetParams(Value, min, max, PageStep, ArrowStep);
}

void TScrollBar::SetStep(int pageStep, int arrowStep) {
    SetParams(Value, Min, Max, pageStep, arrowStep);
}

void TScrollBar::SetValue(int value) {
    SetParams(value, Min, Max, PageStep, ArrowStep);
}

void TScrollBar::ScrollDraw() {
    Message(Owner, evBroadcast, cmScrollBarChanged, this);
}

int TScrollBar::StepAt(int pos) const {
    if (pos <= 0) return -ArrowStep;
    if (pos >= Length() - 1) return ArrowStep;
    int thumb = ThumbPos();
    if (pos < thumb) return -PageStep;
    if (pos > thumb) return PageStep;
    return 0;
}

void TScrollBar::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    switch (event.What) {
        case evMouseDown: {
            auto along = [&] {
                TPoint p = MakeLocal(event.Mouse.Where);
                return Vertical ? p.Y : p.X;
            };
            int pos = along();
            int step = StepAt(pos);
            if (step == 0) {
                // Dragging the thumb; the value follows it.
                while (true) {
                    bool more = MouseEvent(event, evMouseMove);
                    SetValue(ValueAt(along()));
                    // Tested after the value is set, so the position that ends the drag counts
                    // too.
                    if (!more) break;
                }
            } else {
                // Steps again on every auto-repeat while the button stays
                // down over the same part (a page area until the thumb
                // reaches the mouse).
                SetValue(Value + step);
                while (MouseEvent(event, evMouseAuto)) {
                    // The step is compared with its sign, so once the thumb has passed the mouse,
                    // the opposite step does not pull it back.
                    if (GetExtent().Contains(MakeLocal(event.Mouse.Where)) &&
                        StepAt(along()) == step) {
                        SetValue(Value + step);
                    }
                }
            }
            ClearEvent(event);
            break;
        }
        case evMouseWheel:
            SetValue(Value + event.Mouse.Wheel * WheelLines * ArrowStep);
            ClearEvent(event);
            break;
        case evKeyDown:
            // A hidden bar leaves its keys to other views.
            if (GetState(sfVisible)) {
                if (std::optional<int> target = KeyTarget(event.KeyDown.KeyCode)) {
                    SetValue(*target);
                    ClearEvent(event);
                }
            }
            break;
        default:
            break;
    }
}

std::optional<int> TScrollBar::KeyTarget(uint16_t keyCode) const {
    std::span<const TKeyMove> keys = Vertical ? std::span<const TKeyMove>(VerticalKeys)
                                              : std::span<const TKeyMove>(HorizontalKeys);
    for (const TKeyMove& k : keys) {
        if (k.Key != keyCode) continue;
        switch (k.Move) {
            case TMove::Back:
                return Value - ArrowStep;
            case TMove::Forth:
                return Value + ArrowStep;
            case TMove::PageBack:
                return Value - PageStep;
            case TMove::PageForth:
                return Value + PageStep;
            case TMove::Start:
                return Min;
            case TMove::End:
                return Max;
        }
    }
    return std::nullopt;
}

}  // namespace tui
