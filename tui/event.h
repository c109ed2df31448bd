/*
 * Defines the one record that carries mouse, key and message events through the views' HandleEvent
 * methods. What tells which part has meaning: Mouse, KeyDown or Message. The parts are separate
 * members and not a union, so a part that was not filled in holds its defaults. A handler that has
 * used an event clears it, which callers notice by What being evNothing.
 */
#pragma once

#include <cstdint>

#include "tui/geometry.h"

namespace tui {

// Kinds of event, as bits so that views can mask them.
inline constexpr uint16_t evNothing = 0x0000;
inline constexpr uint16_t evMouseDown = 0x0001;
inline constexpr uint16_t evMouseUp = 0x0002;
inline constexpr uint16_t evMouseMove = 0x0004;
inline constexpr uint16_t evMouseAuto = 0x0008;
inline constexpr uint16_t evKeyDown = 0x0010;
inline constexpr uint16_t evMouseWheel = 0x0020;
inline constexpr uint16_t evCommand = 0x0100;
inline constexpr uint16_t evBroadcast = 0x0200;

// Comes to 0x2F: the bit between, 0x10, belongs to evKeyDown.
inline constexpr uint16_t evMouse =
    evMouseDown | evMouseUp | evMouseMove | evMouseAuto | evMouseWheel;
inline constexpr uint16_t evKeyboard = evKeyDown;
// Covers the whole high byte, so it takes in evCommand and evBroadcast.
inline constexpr uint16_t evMessage = 0xFF00;

// Mouse buttons.
inline constexpr uint8_t mbLeftButton = 0x01;
inline constexpr uint8_t mbRightButton = 0x02;
inline constexpr uint8_t mbMiddleButton = 0x04;

// Keyboard modifier state.
inline constexpr uint8_t kbShift = 0x01;
inline constexpr uint8_t kbCtrlShift = 0x04;
inline constexpr uint8_t kbAltShift = 0x08;

struct TMouseEvent {
    TPoint Where;  // screen coordinates
    uint8_t Buttons = 0;
    bool DoubleClick = false;
    int Wheel = 0;  // -1 up, +1 down
};

struct TKeyEvent {
    uint16_t KeyCode = 0;
    char32_t CharCode = 0;  // the character typed, 0 for special keys
    uint8_t ShiftState = 0;
};

struct TMessageEvent {
    uint16_t Command = 0;
    // Not owned by the event. The file list passes itself here, and receivers compare the address
    // to tell which list is speaking.
    void* InfoPtr = nullptr;
    int InfoInt = 0;
};

struct TEvent {
    uint16_t What = evNothing;
    TMouseEvent Mouse;
    TKeyEvent KeyDown;
    TMessageEvent Message;

    static TEvent Key(uint16_t keyCode, char32_t charCode = 0) {
        TEvent e;
        // ShiftState stays 0, so a caller that needs modifiers sets them afterwards.
        e.What = evKeyDown;
        e.KeyDown.KeyCode = keyCode;
        e.KeyDown.CharCode = charCode;
        return e;
    }
    static TEvent Command(uint16_t command, uint16_t what = evCommand) {
        TEvent e;
        // Passing evBroadcast as what makes a broadcast of it. InfoPtr and InfoInt keep their
        // defaults until the caller fills them in.
        e.What = what;
        e.Message.Command = command;
        return e;
    }
};

}  // namespace tui
