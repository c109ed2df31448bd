/*
 * Keeps Delta in step with two scroll bars. A move is made on a bar, which clamps it and
 * broadcasts the change; HandleEvent then calls ScrollDraw, which copies the bars' values into
 * Delta and redraws. ScrollTo, SetLimit and ChangeBounds may move both bars, so they raise
 * DrawLock meanwhile: ScrollDraw then only sets DrawFlag, and the drawing waits until both bars
 * are set.
 */
#include "tui/scroller.h"

#include "tui/commands.h"

namespace tui {

TScroller::TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar) {
    Options |= ofSelectable;
    EventMask |= evBroadcast | evMouseWheel;
    ShowBar(HScrollBar);
    ShowBar(VScrollBar);
}

void TScroller::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.What == evBroadcast && event.Message.Command == cmScrollBarChanged) {
        void* bar = event.Message.InfoPtr;
        // Without the null test a broadcast that carries no bar would match an absent one.
        if (bar && (bar == HScrollBar || bar == VScrollBar)) ScrollDraw();
    } else if (event.What == evMouseWheel) {
        TScrollBar* bar = VScrollBar ? VScrollBar : HScrollBar;
        if (bar) {
            bar->SetValue(bar->Value + event.Mouse.Wheel * TScrollBar::WheelLines * bar->ArrowStep);
            ClearEvent(event);
        }
    }
}

void TScroller::ChangeBounds(const TRect& bounds) {
    TView::ChangeBounds(bounds);
    ++DrawLock;
    SetBars();
    ScrollDraw();
    --DrawLock;
    // The owner redraws everything after a change of bounds.
    DrawFlag = false;
}

const TPalette* TScroller::GetPalette() const {
    static const TPalette palette = {6, 7};
    return &palette;
}

void TScroller::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    if (state & (sfActive | sfSelected)) {
        ShowBar(HScrollBar);
        ShowBar(VScrollBar);
    }
}

void TScroller::ShowBar(TScrollBar* bar) {
    if (!bar) return;
    if (GetState(sfActive | sfSelected)) {
        bar->Show();
    } else {
        bar->Hide();
    }
}

void TScroller::ScrollTo(int x, int y) {
    ++DrawLock;
    if (HScrollBar) HScrollBar->SetValue(x);
    if (VScrollBar) VScrollBar->SetValue(y);
    // Also when the bars' broadcast cannot reach this view yet (before it
    // is inserted).
    ScrollDraw();
    --DrawLock;
    CheckDraw();
}

void TScroller::SetLimit(int x, int y) {
    Limit = {x, y};
    ++DrawLock;
    SetBars();
    ScrollDraw();
    --DrawLock;
    CheckDraw();
}

void TScroller::CheckDraw() {
    if (DrawLock == 0 && DrawFlag) {
        DrawFlag = false;
        DrawView();
    }
}

void TScroller::SetBars() {
    // A limit of 200 in a view 80 wide gives 0 to 120. A limit below the size gives a negative
    // maximum, which SetParams raises to 0.
    if (HScrollBar) HScrollBar->SetParams(HScrollBar->Value, 0, Limit.X - Size.X, Size.X, 1);
    if (VScrollBar) VScrollBar->SetParams(VScrollBar->Value, 0, Limit.Y - Size.Y, Size.Y, 1);
}

void TScroller::ScrollDraw() {
    TPoint d = {HScrollBar ? HScrollBar->Value : Delta.X, VScrollBar ? VScrollBar->Value : Delta.Y};
    // ScrollTo and SetLimit call this again after the broadcasts, which may have moved Delta
    // already; the second call then ends here.
    if (d == Delta) return;
    Delta = d;
    if (DrawLock > 0) {
        DrawFlag = true;
    } else {
        DrawView();
    }
}

}  // namespace tui
