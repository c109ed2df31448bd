#pragma once

#include <memory>

#include "tui/menu.h"
#include "tui/view.h"

namespace tui {

// The menu line at the top of the screen. F10 (cmMenu) highlights its first
// menu; Alt+hot letter opens that menu at once; an item's key code issues
// its command from anywhere in the program.
class TMenuBar : public TView {
  public:
    TMenuBar(const TRect& bounds, std::unique_ptr<TMenu> menu);
    ~TMenuBar() override;

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    uint16_t GetHelpCtx() const override;
    const TPalette* GetPalette() const override;

    std::unique_ptr<TMenu> Menu;
};

}  // namespace tui
