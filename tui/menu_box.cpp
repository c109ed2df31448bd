/*
 * Sizes, places and draws a framed column of items and turns keys and mouse events into steps for
 * the Execute loop of TMenuView. FitBounds is static because the place on the screen is worked out
 * before the box exists. What belongs to a menu further out is answered with Pass, and the loop of
 * ParentMenu then handles the same event itself. Item i is on row i + 1 in Draw, ItemRect and
 * SubMenuOrigin, so these have to change together.
 */
#include "tui/menu_box.h"

#include <algorithm>

#include "tui/text.h"
#include "unicode/utf8.h"

namespace tui {

namespace {

constexpr std::string_view SubMenuMark = "\u25BA";
// Frame and one blank on either side of an item's text.
constexpr int Margins = 4;
// The least room between an item's name and its key text.
constexpr int KeyGap = 2;

std::string_view RightText(const TMenuItem& item) {
    return item.SubMenu ? SubMenuMark : std::string_view(item.KeyText);
}

// A name of 4 with a key text of 2 needs 4 + 2 + 2 = 8 columns. Characters are counted, not bytes,
// because the submenu mark takes several bytes in UTF-8.
int TextWidth(const TMenuItem& item) {
    int width = static_cast<int>(CStrLen(item.Name));
    int right = static_cast<int>(unicode::CountChars(RightText(item)));
    return right > 0 ? width + KeyGap + right : width;
}

}  // namespace

TMenuBox::TMenuBox(const TRect& bounds, const TMenu* menu, TMenuView* parentMenu)
    : TMenuView(bounds, parentMenu), Menu(menu) {
    State |= sfShadow;
    // The size is unsigned, so an empty menu must not reach the subtraction.
    if (!Menu->Items.empty())
        Current = static_cast<int>(std::min(Menu->Default, Menu->Items.size() - 1));
}

TRect TMenuBox::FitBounds(const TMenu& menu, TPoint at, const TRect& limits) {
    int width = 0;
    for (const TMenuItem& item : menu.Items) width = std::max(width, TextWidth(item));
    TRect r(at, at + TPoint{width + Margins, static_cast<int>(menu.Items.size()) + 2});
    // With limits ending at column 80, a box 16 wide placed at 70 ends at 86 and moves left by 6.
    // The left edge is tested afterwards and wins when the box is too wide.
    if (r.B.X > limits.B.X) r.Move(limits.B.X - r.B.X, 0);
    if (r.A.X < limits.A.X) r.Move(limits.A.X - r.A.X, 0);
    // Moves up only as far as the top limit; what still hangs out below is cut off by Intersect.
    if (r.B.Y > limits.B.Y) r.Move(0, std::max(limits.B.Y - r.B.Y, limits.A.Y - r.A.Y));
    return r.Intersect(limits);
}

void TMenuBox::Draw() {
    uint8_t frame = ItemColors(false, false) & 0xFF;
    int last = Size.X - 1;
    TDrawBuffer b;
    b.MoveChar(0, U'\u2500', frame, Size.X);
    b.PutChar(0, U'\u250C');
    b.PutChar(last, U'\u2510');
    WriteLine(0, 0, Size.X, 1, b);
    for (int y = 1; y < Size.Y - 1; ++y) {
        size_t i = static_cast<size_t>(y - 1);
        b.MoveChar(0, U' ', frame, Size.X);
        if (i < Menu->Items.size()) {
            const TMenuItem& item = Menu->Items[i];
            uint16_t colors = ItemColors(static_cast<int>(i) == Current, item.Disabled);
            b.MoveChar(1, U' ', colors & 0xFF, Size.X - 2);
            b.MoveCStr(2, item.Name, colors);
            std::string_view right = RightText(item);
            // In a box 20 wide a text of 2 starts at 19 - 1 - 2 = 16, which leaves column 18 blank
            // before the frame.
            b.MoveStr(last - 1 - static_cast<int>(unicode::CountChars(right)), right,
                      colors & 0xFF);
        }
        // The sides are drawn last, so a name too long for a cut box cannot overwrite them.
        b.MoveChar(0, U'\u2502', frame, 1);
        b.MoveChar(last, U'\u2502', frame, 1);
        WriteLine(0, y, Size.X, 1, b);
    }
    b.MoveChar(0, U'\u2500', frame, Size.X);
    b.PutChar(0, U'\u2514');
    b.PutChar(last, U'\u2518');
    WriteLine(0, Size.Y - 1, Size.X, 1, b);
}

TRect TMenuBox::ItemRect(int index) const {
    // Items cut off at the bottom get an empty rectangle: at height 5 the rows hold items 0 to 2,
    // and 3 + 2 >= 5 turns the next one away.
    if (index < 0 || index + 2 >= Size.Y) return {};
    return {1, index + 1, Size.X - 1, index + 2};
}

TPoint TMenuBox::SubMenuOrigin(int index) const {
    return MakeGlobal({Size.X - 3, index + 1});
}

TMenuStep TMenuBox::HandleMenuEvent(const TEvent& event, bool) {
    if (event.What == evKeyDown) return HandleKey(event);
    if (event.What & (evMouseDown | evMouseUp | evMouseMove | evMouseAuto))
        return HandleMouse(event);
    return TMenuStep::Stay;
}

TMenuStep TMenuBox::HandleKey(const TEvent& event) {
    int n = static_cast<int>(Menu->Items.size());
    switch (event.KeyDown.KeyCode) {
        case kbUp:
            if (n > 0) Highlight(Current <= 0 ? n - 1 : Current - 1);
            return TMenuStep::Stay;
        case kbDown:
            if (n > 0) Highlight((Current + 1) % n);
            return TMenuStep::Stay;
        case kbHome:
        case kbPgUp:
            if (n > 0) Highlight(0);
            return TMenuStep::Stay;
        case kbEnd:
        case kbPgDn:
            if (n > 0) Highlight(n - 1);
            return TMenuStep::Stay;
        case kbEnter:
            return Choose(Current);
        case kbEsc:
            return TMenuStep::Back;
        case kbLeft:
        case kbRight:
            // The bar moves to the neighbouring menu.
            return ParentMenu ? TMenuStep::Pass : TMenuStep::Stay;
        default:
            break;
    }
    if (char alt = AltKeyChar(event.KeyDown.KeyCode)) {
        // Alt+letter of a menu further out switches to that menu.
        for (const TMenuView* p = ParentMenu; p; p = p->ParentMenu) {
            if (p->FindHotKey(static_cast<unsigned char>(alt)) >= 0) return TMenuStep::Pass;
        }
        // Reached only when no outer menu has the letter, so an outer title wins over an item
        // here.
        return Choose(FindHotKey(static_cast<unsigned char>(alt)));
    }
    if (event.KeyDown.CharCode >= U' ') return Choose(FindHotKey(event.KeyDown.CharCode));
    return TMenuStep::Stay;
}

TMenuStep TMenuBox::HandleMouse(const TEvent& event) {
    TPoint where = event.Mouse.Where;
    bool held = event.What == evMouseDown || event.Mouse.Buttons != 0;
    // This box is tested before the outer ones because it may lie over them.
    if (MouseInView(where)) {
        int i = ItemAt(where);
        if (i < 0) return TMenuStep::Stay;
        if (event.What == evMouseUp) return Choose(i);
        if (held) Highlight(i);
        return TMenuStep::Stay;
    }
    // Over a menu further out: a press belongs to it, and so does a drag onto
    // one of its other items; the release of the press that opened this box
    // (on the item it hangs from) changes nothing.
    for (const TMenuView* p = ParentMenu; p; p = p->ParentMenu) {
        if (!p->MouseInView(where)) continue;
        if (event.What == evMouseDown) return TMenuStep::Pass;
        int i = p->ItemAt(where);
        bool elsewhere = i >= 0 && i != p->Current;
        return event.What != evMouseUp && held && elsewhere ? TMenuStep::Pass : TMenuStep::Stay;
    }
    // Outside all the menus only a press counts; moves and releases leave them open.
    return event.What == evMouseDown ? TMenuStep::CloseAll : TMenuStep::Stay;
}

}  // namespace tui
