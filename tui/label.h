#pragma once

#include <string>

#include "tui/static_text.h"

namespace tui {

// The caption of another view, its link, with an optional ~hot~ letter. A
// click on the label, Alt+hot letter from anywhere in the owner, or the bare
// letter in the post-process phase (when the focused view left it alone)
// focus the link. The label shows selected while the link has the focus.
// The link is a sibling in the same owner, which outlives both.
class TLabel : public TStaticText {
  public:
    TLabel(const TRect& bounds, std::string text, TView* link);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    // normal, selected, shortcut, selected shortcut
    const TPalette* GetPalette() const override;

    TView* Link;
    bool Light = false;

  private:
    void FocusLink();
};

}  // namespace tui
