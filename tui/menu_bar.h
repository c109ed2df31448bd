#pragma once

#include <memory>

#include "tui/menu_view.h"

namespace tui {

// The menu line at the top of the screen, with the titles of its menus.
// F10 (cmMenu) highlights its first menu without opening it; Alt+hot letter
// opens that menu at once; a press on a title opens that menu; an item's key
// code issues its command from anywhere in the program (the bar sees keys
// before the focused view). A chosen command is issued once the menus have
// closed.
class TMenuBar : public TMenuView {
  public:
    TMenuBar(const TRect& bounds, std::unique_ptr<TMenu> menu);
    ~TMenuBar() override;

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    const TMenu& GetMenu() const override { return *Menu; }

    std::unique_ptr<TMenu> Menu;

  protected:
    TRect ItemRect(int index) const override;
    TPoint SubMenuOrigin(int index) const override;
    TMenuStep HandleMenuEvent(const TEvent& event, bool fromChild) override;

  private:
    // Runs the menus with title index highlighted, its box open at once when
    // open is set; first is the event that started it (a press on a title).
    void Run(int index, bool open, const TEvent& first);
    TMenuStep HandleKey(const TEvent& event, bool fromChild);
    TMenuStep HandleMouse(const TEvent& event, bool fromChild);
};

}  // namespace tui
