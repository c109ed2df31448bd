/*
 * Lays out and draws a row of titles and turns keys, presses and commands into a run of the menus.
 * HandleEvent starts a run only while Current is negative; Run sets FirstEvent and OpenFirst,
 * highlights a title and stays inside Execute until the menus close. During that time events come
 * back through HandleMenuEvent, which answers with a step for Execute to carry out. Drawing and
 * mouse tests both take their places from ItemRect, so the two agree.
 */
#include "tui/menu_bar.h"

#include "tui/root_group.h"
#include "tui/text.h"

namespace tui {

namespace {

// The bar on its root's modal stack while its menus run; afterwards no
// title is highlighted, however the loop ended.
class TBarSession {
  public:
    // Needs a bar that is in a tree, since the root is dereferenced at once; HandleEvent returns
    // early without one.
    explicit TBarSession(TMenuBar& bar) : Bar(bar), Root(*bar.RootGroup()) { Root.PushModal(&Bar); }
    ~TBarSession() {
        Root.PopModal(&Bar);
        Bar.Current = -1;
    }
    TBarSession(const TBarSession&) = delete;
    TBarSession& operator=(const TBarSession&) = delete;

  private:
    TMenuBar& Bar;
    TRootGroup& Root;
};

}  // namespace

TMenuBar::TMenuBar(const TRect& bounds, std::unique_ptr<TMenu> menu)
    : TMenuView(bounds, nullptr), Menu(std::move(menu)) {
    Options |= ofPreProcess;
    GrowMode = gfGrowHiX;
}

TMenuBar::~TMenuBar() = default;

TRect TMenuBar::ItemRect(int index) const {
    // A title takes its text and a blank on either side; titles that do not
    // fit are not shown.
    int x = 1;
    // With CStrLen giving 4 and 6, the titles span columns 1 to 7 and 7 to 15, right ends
    // excluded. On a bar 14 wide the second gets an empty rectangle, and so does every title after
    // it, which is why Draw can stop at the first empty one.
    for (int i = 0; i < static_cast<int>(Menu->Items.size()); ++i) {
        int width = static_cast<int>(CStrLen(Menu->Items[i].Name)) + 2;
        if (x + width > Size.X) return {};
        if (i == index) return {x, 0, x + width, 1};
        x += width;
    }
    return {};
}

TPoint TMenuBar::SubMenuOrigin(int index) const {
    return MakeGlobal({ItemRect(index).A.X, 1});
}

void TMenuBar::Draw() {
    TDrawBuffer b;
    b.MoveChar(0, U' ', ItemColors(false, false) & 0xFF, Size.X);
    for (int i = 0; i < static_cast<int>(Menu->Items.size()); ++i) {
        TRect r = ItemRect(i);
        if (r.Empty()) break;
        const TMenuItem& item = Menu->Items[i];
        uint16_t colors = ItemColors(i == Current, item.Disabled);
        b.MoveChar(r.A.X, U' ', colors & 0xFF, r.Width());
        b.MoveCStr(r.A.X + 1, item.Name, colors);
    }
    WriteLine(0, 0, Size.X, 1, b);
}

void TMenuBar::HandleEvent(TEvent& event) {
    TMenuView::HandleEvent(event);
    // While the menus run they take their events themselves.
    if (Current >= 0 || !RootGroup()) return;
    switch (event.What) {
        case evMouseDown:
            if (MouseInView(event.Mouse.Where)) {
                // Copied before it is cleared, because Execute takes the press as its first event
                // and HandleMouse then opens the menu under it.
                TEvent press = event;
                ClearEvent(event);
                if (int i = ItemAt(press.Mouse.Where); i >= 0) Run(i, false, press);
            }
            break;
        case evKeyDown:
            if (event.KeyDown.KeyCode == kbF10) {
                ClearEvent(event);
                Run(0, false, TEvent());
            } else if (int i = FindHotKey(
                           static_cast<unsigned char>(AltKeyChar(event.KeyDown.KeyCode)));
                       i >= 0) {
                ClearEvent(event);
                Run(i, true, TEvent());
            } else if (uint16_t command = FindKeyCommand(*Menu, event.KeyDown.KeyCode)) {
                // The event is changed in place and not cleared, so it goes on from here as a
                // command. Title letters were tried first and win over an item with the same key.
                event = TEvent::Command(command);
            }
            break;
        case evCommand:
            if (event.Message.Command == cmMenu) {
                ClearEvent(event);
                Run(0, false, TEvent());
            }
            break;
        default:
            break;
    }
}

void TMenuBar::Run(int index, bool open, const TEvent& first) {
    if (Menu->Items.empty()) return;
    FirstEvent = first;
    OpenFirst = open;
    uint16_t command = 0;
    {
        TBarSession session(*this);
        Highlight(index);
        command = Execute();
    }
    // The session's destructor resets Current without drawing, so the bar is redrawn here. The
    // command is put only after that, when the bar is off the modal stack.
    DrawView();
    if (command != 0) PutEvent(TEvent::Command(command));
}

TMenuStep TMenuBar::HandleMenuEvent(const TEvent& event, bool fromChild) {
    if (event.What == evKeyDown) return HandleKey(event, fromChild);
    if (event.What & (evMouseDown | evMouseUp | evMouseMove | evMouseAuto))
        return HandleMouse(event, fromChild);
    return TMenuStep::Stay;
}

TMenuStep TMenuBar::HandleKey(const TEvent& event, bool fromChild) {
    // Run refuses an empty menu, so n is not zero in the remainder below. With three titles, Left
    // from 0 gives (0 + 2) % 3 = 2 and Right from 2 gives 0.
    int n = static_cast<int>(Menu->Items.size());
    switch (event.KeyDown.KeyCode) {
        case kbLeft:
        case kbRight:
            // Moving away from an open menu opens the neighbour.
            Highlight((Current + (event.KeyDown.KeyCode == kbLeft ? n - 1 : 1)) % n);
            return fromChild ? TMenuStep::Open : TMenuStep::Stay;
        case kbDown:
            return HasSubMenu(Current) ? TMenuStep::Open : TMenuStep::Stay;
        case kbEnter:
            return Choose(Current);
        case kbEsc:
            return TMenuStep::Back;
        default:
            break;
    }
    char32_t c = static_cast<unsigned char>(AltKeyChar(event.KeyDown.KeyCode));
    if (c == 0 && event.KeyDown.CharCode >= U' ') c = event.KeyDown.CharCode;
    // No match gives -1, which Choose answers with Stay.
    return Choose(FindHotKey(c));
}

TMenuStep TMenuBar::HandleMouse(const TEvent& event, bool fromChild) {
    TPoint where = event.Mouse.Where;
    if (!MouseInView(where))
        return event.What == evMouseDown ? TMenuStep::CloseAll : TMenuStep::Stay;
    int i = ItemAt(where);
    switch (event.What) {
        case evMouseDown:
            // A press on the title of the open menu, or beside the titles,
            // closes the menus.
            if (i < 0 || (fromChild && i == Current)) return TMenuStep::CloseAll;
            Highlight(i);
            return HasSubMenu(i) ? TMenuStep::Open : TMenuStep::Stay;
        case evMouseUp:
            // A title with a command of its own is chosen here: the press only highlights it and
            // the release issues the command.
            return i >= 0 && i == Current ? Choose(i) : TMenuStep::Stay;
        default:
            // With a button held, the mouse opens each menu it reaches; a title without one is
            // only highlighted.
            if (i < 0 || event.Mouse.Buttons == 0) return TMenuStep::Stay;
            if (i == Current && !HasSubMenu(i)) return TMenuStep::Stay;
            Highlight(i);
            return HasSubMenu(i) ? TMenuStep::Open : TMenuStep::Stay;
    }
}

}  // namespace tui
