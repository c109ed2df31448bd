#pragma once

// Mouse scripts for tables of cases: a list of steps played through the
// pilot, e.g. {{Down, 3, 0}, {Move, 5, 0}, {Up, 5, 0}} for a drag.

#include <vector>

#include "tui/geometry.h"
#include "tui/pilot.h"

namespace support {

enum class TMouseKind { Click, DoubleClick, Down, Move, Up };

struct TMouseStep {
    TMouseKind Kind;
    int X, Y;
};
using TMouseScript = std::vector<TMouseStep>;

// Plays the steps in turn, each at (X, Y) moved by origin.
inline void PlayMouse(tui::TPilot& pilot, const TMouseScript& steps, tui::TPoint origin = {}) {
    for (const TMouseStep& step : steps) {
        int x = origin.X + step.X;
        int y = origin.Y + step.Y;
        switch (step.Kind) {
            case TMouseKind::Click:
                pilot.Click(x, y);
                break;
            case TMouseKind::DoubleClick:
                pilot.DoubleClick(x, y);
                break;
            case TMouseKind::Down:
                pilot.MouseDown(x, y);
                break;
            case TMouseKind::Move:
                pilot.MouseMove(x, y);
                break;
            case TMouseKind::Up:
                pilot.MouseUp(x, y);
                break;
        }
    }
}

}  // namespace support
