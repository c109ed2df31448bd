#pragma once

#include "tui/scroll_bar.h"
#include "tui/view.h"

namespace tui {

// A view that shows part of a larger area: Delta is the top left corner of
// the part in view, Limit the size of the whole. It follows its scroll bars
// and moves them when it scrolls.
class TScroller : public TView {
  public:
    TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);

    void HandleEvent(TEvent& event) override;
    void ChangeBounds(const TRect& bounds) override;
    const TPalette* GetPalette() const override;  // normal text, selected text
    void SetState(uint16_t state, bool enable) override;

    void ScrollTo(int x, int y);
    void SetLimit(int x, int y);
    // Takes Delta from the scroll bars and redraws when it changed.
    virtual void ScrollDraw();

    TPoint Delta;
    TPoint Limit;
    TScrollBar* HScrollBar;
    TScrollBar* VScrollBar;

  private:
    void SetBars();
};

}  // namespace tui
