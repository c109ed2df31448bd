#pragma once

// The program's palette: the framework's application palette and, past its
// entries, the colours of the draft board's cells, one for each position
// group, and the latest pick's marker.

#include <cstdint>

#include "tui/palette.h"

namespace shell {

// The first entry past the framework's palette: the board's colours are
// BoardColors + 0 to 7 (the pick dialog's groups in their order), then the
// marker.
inline constexpr uint8_t BoardColors = 64;
inline constexpr uint8_t BoardMarkerColor = BoardColors + 8;

const tui::TPalette& ProgramPalette(tui::ScreenMode mode);

// The index, 0 to 7, of a position code's group among the board's colours;
// -1 for a code with no group.
int BoardGroupOf(int16_t position);

}  // namespace shell
