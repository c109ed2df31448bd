#pragma once

#include <cstdint>
#include <vector>

// A view's palette maps its colour numbers (from 1) into its owner's colour
// numbers; the application's palette at the top maps them into attribute
// bytes. A view without a palette passes its numbers through unchanged.

namespace tui {

using TPalette = std::vector<uint8_t>;

enum class ScreenMode { Color, BlackWhite, Monochrome };

// The application palettes. Their layout, entry by entry:
//   1        desktop background
//   2..7     menus and status line: normal, disabled, shortcut, selected,
//            selected disabled, selected shortcut
//   8..15    blue window: frame passive, frame active, frame icon, scroll bar
//            page, scroll bar controls, scroller text, scroller selected text,
//            reserved
//   16..23   cyan window, as the blue one
//   24..31   grey window, as the blue one
//   32..63   grey dialog: frame passive, frame active, frame icon, scroll bar
//            page, scroll bar controls, static text, label normal, label
//            selected, label shortcut, button normal, button default, button
//            focused, button disabled, button shortcut, button shadow, cluster
//            normal, cluster focused, cluster shortcut, input normal, input
//            selected, input arrows, history arrow, history sides, history
//            bar page, history bar controls, list normal, list focused entry,
//            list selected entry, list divider, information pane, cluster
//            disabled, reserved
const TPalette& ApplicationPalette(ScreenMode mode);

// The attribute that shadows give the cells they fall on.
uint8_t ShadowAttr(ScreenMode mode);

// Attribute used when a colour number lies outside a palette.
constexpr uint8_t ErrorAttr = 0xCF;

}  // namespace tui
