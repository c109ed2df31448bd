/*
 * Implements the base view: geometry relative to the owner, clipped writing into the root's
 * buffer, colour mapping and event passing. DrawView works out one clip and leaves it in
 * DrawingClip while Draw runs; the write methods all end in WriteBuf, which drops cells that are
 * outside or covered and marks the buffer dirty when a cell really changes. Walks up the Owner
 * chain give global coordinates, palettes and the root, and without a root nothing is drawn. A
 * change of place or visibility redraws the owner, since it can uncover what lies behind.
 */
#include "tui/view.h"

#include <vector>

#include "tui/commands.h"
#include "tui/group.h"
#include "tui/root_group.h"

namespace tui {

namespace {

// The columns [From, To) of a rectangle on one row.
struct TSpan {
    int From;
    int To;
    bool Holds(int x) const { return x >= From && x < To; }
};

}  // namespace

// Where a view's cells show on its root's buffer, worked out once for a
// whole Draw (or a single write outside one): inside every owner and the
// buffer, not under a view in front of the view or of one of its owners; a
// cell in the shadow of a view in front shows in the shadow colour. Global
// coordinates.
struct TViewClip {
    // Null when the top of the owner chain is no root group; Area is then left unset and Shows
    // answers false.
    TRootGroup* Root = nullptr;
    TRect Area;
    std::vector<TRect> Covers;
    std::vector<TRect> Shadows;
    // What of them crosses the row being written, kept for the clip's
    // whole Draw so that each row does not allocate its own.
    mutable std::vector<TSpan> RowCovers;
    mutable std::vector<TSpan> RowShadows;

