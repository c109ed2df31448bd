/*
 * Runs a set of child views as one: it draws them, routes events to them, keeps one of them
 * current and can run a modal loop. Children is the shared order behind drawing, mouse hits, Tab
 * and data records, with the front view last. SetCurrent hands the selected and focused states
 * from one child to the next. EndState carries the result of a modal run from EndModal to Execute.
 */
#include "tui/group.h"

#include <algorithm>
#include <cstring>

#include "tui/root_group.h"

namespace tui {

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
    // A group passes on every kind of event; each child filters by its own
    // mask.
    EventMask = 0xFFFF;
}

TGroup::~TGroup() {
    // Children go front to back, each while its owner is still whole.
    Current = nullptr;
    while (!Children.empty()) {
        // The entry leaves the list before its view is destroyed at the end of the pass, so the
        // list never holds a dead pointer.
        TEntry entry = std::move(Children.back());
        Children.pop_back();
        entry.View->Owner = nullptr;
    }
}

// Shared by Insert, which hands over ownership, and ExecView, which passes an empty Owned. The
// view is in the list with its owner set before it becomes current or is drawn.
void TGroup::InsertEntry(TEntry entry) {
    TView* view = entry.View;
    view->Owner = this;
    if (view->Options & ofCenterX) view->Origin.X = (Size.X - view->Size.X) / 2;
    if (view->Options & ofCenterY) view->Origin.Y = (Size.Y - view->Size.Y) / 2;
    Children.push_back(std::move(entry));
    if ((view->Options & ofSelectable) && view->GetState(sfVisible)) SetCurrent(view);
    if (view->GetState(sfVisible)) view->DrawView();
}

TView* TGroup::Insert(std::unique_ptr<TView> view) {
    TView* raw = view.get();
    InsertEntry({raw, std::move(view)});
    return raw;
}

TView* TGroup::InsertBefore(std::unique_ptr<TView> view, TView* target) {
    TView* raw = view.get();
    // An unknown target gives -1, raised to 0, the back. With target at index 2 the view takes 2
    // and target moves to 3.
    int at = std::max(IndexOf(target), 0);
    raw->Owner = this;
    Children.insert(Children.begin() + at, TEntry{raw, std::move(view)});
    if ((raw->Options & ofSelectable) && raw->GetState(sfVisible) && !Current) SetCurrent(raw);
    if (raw->GetState(sfVisible)) raw->DrawView();
    return raw;
}

// Null means either that the view is not here or that the group did not own it.
std::unique_ptr<TView> TGroup::Remove(TView* view) {
    int at = IndexOf(view);
    if (at < 0) return nullptr;
    if (Current == view) {
        // Clearing first takes focus and selection from the view while it is still a child. The
        // search then starts at the front of the whole list, not at the view's own place.
        SetCurrent(nullptr);
        // The next selectable view behind takes over.
        for (int i = static_cast<int>(Children.size()) - 1; i >= 0; --i) {
            TView* v = Children[i].View;
            if (v != view && (v->Options & ofSelectable) && v->GetState(sfVisible)) {
                SetCurrent(v);
                break;
            }
        }
    }
    std::unique_ptr<TView> owned = std::move(Children[at].Owned);
    Children.erase(Children.begin() + at);
    view->Owner = nullptr;
    if (view->GetState(sfVisible)) DrawView();
    return owned;
}

uint16_t TGroup::ExecView(TView& view) {
    // This view may be removed, even destroyed, during the modal run, so IndexOf looks for the
    // bare pointer before it is used again.
    TView* savedCurrent = Current;
    uint16_t savedState = view.State;
    view.SetState(sfModal, true);
    InsertEntry({&view, nullptr});
    // InsertEntry makes only a selectable, visible view current; a modal view has to be current in
    // any case to get the keys.
    if (Current != &view) SetCurrent(&view);
    TRootGroup* root = RootGroup();
    if (root) root->PushModal(&view);
    uint16_t result = 0;
    try {
        result = view.Execute();
    } catch (...) {
        // Undone before the exception travels on, so neither the root nor this group keeps a
        // pointer to a view the caller may destroy.
        if (root) root->PopModal(&view);
        Remove(&view);
        throw;
    }
    if (root) root->PopModal(&view);
    // Taking the focus away reaches the view's own current view.
    view.SetState(sfFocused, false);
    // The view that was current before gets the focus back straight away;
    // left to Remove, the focus would pass through the front view first.
    if (savedCurrent && savedCurrent != &view && IndexOf(savedCurrent) >= 0)
        SetCurrent(savedCurrent);
    Remove(&view);
    // Puts back the bits from before the run, sfModal included; focus, selection and active are
    // masked out because the view has left the group.
    view.State = savedState & ~(sfFocused | sfSelected | sfActive);
    return result;
}

int TGroup::IndexOf(const TView* view) const {
    for (size_t i = 0; i < Children.size(); ++i) {
        if (Children[i].View == view) return static_cast<int>(i);
    }
    return -1;
}

TView* TGroup::FirstThat(const std::function<bool(TView*)>& test) const {
    for (auto it = Children.rbegin(); it != Children.rend(); ++it) {
        if (test(it->View)) return it->View;
    }
    return nullptr;
}

// Works on a copy, so the action may insert or remove children, but it must not destroy a view
// whose turn is still to come.
void TGroup::ForEach(const std::function<void(TView*)>& action) const {
    std::vector<TView*> views;
    for (const TEntry& e : Children) views.push_back(e.View);
    for (TView* v : views) action(v);
}

