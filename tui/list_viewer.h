#pragma once

#include <string>

#include "tui/view.h"

namespace tui {

class TScrollBar;

// A list of Range entries shown in NumCols columns, entries running down
// each column and on into the next. One entry is the current one (Focused);
// TopItem is the entry at the top left. With no entries Focused is -1 and
// nothing is drawn, so GetText is only ever asked for entries that exist.
//
// Keys (while focused): Up, Down (and Left, Right across columns), PgUp,
// PgDn a page, Home, End, Ctrl+PgUp, Ctrl+PgDn to the first and last entry.
// Letters are left alone, for the owner's hot keys. A click makes the entry
// under the mouse current (and the list focused); a double click on an entry
// also selects it (SelectItem). The wheel scrolls the view, the current entry
// staying inside it. The vertical scroll bar, when given, shows Focused and
// moves it; the list does not own it (it is a sibling in the same owner).
//
// Palette: 1 text of a focused list, 2 text of an unfocused list, 3 current
// entry of a focused list, 4 current entry of an unfocused list, 5 column
// divider; by default dialog colours 26, 26, 27, 28, 29.
class TListViewer : public TView {
  public:
    TListViewer(const TRect& bounds, int numCols, TScrollBar* vScrollBar);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;
    void ChangeBounds(const TRect& bounds) override;
    const TPalette* GetPalette() const override;

    // The text of an entry that exists, cut to maxChars characters.
    virtual std::string GetText(int item, int maxChars) const;
    // Whether an entry shows in the current-entry colours; the current one.
    virtual bool IsSelected(int item) const;
    // Makes item current and scrolls it into view; item must exist.
    virtual void FocusItem(int item);
    // A double click on item: broadcasts cmListItemSelected (InfoPtr: this
    // list) to the owner.
    virtual void SelectItem(int item);

    // FocusItem with item clamped to the entries; nothing when there are none.
    void FocusItemNum(int item);
    // Sets the number of entries; the current entry stays where it can.
    void SetRange(int range);
    void SetTopItem(int item);

    TScrollBar* VScrollBar;
    int NumCols;
    int TopItem = 0;
    int Focused = -1;
    int Range = 0;

  protected:
    int PageSize() const { return Size.Y * NumCols; }

  private:
    int ColumnWidth() const;
    int ItemAt(TPoint local) const;  // the entry place under a local point
    void UpdateScrollBar();
    bool MoveKey(uint16_t keyCode);
    void TrackMouse(TEvent& event);
};

}  // namespace tui
