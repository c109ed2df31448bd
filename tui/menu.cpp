/*
 * Fills in one menu entry at a time; fields not set here keep their defaults, so a submenu entry
 * has command 0 and no key, and it takes over the menu given to it.
 */
#include "tui/menu.h"

namespace tui {

TMenuItem NewItem(std::string name, std::string keyText, uint16_t keyCode, uint16_t command,
                  uint16_t helpCtx) {
    TMenuItem item;
    item.Name = std::move(name);
    item.KeyText = std::move(keyText);
    item.KeyCode = keyCode;
    item.Command = command;
    item.HelpCtx = helpCtx;
    return item;
}

TMenuItem NewSubMenu(std::string name, uint16_t helpCtx, std::unique_ptr<TMenu> menu) {
    TMenuItem item;
    item.Name = std::move(name);
    item.HelpCtx = helpCtx;
    item.SubMenu = std::move(menu);
    return item;
}

}  // namespace tui
