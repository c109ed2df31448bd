/*
 * Implements a framed, titled window on top of a group: it reacts to close, zoom and
 * select-by-number events, picks one of three palettes and places scroll bars on its border.
 * Events go to the group first, and the window acts on what is left uncleared. Closing takes the
 * window out of its owner and destroys it, unless it is modal.
 */
#include "tui/window.h"

#include "tui/commands.h"
#include "tui/frame.h"
#include "tui/scroll_bar.h"

namespace tui {

TWindow::TWindow(const TRect& bounds, std::string title, int number)
    : TGroup(bounds), Title(std::move(title)), Number(number), ZoomRect(bounds) {
    Options |= ofSelectable | ofTopSelect;
    State |= sfShadow;
    // The group owns the frame; Frame is only a pointer to it.
    Frame = Insert(std::make_unique<TFrame>(GetExtent()));
}

TWindow::~TWindow() = default;

std::string TWindow::GetTitle(int) const {
    return Title;
}

void TWindow::HandleEvent(TEvent& event) {
    TGroup::HandleEvent(event);
    // A command without a sender applies to whichever window receives it; one that names a window
    // is left for that window.
    auto forMe = [&] { return event.Message.InfoPtr == nullptr || event.Message.InfoPtr == this; };
    if (event.What == evCommand) {
        switch (event.Message.Command) {
            case cmClose:
                if ((Flags & wfClose) && forMe()) {
                    ClearEvent(event);
                    Close();  // may destroy this window: nothing after it
                    return;
                }
                break;
            case cmZoom:
                if ((Flags & wfZoom) && forMe()) {
                    Zoom();
                    ClearEvent(event);
                }
                break;
            default:
                break;
        }
    } else if (event.What == evBroadcast && event.Message.Command == cmSelectWindowNum) {
        if (event.Message.InfoInt == Number && (Options & ofSelectable)) {
            Select();
            ClearEvent(event);
        }
    }
}

// The nested call carries only sfActive, so it goes one level deep.
void TWindow::SetState(uint16_t state, bool enable) {
    TGroup::SetState(state, enable);
    // The selected window is the active one; its children (the frame, the
    // scrollers) follow sfActive.
    if (state & sfSelected) SetState(sfActive, enable);
}

// Entries are colour numbers for the owner's palette, not attributes.
const TPalette* TWindow::GetPalette() const {
    static const TPalette blue = {8, 9, 10, 11, 12, 13, 14, 15};
    static const TPalette cyan = {16, 17, 18, 19, 20, 21, 22, 23};
    static const TPalette gray = {24, 25, 26, 27, 28, 29, 30, 31};
    switch (Palette) {
        case TWindowPalette::Cyan:
            return &cyan;
        case TWindowPalette::Gray:
            return &gray;
        case TWindowPalette::Blue:
            break;
    }
    return &blue;
}

// A modal window only ends its modal state here. Otherwise Valid may refuse; if it agrees, Remove
// hands over ownership and self destroys the window on leaving the block.
void TWindow::Close() {
    if (GetState(sfModal)) {
        EndModal(cmCancel);
    } else if (Owner && Valid(cmClose)) {
        std::unique_ptr<TView> self = Owner->Remove(this);
    }
}

// A window that already fills its owner returns to ZoomRect, which holds the constructor's bounds
// until the first zoom.
void TWindow::Zoom() {
    if (!Owner) return;
    TRect whole = Owner->GetExtent();
    if (GetBounds() != whole) {
        ZoomRect = GetBounds();
        Locate(whole);
    } else {
        Locate(ZoomRect);
    }
}

TScrollBar* TWindow::StandardScrollBar(uint16_t options) {
    TRect r = GetExtent();
    // In a 40 by 10 window the vertical bar takes (39,1)-(40,9) and the horizontal one
    // (2,9)-(38,10), both on the border and clear of the corners.
    TRect bounds = (options & sbVertical) ? TRect(r.B.X - 1, r.A.Y + 1, r.B.X, r.B.Y - 1)
                                          : TRect(r.A.X + 2, r.B.Y - 1, r.B.X - 2, r.B.Y);
    auto bar = std::make_unique<TScrollBar>(bounds);
    if (options & sbHandleKeyboard) bar->Options |= ofPostProcess;
    return Insert(std::move(bar));
}

}  // namespace tui
