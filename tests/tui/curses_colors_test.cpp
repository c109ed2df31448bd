#include "tui/curses_colors.h"

#include <gtest/gtest.h>

namespace tui {
namespace {

// Curses counts black, red, green, yellow, blue, magenta, cyan, white.
constexpr short Black = 0, Red = 1, Yellow = 3, Blue = 4, Cyan = 6, White = 7, Bright = 8;

TEST(CursesColorsTest, AttributeBytesByColourDepth) {
    struct {
        uint8_t Attr;
        int Colors;
        TCursesLook Look;
    } const cases[] = {
        // Sixteen colours: both nibbles as they are, the nibble's order mapped.
        {0x1F, 16, {Bright + White, Blue}},
        {0x4E, 16, {Bright + Yellow, Red}},
        {0x30, 16, {Black, Cyan}},
        {0x70, 16, {Black, White}},
        {0x8F, 16, {Bright + White, Bright + Black}},
        // Eight: a bright foreground is bold, a bright background is lost.
        {0x1F, 8, {White, Blue, true}},
        {0x8F, 8, {White, Black, true}},
        {0x30, 8, {Black, Cyan}},
        // None: reverse on grey or white, bold when bright, underline for
        // blue on black only.
        {0x07, 0, {}},
        {0x70, 0, {-1, -1, false, true}},
        {0xF0, 0, {-1, -1, false, true}},
        {0x0F, 0, {-1, -1, true}},
        {0x7F, 0, {-1, -1, true, true}},
        {0x01, 0, {-1, -1, false, false, true}},
        {0x09, 0, {-1, -1, true}},
        {0x11, 0, {}},
    };
    for (const auto& c : cases) {
        TCursesLook got = CursesLook(c.Attr, c.Colors);
        EXPECT_EQ(got, c.Look) << std::hex << int(c.Attr) << " in " << std::dec << c.Colors
                               << ": fg " << got.Fg << " bg " << got.Bg << " bold " << got.Bold
                               << " reverse " << got.Reverse << " underline " << got.Underline;
    }
}

}  // namespace
}  // namespace tui
