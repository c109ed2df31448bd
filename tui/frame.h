#pragma once

#include "tui/view.h"

namespace tui {

// The border of a window: the title (from the window's GetTitle) centred on
// the top line and cut to fit, a double line while the window is active and
// a single one otherwise, the close icon at the left and the zoom icon at
// the right only when the window's Flags allow them, and the window number
// (1 to 9 only) at the top right. Dragging the top line moves the window and
// dragging the bottom right corner resizes it, each only when allowed.
class TFrame : public TView {
  public:
    explicit TFrame(const TRect& bounds);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;
    const TPalette* GetPalette() const override;
};

}  // namespace tui
