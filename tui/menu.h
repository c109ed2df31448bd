#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tui/commands.h"
#include "tui/keys.h"

// Menus as data: a menu is a list of items; an item either issues a command
// or opens a submenu. Built with NewMenu, NewSubMenu and NewItem:
//
//   NewMenu(NewSubMenu("~F~ile", hcNoContext,
//                      NewMenu(NewItem("~L~oad", "", kbNoKey, cmLoad, hcLoad),
//                              NewItem("E~x~it", "", kbNoKey, cmExitApp, hcExit))))

namespace tui {

struct TMenu;

struct TMenuItem {
    std::string Name;     // the title, with its ~hot~ letter
    std::string KeyText;  // shown at the right ("F8"); empty for none
    uint16_t KeyCode = kbNoKey;
    uint16_t Command = 0;
    uint16_t HelpCtx = hcNoContext;
    std::unique_ptr<TMenu> SubMenu;  // set for an item that opens a submenu
    bool Disabled = false;
};

struct TMenu {
    std::vector<TMenuItem> Items;
    size_t Default = 0;  // the item highlighted when the menu opens
};

TMenuItem NewItem(std::string name, std::string keyText, uint16_t keyCode, uint16_t command,
                  uint16_t helpCtx);
TMenuItem NewSubMenu(std::string name, uint16_t helpCtx, std::unique_ptr<TMenu> menu);

template <class... Items>
std::unique_ptr<TMenu> NewMenu(Items&&... items) {
    auto menu = std::make_unique<TMenu>();
    (menu->Items.push_back(std::forward<Items>(items)), ...);
    return menu;
}

}  // namespace tui
