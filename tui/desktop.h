#pragma once

#include "tui/group.h"

namespace tui {

// The pattern behind the windows.
class TBackground : public TView {
  public:
    TBackground(const TRect& bounds, char32_t pattern);
    void Draw() override;
    const TPalette* GetPalette() const override;

    char32_t Pattern;
};

// The area between menu bar and status line that holds the windows. It
// cycles the windows on cmNext / cmPrev and passes Alt+1 to Alt+9 to the
// window with that number.
class TDeskTop : public TGroup {
  public:
    explicit TDeskTop(const TRect& bounds);
    void HandleEvent(TEvent& event) override;

    TBackground* Background;
};

}  // namespace tui
