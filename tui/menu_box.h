#pragma once

#include "tui/menu_view.h"

namespace tui {

// A drop-down menu: a single-line frame with one line per item, the name
// (hot letter in the shortcut colour) at the left and the key text at the
// right, the highlighted line in the selected colour, and a shadow. It lives
// only while its loop runs; the menu data belongs to the menu bar.
class TMenuBox : public TMenuView {
  public:
    TMenuBox(const TRect& bounds, const TMenu* menu, TMenuView* parentMenu);

    // The bounds of a box for menu with its top left corner at the point,
    // wide enough for the longest item and moved (or cut) to lie inside the
    // limits.
    static TRect FitBounds(const TMenu& menu, TPoint at, const TRect& limits);

    void Draw() override;
    const TMenu& GetMenu() const override { return *Menu; }

    const TMenu* Menu;

  protected:
    TRect ItemRect(int index) const override;
    TPoint SubMenuOrigin(int index) const override;
    TMenuStep HandleMenuEvent(const TEvent& event, bool fromChild) override;

  private:
    TMenuStep HandleKey(const TEvent& event);
    TMenuStep HandleMouse(const TEvent& event);
};

}  // namespace tui
