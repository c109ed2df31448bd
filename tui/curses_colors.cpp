/*
 * Translates an attribute byte into colour numbers or plain attributes, depending on how many
 * colours the terminal offers.
 */
#include "tui/curses_colors.h"

#include <curses.h>

namespace tui {

namespace {

// The nibble counts blue, green, cyan, red, ...; curses counts red, green,
// yellow, blue, ...
short CursesColor(int nibble) {
    static constexpr short base[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                      COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    // Nibble 12 is 4 + 8: base[4] is COLOR_RED, which is 1, so the result is 9.
    return static_cast<short>(base[nibble & 7] + (nibble & 8));
}

}  // namespace

TCursesLook CursesLook(uint8_t attr, int colors) {
    int fg = attr & 0x0F;
    int bg = attr >> 4;
    TCursesLook look;
    if (colors >= 16) {
        look.Fg = CursesColor(fg);
        look.Bg = CursesColor(bg);
    } else if (colors >= 8) {
        look.Bold = (fg & 8) != 0;
        look.Fg = CursesColor(fg & 7);
        // The bright bit of the background is dropped, so 0x9F looks the same as 0x1F.
        look.Bg = CursesColor(bg & 7);
    } else {
        look.Reverse = (bg & 7) == 7;
        look.Bold = (fg & 8) != 0;
        look.Underline = fg == 1 && bg == 0;
    }
    return look;
}

}  // namespace tui
