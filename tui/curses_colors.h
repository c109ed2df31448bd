#pragma once

#include <cstdint>

namespace tui {

// How an attribute byte (background nibble, foreground nibble, each counting
// blue, green, cyan, red, ... and +8 for bright) looks on a curses terminal.
struct TCursesLook {
    // Curses colour numbers of a colour pair; -1 when the look has none.
    short Fg = -1;
    short Bg = -1;
    bool Bold = false;
    bool Reverse = false;
    bool Underline = false;

    bool operator==(const TCursesLook&) const = default;
};

// The look on a terminal of colors colours: 16 gives both nibbles as they
// are; 8 gives the low three bits and shows a bright foreground as bold; 0
// (no colours, or no pair to spare) gives normal text, bold for a bright
// foreground, reverse on a light grey or white background, and underline for
// blue on black.
TCursesLook CursesLook(uint8_t attr, int colors);

}  // namespace tui
