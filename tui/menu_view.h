#pragma once

#include <cstdint>

#include "tui/menu.h"
#include "tui/view.h"

namespace tui {

// How a menu's loop goes on after one event.
enum class TMenuStep {
    Stay,      // keep going
    Open,      // open the submenu of the highlighted item
    Choose,    // an item was chosen: close every menu, then issue Chosen
    Back,      // close this menu; the one that opened it goes on
    Pass,      // close this menu and let the one that opened it handle Passed
    CloseAll,  // close every menu, choosing nothing
};

// What the menu bar and its drop-down boxes share: the highlighted item, the
// colours, the help context of the highlighted item, and the loop that runs
// an open menu. An open submenu is a TMenuBox inserted in front of the whole
// program for as long as its loop runs; it is on the program's modal stack,
// so the status line shows the hint of its highlighted item.
class TMenuView : public TView {
  public:
    TMenuView(const TRect& bounds, TMenuView* parentMenu);

    // Runs this menu until it is left; returns the command chosen, or 0.
    // Every event comes through GetEvent, so the program's GetEvent keeps
    // running (and waiting for input) while a menu is open.
    uint16_t Execute() override;
    // The highlighted item's help context while the menu runs.
    uint16_t GetHelpCtx() const override;
    // Colours 1..6: normal, disabled, shortcut, selected, selected disabled,
    // selected shortcut; they map to the program's menu entries.
    const TPalette* GetPalette() const override;

    virtual const TMenu& GetMenu() const = 0;

    // The item under a point given in screen coordinates, or -1.
    int ItemAt(TPoint where) const;
    // The first enabled item whose hot letter is c (either case), or -1.
    int FindHotKey(char32_t c) const;

    TMenuView* ParentMenu;
    int Current = -1;  // the highlighted item, -1 for none

  protected:
    // The cells of item i, local; empty when the item is not shown.
    virtual TRect ItemRect(int index) const = 0;
    // Where the box of item i's submenu opens, in the program's coordinates.
    virtual TPoint SubMenuOrigin(int index) const = 0;
    // This menu's own reaction to an event of its loop; fromChild is set
    // when a submenu just closed and passed the event on.
    virtual TMenuStep HandleMenuEvent(const TEvent& event, bool fromChild) = 0;

    bool HasSubMenu(int index) const;
    void Highlight(int index);
    // Opens item i's submenu or takes its command as chosen.
    TMenuStep Choose(int index);
    // Reactions common to every open menu: F10 and cmMenu leave the menus,
    // an item's key code chooses it, a command from elsewhere (a status line
    // key, say) closes the menus and is issued after them. Stay when none.
    TMenuStep CommonStep(const TEvent& event);
    // The bar (or outermost box) this menu belongs to.
    const TMenuView& Root() const;
    // The colour pair (hot letter in the high byte) of an item line.
    uint16_t ItemColors(bool selected, bool disabled) const;

    // The first event of the next Execute and whether it opens the
    // highlighted item's submenu at once.
    TEvent FirstEvent;
    bool OpenFirst = false;

    uint16_t Chosen = 0;
    TMenuStep ExitStep = TMenuStep::Back;
    TEvent Passed;

  private:
    struct TSubMenuResult {
        TMenuStep Step;
        uint16_t Command;
        TEvent Passed;
    };
    TSubMenuResult RunSubMenu(int index);
};

// The command of the first enabled item in the menu tree whose key code is
// keyCode, or 0.
uint16_t FindKeyCommand(const TMenu& menu, uint16_t keyCode);

}  // namespace tui