    // Covers are tested before shadows, so a cell that is covered returns with shadowed still
    // false.
    bool Shows(TPoint global, bool& shadowed) const {
        shadowed = false;
        if (!Root || !Area.Contains(global)) return false;
        for (const TRect& r : Covers) {
            if (r.Contains(global)) return false;
        }
        for (const TRect& r : Shadows) {
            if (r.Contains(global)) shadowed = true;
        }
        return true;
    }
};

namespace {

// The spans of the rectangles that cross row y.
void SpansOnRow(const std::vector<TRect>& rects, int y, std::vector<TSpan>& spans) {
    spans.clear();
    for (const TRect& r : rects) {
        // Bounds are half-open: a rectangle with A.Y 2 and B.Y 5 crosses rows 2, 3 and 4. One
        // without width is dropped, as it holds no column.
        if (y >= r.A.Y && y < r.B.Y && r.A.X < r.B.X) spans.push_back({r.A.X, r.B.X});
    }
}

bool AnyHolds(const std::vector<TSpan>& spans, int x) {
    for (const TSpan& s : spans) {
        if (s.Holds(x)) return true;
    }
    return false;
}

// Climbs from the view to the top of its tree. At each level the views after v in the group's
// order lie in front of it, so the visible ones become covers, moved by the group's origin into
// global coordinates. The owners' extents are gathered on the way and intersected at the end,
// because the buffer they are cut to is known only when the root is reached.
TViewClip ClipOf(const TView& view) {
    TViewClip clip;
    std::vector<TRect> owners;
    const TView* v = &view;
    for (; v->Owner; v = v->Owner) {
        const TGroup* g = v->Owner;
        TPoint origin = g->MakeGlobal({0, 0});
        owners.push_back(TRect(g->GetExtent()).Move(origin.X, origin.Y));
        for (size_t i = g->IndexOf(v) + 1; i < g->Count(); ++i) {
            const TView* s = g->At(i);
            if (!s->GetState(sfVisible)) continue;
            TRect r = s->GetBounds();
            clip.Covers.push_back(TRect(r).Move(origin.X, origin.Y));
            if (s->GetState(sfShadow)) {
                // The shadow is a strip two columns wide on the right and one row high below,
                // shifted down and right. For bounds (10, 5) to (30, 15) the first covers columns
                // 30 and 31 on rows 6 to 15, the second columns 12 to 29 on row 15. DrawShadow
                // uses the same two rectangles, and they must stay alike.
                clip.Shadows.push_back(
                    TRect(r.B.X, r.A.Y + 1, r.B.X + 2, r.B.Y + 1).Move(origin.X, origin.Y));
                clip.Shadows.push_back(
                    TRect(r.A.X + 2, r.B.Y, r.B.X, r.B.Y + 1).Move(origin.X, origin.Y));
            }
        }
    }
    clip.Root = const_cast<TView*>(v)->AsRootGroup();
    if (!clip.Root) return clip;
    clip.Area = TRect(0, 0, clip.Root->Buffer.Width(), clip.Root->Buffer.Height());
    // The view's own extent is left out of Area: WriteBuf checks against Size itself, and
    // DrawShadow has to reach cells beyond the view's bounds.
    for (const TRect& r : owners) clip.Area.Intersect(r);
    return clip;
}

}  // namespace

TView::TView(const TRect& bounds) {
    // Named with its class because an override in a derived class cannot run while the base is
    // being constructed.
    TView::ChangeBounds(bounds);
}

TView::~TView() = default;

TRect TView::GetBounds() const {
    return {Origin, Origin + Size};
}

TRect TView::GetExtent() const {
    return {0, 0, Size.X, Size.Y};
}

void TView::ChangeBounds(const TRect& bounds) {
    Origin = bounds.A;
    Size = bounds.B - bounds.A;
}

void TView::Locate(const TRect& bounds) {
    if (bounds == GetBounds()) return;
    ChangeBounds(bounds);
    // The owner is redrawn rather than this view alone, so that the cells the view has left are
    // painted again.
    if (Owner && GetState(sfVisible)) Owner->DrawView();
}

// Edges move independently. With gfGrowHiX alone and a delta of (5, 3), columns 2 to 10 become 2
// to 15 and the rows stay; with both the Lo and Hi flag of an axis the view moves along it and
// keeps its size.
void TView::CalcBounds(TRect& bounds, TPoint delta) const {
    bounds = GetBounds();
    if (GrowMode & gfGrowLoX) bounds.A.X += delta.X;
    if (GrowMode & gfGrowLoY) bounds.A.Y += delta.Y;
    if (GrowMode & gfGrowHiX) bounds.B.X += delta.X;
    if (GrowMode & gfGrowHiY) bounds.B.Y += delta.Y;
}

TPoint TView::MakeGlobal(TPoint local) const {
    for (const TView* v = this; v; v = v->Owner) local = local + v->Origin;
    return local;
}

TPoint TView::MakeLocal(TPoint global) const {
    for (const TView* v = this; v; v = v->Owner) global = global - v->Origin;
    return global;
}

bool TView::MouseInView(TPoint global) const {
    return GetExtent().Contains(MakeLocal(global));
}

bool TView::ContainsMouse(const TEvent& event) const {
    return GetState(sfVisible) && MouseInView(event.Mouse.Where);
}

void TView::Draw() {
    TDrawBuffer b;
    b.MoveChar(0, U' ', MapColor(1), Size.X);
    WriteLine(0, 0, Size.X, Size.Y, b);
}

bool TView::Exposed() const {
    const TView* v = this;
    for (; v; v = v->Owner) {
        if (!v->GetState(sfVisible)) return false;
        // Leaves v at the topmost view instead of null, since it is used after the loop.
        if (!v->Owner) break;
    }
    const TRootGroup* root = const_cast<TView*>(v)->AsRootGroup();
    return root && !root->DrawsAreHeld();
}

TRootGroup* TView::AsRootGroup() {
    return nullptr;
}

TRootGroup* TView::RootGroup() const {
    const TView* v = this;
    while (v->Owner) v = v->Owner;
    return const_cast<TView*>(v)->AsRootGroup();
}

void TView::DrawView() {
    if (!Exposed()) return;
    const TViewClip clip = ClipOf(*this);
    // Remembered so that a nested DrawView of this same view hands the outer clip back when it
    // ends.
    const TViewClip* outer = DrawingClip;
    DrawingClip = &clip;
    try {
        Draw();
    } catch (...) {
        // The clip lives in this call's frame, so the pointer must not outlast it even when Draw
        // throws.
        DrawingClip = outer;
        throw;
    }
    DrawingClip = outer;
    if (GetState(sfShadow)) DrawShadow();
}

// Builds a whole clip for a single cell, so it costs a walk over all owners and the views in front
// on every call.
bool TView::CellVisible(TPoint global, bool& shadowed) const {
    return ClipOf(*this).Shows(global, shadowed);
}

// Takes w * h cells stored row by row, at a position in the view's own coordinates. Parts outside
// the view are skipped without shifting the source: with x = -2 the first cell drawn is cells[2],
// in column 0.
void TView::WriteBuf(int x, int y, int w, int h, const TCell* cells) {
    if (!Exposed()) return;
    TViewClip fresh;
    // Outside DrawView there is no ready clip, so a single write works out its own.
    if (!DrawingClip) fresh = ClipOf(*this);
    const TViewClip& clip = DrawingClip ? *DrawingClip : fresh;
    if (!clip.Root) return;
    TScreenBuffer& buffer = clip.Root->Buffer;
    uint8_t shadowAttr = ShadowAttr(clip.Root->Mode());
    TPoint origin = MakeGlobal({0, 0});
    // Row by row, what covers or shadows the row is found once, not again
    // for each of its cells.
    std::vector<TSpan>& covers = clip.RowCovers;
    std::vector<TSpan>& shadows = clip.RowShadows;
    for (int row = 0; row < h; ++row) {
        if (y + row < 0 || y + row >= Size.Y) continue;
        const int gy = origin.Y + y + row;
        if (gy < clip.Area.A.Y || gy >= clip.Area.B.Y) continue;
        SpansOnRow(clip.Covers, gy, covers);
        SpansOnRow(clip.Shadows, gy, shadows);
        for (int col = 0; col < w; ++col) {
            if (x + col < 0 || x + col >= Size.X) continue;
            const int gx = origin.X + x + col;
            if (gx < clip.Area.A.X || gx >= clip.Area.B.X || AnyHolds(covers, gx)) continue;
            TCell cell = cells[static_cast<size_t>(row) * w + col];
            // Only the colour gives way to the shadow; the character stays readable.
            if (AnyHolds(shadows, gx)) cell.Attr = shadowAttr;
            TCell& target = buffer.At(gx, gy);
            // Writing equal cells leaves Dirty alone, so a redraw that changes nothing does not
            // mark the buffer.
            if (!(target == cell)) {
                target = cell;
                buffer.Dirty = true;
            }
        }
    }
}

void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& buffer) {
    // Each row is written from the same cells, so one prepared line can fill a whole block.
    for (int row = 0; row < h; ++row) WriteBuf(x, y + row, w, 1, buffer.Data());
}

