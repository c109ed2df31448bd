/*
 * Holds the event loop that the menu views share, nested once for each open box. Execute reads an
 * event, tries CommonStep and then HandleMenuEvent, and acts on the step they return; Open makes
 * RunSubMenu insert a box and call its Execute in turn. When a box ends, its ExitStep tells the
 * loop outside whether to stop too, take over the passed event or just carry on.
 */
#include "tui/menu_view.h"

#include <utility>

#include "tui/menu_box.h"
#include "tui/root_group.h"
#include "tui/text.h"

namespace tui {

namespace {

// An open submenu box: in front of the whole tree and on top of its root's
// modal stack while it lives; taken out again however its loop ends (a
// closing screen unwinds through it too).
class TOpenBox {
  public:
    TOpenBox(TRootGroup& root, std::unique_ptr<TMenuBox> box)
        : Root(root), Box(root.Insert(std::move(box))) {
        Root.PushModal(Box);
    }
    ~TOpenBox() {
        // Off the modal stack first, so that the stack never holds a box that is out of the tree.
        Root.PopModal(Box);
        Root.Remove(Box);  // redraws what the box covered
    }
    TOpenBox(const TOpenBox&) = delete;
    TOpenBox& operator=(const TOpenBox&) = delete;

    TRootGroup& Root;
    TMenuBox* Box;
};

}  // namespace

uint16_t FindKeyCommand(const TMenu& menu, uint16_t keyCode) {
    // Items without a key carry kbNoKey and would match it.
    if (keyCode == kbNoKey) return 0;
    for (const TMenuItem& item : menu.Items) {
        // A disabled submenu hides the keys of everything below it too.
        if (item.Disabled) continue;
        if (item.SubMenu) {
            if (uint16_t c = FindKeyCommand(*item.SubMenu, keyCode)) return c;
        } else if (item.KeyCode == keyCode && item.Command != 0) {
            return item.Command;
        }
    }
    return 0;
}

TMenuView::TMenuView(const TRect& bounds, TMenuView* parentMenu)
    : TView(bounds), ParentMenu(parentMenu) {}

const TPalette* TMenuView::GetPalette() const {
    static const TPalette palette = {2, 3, 4, 5, 6, 7};
    return &palette;
}

uint16_t TMenuView::GetHelpCtx() const {
    const TMenu& menu = GetMenu();
    if (Current >= 0 && Current < static_cast<int>(menu.Items.size()))
        return menu.Items[Current].HelpCtx;
    return HelpCtx;
}

const TMenuView& TMenuView::Root() const {
    const TMenuView* v = this;
    while (v->ParentMenu) v = v->ParentMenu;
    return *v;
}

int TMenuView::ItemAt(TPoint where) const {
    TPoint local = MakeLocal(where);
    int n = static_cast<int>(GetMenu().Items.size());
    for (int i = 0; i < n; ++i) {
        if (ItemRect(i).Contains(local)) return i;
    }
    return -1;
}

int TMenuView::FindHotKey(char32_t c) const {
    c = AsciiLower(c);
    if (c == 0) return -1;
    const auto& items = GetMenu().Items;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].Disabled && HotKeyOf(items[i].Name) == c) return static_cast<int>(i);
    }
    return -1;
}

bool TMenuView::HasSubMenu(int index) const {
    const auto& items = GetMenu().Items;
    return index >= 0 && index < static_cast<int>(items.size()) && items[index].SubMenu;
}

void TMenuView::Highlight(int index) {
    if (index == Current) return;
    Current = index;
    DrawView();
}

TMenuStep TMenuView::Choose(int index) {
    const auto& items = GetMenu().Items;
    if (index < 0 || index >= static_cast<int>(items.size())) return TMenuStep::Stay;
    // A disabled item is still highlighted, but nothing more happens.
    Highlight(index);
    const TMenuItem& item = items[index];
    if (item.Disabled) return TMenuStep::Stay;
    if (item.SubMenu) return TMenuStep::Open;
    if (item.Command == 0) return TMenuStep::Stay;
    Chosen = item.Command;
    return TMenuStep::Choose;
}

// Tried before the menu's own handling. A command that arrives while menus run is taken as chosen
// and closes them, and item keys are looked up from the outermost menu, so they work at any depth.
TMenuStep TMenuView::CommonStep(const TEvent& event) {
    if (event.What == evCommand) {
        if (event.Message.Command == cmMenu) return TMenuStep::CloseAll;
        Chosen = event.Message.Command;
        return TMenuStep::Choose;
    }
    if (event.What == evKeyDown) {
        if (event.KeyDown.KeyCode == kbF10) return TMenuStep::CloseAll;
        if (uint16_t c = FindKeyCommand(Root().GetMenu(), event.KeyDown.KeyCode)) {
            Chosen = c;
            return TMenuStep::Choose;
        }
    }
    return TMenuStep::Stay;
}

uint16_t TMenuView::ItemColors(bool selected, bool disabled) const {
    // Two palette entries in one number: the low byte is for plain text, the high byte for the hot
    // letter. Disabled items use the same entry for both, so their hot letter does not stand out.
    if (disabled) return GetColor(selected ? 0x0505 : 0x0202);
    return GetColor(selected ? 0x0604 : 0x0301);
}

TMenuView::TSubMenuResult TMenuView::RunSubMenu(int index) {
    // The index must name an item with a submenu; Execute checks this with HasSubMenu.
    const TMenu& sub = *GetMenu().Items[index].SubMenu;
    TRootGroup& root = *RootGroup();
    TRect bounds = TMenuBox::FitBounds(sub, SubMenuOrigin(index), root.GetExtent());
    TOpenBox open(root, std::make_unique<TMenuBox>(bounds, &sub, this));
    TMenuView& box = *open.Box;
    box.Execute();
    // The result is copied before open goes out of scope and takes the box away.
    return {box.ExitStep, box.Chosen, box.Passed};
}

uint16_t TMenuView::Execute() {
    Chosen = 0;
    Passed = TEvent();
    // Taken out as they are read, so a later run does not start with them again.
    TEvent event = std::exchange(FirstEvent, TEvent());
    bool open = std::exchange(OpenFirst, false);
    for (;;) {
        bool fromChild = false;
        if (open && HasSubMenu(Current)) {
            TSubMenuResult sub = RunSubMenu(Current);
            switch (sub.Step) {
                case TMenuStep::Choose:
                case TMenuStep::CloseAll:
                    Chosen = sub.Command;
                    ExitStep = sub.Step;
                    return Chosen;
                case TMenuStep::Pass:
                    // The event is not empty now, so no new one is read and this menu handles it
                    // as its own. Right pressed two boxes deep is passed twice this way before the
                    // bar moves on.
                    event = sub.Passed;
                    fromChild = true;
                    break;
                // Back closes just the one box; the loop goes on here with a fresh event.
                default:
                    break;
            }
        }
        open = false;
        if (event.What == evNothing) GetEvent(event);
        if (event.What == evNothing) continue;
        TMenuStep step = CommonStep(event);
        if (step == TMenuStep::Stay) step = HandleMenuEvent(event, fromChild);
        switch (step) {
            case TMenuStep::Stay:
                break;
            case TMenuStep::Open:
                open = true;
                break;
            default:
                if (step == TMenuStep::Pass) Passed = event;
                if (step != TMenuStep::Choose) Chosen = 0;
                ExitStep = step;
                return Chosen;
        }
        // Emptied so that the next round reads a new event, also after a submenu comes back.
        event = TEvent();
    }
}

}  // namespace tui
