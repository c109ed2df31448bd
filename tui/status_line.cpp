/*
 * Shows the hints that belong to the current help context and turns their keys and clicks into
 * commands. Update picks the definition through Find and keeps it in Shown, which drawing, hit
 * testing and key handling then use. Shown points into Defs, so it holds only while that vector's
 * elements stay where they are. ItemAt repeats the column arithmetic of Draw, so the two must
 * change together.
 */
#include "tui/status_line.h"

#include "tui/commands.h"
#include "tui/root_group.h"
#include "tui/text.h"

namespace tui {

TStatusItem NewStatusKey(std::string text, uint16_t keyCode, uint16_t command) {
    return TStatusItem{std::move(text), keyCode, command};
}

TStatusDef NewStatusDef(uint16_t min, uint16_t max, std::vector<TStatusItem> items) {
    return TStatusDef{min, max, std::move(items)};
}

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs)
    : TView(bounds), Defs(std::move(defs)) {
    EventMask |= evBroadcast;
    GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    Shown = Find(hcNoContext);
}

const TStatusDef* TStatusLine::Find(uint16_t helpCtx) const {
    // The first match wins, so a narrow range must stand before a wide one that contains it.
    for (const TStatusDef& d : Defs) {
        if (helpCtx >= d.Min && helpCtx <= d.Max) return &d;
    }
    return nullptr;
}

const TPalette* TStatusLine::GetPalette() const {
    // normal, disabled, shortcut, selected, selected disabled, selected shortcut
    static const TPalette palette = {2, 3, 4, 5, 6, 7};
    return &palette;
}

void TStatusLine::Draw() {
    TDrawBuffer b;
    // Two colours in one value: the low byte is for plain text, the high byte for the part between
    // tildes.
    uint16_t normal = GetColor(0x0301);
    b.MoveChar(0, U' ', normal & 0xFF, Size.X);
    int x = 1;
    if (Shown) {
        for (const TStatusItem& item : Shown->Items) {
            // An item without text takes no room, yet its key still works in HandleEvent.
            if (item.Text.empty()) continue;
            int len = static_cast<int>(CStrLen(item.Text));
            if (x + len > Size.X) break;
            b.MoveCStr(x, item.Text, normal);
            x += len + 2;
        }
    }
    WriteLine(0, 0, Size.X, 1, b);
}

const TStatusItem* TStatusLine::ItemAt(int x) const {
    if (!Shown) return nullptr;
    int at = 1;
    for (const TStatusItem& item : Shown->Items) {
        if (item.Text.empty()) continue;
        int len = static_cast<int>(CStrLen(item.Text));
        if (x >= at && x < at + len) return &item;
        at += len + 2;
    }
    return nullptr;
}

void TStatusLine::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (!Shown) return;
    if (event.What == evMouseDown) {
        const TStatusItem* item = ItemAt(MakeLocal(event.Mouse.Where).X);
        TEvent e;
        while (MouseEvent(e, evMouseMove)) {
        }
        // ItemAt looks at the column only, so MouseInView is needed to rule out a release above or
        // below the line.
        if (item && item == ItemAt(MakeLocal(e.Mouse.Where).X) && MouseInView(e.Mouse.Where) &&
            item->Command != 0) {
            PutEvent(TEvent::Command(item->Command));
        }
        ClearEvent(event);
    } else if (event.What == evKeyDown) {
        for (const TStatusItem& item : Shown->Items) {
            if (item.KeyCode != 0 && item.KeyCode == event.KeyDown.KeyCode && item.Command != 0) {
                // The key event itself becomes the command, so whoever handles it next sees the
                // command in its place.
                event = TEvent::Command(item.Command);
                return;
            }
        }
    }
}

void TStatusLine::Update() {
    TRootGroup* root = RootGroup();
    uint16_t ctx = root ? root->TopView()->GetHelpCtx() : hcNoContext;
    const TStatusDef* def = Find(ctx);
    if (def != Shown) {
        Shown = def;
        DrawView();
    }
}

}  // namespace tui