void TView::WriteStr(int x, int y, std::string_view text, uint8_t color) {
    TDrawBuffer b;
    int n = b.MoveStr(0, text, MapColor(color));
    WriteBuf(x, y, n, 1, b.Data());
}

void TView::WriteChar(int x, int y, char32_t c, uint8_t color, int count) {
    TDrawBuffer b;
    b.MoveChar(0, c, MapColor(color), count);
    WriteBuf(x, y, count, 1, b.Data());
}

void TView::DrawShadow() {
    if (!Owner) return;
    TViewClip clip = ClipOf(*this);
    if (!clip.Root) return;
    TScreenBuffer& buffer = clip.Root->Buffer;
    uint8_t shadowAttr = ShadowAttr(clip.Root->Mode());
    // GetBounds is in the owner's coordinates, so the owner's origin, not this view's, turns the
    // strips into global ones.
    TPoint origin = Owner->MakeGlobal({0, 0});
    TRect r = GetBounds();
    TRect parts[] = {TRect(r.B.X, r.A.Y + 1, r.B.X + 2, r.B.Y + 1),
                     TRect(r.A.X + 2, r.B.Y, r.B.X, r.B.Y + 1)};
    for (const TRect& part : parts) {
        for (int y = part.A.Y; y < part.B.Y; ++y) {
            for (int x = part.A.X; x < part.B.X; ++x) {
                TPoint g = origin + TPoint{x, y};
                bool shadowed;
                if (!clip.Shows(g, shadowed)) continue;
                TCell& target = buffer.At(g.X, g.Y);
                // The shadow falls on cells other views have drawn, so the character is kept and
                // just the attribute replaced.
                if (target.Attr != shadowAttr) {
                    target.Attr = shadowAttr;
                    buffer.Dirty = true;
                }
            }
        }
    }
}

const TPalette* TView::GetPalette() const {
    return nullptr;
}

