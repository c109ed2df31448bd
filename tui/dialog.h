#pragma once

#include <string>

#include "tui/window.h"

namespace tui {

// A modal window with the grey dialog palette, run with ExecView on the
// desktop. Esc and the close box end it with cmCancel; Enter presses the
// default button; Tab and Shift-Tab move the focus through the selectable
// controls in insertion order; cmOK, cmCancel, cmYes and cmNo end it.
class TDialog : public TWindow {
  public:
    TDialog(const TRect& bounds, std::string title);

    void HandleEvent(TEvent& event) override;
    const TPalette* GetPalette() const override;
    bool Valid(uint16_t command) override;
};

}  // namespace tui