// The old view loses its states before the new one gains them, so two children are not focused at
// once. The focus is passed on only while the group has it; null leaves nothing current.
void TGroup::SetCurrent(TView* view) {
    if (Current == view) return;
    TView* old = Current;
    if (old) {
        if (GetState(sfFocused)) old->SetState(sfFocused, false);
        old->SetState(sfSelected, false);
    }
    Current = view;
    if (view) {
        view->SetState(sfSelected, true);
        if (GetState(sfFocused)) view->SetState(sfFocused, true);
    }
}

void TGroup::SelectNext(bool forwards) {
    if (Children.empty()) return;
    int n = static_cast<int>(Children.size());
    // With nothing current, the start makes the first step land on index 0 forwards or n - 1
    // backwards.
    int start = Current ? IndexOf(Current) : (forwards ? n - 1 : 0);
    for (int step = 1; step <= n; ++step) {
        // The second remainder keeps backward steps in range: with n = 4, start 0 and step 1, -1
        // becomes 3.
        int i = ((start + (forwards ? step : -step)) % n + n) % n;
        TView* v = Children[i].View;
        if ((v->Options & ofSelectable) && v->GetState(sfVisible) && !v->GetState(sfDisabled)) {
            if (v != Current) v->Select();
            return;
        }
    }
}

// Reordering also changes the order that SelectNext, GetData and SetData follow.
void TGroup::MoveToFront(TView* view) {
    int at = IndexOf(view);
    if (at < 0) return;
    if (at != static_cast<int>(Children.size()) - 1) {
        TEntry entry = std::move(Children[at]);
        Children.erase(Children.begin() + at);
        Children.push_back(std::move(entry));
    }
    if (view->Options & ofSelectable) SetCurrent(view);
    view->DrawView();
}

void TGroup::Draw() {
    for (const TEntry& e : Children) e.View->DrawView();
}

// Keys and commands go to the pre-processing children, then the current one, then the
// post-processing ones. Other non-mouse events are offered to all children. Once a handler clears
// the event, deliver passes it to nobody else.
void TGroup::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.What == evNothing) return;

    auto deliver = [&](TView* v) {
        if (!v || event.What == evNothing) return;
        if (v->GetState(sfDisabled) && (event.What & (evMouse | evKeyboard | evCommand))) return;
        if (event.What & v->EventMask) v->HandleEvent(event);
    };
    // Handlers may change Children, so the loops use a copy and IndexOf skips views that have gone
    // since.
    std::vector<TView*> views;
    views.reserve(Children.size());
    for (const TEntry& e : Children) views.push_back(e.View);

    if (event.What & (evKeyboard | evCommand)) {
        Phase = TPhase::PreProcess;
        for (TView* v : views) {
            if (IndexOf(v) >= 0 && (v->Options & ofPreProcess)) deliver(v);
        }
        Phase = TPhase::Focused;
        deliver(Current);
        Phase = TPhase::PostProcess;
        for (TView* v : views) {
            if (IndexOf(v) >= 0 && (v->Options & ofPostProcess)) deliver(v);
        }
        Phase = TPhase::Focused;
    } else if (event.What & evMouse) {
        // The frontmost view under the mouse ends the search even when it is disabled or masks the
        // event, so nothing behind it gets the click.
        for (auto it = views.rbegin(); it != views.rend(); ++it) {
            if ((*it)->ContainsMouse(event)) {
                deliver(*it);
                break;
            }
        }
    } else {
        for (TView* v : views) {
            if (IndexOf(v) >= 0) deliver(v);
        }
    }
}

// Active and dragging spread to all children, the focus only to the current one.
void TGroup::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    if (state & (sfActive | sfDragging)) {
        for (const TEntry& e : Children) e.View->SetState(state & (sfActive | sfDragging), enable);
    }
    if ((state & sfFocused) && Current) Current->SetState(sfFocused, enable);
}

void TGroup::ChangeBounds(const TRect& bounds) {
    // Taken before the base class applies the new bounds: growing from 40 x 10 to 50 x 12 gives
    // (10, 2).
    TPoint delta = (bounds.B - bounds.A) - Size;
    TView::ChangeBounds(bounds);
    for (const TEntry& e : Children) {
        TRect r;
        e.View->CalcBounds(r, delta);
        e.View->ChangeBounds(r);
    }
}

uint16_t TGroup::GetHelpCtx() const {
    uint16_t h = Current ? Current->GetHelpCtx() : 0;
    return h != 0 ? h : HelpCtx;
}

// An EndState of 0 means keep running, so 0 cannot end the loop. When Valid refuses, the state is
// reset and the loop goes on.
uint16_t TGroup::Execute() {
    do {
        EndState = 0;
        do {
            TEvent event;
            GetEvent(event);
            HandleEvent(event);
        } while (EndState == 0);
    } while (!Valid(EndState));
    return EndState;
}

void TGroup::EndModal(uint16_t command) {
    if (GetState(sfModal)) {
        EndState = command;
    } else {
        TView::EndModal(command);
    }
}

bool TGroup::Valid(uint16_t command) {
    for (const TEntry& e : Children) {
        if (!e.View->Valid(command)) return false;
    }
    return true;
}

size_t TGroup::DataSize() const {
    size_t n = 0;
    for (const TEntry& e : Children) n += e.View->DataSize();
    return n;
}

// The record holds the children's data end to end, back to front, without padding. It needs
// DataSize() bytes, and SetData must read it with the same children in the same order.
void TGroup::GetData(void* record) {
    auto* p = static_cast<char*>(record);
    for (const TEntry& e : Children) {
        e.View->GetData(p);
        p += e.View->DataSize();
    }
}

void TGroup::SetData(const void* record) {
    const auto* p = static_cast<const char*>(record);
    for (const TEntry& e : Children) {
        e.View->SetData(p);
        p += e.View->DataSize();
    }
}

}  // namespace tui
