#pragma once

#include <cstdint>
#include <string>

#include "tui/group.h"

namespace tui {

class TFrame;
class TScrollBar;

// Window flags.
inline constexpr uint8_t wfMove = 0x01;
inline constexpr uint8_t wfGrow = 0x02;
inline constexpr uint8_t wfClose = 0x04;
inline constexpr uint8_t wfZoom = 0x08;

// Window palettes (which group of application colours a window uses).
enum class TWindowPalette { Blue, Cyan, Gray };

// A framed group on the desktop. It is selectable, brought to the front when
// selected or clicked (ofTopSelect), casts a shadow, and is active (double
// frame) while selected. A window numbered 1 to 9 is selected by Alt+number.
// It keeps its place when the desktop grows (GrowMode 0), so a fixed layout
// stays at the top left of a larger terminal.
class TWindow : public TGroup {
  public:
    TWindow(const TRect& bounds, std::string title, int number);
    ~TWindow() override;

    // The title the frame shows; maxSize is the room the frame has for it.
    virtual std::string GetTitle(int maxSize) const;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;
    const TPalette* GetPalette() const override;
    // A modal window ends with cmCancel; any other one takes itself out of
    // its owner and is destroyed, so nothing of it may be used afterwards.
    virtual void Close();
    // Toggles between the owner's whole extent and the bounds before.
    virtual void Zoom();
    // A scroll bar along the right (sbVertical) or bottom edge of the frame,
    // inserted into the window.
    TScrollBar* StandardScrollBar(uint16_t options);

    std::string Title;
    int Number;
    uint8_t Flags = wfMove | wfGrow | wfClose | wfZoom;
    TWindowPalette Palette = TWindowPalette::Blue;
    TFrame* Frame = nullptr;
    TRect ZoomRect;
};

}  // namespace tui
