#pragma once

#include <cstdint>
#include <string_view>

#include "tui/draw_buffer.h"
#include "tui/event.h"
#include "tui/geometry.h"
#include "tui/palette.h"

namespace tui {

class TGroup;
class TRootGroup;
struct TViewClip;

// State flags.
inline constexpr uint16_t sfVisible = 0x0001;
inline constexpr uint16_t sfCursorVis = 0x0002;
inline constexpr uint16_t sfCursorIns = 0x0004;
inline constexpr uint16_t sfShadow = 0x0008;
inline constexpr uint16_t sfActive = 0x0010;
inline constexpr uint16_t sfSelected = 0x0020;
inline constexpr uint16_t sfFocused = 0x0040;
inline constexpr uint16_t sfDragging = 0x0080;
inline constexpr uint16_t sfDisabled = 0x0100;
inline constexpr uint16_t sfModal = 0x0200;
inline constexpr uint16_t sfDefault = 0x0400;

// Option flags.
inline constexpr uint16_t ofSelectable = 0x0001;
inline constexpr uint16_t ofTopSelect = 0x0002;
inline constexpr uint16_t ofFirstClick = 0x0004;
inline constexpr uint16_t ofFramed = 0x0008;
inline constexpr uint16_t ofPreProcess = 0x0010;
inline constexpr uint16_t ofPostProcess = 0x0020;
inline constexpr uint16_t ofCenterX = 0x0100;
inline constexpr uint16_t ofCenterY = 0x0200;
inline constexpr uint16_t ofCentered = ofCenterX | ofCenterY;

// Grow modes: which edges follow the owner's bottom right corner when the
// owner changes size.
inline constexpr uint8_t gfGrowLoX = 0x01;
inline constexpr uint8_t gfGrowLoY = 0x02;
inline constexpr uint8_t gfGrowHiX = 0x04;
inline constexpr uint8_t gfGrowHiY = 0x08;
inline constexpr uint8_t gfGrowAll = 0x0F;

// The base of everything on the screen. A view has bounds in its owner's
// coordinates, draws itself with Draw into the cells it is allowed to show,
// and handles the events its owner passes it. Views are owned by the group
// they are inserted into and are neither copied nor moved.
class TView {
  public:
    explicit TView(const TRect& bounds);
    virtual ~TView();
    TView(const TView&) = delete;
    TView& operator=(const TView&) = delete;

    // Geometry.
    TRect GetBounds() const;
    TRect GetExtent() const;  // (0, 0) to Size
    virtual void ChangeBounds(const TRect& bounds);
    void Locate(const TRect& bounds);  // ChangeBounds and redraw
    void CalcBounds(TRect& bounds, TPoint delta) const;
    TPoint MakeGlobal(TPoint local) const;
    TPoint MakeLocal(TPoint global) const;
    bool MouseInView(TPoint global) const;
    bool ContainsMouse(const TEvent& event) const;

    // Drawing. DrawView draws the view if it can be seen; Draw does the work.
    virtual void Draw();
    void DrawView();
    // Visible up to a root whose draws are not held.
    bool Exposed() const;
    void WriteBuf(int x, int y, int w, int h, const TCell* cells);
    void WriteLine(int x, int y, int w, int h, const TDrawBuffer& buffer);
    void WriteStr(int x, int y, std::string_view text, uint8_t color);
    void WriteChar(int x, int y, char32_t c, uint8_t color, int count);

    // Colours: a colour number of this view mapped through the palettes of
    // the owner chain into an attribute byte. GetColor with a pair (high byte
    // and low byte two colour numbers) maps both.
    virtual const TPalette* GetPalette() const;
    uint8_t MapColor(uint8_t color) const;
    uint16_t GetColor(uint16_t colorPair) const;

    // Events.
    virtual void HandleEvent(TEvent& event);
    virtual void GetEvent(TEvent& event);
    void PutEvent(const TEvent& event);
    void ClearEvent(TEvent& event);
    // Waits for the next mouse event of the mask; false once the button is up.
    bool MouseEvent(TEvent& event, uint16_t mask);

    // State.
    virtual void SetState(uint16_t state, bool enable);
    bool GetState(uint16_t state) const { return (State & state) == state; }
    void Select();
    void Show();
    void Hide();
    void MakeFirst();  // to the front of its owner
    bool Focused() const { return GetState(sfFocused); }
    void SetCursor(int x, int y);
    void ShowCursor();
    void HideCursor();
    virtual uint16_t GetHelpCtx() const;

    // Modal execution and data exchange.
    virtual uint16_t Execute();
    virtual void EndModal(uint16_t command);
    virtual bool Valid(uint16_t command);
    virtual size_t DataSize() const;
    virtual void GetData(void* record);
    virtual void SetData(const void* record);

    TGroup* Owner = nullptr;
    TPoint Origin;
    TPoint Size;
    TPoint Cursor;
    uint16_t State = sfVisible;
    uint16_t Options = 0;
    uint16_t EventMask = evMouseDown | evKeyDown | evCommand;
    uint8_t GrowMode = 0;
    uint16_t HelpCtx = 0;

    // True when the cell (global coordinates) shows this view; shadowed is
    // set when a view in front casts its shadow on it.
    bool CellVisible(TPoint global, bool& shadowed) const;

    // The root group at the top of the owner chain: the surface the view
    // draws into and the stack of modal views. Null while the view is in no
    // tree with a root; then it draws nothing.
    TRootGroup* RootGroup() const;
    virtual TRootGroup* AsRootGroup();  // this, for a root group

  private:
    void DrawShadow();

    // While Draw runs, the view's clip, worked out once for all its writes.
    const TViewClip* DrawingClip = nullptr;
};

// Sends a message event to a view; returns the view that handled it (its
// InfoPtr, by convention), or nullptr when nobody did.
void* Message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr = nullptr);

}  // namespace tui
