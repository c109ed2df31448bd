/*
 * Turns a stream of bytes and key codes into key and mouse events, keeping unfinished input
 * between calls. Feed first settles a pending UTF-8 sequence, then acts on the current escape
 * prefix; input with nothing pending goes through FeedFresh to Emit and EmitChar. Mouse sequences
 * pass through EndCsi or the three-byte state to MouseReport, then to the mouse decoder, which
 * remembers the held buttons. The caller must call Timeout when input stops while Pending is true,
 * or a lone Esc would never come out.
 */
#include "tui/key_decoder.h"

#include <algorithm>
#include <array>

#include "tui/keys.h"
#include "tui/text.h"
#include "unicode/utf8.h"

namespace tui {

namespace {

constexpr int Esc = 0x1B;

struct TSpecialKeyCode {
    uint16_t KeyCode;
    char32_t CharCode;
    uint8_t ShiftState;
};

// By TSpecialKey, in its order.
constexpr std::array<TSpecialKeyCode, 31> SpecialKeys = {{
    {kbF1, 0, 0},
    {kbF2, 0, 0},
    {kbF3, 0, 0},
    {kbF4, 0, 0},
    {kbF5, 0, 0},
    {kbF6, 0, 0},
    {kbF7, 0, 0},
    {kbF8, 0, 0},
    {kbF9, 0, 0},
    {kbF10, 0, 0},
    {kbF11, 0, 0},
    {kbF12, 0, 0},
    {kbUp, 0, 0},
    {kbDown, 0, 0},
    {kbLeft, 0, 0},
    {kbRight, 0, 0},
    {kbPgUp, 0, 0},
    {kbPgDn, 0, 0},
    {kbHome, 0, 0},
    {kbEnd, 0, 0},
    {kbIns, 0, 0},
    {kbDel, 0, 0},
    {kbBack, 0x08, 0},
    {kbShiftTab, 0, kbShift},
    {kbEnter, 0x0D, 0},
    {kbCtrlLeft, 0, kbCtrlShift},
    {kbCtrlRight, 0, kbCtrlShift},
    {kbCtrlHome, 0, kbCtrlShift},
    {kbCtrlEnd, 0, kbCtrlShift},
    {kbCtrlPgUp, 0, kbCtrlShift},
    {kbCtrlPgDn, 0, kbCtrlShift},
}};
// Catches a key added to the enum without a row here, but not rows in the wrong order, since
// SpecialKeyEvent indexes the table by the enum value.
static_assert(static_cast<size_t>(TSpecialKey::CtrlPgDn) + 1 == SpecialKeys.size());

bool IsAsciiAlnum(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Callers pass only ASCII letters and digits, so the narrowing to char loses nothing.
TEvent AltEvent(char32_t c) {
    TEvent e = TEvent::Key(AltKey(static_cast<char>(c)));
    e.KeyDown.ShiftState = kbAltShift;
    return e;
}

// A byte that is no part of valid UTF-8, read as an 8-bit terminal's Alt key.
void EmitMetaByte(int byte, std::vector<TEvent>& out) {
    // For example 0xE1 becomes 0x61, "a", and gives Alt+A, while 0xFF becomes 0x7F and gives
    // nothing.
    char32_t low = static_cast<char32_t>(byte & 0x7F);
    if (IsAsciiAlnum(low)) out.push_back(AltEvent(low));
}

}  // namespace

TEvent SpecialKeyEvent(TSpecialKey key) {
    const TSpecialKeyCode& k = SpecialKeys[static_cast<size_t>(key)];
    TEvent e = TEvent::Key(k.KeyCode, k.CharCode);
    e.KeyDown.ShiftState = k.ShiftState;
    return e;
}

TEvent CharKeyEvent(char32_t c) {
    switch (c) {
        case Esc:
            return TEvent::Key(kbEsc, Esc);
        case '\r':
        case '\n':
            return TEvent::Key(kbEnter, 0x0D);
        case '\t':
            return TEvent::Key(kbTab, 0x09);
        case 0x08:
        case 0x7F:
            return TEvent::Key(kbBack, 0x08);
        case ' ':
            return TEvent::Key(kbSpace, U' ');
        case 0:
            return TEvent();
        default:
            break;
    }
    // The control code serves as the key code too: byte 3 gives key code 3 with the Ctrl state
    // set.
    if (c < 0x20) {
        TEvent e = TEvent::Key(static_cast<uint16_t>(c), c);
        e.KeyDown.ShiftState = kbCtrlShift;
        return e;
    }
    if (Printable(c) != c || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return TEvent();
    // Characters beyond ASCII have key code 0 and are known by their character code alone.
    return TEvent::Key(c < 0x80 ? static_cast<uint16_t>(c) : 0, c);
}

// Binding a code again replaces its key, while several codes may lead to the same key.
void TKeyDecoder::Bind(int keyCode, TSpecialKey key) {
    auto at = std::find_if(Bindings.begin(), Bindings.end(),
                           [&](const auto& b) { return b.first == keyCode; });
    if (at != Bindings.end()) {
        at->second = key;
    } else {
        Bindings.emplace_back(keyCode, key);
    }
}

void TKeyDecoder::Feed(int code, std::vector<TEvent>& out) {
    if (!Utf8.empty()) {
        // The range test comes first because a key code such as 0x180 also has the bit pattern of
        // a continuation byte.
        if (code < FirstKeyCode && (code & 0xC0) == 0x80) {
            Utf8.push_back(static_cast<char>(code));
            if (Utf8.size() == Utf8Need) FinishUtf8(out);
            return;
        }
        // The sequence was cut short: its bytes are dealt with first, then this code is handled as
        // new input. Prefix is None here, since a UTF-8 sequence starts only once the prefix has
        // been reset.
        BreakUtf8(out);
    }
    switch (Prefix) {
        case TPrefix::None:
            FeedFresh(code, out);
            return;
        case TPrefix::Esc:
            Prefix = TPrefix::None;
            if (code == '[') {
                Prefix = TPrefix::Csi;
                Csi.clear();
            } else if (code == 'O') {
                Prefix = TPrefix::Ss3;
            } else if (code == Esc) {
                // Two ESCs: the first is the Esc key, the second may still
                // start an Alt key.
                out.push_back(CharKeyEvent(Esc));
                // So ESC ESC a gives the Esc key and then Alt+A.
                Prefix = TPrefix::Esc;
            } else if (code >= 0x80 && code < FirstKeyCode) {
                // The bytes are still collected after ESC, so that a non-ASCII character is
                // swallowed as a whole instead of its later bytes being read as Alt keys.
                Utf8Alt = true;
                Utf8Need = unicode::SequenceLength(static_cast<unsigned char>(code));
                if (Utf8Need) Utf8.push_back(static_cast<char>(code));
            } else {
                Emit(code, true, out);
            }
            return;
        case TPrefix::Csi:
            // Parameter and intermediate bytes, up to the final byte.
            if (code >= 0x20 && code <= 0x3F) {
                // One byte more than MaxCsi is stored to mark the sequence as too long; further
                // bytes are consumed without being kept, and EndCsi then rejects it.
                if (Csi.size() <= MaxCsi) Csi.push_back(static_cast<char>(code));
                return;
            }
            Prefix = TPrefix::None;
            if (code >= 0x40 && code <= 0x7E) {
                EndCsi(code, out);
                return;
            }
            // A code that can neither continue nor end the sequence abandons it and counts as new
            // input, so an ESC here starts a new sequence.
            FeedFresh(code, out);
            return;
        case TPrefix::X10Mouse:
            // Three bytes, each 32 more than its value: the button, the
            // column and the row (from 1).
            if (code >= FirstKeyCode) {
                Prefix = TPrefix::None;
                FeedFresh(code, out);
                return;
            }
            // Csi is empty on entering this state, because EndCsi chooses it only when there were
            // no parameters; it can therefore hold the three bytes.
            Csi.push_back(static_cast<char>(code));
            if (Csi.size() < 3) return;
            Prefix = TPrefix::None;
            {
                // Bytes 32, 33, 33 give button code 0 at cell 0, 0. The unsigned casts keep bytes
                // above 127 from turning negative.
                int b = static_cast<unsigned char>(Csi[0]) - 32;
                int x = static_cast<unsigned char>(Csi[1]) - 33;
                int y = static_cast<unsigned char>(Csi[2]) - 33;
                if (b >= 0) MouseReport(b, x, y, false, out);
            }
            return;
        case TPrefix::Ss3:
            Prefix = TPrefix::None;
            // A final byte completes the sequence, which is swallowed. Otherwise ESC O was Alt+O,
            // and the code after it stands on its own.
            if (code >= 0x40 && code <= 0x7E) return;
            EmitChar('O', true, out);
            FeedFresh(code, out);
            return;
    }
}

// A lone ESC becomes the Esc key and ESC O becomes Alt+O; an unfinished control sequence or mouse
// report is discarded. Nothing is pending afterwards.
void TKeyDecoder::Timeout(std::vector<TEvent>& out) {
    if (!Utf8.empty()) BreakUtf8(out);
    switch (Prefix) {
        case TPrefix::Esc:
            out.push_back(CharKeyEvent(Esc));
            break;
        case TPrefix::Ss3:
            EmitChar('O', true, out);
            break;
        case TPrefix::Csi:
        case TPrefix::X10Mouse:
        case TPrefix::None:
            break;
    }
    Prefix = TPrefix::None;
}

// Reports decoded from bytes and those read by ncurses both come through here, so they share one
// record of held buttons.
void TKeyDecoder::FeedMouse(TMouseAction action, uint8_t button, int x, int y,
                            std::vector<TEvent>& out) {
    TEvent e;
    if (Mouse.Decode(action, button, x, y, e)) out.push_back(e);
}

void TKeyDecoder::EndCsi(int final, std::vector<TEvent>& out) {
    // No parameters before the M means the old mouse form, whose three bytes are still to come.
    if (Csi.empty() && final == 'M') {
        Prefix = TPrefix::X10Mouse;
        return;
    }
    if (Csi.empty() || Csi.size() > MaxCsi || Csi[0] != '<' || (final != 'M' && final != 'm'))
        return;
    // ESC [ < button ; column ; row, M for a press and m for a release.
    int values[3] = {0, 0, 0};
    size_t n = 0;
    bool digit = false;
    for (size_t i = 1; i < Csi.size(); ++i) {
        char c = Csi[i];
        if (c >= '0' && c <= '9') {
            values[n] = values[n] * 10 + (c - '0');
            // Checked after each digit, so the value never grows past 999999 and cannot overflow
            // an int.
            if (values[n] > 99999) return;
            digit = true;
        } else if (c == ';' && digit && n < 2) {
            ++n;
            digit = false;
        } else {
            return;
        }
    }
    // Exactly three numbers are required, the last with at least one digit.
    if (n != 2 || !digit) return;
    // Columns and rows count from 1 here: ESC [ < 0 ; 10 ; 5 M is a left press at cell 9, 4. A
    // column or row of 0 becomes -1 and is dropped by MouseReport.
    MouseReport(values[0], values[1] - 1, values[2] - 1, final == 'm', out);
}

// One report's button code (as xterm numbers them) at a cell from 0.
void TKeyDecoder::MouseReport(int code, int x, int y, bool release, std::vector<TEvent>& out) {
    // Beyond the columns or rows a report can name.
    if (x < 0 || y < 0) return;
    if (code & 128) return;  // buttons 8 to 11
    // The wheel and motion bits must be tested before the low two bits are read as a button. Code
    // 64 is wheel up and 65 wheel down; 66 and 67 give nothing.
    if (code & 64) {
        if (release) return;
        if ((code & 3) == 0) FeedMouse(TMouseAction::WheelUp, 0, x, y, out);
        if ((code & 3) == 1) FeedMouse(TMouseAction::WheelDown, 0, x, y, out);
        return;
    }
    // The button named in a motion report is ignored, as the mouse decoder supplies the held ones.
    // Code 35 has low bits 3 and would pass for a release further down.
    if (code & 32) {
        FeedMouse(TMouseAction::Move, 0, x, y, out);
        return;
    }
    static constexpr uint8_t buttons[] = {mbLeftButton, mbMiddleButton, mbRightButton, 0};
    // The mask also drops the modifier bits, so code 16, Ctrl with the left button, is a plain
    // left press.
    uint8_t button = buttons[code & 3];
    if (button == 0) {
        // The old form's release, which names no button: all are up.
        FeedMouse(TMouseAction::Release, Mouse.Held(), x, y, out);
        return;
    }
    FeedMouse(release ? TMouseAction::Release : TMouseAction::Press, button, x, y, out);
}

// Expects no prefix and no UTF-8 bytes pending. A high byte that cannot start a sequence, with
// length 0, is read as an Alt key at once.
void TKeyDecoder::FeedFresh(int code, std::vector<TEvent>& out) {
    if (code == Esc) {
        Prefix = TPrefix::Esc;
    } else if (code >= 0x80 && code < FirstKeyCode) {
        Utf8Alt = false;
        Utf8Need = unicode::SequenceLength(static_cast<unsigned char>(code));
        if (Utf8Need) {
            Utf8.push_back(static_cast<char>(code));
        } else {
            EmitMetaByte(code, out);
        }
    } else {
        Emit(code, false, out);
    }
}

void TKeyDecoder::Emit(int code, bool alt, std::vector<TEvent>& out) const {
    if (code < 0) return;
    if (code < FirstKeyCode) {
        EmitChar(static_cast<char32_t>(code), alt, out);
        return;
    }
    // The framework has no Alt form of the special keys: ESC just before
    // one is the Esc key pressed just before it.
    if (alt) out.push_back(CharKeyEvent(Esc));
    // A code without a binding gives no key event, though after ESC the Esc key has already been
    // sent.
    for (const auto& [bound, key] : Bindings) {
        if (bound == code) {
            out.push_back(SpecialKeyEvent(key));
            return;
        }
    }
}

void TKeyDecoder::EmitChar(char32_t c, bool alt, std::vector<TEvent>& out) const {
    if (alt) {
        // Alt with anything but an ASCII letter or digit gives no event at all, not even the plain
        // character.
        if (IsAsciiAlnum(c)) out.push_back(AltEvent(c));
        return;
    }
    TEvent e = CharKeyEvent(c);
    if (e.What != evNothing) out.push_back(e);
}

void TKeyDecoder::FinishUtf8(std::vector<TEvent>& out) {
    const unicode::TDecoded d = unicode::Decode(Utf8, 0);
    const char32_t c = d.CodePoint;
    // Decoding that does not cover all the collected bytes means they are not one valid character.
    if (d.Length != Utf8.size()) {
        // Complete but invalid: an overlong form, a surrogate, past U+10FFFF.
        BreakUtf8(out);
        return;
    }
    bool alt = Utf8Alt;
    Utf8.clear();
    EmitChar(c, alt, out);
}

void TKeyDecoder::BreakUtf8(std::vector<TEvent>& out) {
    std::string bytes;
    // The swap empties Utf8, so the decoder is no longer in the middle of a sequence. Byte 0xC3
    // followed by "a" gives Alt+C from the broken sequence, then the plain "a" from Feed.
    bytes.swap(Utf8);
    if (Utf8Alt) return;
    for (char b : bytes) EmitMetaByte(static_cast<unsigned char>(b), out);
}

bool TMouseDecoder::Decode(TMouseAction action, uint8_t button, int x, int y, TEvent& event) {
    // Built apart and copied at the end, so the caller's event stays untouched when the move is
    // refused.
    TEvent e;
    e.Mouse.Where = {std::max(x, 0), std::max(y, 0)};
    switch (action) {
        case TMouseAction::Press:
            Buttons |= button;
            e.What = evMouseDown;
            break;
        case TMouseAction::Release:
            Buttons &= static_cast<uint8_t>(~button);
            e.What = evMouseUp;
            break;
        case TMouseAction::Move:
            // Button state comes only from earlier presses and releases, so a drag whose press was
            // not reported gives no events.
            if (Buttons == 0) return false;
            e.What = evMouseMove;
            break;
        case TMouseAction::WheelUp:
        case TMouseAction::WheelDown:
            e.What = evMouseWheel;
            e.Mouse.Wheel = action == TMouseAction::WheelUp ? -1 : 1;
            break;
    }
    // Taken after the change: a press includes its own button, and releasing left while right is
    // held leaves only right.
    e.Mouse.Buttons = Buttons;
    event = e;
    return true;
}

}  // namespace tui
