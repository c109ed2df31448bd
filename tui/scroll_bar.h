#pragma once

#include "tui/view.h"

namespace tui {

// Options of StandardScrollBar.
inline constexpr uint16_t sbHorizontal = 0x0000;
inline constexpr uint16_t sbVertical = 0x0001;
inline constexpr uint16_t sbHandleKeyboard = 0x0002;

// A bar with two arrows, page areas and a thumb that shows Value within Min
// to Max. Changing Value broadcasts cmScrollBarChanged (InfoPtr: the bar) to
// its owner, so the scroller or list that uses it follows. Arrow and page
// keys move it when it handles the keyboard (ofPostProcess).
class TScrollBar : public TView {
  public:
    explicit TScrollBar(const TRect& bounds);  // vertical when 1 column wide

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    const TPalette* GetPalette() const override;

    void SetParams(int value, int min, int max, int pageStep, int arrowStep);
    void SetRange(int min, int max);
    void SetStep(int pageStep, int arrowStep);
    void SetValue(int value);
    // Called after Value changed; broadcasts cmScrollBarChanged.
    virtual void ScrollDraw();

    int Value = 0;
    int Min = 0;
    int Max = 0;
    int PageStep = 1;
    int ArrowStep = 1;
    bool Vertical;
};

}  // namespace tui
