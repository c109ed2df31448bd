#include "shell/board_colors.h"

#include <array>

#include "draft/slot_rule.h"
#include "league/league_state.h"

namespace shell {

namespace {

constexpr size_t Groups = league::GroupCount;

// In the pick dialog's order: starters, relievers, 1B, 2B, 3B, SS, C, OF;
// then the marker. Each group its own background, so that a column of a
// board shows its roster's shape at a glance.
constexpr std::array<uint8_t, Groups + 1> ColorCells = {0x2F, 0x30, 0x60, 0x5F, 0x70,
                                                        0x3F, 0x4F, 0x0E, 0x1F};
// Without colours every cell is plain and the marker stands out.
constexpr std::array<uint8_t, Groups + 1> PlainCells = {0x07, 0x07, 0x07, 0x07, 0x07,
                                                        0x07, 0x07, 0x07, 0x0F};

tui::TPalette Extended(tui::ScreenMode mode, const std::array<uint8_t, Groups + 1>& cells) {
    tui::TPalette palette = tui::ApplicationPalette(mode);
    palette.resize(BoardColors - 1);
    palette.insert(palette.end(), cells.begin(), cells.end());
    return palette;
}

}  // namespace

const tui::TPalette& ProgramPalette(tui::ScreenMode mode) {
    static const tui::TPalette color = Extended(tui::ScreenMode::Color, ColorCells);
    static const tui::TPalette blackWhite = Extended(tui::ScreenMode::BlackWhite, PlainCells);
    static const tui::TPalette monochrome = Extended(tui::ScreenMode::Monochrome, PlainCells);
    switch (mode) {
        case tui::ScreenMode::BlackWhite:
            return blackWhite;
        case tui::ScreenMode::Monochrome:
            return monochrome;
        case tui::ScreenMode::Color:
            break;
    }
    return color;
}

int BoardGroupOf(int16_t position) {
    return draft::KindOf(position) - 1;
}

}  // namespace shell
