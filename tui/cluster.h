#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tui/view.h"

namespace tui {

// One item of a chain of texts, as built by NewSItem.
struct TSItem {
    std::string Value;
    std::unique_ptr<TSItem> Next;
};

// Puts text in front of the chain next:
// NewSItem("~1~st", NewSItem("~2~nd", nullptr)).
std::unique_ptr<TSItem> NewSItem(std::string text, std::unique_ptr<TSItem> next = nullptr);

// A box of items, one a line; when there are more items than lines they go on
// in further columns. Each item may carry a ~hot~ key. The cluster knows
// which item has the cursor (Sel) and draws a marker for the items that Mark
// says are marked; derived clusters decide what marking means.
//
// Keys: Up/Down (and Left/Right) move the cursor, Space presses the item under
// it, an item's hot key presses that item and focuses the cluster (Alt+key
// from anywhere in the owner; the bare key while the cluster has the focus or
// in the post-process phase, when the focused view left it alone). A click
// presses the item it is released on, when it went down on the same one.
class TCluster : public TView {
  public:
    TCluster(const TRect& bounds, std::unique_ptr<TSItem> items);
    TCluster(const TRect& bounds, std::vector<std::string> items);

    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;
    // normal, focused item, shortcut, disabled
    const TPalette* GetPalette() const override;

    // The data record is one 16-bit word, Value.
    size_t DataSize() const override;
    void GetData(void* record) override;
    void SetData(const void* record) override;

    virtual bool Mark(int item) const = 0;
    virtual void Press(int item) = 0;
    // The cursor moved onto item.
    virtual void MovedTo(int item);

    int ItemCount() const { return static_cast<int>(Strings.size()); }

    std::vector<std::string> Strings;
    uint16_t Value = 0;
    int Sel = 0;

  protected:
    // Draws every item as its icon of IconWidth cells (e.g. " ( ) "), with
    // marker in the middle cell when the item is marked, then its text.
    void DrawMultiBox(std::string_view icon, char32_t marker);

    static constexpr int IconWidth = 5;

  private:
    int ColumnX(int column) const;
    int ItemAt(TPoint local) const;
    TPoint ItemOrigin(int item) const;
    void MoveSel(int item);
    // The parts of HandleEvent: a click on an item; the arrows and Space
    // while focused (true when the key was one of them); the items' hot keys.
    void HandleMouse(TEvent& event);
    bool HandleCursorKey(TEvent& event);
    void HandleHotKey(TEvent& event);
};

}  // namespace tui
