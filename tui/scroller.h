#pragma once

#include "tui/scroll_bar.h"
#include "tui/view.h"

namespace tui {

// A view that shows part of a larger area: Delta is the top left corner of
// the part in view, Limit the size of the whole. Delta moves only through
// the scroll bars: it follows them, and ScrollTo moves them, so an axis
// without a bar stays at 0. The bars show only while the scroller is
// selected in an active window. Derived views draw what Delta shows.
class TScroller : public TView {
  public:
    TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);

    void HandleEvent(TEvent& event) override;
    void ChangeBounds(const TRect& bounds) override;
    const TPalette* GetPalette() const override;  // normal text, selected text
    void SetState(uint16_t state, bool enable) override;

    void ScrollTo(int x, int y);
    // The bars' ranges become 0 to Limit - Size, their page steps Size.
    void SetLimit(int x, int y);
    // Takes Delta from the scroll bars and redraws when it changed.
    virtual void ScrollDraw();

    TPoint Delta;
    TPoint Limit;
    TScrollBar* HScrollBar;
    TScrollBar* VScrollBar;

  private:
    void SetBars();
    void ShowBar(TScrollBar* bar);
    void CheckDraw();

    // While positive, a change of Delta only marks the view for redrawing.
    int DrawLock = 0;
    bool DrawFlag = false;
};

}  // namespace tui
