/*
 * Feeds events to the modal loops and paints the view tree. A queued event is delivered first;
 * otherwise a fetch follows the terminal's size, runs posted tasks and signalled wake-ups, and
 * polls for input. When none is waiting, it idles, flushes the buffer and then waits. Pending and
 * Watches have no lock and belong to the loop's thread, while Posted is shared under PostedLock.
 */
#include "tui/program.h"

#include <algorithm>

#include "tui/commands.h"
#include "tui/desktop.h"
#include "tui/draw_buffer.h"
#include "tui/menu_bar.h"
#include "tui/status_line.h"

namespace tui {

namespace {

// The program covers the terminal, but at least the least screen, and no
// wider than a draw buffer: views write whole lines from one, so a wider
// program would read past it. Columns beyond stay blank.
TPoint LayoutSize(TPoint screen) {
    return {std::clamp(screen.X, MinScreenWidth, TDrawBuffer::MaxWidth),
            std::max(screen.Y, MinScreenHeight)};
}

}  // namespace

TProgram::TProgram(TScreen& screen)
    : TRootGroup(TRect({0, 0}, LayoutSize(screen.Size())), screen.Mode()),
      Screen(screen),
      ScreenSize(screen.Size()) {
    Application = this;
    State |= sfSelected | sfFocused | sfActive;
    Screen.Watch(PostedWake.Fd());
}

TProgram::~TProgram() {
    Screen.Unwatch(PostedWake.Fd());
    Desktop = nullptr;
    MenuBar = nullptr;
    StatusLine = nullptr;
    Application = nullptr;
}

// On an 80 x 25 layout the menu bar gets row 0, the desktop rows 1 to 23 and the status line row
// 24. An Init function that returns null leaves its global null, and the desktop does not grow
// into the free row.
void TProgram::Init() {
    TRect r = GetExtent();
    auto desk = InitDeskTop(TRect(r.A.X, r.A.Y + 1, r.B.X, r.B.Y - 1));
    auto status = InitStatusLine(TRect(r.A.X, r.B.Y - 1, r.B.X, r.B.Y));
    auto menu = InitMenuBar(TRect(r.A.X, r.A.Y, r.B.X, r.A.Y + 1));
    if (desk) Desktop = Insert(std::move(desk));
    if (status) StatusLine = Insert(std::move(status));
    if (menu) MenuBar = Insert(std::move(menu));
    Redraw();
}

std::unique_ptr<TDeskTop> TProgram::InitDeskTop(const TRect& bounds) {
    auto desk = std::make_unique<TDeskTop>(bounds);
    desk->Options |= ofSelectable;
    return desk;
}

std::unique_ptr<TStatusLine> TProgram::InitStatusLine(const TRect&) {
    return nullptr;
}

std::unique_ptr<TMenuBar> TProgram::InitMenuBar(const TRect&) {
    return nullptr;
}

void TProgram::Run() {
    State |= sfModal;
    Execute();
    State &= ~sfModal;
}

void TProgram::GetEvent(TEvent& event) {
    if (!Pending.empty()) {
        event = Pending.front();
        Pending.pop_front();
    } else {
        FetchEvent(event);
    }
    // The status line sees every key and every click on it, in every modal
    // loop, so its keys work wherever the user is.
    if (StatusLine && (event.What == evKeyDown ||
                       (event.What == evMouseDown && StatusLine->ContainsMouse(event)))) {
        StatusLine->HandleEvent(event);
    }
}

void TProgram::FetchEvent(TEvent& event) {
    FollowScreenSize();
    RunWakeups();
    // The zero timeout lets a burst of input be handled without painting between its events.
    bool got = Screen.WaitEvent(event, 0);
    if (!got) {
        Idle();
        Flush();
        // An event that a wake-up's handler or Idle put is taken next, at once.
        got = Screen.WaitEvent(event, Pending.empty() ? IdleWaitMs() : 0);
        FollowScreenSize();
    }
    if (!got) {
        event = TEvent();
        return;
    }
    if (event.What == evMouseDown) {
        int64_t now = Screen.NowMs();
        bool again = now - LastDownMs <= DoubleClickMs && event.Mouse.Where == LastDownWhere &&
                     event.Mouse.Buttons == LastDownButtons;
        event.Mouse.DoubleClick = again;
        // Forgetting the time after a double click keeps a third press from pairing with the
        // second: presses at 1000, 1300 and 1500 ms come out single, double, single, and the last
        // can start a new pair.
        LastDownMs = again ? -1000000 : now;
        LastDownWhere = event.Mouse.Where;
        LastDownButtons = event.Mouse.Buttons;
    }
}

void TProgram::RunWakeups() {
    if (PostedWake.Take()) {
        std::vector<std::function<void()>> tasks;
        {
            const std::lock_guard hold(PostedLock);
            // The tasks are swapped out and run after the lock is released, so a task may itself
            // call Post; what it posts waits for the next fetch.
            tasks.swap(Posted);
        }
        for (auto& task : tasks) task();
    }
    // A handler may watch or unwatch, so each turn walks a copy.
    if (Watches.empty()) return;
    std::vector<TWatch> watches = Watches;
    for (TWatch& w : watches) {
        // An earlier handler may have unwatched this wake-up, and its owner may have destroyed it,
        // so the pointer is looked up before it is used.
        bool still = std::any_of(Watches.begin(), Watches.end(),
                                 [&](const TWatch& v) { return v.Wakeup == w.Wakeup; });
        if (still && w.Wakeup->Take()) w.OnWake();
    }
}

void TProgram::Post(std::function<void()> task) {
    {
        const std::lock_guard hold(PostedLock);
        Posted.push_back(std::move(task));
    }
    PostedWake.Signal();
}

void TProgram::Watch(TWakeup& wakeup, std::function<void()> onWake) {
    // Watching the same wake-up again replaces its handler instead of adding a second entry.
    Unwatch(wakeup);
    Watches.push_back({&wakeup, std::move(onWake)});
    Screen.Watch(wakeup.Fd());
}

void TProgram::Unwatch(TWakeup& wakeup) {
    auto it = std::find_if(Watches.begin(), Watches.end(),
                           [&](const TWatch& w) { return w.Wakeup == &wakeup; });
    if (it == Watches.end()) return;
    Watches.erase(it);
    Screen.Unwatch(wakeup.Fd());
}

void TProgram::FollowScreenSize() {
    TPoint now = Screen.Size();
    if (now == ScreenSize) return;
    ScreenSize = now;
    TPoint layout = LayoutSize(now);
    // The layout can stay put while the terminal changes: from 70 x 20 to 60 x 20 it remains 80 x
    // 25, and a redraw is enough. Otherwise the buffer is resized first, because the views draw
    // into it at their new bounds.
    if (layout != Size) {
        Buffer.Resize(layout.X, layout.Y);
        ChangeBounds(TRect({0, 0}, layout));
    }
    Redraw();
}

void TProgram::Flush() {
    TPoint cursor{0, 0};
    bool visible = false;
    TView* v = this;
    while (auto* g = dynamic_cast<TGroup*>(v)) {
        if (!g->Current) break;
        v = g->Current;
    }
    // The cursor shows only for the innermost current view, and only where that view is focused
    // and the cell is inside it and not covered.
    if (v != this && v->GetState(sfCursorVis) && v->GetState(sfFocused)) {
        TPoint g = v->MakeGlobal(v->Cursor);
        bool shadowed;
        if (v->GetExtent().Contains(v->Cursor) && v->CellVisible(g, shadowed)) {
            cursor = g;
            visible = true;
        }
    }
    Screen.Flush(Buffer, cursor, visible);
    Buffer.Dirty = false;
}

void TProgram::HandleEvent(TEvent& event) {
    // The views get the command first, so one that clears cmQuit keeps the program running.
    TGroup::HandleEvent(event);
    if (event.What == evCommand && event.Message.Command == cmQuit) {
        EndModal(cmQuit);
        ClearEvent(event);
    }
}

void TProgram::Idle() {
    if (StatusLine) StatusLine->Update();
}

int TProgram::IdleWaitMs() {
    return WaitMs;
}

void TProgram::PutEvent(const TEvent& event) {
    Pending.push_back(event);
}

std::vector<TView*> TProgram::StepAsideFor(TView* view) {
    std::vector<TView*> aside;
    if (Desktop && view->Owner == Desktop) {
        for (size_t i = IndexOf(Desktop) + 1; i < Count(); ++i) {
            TView* v = At(i);
            // Views already hidden are left out, since PopModal would otherwise show them
            // afterwards.
            if (v != MenuBar && v != StatusLine && v->GetState(sfVisible)) aside.push_back(v);
        }
    }
    return aside;
}

}  // namespace tui
