/*
 * Shows a range of entries in columns and keeps one of them current, while derived classes supply
 * the text. Keys, mouse and scroll bar all end in FocusItem, which sets Focused, scrolls TopItem
 * to keep it visible, updates the bar and redraws. The bar's value stands for Focused, not
 * TopItem. Wheel scrolling goes the other way: it moves TopItem first and then pulls Focused into
 * view.
 */
#include "tui/list_viewer.h"

#include <algorithm>

#include "tui/commands.h"
#include "tui/group.h"
#include "tui/keys.h"
#include "tui/scroll_bar.h"
#include "tui/text.h"
#include "unicode/utf8.h"

namespace tui {

TListViewer::TListViewer(const TRect& bounds, int numCols, TScrollBar* vScrollBar)
    : TView(bounds), VScrollBar(vScrollBar), NumCols(std::max(numCols, 1)) {
    // The first click on an unfocused list also picks the entry under it.
    Options |= ofSelectable | ofFirstClick;
    EventMask |= evBroadcast | evMouseWheel;
    UpdateScrollBar();
}

// The result is at least 1 for a non-negative width, so ItemAt can divide by it. With Size.X 20
// and two columns it is 11.
int TListViewer::ColumnWidth() const {
    // Each column ends in a divider cell; the last one falls outside.
    return Size.X / NumCols + 1;
}

// Entries run down each column, then on to the next: at width 11 and height 10, cell (12, 3) is
// TopItem + 13. The result may lie past Range, so callers check or clamp it.
int TListViewer::ItemAt(TPoint local) const {
    return TopItem + (local.X / ColumnWidth()) * Size.Y + local.Y;
}

void TListViewer::Draw() {
    bool focused = GetState(sfFocused);
    uint8_t normal = MapColor(focused ? 1 : 2);
    uint8_t current = MapColor(focused ? 3 : 4);
    uint8_t divider = MapColor(5);
    int colWidth = ColumnWidth();
    int room = std::max(colWidth - 2, 0);  // one blank before the text, the divider after
    for (int row = 0; row < Size.Y; ++row) {
        TDrawBuffer b;
        for (int col = 0; col < NumCols; ++col) {
            int x = col * colWidth;
            int item = TopItem + col * Size.Y + row;
            bool exists = item >= 0 && item < Range;
            uint8_t color = exists && IsSelected(item) ? current : normal;
            b.MoveChar(x, U' ', color, colWidth);
            if (exists) b.MoveStr(x + 1, unicode::CutChars(GetText(item, room), room), color);
            if (col + 1 < NumCols) b.MoveChar(x + colWidth - 1, U'│', divider, 1);
        }
        WriteLine(0, row, Size.X, 1, b);
    }
}

std::string TListViewer::GetText(int, int) const {
    return {};
}

bool TListViewer::IsSelected(int item) const {
    return item == Focused;
}

// Does not check item; callers pass one within Range.
void TListViewer::FocusItem(int item) {
    Focused = item;
    int page = PageSize();
    if (item < TopItem) {
        TopItem = NumCols == 1 ? item : item - item % Size.Y;
    } else if (item >= TopItem + page) {
        // Several columns scroll by whole columns, with the item's column last: for height 5, two
        // columns and item 12, TopItem becomes 12 - 2 - 5 = 5.
        TopItem = NumCols == 1 ? item - Size.Y + 1 : item - item % Size.Y - Size.Y * (NumCols - 1);
    }
    TopItem = std::max(TopItem, 0);
    UpdateScrollBar();
    DrawView();
}

void TListViewer::FocusItemNum(int item) {
    // An empty list would give clamp an upper bound below the lower one, which is undefined.
    if (Range <= 0) return;
    FocusItem(std::clamp(item, 0, Range - 1));
}

void TListViewer::SelectItem(int) {
    Message(Owner, evBroadcast, cmListItemSelected, this);
}

void TListViewer::SetRange(int range) {
    Range = std::max(range, 0);
    if (Range == 0) {
        Focused = -1;
        TopItem = 0;
        UpdateScrollBar();
        DrawView();
    } else {
        // The current entry stays if it still exists; entry 8 becomes 4 when the range shrinks to
        // 5.
        FocusItem(std::clamp(Focused, 0, Range - 1));
    }
}

// Leaves Focused and the bar alone, so the caller has to bring them back in line.
void TListViewer::SetTopItem(int item) {
    int last = std::max(Range - PageSize(), 0);
    TopItem = std::clamp(item, 0, last);
    DrawView();
}

void TListViewer::UpdateScrollBar() {
    if (!VScrollBar) return;
    int page = std::max(PageSize(), 1);
    int arrow = NumCols == 1 ? 1 : std::max(Size.Y, 1);
    VScrollBar->SetParams(std::max(Focused, 0), 0, std::max(Range - 1, 0), page, arrow);
}

bool TListViewer::MoveKey(uint16_t keyCode) {
    int step = NumCols == 1 ? 1 : Size.Y;
    switch (keyCode) {
        case kbUp:
            FocusItemNum(Focused - 1);
            return true;
        case kbDown:
            FocusItemNum(Focused + 1);
            return true;
        case kbLeft:
        case kbRight:
            // With one column these keys are left unhandled for other views. The other movement
            // keys count as handled even at the ends of the list.
            if (NumCols == 1) return false;
            FocusItemNum(Focused + (keyCode == kbLeft ? -step : step));
            return true;
        case kbPgUp:
            FocusItemNum(Focused - PageSize());
            return true;
        case kbPgDn:
            FocusItemNum(Focused + PageSize());
            return true;
        case kbHome:
        case kbCtrlPgUp:
            FocusItemNum(0);
            return true;
        case kbEnd:
        case kbCtrlPgDn:
            FocusItemNum(Range - 1);
            return true;
        default:
            return false;
    }
}

void TListViewer::TrackMouse(TEvent& event) {
    // Saved now because the tracking loop overwrites event.
    bool doubleClick = event.Mouse.DoubleClick;
    TPoint start = MakeLocal(event.Mouse.Where);
    int pressed = ItemAt(start);
    bool onEntry = pressed >= 0 && pressed < Range;
    FocusItemNum(pressed);
    // Dragging moves the current entry with the mouse; held above or below
    // the list, it scrolls one entry per auto-repeat.
    while (MouseEvent(event, evMouseMove | evMouseAuto)) {
        TPoint p = MakeLocal(event.Mouse.Where);
        if (GetExtent().Contains(p)) {
            if (ItemAt(p) != Focused) FocusItemNum(ItemAt(p));
        } else if (event.What == evMouseAuto) {
            FocusItemNum(Focused + (p.Y < 0 ? -1 : 1));
        }
    }
    // A double click below the last entry focuses that entry but does not select it; neither does
    // one that was dragged to another entry.
    if (doubleClick && onEntry && Focused == pressed) SelectItem(Focused);
}

void TListViewer::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    switch (event.What) {
        case evMouseDown:
            TrackMouse(event);
            ClearEvent(event);
            break;
        case evMouseWheel:
            if (Range > 0) {
                SetTopItem(TopItem + event.Mouse.Wheel * TScrollBar::WheelLines);
                // The current entry stays in view.
                int last = std::min(TopItem + PageSize(), Range) - 1;
                // With TopItem 10, a page of 5 and entry 7 current, entry 10 becomes current. It
                // is already in view, so FocusItem does not scroll back.
                int item = std::clamp(Focused, TopItem, last);
                if (item != Focused) {
                    FocusItem(item);
                } else {
                    UpdateScrollBar();
                }
            }
            ClearEvent(event);
            break;
        case evKeyDown:
            if (GetState(sfFocused) && MoveKey(event.KeyDown.KeyCode)) ClearEvent(event);
            break;
        // A bar that already agrees with Focused is ignored, so updating it from here cannot set
        // off another move.
        case evBroadcast:
            if (event.Message.Command == cmScrollBarChanged && VScrollBar &&
                event.Message.InfoPtr == VScrollBar) {
                // The bar shows Focused, so moving it moves the current entry.
                if (Range > 0 && VScrollBar->Value != Focused) FocusItemNum(VScrollBar->Value);
            }
            break;
        default:
            break;
    }
}

void TListViewer::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    // Draw picks its colours by sfFocused, so a focus change needs a redraw.
    if (state & (sfFocused | sfSelected | sfActive)) DrawView();
}

void TListViewer::ChangeBounds(const TRect& bounds) {
    TView::ChangeBounds(bounds);
    // The page and arrow steps depend on the size.
    UpdateScrollBar();
}

const TPalette* TListViewer::GetPalette() const {
    static const TPalette palette = {26, 26, 27, 28, 29};
    return &palette;
}

}  // namespace tui
