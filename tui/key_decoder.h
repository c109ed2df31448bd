#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tui/event.h"

// Turning terminal input into the framework's events, apart from reading it:
// the real screen reads bytes, key codes and mouse reports from ncurses and
// hands them here; nothing in this file talks to the terminal, so every code
// can be tested on its own.

namespace tui {

// F11 and F12 have no code among the framework's keys; these follow the
// keyboard's scan codes, as the other function keys do.
inline constexpr uint16_t kbF11 = 0x8500;
inline constexpr uint16_t kbF12 = 0x8600;

// The special keys ncurses reports as key codes, named here so that the
// decoder needs no ncurses header: the screen binds each to the code that
// ncurses uses for it (several codes may name one key).
enum class TSpecialKey : uint8_t {
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Up,
    Down,
    Left,
    Right,
    PgUp,
    PgDn,
    Home,
    End,
    Insert,
    Delete,
    Backspace,
    BackTab,
    Enter,
    CtrlLeft,
    CtrlRight,
    CtrlHome,
    CtrlEnd,
    CtrlPgUp,
    CtrlPgDn,
};

// The key event of a special key.
TEvent SpecialKeyEvent(TSpecialKey key);

// The key event of one character typed (a code point): control characters
// become Enter, Tab, Backspace, Esc or Ctrl+letter; a character that no key
// stands for gives evNothing.
TEvent CharKeyEvent(char32_t c);

// What one mouse report says happened.
enum class TMouseAction { Press, Release, Move, WheelUp, WheelDown };

// The mouse side: turns reports into mouse events, keeping the buttons held
// so that a move carries them and a release leaves the others.
class TMouseDecoder {
  public:
    // button is mbLeftButton, mbRightButton or mbMiddleButton for a press or
    // release, ignored otherwise; x and y are screen cells from 0. Returns
    // false (and leaves event alone) for a report that gives no event: a
    // move with no button held.
    bool Decode(TMouseAction action, uint8_t button, int x, int y, TEvent& event);

    uint8_t Held() const { return Buttons; }

  private:
    uint8_t Buttons = 0;
};

// The keyboard side of the decoder: a small state machine fed one input
// code at a time. Codes below FirstKeyCode are bytes of the terminal's
// input (UTF-8); codes from FirstKeyCode up are key codes.
//
// ESC followed by a letter or digit is Alt+that key; ESC on its own (when
// the caller's short wait ends with no more input) is the Esc key, and so
// is ESC followed by a special key (Esc pressed just before it): each is
// acted on. Mouse reports (ESC [ < b ; x ; y M or m, and ESC [ M with three
// bytes) become mouse events, one for each report, in the order they came.
// Other escape sequences that ncurses did not recognise are swallowed
// whole, so they never arrive as stray characters. A byte that cannot be part of valid
// UTF-8 is read the way 8-bit terminals send Alt: with its top bit removed,
// a letter or digit gives Alt+that key, anything else is dropped.
class TKeyDecoder {
  public:
    static constexpr int FirstKeyCode = 0x100;

    void Bind(int keyCode, TSpecialKey key);

    // Takes one byte or key code; appends the events it completes to out.
    void Feed(int code, std::vector<TEvent>& out);
    // No more input came within the short wait: completes what is pending.
    void Timeout(std::vector<TEvent>& out);
    // A mouse report read apart from the codes (ncurses' own); x and y are
    // cells from 0.
    void FeedMouse(TMouseAction action, uint8_t button, int x, int y, std::vector<TEvent>& out);
    // True while an ESC prefix, an escape sequence or a UTF-8 sequence is
    // unfinished; the caller then reads again with a short timeout and calls
    // Timeout when nothing comes.
    bool Pending() const { return Prefix != TPrefix::None || !Utf8.empty(); }

  private:
    enum class TPrefix { None, Esc, Csi, Ss3, X10Mouse };

    void FeedFresh(int code, std::vector<TEvent>& out);
    void Emit(int code, bool alt, std::vector<TEvent>& out) const;
    void EmitChar(char32_t c, bool alt, std::vector<TEvent>& out) const;
    void FinishUtf8(std::vector<TEvent>& out);
    void BreakUtf8(std::vector<TEvent>& out);
    void EndCsi(int final, std::vector<TEvent>& out);
    void MouseReport(int code, int x, int y, bool release, std::vector<TEvent>& out);

    std::vector<std::pair<int, TSpecialKey>> Bindings;
    TPrefix Prefix = TPrefix::None;
    std::string Utf8;      // the bytes of an unfinished UTF-8 sequence
    size_t Utf8Need = 0;   // its full length
    bool Utf8Alt = false;  // the sequence came after ESC
    static constexpr size_t MaxCsi = 32;
    std::string Csi;  // the parameter bytes of an escape sequence, up to MaxCsi + 1
    TMouseDecoder Mouse;
};

}  // namespace tui
