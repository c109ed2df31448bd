/*
 * Lays out items in columns, draws them and turns clicks and keys into calls of Press and MovedTo,
 * which leave the effect to derived classes. Drawing and hit testing both take column positions
 * from ColumnX, so a click lands on the item seen there. Cursor moves go through MoveSel, which
 * sets Sel before MovedTo runs and then redraws. Value is only copied in and out here; the marks
 * come from Mark.
 */
#include "tui/cluster.h"

#include <algorithm>
#include <cstring>

#include "tui/group.h"
#include "tui/keys.h"
#include "tui/text.h"

namespace tui {

namespace {

constexpr uint8_t NormalColor = 1;
constexpr uint8_t FocusedColor = 2;
constexpr uint8_t ShortcutColor = 3;
constexpr uint8_t DisabledColor = 4;

constexpr int ColumnGap = 1;

// Moves the texts out of the chain, which is freed on return; a null chain gives an empty list.
std::vector<std::string> Flatten(std::unique_ptr<TSItem> items) {
    std::vector<std::string> out;
    for (TSItem* i = items.get(); i; i = i->Next.get()) out.push_back(std::move(i->Value));
    return out;
}

}  // namespace

std::unique_ptr<TSItem> NewSItem(std::string text, std::unique_ptr<TSItem> next) {
    return std::make_unique<TSItem>(TSItem{std::move(text), std::move(next)});
}

TCluster::TCluster(const TRect& bounds, std::unique_ptr<TSItem> items)
    : TCluster(bounds, Flatten(std::move(items))) {}

TCluster::TCluster(const TRect& bounds, std::vector<std::string> items)
    : TView(bounds), Strings(std::move(items)) {
    Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    ShowCursor();
}

const TPalette* TCluster::GetPalette() const {
    static const TPalette palette = {16, 17, 18, 31};
    return &palette;
}

// With two rows and a longest text of 4 cells in column 0, column 1 starts at 5 + 4 + 1 = 10.
int TCluster::ColumnX(int column) const {
    // A column is as wide as its icons and its longest text, plus a gap.
    int x = 0;
    int rows = std::max(1, Size.Y);
    for (int c = 0; c < column; ++c) {
        int longest = 0;
        for (int i = c * rows; i < std::min(ItemCount(), (c + 1) * rows); ++i) {
            longest = std::max(longest, static_cast<int>(CStrLen(Strings[i])));
        }
        x += IconWidth + longest + ColumnGap;
    }
    return x;
}

TPoint TCluster::ItemOrigin(int item) const {
    // At least 1, since a view of no height would otherwise divide by zero below.
    int rows = std::max(1, Size.Y);
    return {ColumnX(item / rows), item % rows};
}

int TCluster::ItemAt(TPoint local) const {
    if (!GetExtent().Contains(local)) return -1;
    int rows = std::max(1, Size.Y);
    int column = 0;
    while (column * rows < ItemCount() && ColumnX(column + 1) <= local.X) ++column;
    int item = column * rows + local.Y;
    // The last column may be short: a spot below its last item gives -1, as does one to the right
    // of all columns.
    return item < ItemCount() ? item : -1;
}

void TCluster::DrawMultiBox(std::string_view icon, char32_t marker) {
    bool disabled = GetState(sfDisabled);
    uint8_t hot = MapColor(disabled ? DisabledColor : ShortcutColor);
    uint8_t normal = MapColor(disabled ? DisabledColor : NormalColor);
    uint8_t focused = MapColor(disabled ? DisabledColor : FocusedColor);
    int rows = Size.Y;
    for (int y = 0; y < rows; ++y) {
        TDrawBuffer b;
        b.MoveChar(0, U' ', normal, Size.X);
        for (int item = y; item < ItemCount(); item += rows) {
            int x = ItemOrigin(item).X;
            if (x >= Size.X) break;
            uint8_t color = Focused() && item == Sel ? focused : normal;
            b.MoveStr(x, icon, color);
            if (Mark(item)) b.PutChar(x + IconWidth / 2, marker);
            // The low byte colours the plain text, the high byte the hot key.
            b.MoveCStr(x + IconWidth, Strings[item], static_cast<uint16_t>(color | hot << 8));
        }
        WriteLine(0, y, Size.X, 1, b);
    }
    // Sel is 0 even when there are no items.
    if (Sel >= 0 && Sel < ItemCount()) {
        TPoint at = ItemOrigin(Sel);
        SetCursor(at.X + IconWidth / 2, at.Y);
    }
}

// The caller must pass a valid index; it is not checked here.
void TCluster::MoveSel(int item) {
    Sel = item;
    MovedTo(item);
    DrawView();
}

void TCluster::MovedTo(int) {}

void TCluster::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    // HandleCursorKey takes remainders by the count, so it must not be zero.
    if (ItemCount() == 0) return;
    if (event.What == evMouseDown) {
        HandleMouse(event);
    } else if (event.What == evKeyDown) {
        if (!(Focused() && HandleCursorKey(event))) HandleHotKey(event);
    }
}

