#pragma once

#include <cstdint>

// Key codes. A special key has its scan code in the high byte and the
// character it produces (if any) in the low byte; a plain character key has
// a zero high byte and the character's code in TKeyEvent::CharCode.

namespace tui {

inline constexpr uint16_t kbNoKey = 0x0000;

inline constexpr uint16_t kbEsc = 0x011B;
inline constexpr uint16_t kbBack = 0x0E08;
inline constexpr uint16_t kbTab = 0x0F09;
inline constexpr uint16_t kbShiftTab = 0x0F00;
inline constexpr uint16_t kbEnter = 0x1C0D;
inline constexpr uint16_t kbSpace = 0x3920;

inline constexpr uint16_t kbF1 = 0x3B00;
inline constexpr uint16_t kbF2 = 0x3C00;
inline constexpr uint16_t kbF3 = 0x3D00;
inline constexpr uint16_t kbF4 = 0x3E00;
inline constexpr uint16_t kbF5 = 0x3F00;
inline constexpr uint16_t kbF6 = 0x4000;
inline constexpr uint16_t kbF7 = 0x4100;
inline constexpr uint16_t kbF8 = 0x4200;
inline constexpr uint16_t kbF9 = 0x4300;
inline constexpr uint16_t kbF10 = 0x4400;

inline constexpr uint16_t kbHome = 0x4700;
inline constexpr uint16_t kbUp = 0x4800;
inline constexpr uint16_t kbPgUp = 0x4900;
inline constexpr uint16_t kbLeft = 0x4B00;
inline constexpr uint16_t kbRight = 0x4D00;
inline constexpr uint16_t kbEnd = 0x4F00;
inline constexpr uint16_t kbDown = 0x5000;
inline constexpr uint16_t kbPgDn = 0x5100;
inline constexpr uint16_t kbIns = 0x5200;
inline constexpr uint16_t kbDel = 0x5300;

inline constexpr uint16_t kbCtrlLeft = 0x7300;
inline constexpr uint16_t kbCtrlRight = 0x7400;
inline constexpr uint16_t kbCtrlEnd = 0x7500;
inline constexpr uint16_t kbCtrlPgDn = 0x7600;
inline constexpr uint16_t kbCtrlHome = 0x7700;
inline constexpr uint16_t kbCtrlPgUp = 0x8400;

// Alt+letter ('a' to 'z', either case) and Alt+digit ('0' to '9'); kbNoKey for
// anything else.
uint16_t AltKey(char c);

// The letter or digit of an Alt key, or 0 when the code is no Alt key.
char AltKeyChar(uint16_t keyCode);

// Ctrl+letter, the control character of that letter (Ctrl+A is 0x0001).
constexpr uint16_t CtrlKey(char c) {
    return static_cast<uint16_t>((c >= 'a' && c <= 'z' ? c - 'a' : c - 'A') + 1);
}

}  // namespace tui
