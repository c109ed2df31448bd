/*
 * Holds the cells of the screen as one row-by-row vector; Resize blanks them and sets Dirty.
 */
#include "tui/screen.h"

namespace tui {

TScreenBuffer::TScreenBuffer(int width, int height)
    : W(width), H(height), Cells(static_cast<size_t>(width) * height) {}

void TScreenBuffer::Resize(int width, int height) {
    W = width;
    H = height;
    Cells.assign(static_cast<size_t>(width) * height, TCell{});
    Dirty = true;
}

}  // namespace tui
