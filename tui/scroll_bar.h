#pragma once

#include <optional>

#include "tui/view.h"

namespace tui {

// Options of StandardScrollBar.
inline constexpr uint16_t sbHorizontal = 0x0000;
inline constexpr uint16_t sbVertical = 0x0001;
inline constexpr uint16_t sbHandleKeyboard = 0x0002;

// A bar with two arrows, page areas and a thumb that shows Value within Min
// to Max. Changing Value broadcasts cmScrollBarChanged (InfoPtr: the bar) to
// its owner, so the scroller or list that uses it follows. Arrow and page
// keys move it when it handles the keyboard (ofPostProcess): a vertical bar
// Up, Down, PgUp, PgDn, and Home, End, Ctrl+PgUp, Ctrl+PgDn to the ends; a
// horizontal one Left, Right, Ctrl+Left, Ctrl+Right, and Ctrl+Home,
// Ctrl+End to the ends. A click on an arrow steps by ArrowStep, on a page
// area by PageStep; the thumb can be dragged; a wheel notch is three arrow
// steps.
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

    static constexpr int WheelLines = 3;

    // Where the thumb is along the bar (1 to length - 2; 1 while there is no
    // range), and the value a thumb position stands for.
    int ThumbPos() const;
    int ValueAt(int pos) const;

  private:
    int Length() const;
    // The change a click at pos along the bar makes; 0 on the thumb.
    int StepAt(int pos) const;
    std::optional<int> KeyTarget(uint16_t keyCode) const;
};

}  // namespace tui
