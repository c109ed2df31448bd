/*
 * Draws a caption and hands the focus to the linked view on a click or hot key. The highlight is
 * not set by that step: Light changes when the link's own focus broadcast arrives, so it is right
 * however the focus moved.
 */
#include "tui/label.h"

#include "tui/commands.h"
#include "tui/group.h"
#include "tui/keys.h"
#include "tui/root_group.h"
#include "tui/text.h"

namespace tui {

namespace {

// In monochrome a selected label looks like any other, so it gets a marker.
constexpr char32_t SelectedMarker = U'\u25BA';

}  // namespace

TLabel::TLabel(const TRect& bounds, std::string text, TView* link)
    : TStaticText(bounds, std::move(text)), Link(link) {
    Options |= ofPreProcess | ofPostProcess;
    EventMask |= evBroadcast;
}

const TPalette* TLabel::GetPalette() const {
    static const TPalette palette = {7, 8, 9, 9};
    return &palette;
}

void TLabel::Draw() {
    // The low byte picks the text colour and the high byte the hot letter's, as indexes into the
    // palette below.
    uint16_t pair = Light ? GetColor(0x0402) : GetColor(0x0301);
    TDrawBuffer b;
    b.MoveChar(0, U' ', pair & 0xFF, Size.X);
    b.MoveCStr(1, Text, pair);
    if (TRootGroup* root = RootGroup(); Light && root && root->Mode() == ScreenMode::Monochrome) {
        b.PutChar(0, SelectedMarker);
    }
    WriteLine(0, 0, Size.X, 1, b);
    // The buffer is reused as a blank line for the rows under the caption.
    b.MoveChar(0, U' ', pair & 0xFF, Size.X);
    if (Size.Y > 1) WriteLine(0, 1, Size.X, Size.Y - 1, b);
}

void TLabel::FocusLink() {
    // A missing, disabled or unselectable link leaves the focus where it is, yet the caller still
    // consumes the event.
    if (Link && (Link->Options & ofSelectable) && !Link->GetState(sfDisabled)) Link->Select();
}

void TLabel::HandleEvent(TEvent& event) {
    TStaticText::HandleEvent(event);
    if (event.What == evMouseDown) {
        FocusLink();
        ClearEvent(event);
    } else if (event.What == evKeyDown) {
        char32_t hot = HotKeyOf(Text);
        char alt = AltKeyChar(event.KeyDown.KeyCode);
        // Alt+letter works in either phase; the bare letter waits for post-processing, or it would
        // be taken from a focused text field.
        bool postProcess = Owner && Owner->Phase == TGroup::TPhase::PostProcess;
        if (hot != 0 && ((alt != 0 && static_cast<char32_t>(alt) == hot) ||
                         (alt == 0 && postProcess && AsciiLower(event.KeyDown.CharCode) == hot))) {
            FocusLink();
            ClearEvent(event);
        }
    } else if (event.What == evBroadcast && Link && event.Message.InfoPtr == Link &&
               (event.Message.Command == cmReceivedFocus ||
                event.Message.Command == cmReleasedFocus)) {
        // The broadcast is one of the two focus commands and names this link, so anything but
        // cmReceivedFocus means the focus left.
        Light = event.Message.Command == cmReceivedFocus;
        DrawView();
    }
}

}  // namespace tui