void TCluster::HandleMouse(TEvent& event) {
    int pressed = ItemAt(MakeLocal(event.Mouse.Where));
    // Each call refills event, so afterwards it holds the place of the release.
    while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    }
    if (pressed >= 0 && ItemAt(MakeLocal(event.Mouse.Where)) == pressed) {
        MoveSel(pressed);
        Press(pressed);
        // MoveSel drew before Press, so marks that Press changed need another drawing.
        DrawView();
    }
    ClearEvent(event);
}

bool TCluster::HandleCursorKey(TEvent& event) {
    int count = ItemCount();
    int rows = std::max(1, Size.Y);
    int target = -1;
    switch (event.KeyDown.KeyCode) {
        case kbUp:
            // Adding count keeps the remainder from going negative: from item 0 of 5, 4 % 5 gives
            // 4.
            target = (Sel - 1 + count) % count;
            break;
        case kbDown:
            target = (Sel + 1) % count;
            break;
        case kbLeft:
            // Without a column to the left this steps back one item: with 3 rows, 4 goes to 1, but
            // 1 goes to 0.
            target = Sel - rows >= 0 ? Sel - rows : (Sel - 1 + count) % count;
            break;
        case kbRight:
            target = Sel + rows < count ? Sel + rows : (Sel + 1) % count;
            break;
        case kbSpace:
            Press(Sel);
            DrawView();
            ClearEvent(event);
            return true;
        default:
            return false;
    }
    MoveSel(target);
    ClearEvent(event);
    return true;
}

void TCluster::HandleHotKey(TEvent& event) {
    char alt = AltKeyChar(event.KeyDown.KeyCode);
    bool bareAllowed =
        alt == 0 && (Focused() || (Owner && Owner->Phase == TGroup::TPhase::PostProcess));
    char32_t typed = AsciiLower(event.KeyDown.CharCode);
    for (int item = 0; item < ItemCount(); ++item) {
        char32_t hot = HotKeyOf(Strings[item]);
        // Otherwise a key with character code 0 would match an item that has no hot key.
        if (hot == 0) continue;
        if ((alt != 0 && static_cast<char32_t>(alt) == hot) || (bareAllowed && typed == hot)) {
            Select();
            MoveSel(item);
            Press(item);
            DrawView();
            ClearEvent(event);
            // When items share a hot key, the first one wins.
            return;
        }
    }
}

void TCluster::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    if (state & (sfFocused | sfSelected | sfDisabled)) DrawView();
}

size_t TCluster::DataSize() const {
    return sizeof(Value);
}

void TCluster::GetData(void* record) {
    std::memcpy(record, &Value, sizeof(Value));
}

// Sel stays put, and neither Press nor MovedTo is called; record must hold DataSize() bytes.
void TCluster::SetData(const void* record) {
    std::memcpy(&Value, record, sizeof(Value));
    DrawView();
}

}  // namespace tui