// Colour numbers count from 1, and each palette up the chain translates the result of the one
// below. With a palette {3, 7} here and {0x10, 0x20, 0x30} in the owner, colour 1 becomes 3 and
// then 0x30. A view without a palette passes the number on unchanged; a 0 or a number past a
// palette's end gives ErrorAttr.
uint8_t TView::MapColor(uint8_t color) const {
    if (color == 0) return ErrorAttr;
    for (const TView* v = this; v; v = v->Owner) {
        const TPalette* p = v->GetPalette();
        if (!p || p->empty()) continue;
        if (color > p->size()) return ErrorAttr;
        color = (*p)[color - 1];
        if (color == 0) return ErrorAttr;
    }
    return color;
}

uint16_t TView::GetColor(uint16_t colorPair) const {
    uint16_t result = MapColor(colorPair & 0xFF);
    // A zero high byte means a single colour and stays zero; mapping it would put ErrorAttr there.
    if (colorPair >> 8) result |= MapColor(colorPair >> 8) << 8;
    return result;
}

void TView::HandleEvent(TEvent& event) {
    // The click that selects a view is used up by doing so, unless ofFirstClick lets it through
    // for the view to act on. An override that calls this first has to check event.What
    // afterwards.
    if (event.What == evMouseDown && (Options & ofSelectable) && !GetState(sfSelected) &&
        !GetState(sfDisabled)) {
        Select();
        if (!(Options & ofFirstClick)) ClearEvent(event);
    }
}

void TView::GetEvent(TEvent& event) {
    if (Owner) {
        Owner->GetEvent(event);
    } else {
        event.What = evNothing;
    }
}

void TView::PutEvent(const TEvent& event) {
    if (TRootGroup* root = RootGroup(); root && root != this) root->PutEvent(event);
}

void TView::ClearEvent(TEvent& event) {
    event.What = evNothing;
    // Message returns this pointer to its caller, which is how a sender learns which view handled
    // the event.
    event.Message.InfoPtr = this;
}

bool TView::MouseEvent(TEvent& event, uint16_t mask) {
    // Events outside the mask are read and dropped. A button release ends the loop even when the
    // mask lacks it, and gives false even when the mask has it.
    do {
        GetEvent(event);
    } while (!(event.What & (mask | evMouseUp)));
    return event.What != evMouseUp;
}

void TView::SetState(uint16_t state, bool enable) {
    if (enable) {
        State |= state;
    } else {
        State &= ~state;
    }
    // The flag is already changed here, so the redraw and the focus broadcast below see the new
    // state. A view without an owner just keeps the flag.
    if (!Owner) return;
    if (state & sfVisible) {
        Owner->DrawView();
    }
    if (state & sfFocused) {
        Message(Owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
    }
}

void TView::Select() {
    if (!(Options & ofSelectable) || !Owner) return;
    if (Options & ofTopSelect) {
        MakeFirst();
    } else {
        Owner->SetCurrent(this);
    }
}

void TView::Show() {
    // SetState redraws the owner even if the flag does not change, so this test saves a needless
    // redraw.
    if (!GetState(sfVisible)) SetState(sfVisible, true);
}

void TView::Hide() {
    if (GetState(sfVisible)) SetState(sfVisible, false);
}

void TView::MakeFirst() {
    if (!Owner) return;
    Owner->MoveToFront(this);
}

void TView::SetCursor(int x, int y) {
    Cursor = {x, y};
}

void TView::ShowCursor() {
    State |= sfCursorVis;
}

void TView::HideCursor() {
    State &= ~sfCursorVis;
}

uint16_t TView::GetHelpCtx() const {
    return HelpCtx;
}

uint16_t TView::Execute() {
    return cmCancel;
}

void TView::EndModal(uint16_t command) {
    if (TRootGroup* root = RootGroup()) {
        // Hands the command to the modal view on top; the test against this keeps that view from
        // calling itself without end when it uses this base version.
        if (TView* top = root->TopView(); top && top != this) top->EndModal(command);
    }
}

bool TView::Valid(uint16_t) {
    return true;
}

size_t TView::DataSize() const {
    return 0;
}

void TView::GetData(void*) {}

void TView::SetData(const void*) {}

void* Message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr) {
    if (!receiver) return nullptr;
    TEvent event;
    event.What = what;
    event.Message.Command = command;
    event.Message.InfoPtr = infoPtr;
    receiver->HandleEvent(event);
    // InfoPtr is read after handling: ClearEvent has put the view there, while a handler that
    // merely sets What to evNothing leaves the sender's own infoPtr to be returned.
    return event.What == evNothing ? event.Message.InfoPtr : nullptr;
}

}  // namespace tui
