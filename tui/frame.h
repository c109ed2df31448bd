#pragma once

#include "tui/view.h"

namespace tui {

class TWindow;

// The border of a window: the title (from the window's GetTitle) centred on
// the top line and cut to fit, a double line while the window is active and
// a single one otherwise, the close icon at the left and the zoom icon at
// the right only when the window's Flags allow them (and only while it is
// active, the only time a click can reach them), and the window number
// (1 to 9 only) at the top right. Dragging the top line moves the window and
// dragging the bottom right corner resizes it, each only when allowed.
class TFrame : public TView {
  public:
    explicit TFrame(const TRect& bounds);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;
    const TPalette* GetPalette() const override;  // passive, active, icon

    // The room for the title on the top line, in characters.
    int TitleRoom() const;

  private:
    TWindow* Window() const;
    // Tracks the button until it is released; true when it was released
    // over the three cells from x on the top line.
    bool TrackIcon(TEvent& event, int x);
    void DragMove(TEvent& event);
    void DragGrow(TEvent& event);
};

}  // namespace tui
