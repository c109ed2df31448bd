/*
 * Feeds raw terminal codes and mouse actions to the decoders and compares the resulting events
 * with expected ones. Events are turned into short texts by Describe first, so a failed check
 * prints readable fields on both sides. The tables go from single keys and characters to byte
 * sequences, then to mouse reports inside the byte stream and to the mouse decoder on its own.
 * Both decoders keep state between calls: an unfinished sequence in one, the held buttons in the
 * other. A loop over cases that uses a decoder therefore makes a new one per case, and a sequence
 * that could still grow needs Timeout to settle it.
 */
#include "tui/key_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tui/keys.h"
#include "tui/pilot.h"

namespace tui {
namespace {

// The text holds the fields that the tests compare, so two events with equal texts count as equal.
// For anything but a key or a mouse event that is What alone.
std::string Describe(const TEvent& e) {
    char text[96];
    if (e.What == evKeyDown) {
        std::snprintf(text, sizeof text, "key %04X char %X shift %X", e.KeyDown.KeyCode,
                      static_cast<unsigned>(e.KeyDown.CharCode), e.KeyDown.ShiftState);
    } else if (e.What & evMouse) {
        // What and the buttons print in hexadecimal and the wheel as a signed decimal, which is
        // why a wheel event reads "mouse 20 ... wheel -1" in the tables below.
        std::snprintf(text, sizeof text, "mouse %X at %d,%d buttons %X wheel %d", e.What,
                      e.Mouse.Where.X, e.Mouse.Where.Y, e.Mouse.Buttons, e.Mouse.Wheel);
    } else {
        std::snprintf(text, sizeof text, "event %X", e.What);
    }
    return text;
}

// Joins the events in order with " | " between them. An empty list becomes "nothing", so a case
// that expects no event still compares and prints as visible text.
std::string Describe(const std::vector<TEvent>& events) {
    std::string out;
    for (const TEvent& e : events) out += (out.empty() ? "" : " | ") + Describe(e);
    return out.empty() ? "nothing" : out;
}

// The shift state is set after the event is built, so an expected event carries exactly the state
// given here, 0 by default.
TEvent Key(uint16_t keyCode, char32_t charCode = 0, uint8_t shift = 0) {
    TEvent e = TEvent::Key(keyCode, charCode);
    e.KeyDown.ShiftState = shift;
    return e;
}

// An ASCII character is its own key code; beyond that the key code is 0 and the character code
// alone tells the key. So 'a' reads "key 0061 char 61 shift 0" and 0xE9 reads "key 0000 char E9
// shift 0".
TEvent Char(char32_t c) {
    return Key(c < 0x80 ? static_cast<uint16_t>(c) : 0, c);
}

// The character code stays 0: an Alt key is known by its key code and brings no character to
// insert.
TEvent Alt(char c) {
    return Key(AltKey(c), 0, kbAltShift);
}

// Unlike an Alt key, a Ctrl key has its control code as key code and as character code. The table
// in Characters expects Ctrl('a') for 0x01 and Ctrl('z') for 0x1A.
TEvent Ctrl(char c) {
    return Key(CtrlKey(c), CtrlKey(c), kbCtrlShift);
}

// Both keys carry their control character besides the key code, with no shift state.
const TEvent Esc = Key(kbEsc, 0x1B);
const TEvent Enter = Key(kbEnter, 0x0D);

// The Ctrl variants must come with kbCtrlShift and BackTab with kbShift, since the special key
// alone implies the modifier. Backspace and Enter are the two that also have a character code.
TEST(KeyDecoderTest, SpecialKeys) {
    struct {
        TSpecialKey Key;
        TEvent Event;
    } cases[] = {
        {TSpecialKey::F1, Key(kbF1)},
        {TSpecialKey::F2, Key(kbF2)},
        {TSpecialKey::F3, Key(kbF3)},
        {TSpecialKey::F4, Key(kbF4)},
        {TSpecialKey::F5, Key(kbF5)},
        {TSpecialKey::F6, Key(kbF6)},
        {TSpecialKey::F7, Key(kbF7)},
        {TSpecialKey::F8, Key(kbF8)},
        {TSpecialKey::F9, Key(kbF9)},
        {TSpecialKey::F10, Key(kbF10)},
        {TSpecialKey::F11, Key(kbF11)},
        {TSpecialKey::F12, Key(kbF12)},
        {TSpecialKey::Up, Key(kbUp)},
        {TSpecialKey::Down, Key(kbDown)},
        {TSpecialKey::Left, Key(kbLeft)},
        {TSpecialKey::Right, Key(kbRight)},
        {TSpecialKey::PgUp, Key(kbPgUp)},
        {TSpecialKey::PgDn, Key(kbPgDn)},
        {TSpecialKey::Home, Key(kbHome)},
        {TSpecialKey::End, Key(kbEnd)},
        {TSpecialKey::Insert, Key(kbIns)},
        {TSpecialKey::Delete, Key(kbDel)},
        {TSpecialKey::Backspace, Key(kbBack, 0x08)},
        {TSpecialKey::BackTab, Key(kbShiftTab, 0, kbShift)},
        {TSpecialKey::Enter, Enter},
        {TSpecialKey::CtrlLeft, Key(kbCtrlLeft, 0, kbCtrlShift)},
        {TSpecialKey::CtrlRight, Key(kbCtrlRight, 0, kbCtrlShift)},
        {TSpecialKey::CtrlHome, Key(kbCtrlHome, 0, kbCtrlShift)},
        {TSpecialKey::CtrlEnd, Key(kbCtrlEnd, 0, kbCtrlShift)},
        {TSpecialKey::CtrlPgUp, Key(kbCtrlPgUp, 0, kbCtrlShift)},
        {TSpecialKey::CtrlPgDn, Key(kbCtrlPgDn, 0, kbCtrlShift)},
    };
    for (const auto& c : cases) {
        // The enumerator is cast to a number for the message because a scoped enum has no stream
        // output of its own.
        EXPECT_EQ(Describe(SpecialKeyEvent(c.Key)), Describe(c.Event))
            << "special key " << static_cast<int>(c.Key);
    }
}

// Covers the borders between the ranges: 0x08 and 0x7F are both Backspace, 0x9F is the last C1
// control and gives nothing, while 0xA0 right after it is a character again. Surrogates and values
// above 0x10FFFF give nothing either.
TEST(KeyDecoderTest, Characters) {
    struct {
        char32_t Char;
        std::vector<TEvent> Events;
    } cases[] = {
        {U'a', {Char(U'a')}},
        {U'Z', {Char(U'Z')}},
        {U'7', {Char(U'7')}},
        {U'~', {Char(U'~')}},
        {U' ', {Key(kbSpace, U' ')}},
        {U'\r', {Enter}},
        {U'\n', {Enter}},
        {U'\t', {Key(kbTab, 0x09)}},
        {0x08, {Key(kbBack, 0x08)}},
        {0x7F, {Key(kbBack, 0x08)}},
        {0x1B, {Esc}},
        {0x01, {Ctrl('a')}},
        {0x1A, {Ctrl('z')}},
        {0x1C, {Key(0x1C, 0x1C, kbCtrlShift)}},
        {0x00, {}},
        {0x85, {}},  // a C1 control
        {0x9F, {}},
        {0xA0, {Char(0xA0)}},
        {0xE9, {Char(0xE9)}},
        {0x20AC, {Char(0x20AC)}},
        {0xFFFD, {Char(0xFFFD)}},
        {0xD800, {}},  // a surrogate
        {0x110000, {}},
    };
    for (const auto& c : cases) {
        TEvent e = CharKeyEvent(c.Char);
        std::vector<TEvent> got;
        // CharKeyEvent reports "no key" as evNothing. Leaving that event out of the list makes it
        // compare equal to an empty expectation; described as an event it would read "event ..."
        // and not "nothing".
        if (e.What != evNothing) got.push_back(e);
        EXPECT_EQ(Describe(got), Describe(c.Events))
            << "U+" << std::hex << static_cast<unsigned>(c.Char);
    }
}

// Stand-ins for ncurses' key codes: the decoder knows only what it is bound to.
constexpr int CodeUp = 0x1A0;
// Like the other key codes here it lies above 0xFF, so it cannot be mistaken for an input byte.
constexpr int CodeF10 = 0x1A1;
constexpr int CodeFind = 0x1A2;
// Must stay out of BoundDecoder, as the cases named "unbound" depend on it.
constexpr int CodeUnbound = 0x1FF;

struct TSequenceCase {
    const char* Name;
    // Integers, because bytes from 0 to 0xFF and key codes above them arrive in the same stream.
    std::vector<int> Input;
    // True ends the wait after the last code. With false the decoder has to settle the input from
    // the codes alone.
    bool TimeoutAtEnd;
    std::vector<TEvent> Events;
};

// Returned by value, so each caller starts with no sequence begun. CodeFind is bound to Home to
// show that the binding, not the code, decides the key.
TKeyDecoder BoundDecoder() {
    TKeyDecoder d;
    d.Bind(CodeUp, TSpecialKey::Up);
    d.Bind(CodeF10, TSpecialKey::F10);
    d.Bind(CodeFind, TSpecialKey::Home);
    return d;
}

// One code may add no event or several: after 0x1B nothing is out yet, and CodeUp then brings both
// Esc and Up. The decoder is taken by reference so that the caller can still ask it for Pending
// afterwards.
std::vector<TEvent> DecodeAll(TKeyDecoder& d, const TSequenceCase& c) {
    std::vector<TEvent> out;
    for (int code : c.Input) d.Feed(code, out);
    if (c.TimeoutAtEnd) d.Timeout(out);
    return out;
}

// The 8-bit Alt cases follow from clearing the top bit: 0xE1 becomes 0x61, 'a', and 0xB1 becomes
// 0x31, '1'. 0xC1 becomes 'A', which is the same Alt key as 'a', and 0xFF becomes 0x7F, which has
// none. The surrogate 0xED 0xA0 0x80 falls apart in this way into 'm', a space and a zero, and the
// first of them alone has an Alt key.
TEST(KeyDecoderTest, Sequences) {
    const TSequenceCase cases[] = {
        {"letters one by one", {'a', 'b'}, false, {Char('a'), Char('b')}},
        {"a bound key code", {CodeUp}, false, {Key(kbUp)}},
        {"two codes bound to one key", {CodeFind}, false, {Key(kbHome)}},
        {"an unbound key code", {CodeUnbound}, false, {}},
        {"ESC alone is Esc once the wait ends", {0x1B}, true, {Esc}},
        {"ESC letter is Alt+letter", {0x1B, 'x'}, false, {Alt('x')}},
        {"ESC capital letter is the same Alt key", {0x1B, 'X'}, false, {Alt('x')}},
        {"ESC digit is Alt+digit", {0x1B, '3'}, false, {Alt('3')}},
        {"ESC punctuation has no Alt key", {0x1B, '-'}, false, {}},
        {"ESC control character has no Alt key", {0x1B, '\r'}, false, {}},
        // Esc pressed just before a special key, within the short wait:
        // each is a key of its own.
        {"ESC then a cursor key", {0x1B, CodeUp}, false, {Esc, Key(kbUp)}},
        {"ESC then a function key", {0x1B, CodeF10}, false, {Esc, Key(kbF10)}},
        {"ESC ESC then a special key", {0x1B, 0x1B, CodeFind}, false, {Esc, Esc, Key(kbHome)}},
        {"ESC then an unbound key code", {0x1B, CodeUnbound}, false, {Esc}},
        {"Alt+letter then a special key", {0x1B, 'x', CodeUp}, false, {Alt('x'), Key(kbUp)}},
        {"ESC ESC is two Esc keys", {0x1B, 0x1B}, true, {Esc, Esc}},
        {"ESC ESC letter is Esc then Alt+letter", {0x1B, 0x1B, 'q'}, false, {Esc, Alt('q')}},
        {"an unknown CSI sequence is swallowed",
         {0x1B, '[', '1', ';', '3', 'Q', 'a'},
         false,
         {Char('a')}},
        {"a CSI sequence cut by a control character", {0x1B, '[', '2', '\r'}, false, {Enter}},
        {"ESC [ alone gives nothing", {0x1B, '['}, true, {}},
        {"an unknown SS3 sequence is swallowed", {0x1B, 'O', 'Z'}, false, {}},
        {"ESC O alone is Alt+O", {0x1B, 'O'}, true, {Alt('o')}},
        {"ESC O then a control character", {0x1B, 'O', '\r'}, false, {Alt('o'), Enter}},
        {"two-byte UTF-8", {0xC3, 0xA9}, false, {Char(0xE9)}},
        {"three-byte UTF-8", {0xE2, 0x82, 0xAC}, false, {Char(0x20AC)}},
        {"four-byte UTF-8", {0xF0, 0x9F, 0x98, 0x80}, false, {Char(0x1F600)}},
        {"a C1 control in UTF-8 is dropped", {0xC2, 0x85}, false, {}},
        {"ESC before a UTF-8 character has no Alt key",
         {0x1B, 0xC3, 0xA9, 'a'},
         false,
         {Char('a')}},
        // Bytes that are no valid UTF-8 are read as 8-bit Alt keys.
        {"a meta byte alone", {0xE1}, true, {Alt('a')}},
        {"a meta byte before a letter", {0xE1, 'b'}, false, {Alt('a'), Char('b')}},
        {"a meta digit", {0xB1}, false, {Alt('1')}},
        {"an invalid lead byte", {0xC1}, false, {Alt('a')}},
        {"a byte with no letter under it", {0xFF}, false, {}},
        {"a key code cuts a sequence", {0xC3, CodeUp}, false, {Alt('c'), Key(kbUp)}},
        {"an overlong form", {0xE0, 0x80, 0x80}, false, {}},
        {"a surrogate, byte by byte", {0xED, 0xA0, 0x80}, false, {Alt('m')}},
        {"UTF-8 after a finished one", {0xC3, 0xA9, 0xC3, 0xBC}, false, {Char(0xE9), Char(0xFC)}},
    };
    for (const TSequenceCase& c : cases) {
        TKeyDecoder d = BoundDecoder();
        EXPECT_EQ(Describe(DecodeAll(d, c)), Describe(c.Events)) << c.Name;
        // Holds for the cases without a timeout too: a sequence that was recognised, swallowed or
        // cut must leave nothing behind that could take in the next key.
        EXPECT_FALSE(d.Pending()) << c.Name;
    }
}

// Checks the state between codes, which tells whether a wait is needed. 0xE2 0x82 is still open
// because its lead byte announces three bytes; 0xAC closes it.
TEST(KeyDecoderTest, PendingWhileAKeyIsUnfinished) {
    struct {
        std::vector<int> Input;
        bool Pending;
    } cases[] = {
        {{}, false},
        {{0x1B}, true},
        {{0x1B, '['}, true},
        {{0x1B, '[', '1', ';'}, true},
        {{0x1B, 'O'}, true},
        {{0x1B, 'x'}, false},
        {{0xC3}, true},
        {{0xE2, 0x82}, true},
        {{0xE2, 0x82, 0xAC}, false},
        {{'a'}, false},
    };
    for (const auto& c : cases) {
        TKeyDecoder d = BoundDecoder();
        std::vector<TEvent> out;
        for (int code : c.Input) d.Feed(code, out);
        EXPECT_EQ(d.Pending(), c.Pending) << c.Input.size() << " codes";
    }
}

// What the terminal gives for a key is what the pilot sends for its name,
// so program tests on the in-memory screen see the real terminal's events.
TEST(KeyDecoderTest, TerminalKeysMatchThePilotsKeys) {
    struct {
        const char* Name;
        std::vector<int> Input;
    } cases[] = {
        {"a", {'a'}},           {"O", {'O'}},          {"Enter", {'\r'}},
        {"Tab", {'\t'}},        {"Backspace", {0x7F}}, {"Space", {' '}},
        {"Up", {CodeUp}},       {"F10", {CodeF10}},    {"Alt+o", {0x1B, 'o'}},
        {"Alt+3", {0x1B, '3'}}, {"Ctrl+a", {0x01}},    {"\xC3\xA9", {0xC3, 0xA9}},
    };
    for (const auto& c : cases) {
        TKeyDecoder d = BoundDecoder();
        std::vector<TEvent> out;
        for (int code : c.Input) d.Feed(code, out);
        // Stops the test on a wrong count, because the lines after it read the first event.
        ASSERT_EQ(out.size(), 1u) << c.Name;
        TEvent expected = KeyEvent(c.Name);
        EXPECT_EQ(out[0].KeyDown.KeyCode, expected.KeyDown.KeyCode) << c.Name;
        EXPECT_EQ(out[0].KeyDown.CharCode, expected.KeyDown.CharCode) << c.Name;
    }
    // Esc stands apart from the table since a lone 0x1B stays pending and gives its event through
    // Timeout.
    TKeyDecoder d = BoundDecoder();
    std::vector<TEvent> out;
    d.Feed(0x1B, out);
    d.Timeout(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].KeyDown.KeyCode, KeyEvent("Esc").KeyDown.KeyCode);
}

// The cast matters where char is signed: 0xC3 would otherwise arrive as -61 and not as 195. Zero
// bytes pass through as well, provided the string was built with an explicit length.
std::vector<int> Codes(const std::string& bytes) {
    std::vector<int> codes;
    for (char b : bytes) codes.push_back(static_cast<unsigned char>(b));
    return codes;
}

// Mouse reports as terminals send them, in both forms; each report is an
// event of its own, in the order they came, however many come together.
TEST(KeyDecoderTest, MouseReports) {
    // Reports count columns and rows from 1, events from 0, so "10;5" is expected at 9,4.
    const char* press = "mouse 1 at 9,4 buttons 1 wheel 0";
    const char* drag = "mouse 4 at 11,5 buttons 1 wheel 0";
    const char* release = "mouse 2 at 11,5 buttons 0 wheel 0";
    struct {
        const char* Name;
        // In the X10 form each value is a byte with 32 added, and coordinates count from 1: '*' is
        // 42, so column 9, and '/' is 47, so row 14. '@' is 64, button value 32, the mark of a
        // move, and '#' is 35, value 3, a release that names no button. The case with a zero byte
        // passes its length, 6, since the text would otherwise end at that byte.
        std::string Bytes;
        std::vector<std::string> Events;
    } cases[] = {
        {"SGR press, drag and release in one read",
         "\x1b[<0;10;5M\x1b[<32;12;6M\x1b[<0;12;6m",
         {press, drag, release}},
        {"X10 press, drag and release in one read",
         "\x1b[M */\x1b[M@,0\x1b[M#,0",
         {"mouse 1 at 9,14 buttons 1 wheel 0", "mouse 4 at 11,15 buttons 1 wheel 0",
          "mouse 2 at 11,15 buttons 0 wheel 0"}},
        {"a double click in one read",
         "\x1b[<0;10;5M\x1b[<0;10;5m\x1b[<0;10;5M\x1b[<0;10;5m",
         {press, "mouse 2 at 9,4 buttons 0 wheel 0", press, "mouse 2 at 9,4 buttons 0 wheel 0"}},
        {"the right and the middle button",
         "\x1b[<2;1;1M\x1b[<1;1;1M\x1b[<2;1;1m",
         {"mouse 1 at 0,0 buttons 2 wheel 0", "mouse 1 at 0,0 buttons 6 wheel 0",
          "mouse 2 at 0,0 buttons 4 wheel 0"}},
        {"modifiers are ignored", "\x1b[<16;10;5M", {press}},
        {"the wheel",
         "\x1b[<64;3;3M\x1b[<65;3;3M",
         {"mouse 20 at 2,2 buttons 0 wheel -1", "mouse 20 at 2,2 buttons 0 wheel 1"}},
        {"a sideways wheel and buttons 8 to 11 give nothing", "\x1b[<66;3;3M\x1b[<128;3;3M", {}},
        {"a move with no button held gives nothing", "\x1b[<35;3;3M", {}},
        {"a report past 223 columns", "\x1b[<0;300;60M", {"mouse 1 at 299,59 buttons 1 wheel 0"}},
        {"an X10 coordinate out of range gives nothing", std::string("\x1b[M \x00!", 6), {}},
        {"a report at column 0 gives nothing", "\x1b[<0;0;5M", {}},
        {"a malformed report is swallowed",
         "\x1b[<0;10M\x1b[<0;;5M\x1b[<0;1;1;1Mx",
         {"key 0078 char 78 shift 0"}},
        {"an overlong report is swallowed", "\x1b[<0;1;100000000000000000000000000000M", {}},
        {"a report between keys",
         "a\x1b[<0;10;5Mb",
         {"key 0061 char 61 shift 0", press, "key 0062 char 62 shift 0"}},
    };
    for (const auto& c : cases) {
        // A new decoder per case is needed because held buttons outlast a report. The case with
        // modifiers ends with the left button down, which would turn the later move without a
        // button into a drag.
        TKeyDecoder d = BoundDecoder();
        std::vector<TEvent> out;
        for (int code : Codes(c.Bytes)) d.Feed(code, out);
        std::vector<std::string> got;
        // Described one by one into a list, so the number and the order of the events must match
        // too.
        for (const TEvent& e : out) got.push_back(Describe(e));
        EXPECT_EQ(got, c.Events) << c.Name;
        EXPECT_FALSE(d.Pending()) << c.Name;
    }
    // An unfinished report: pending until the wait ends, then nothing.
    TKeyDecoder d = BoundDecoder();
    std::vector<TEvent> out;
    // The report stops after its button byte, with both coordinates still to come.
    for (int code : Codes("\x1b[M ")) d.Feed(code, out);
    EXPECT_TRUE(d.Pending());
    d.Timeout(out);
    EXPECT_FALSE(d.Pending());
    EXPECT_EQ(Describe(out), "nothing");
}

// Positions are counted from 0 here and come out unchanged, except that negative ones are raised
// to 0, as -1,-3 becomes 0,0. The buttons in an event are those held after the action: left then
// right gives 1, then 3, and releasing the right one gives 1 again. A release without a press is
// still reported.
TEST(MouseDecoderTest, ButtonsAreTrackedAcrossReports) {
    struct TStep {
        TMouseAction Action;
        // 0 for moves and wheel steps; the buttons of a drag come from the earlier presses.
        uint8_t Button;
        int X, Y;
        const char* Event;  // nullptr for none
    };
    struct {
        const char* Name;
        std::vector<TStep> Steps;
    } cases[] = {
        {"a click",
         {{TMouseAction::Press, mbLeftButton, 3, 4, "mouse 1 at 3,4 buttons 1 wheel 0"},
          {TMouseAction::Release, mbLeftButton, 3, 4, "mouse 2 at 3,4 buttons 0 wheel 0"}}},
        {"a drag carries the button",
         {{TMouseAction::Press, mbLeftButton, 1, 1, "mouse 1 at 1,1 buttons 1 wheel 0"},
          {TMouseAction::Move, 0, 5, 2, "mouse 4 at 5,2 buttons 1 wheel 0"},
          {TMouseAction::Release, mbLeftButton, 6, 2, "mouse 2 at 6,2 buttons 0 wheel 0"},
          {TMouseAction::Move, 0, 7, 2, nullptr}}},
        {"a move with no button held", {{TMouseAction::Move, 0, 7, 2, nullptr}}},
        {"two buttons",
         {{TMouseAction::Press, mbLeftButton, 0, 0, "mouse 1 at 0,0 buttons 1 wheel 0"},
          {TMouseAction::Press, mbRightButton, 0, 0, "mouse 1 at 0,0 buttons 3 wheel 0"},
          {TMouseAction::Release, mbRightButton, 0, 0, "mouse 2 at 0,0 buttons 1 wheel 0"}}},
        {"a release never pressed",
         {{TMouseAction::Release, mbMiddleButton, 2, 2, "mouse 2 at 2,2 buttons 0 wheel 0"}}},
        {"the wheel",
         {{TMouseAction::WheelUp, 0, 9, 9, "mouse 20 at 9,9 buttons 0 wheel -1"},
          {TMouseAction::WheelDown, 0, 9, 9, "mouse 20 at 9,9 buttons 0 wheel 1"}}},
        {"a report left of the screen",
         {{TMouseAction::Press, mbLeftButton, -1, -3, "mouse 1 at 0,0 buttons 1 wheel 0"}}},
    };
    for (const auto& c : cases) {
        // Lives through all steps of a case, as a move gives an event or none depending on the
        // presses before it.
        TMouseDecoder d;
        for (const TStep& s : c.Steps) {
            TEvent e;
            bool got = d.Decode(s.Action, s.Button, s.X, s.Y, e);
            // The event is read only when Decode returned true. "none" stands in on both sides
            // otherwise, so a null Event is never used as a string.
            EXPECT_EQ(got ? Describe(e) : "none", s.Event ? s.Event : "none") << c.Name;
        }
    }
}

}  // namespace
}  // namespace tui
