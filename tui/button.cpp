/*
 * Draws a push button and turns mouse, key and broadcast events into Press, which sends the
 * button's command. HandleEvent sorts the events; a mouse press stays in TrackMouse until the
 * release. Down and AmDefault hold what Draw shows beyond the view's own state, so code that
 * changes them has to see to a redraw. Buttons agree on the default role only through broadcasts
 * to their owner, without knowing each other.
 */
#include "tui/button.h"

#include <algorithm>

#include "tui/commands.h"
#include "tui/group.h"
#include "tui/keys.h"
#include "tui/text.h"
#include "unicode/utf8.h"

namespace tui {

namespace {

// These count from one into the palette of GetPalette, so NormalColor is its entry 10 and
// ShadowColor its entry 15; both orders must change together.
constexpr uint8_t NormalColor = 1;
constexpr uint8_t DefaultColor = 2;
constexpr uint8_t FocusedColor = 3;
constexpr uint8_t DisabledColor = 4;
constexpr uint8_t ShortcutColor = 5;
constexpr uint8_t ShadowColor = 6;

constexpr char32_t ShadowTop = U'\u2584';     // lower half block, beside the top face line
constexpr char32_t ShadowSide = U'\u2588';    // full block, beside further face lines
constexpr char32_t ShadowBottom = U'\u2580';  // upper half block, under the face

}  // namespace

TButton::TButton(const TRect& bounds, std::string title, uint16_t command, uint8_t flags)
    : TView(bounds),
      Title(std::move(title)),
      Command(command),
      Flags(flags),
      AmDefault((flags & bfDefault) != 0) {
    // The pre- and post-process options let key events reach the button without the focus, which
    // the hot letter needs.
    Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    // Without this bit cmDefault and the grab and release broadcasts would not arrive.
    EventMask |= evBroadcast;
}

const TPalette* TButton::GetPalette() const {
    static const TPalette palette = {10, 11, 12, 13, 14, 15};
    return &palette;
}

// Leaves one column and one line for the shadow: a 12 by 2 button has an 11 by 1 face. A side of
// one cell is all face.
TRect TButton::FaceRect() const {
    return {0, 0, std::max(1, Size.X - 1), std::max(1, Size.Y - 1)};
}

void TButton::Draw() {
    uint8_t text = NormalColor;
    // The order is the priority: disabled hides focus, and focus hides the default colour.
    if (GetState(sfDisabled)) {
        text = DisabledColor;
    } else if (Focused()) {
        text = FocusedColor;
    } else if (AmDefault) {
        text = DefaultColor;
    }
    uint8_t hot = GetState(sfDisabled) ? DisabledColor : ShortcutColor;
    // The low byte colours the plain text, the high byte the hot letter.
    uint16_t textPair = static_cast<uint16_t>(MapColor(text) | MapColor(hot) << 8);
    uint8_t shadow = MapColor(ShadowColor);

    // Pushed in, the face moves one cell right onto its shadow, which vanishes.
    TRect face = FaceRect();
    int shift = Down ? 1 : 0;
    int titleLen = static_cast<int>(CStrLen(Title));
    // A title of 4 on a face of 11 starts at column 3; one wider than the face starts at 0 and is
    // cut.
    int titleX = (Flags & bfLeftJust) ? 1 : std::max(0, (face.B.X - titleLen) / 2);
    int titleY = (face.B.Y - 1) / 2;
    for (int y = 0; y < Size.Y; ++y) {
        TDrawBuffer b;
        // The whole line is filled first, so cells that face and shadow leave free, such as column
        // 0 when pushed in, are not left undefined.
        b.MoveChar(0, U' ', shadow, Size.X);
        if (y < face.B.Y) {
            b.MoveChar(shift, U' ', textPair & 0xFF, face.B.X);
            if (y == titleY) b.MoveCStr(shift + titleX, CutTitle(face.B.X - titleX), textPair);
            // With a width of one the face takes the only column and there is no cell beside it.
            if (!Down && Size.X > 1) b.MoveChar(face.B.X, y == 0 ? ShadowTop : ShadowSide, 0, 1);
        } else if (!Down) {
            b.MoveChar(1, ShadowBottom, 0, Size.X - 1);
        }
        WriteLine(0, y, Size.X, 1, b);
    }
}

std::string TButton::CutTitle(int room) const {
    // Cuts the shown characters, keeping the ~ markers they carry.
    std::string out;
    int shown = 0;
    for (size_t pos = 0; pos < Title.size();) {
        size_t start = pos;
        const unicode::TDecoded d = unicode::Decode(Title, pos);
        const char32_t c = d.CodePoint;
        pos += d.Length;
        // Markers take no room: "~O~pen" with room for 2 gives "~O~p".
        if (c != U'~' && shown++ >= room) break;
        out.append(Title, start, pos - start);
    }
    return out;
}

void TButton::HandleEvent(TEvent& event) {
    if (event.What == evMouseDown) {
        TView::HandleEvent(event);  // takes the focus; the click goes on to press
        TrackMouse(event);
        ClearEvent(event);
        return;
    }
    TView::HandleEvent(event);
    if (event.What == evKeyDown) {
        char32_t hot = HotKeyOf(Title);
        uint16_t code = event.KeyDown.KeyCode;
        bool postProcess = Owner && Owner->Phase == TGroup::TPhase::PostProcess;
        char alt = AltKeyChar(code);
        // Both zero tests are needed, or a title without a hot letter would match every key
        // without Alt.
        bool altHit = hot != 0 && alt != 0 && static_cast<char32_t>(alt) == hot;
        bool bareHit =
            hot != 0 && postProcess && alt == 0 && AsciiLower(event.KeyDown.CharCode) == hot;
        bool spaceHit = Focused() && code == kbSpace;
        if (altHit || bareHit || spaceHit) {
            Press();
            ClearEvent(event);
        }
    } else if (event.What == evBroadcast) {
        switch (event.Message.Command) {
            case cmDefault:
                // A disabled default button leaves the event uncleared.
                if (AmDefault && !GetState(sfDisabled)) {
                    Press();
                    ClearEvent(event);
                }
                break;
            case cmGrabDefault:
            case cmReleaseDefault:
                if ((Flags & bfDefault) && event.Message.InfoPtr != this) {
                    // A grab by another button ends the role here, a release brings it back. The
                    // event is not cleared, so other views can see it too.
                    AmDefault = event.Message.Command == cmReleaseDefault;
                    DrawView();
                }
                break;
            default:
                break;
        }
    }
}

void TButton::TrackMouse(TEvent& event) {
    TRect face = FaceRect();
    for (;;) {
        // Tested before the check for the release, so the place of the release itself decides.
        bool inside = face.Contains(MakeLocal(event.Mouse.Where));
        if (inside != Down) {
            Down = inside;
            DrawView();
        }
        if (event.What == evMouseUp) break;
        MouseEvent(event, evMouseMove | evMouseAuto);
    }
    if (Down) {
        // Drawn released before Press, whose effects may be long or change the screen.
        Down = false;
        DrawView();
        Press();
    }
}

void TButton::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    // Comes before DrawView, so the button is drawn with its new default role.
    if (state & sfFocused) MakeDefault(enable);
    if (state & (sfFocused | sfSelected | sfActive | sfDisabled)) DrawView();
}

void TButton::MakeDefault(bool enable) {
    if (Flags & bfDefault) return;
    Message(Owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
    AmDefault = enable;
}

void TButton::Press() {
    // Sent before the command, so views that answer it do so before the command takes effect.
    Message(Owner, evBroadcast, cmRecordHistory, this);
    if (Flags & bfBroadcast) {
        Message(Owner, evBroadcast, Command, this);
    } else {
        // Put as an event rather than handled here, so this call returns before the command is
        // carried out; InfoPtr tells the receiver which button sent it.
        TEvent e = TEvent::Command(Command);
        e.Message.InfoPtr = this;
        PutEvent(e);
    }
}

}  // namespace tui
