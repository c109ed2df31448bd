/*
 * Shows one history list in a small window that is run modally and ends with cmOK or cmCancel. The
 * viewer fetches its texts by list number and ends the run itself on Enter; the window deals with
 * Esc, outside clicks and the broadcast of a selected item. Selection is read after the run, so
 * the window must outlive it.
 */
#include "tui/history_window.h"

#include <algorithm>
#include <memory>

#include "tui/commands.h"
#include "tui/history.h"
#include "tui/keys.h"
#include "tui/scroll_bar.h"
#include "tui/text.h"
#include "unicode/utf8.h"

namespace tui {

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* scrollBar, int historyId)
    : TListViewer(bounds, 1, scrollBar), HistoryId(historyId) {
    // Counted once; should the list shrink later, HistoryStr gives an empty text for a missing
    // item.
    SetRange(HistoryCount(historyId));
}

// A negative maxChars would turn into a huge size_t, hence the bound at 0.
std::string THistoryViewer::GetText(int item, int maxChars) const {
    return std::string(
        unicode::CutChars(HistoryStr(HistoryId, item), static_cast<size_t>(std::max(maxChars, 0))));
}

const TPalette* THistoryViewer::GetPalette() const {
    // Window colours: scroller text and scroller selected text.
    static const TPalette palette = {6, 6, 7, 6, 6};
    return &palette;
}

void THistoryViewer::HandleEvent(TEvent& event) {
    // A choice: Enter here, or a double click (which selects the entry).
    if (event.What == evKeyDown && event.KeyDown.KeyCode == kbEnter && Range > 0) {
        EndModal(cmOK);
        ClearEvent(event);
        return;
    }
    TListViewer::HandleEvent(event);
}

THistoryWindow::THistoryWindow(const TRect& bounds, int historyId) : TWindow(bounds, "", 0) {
    Flags = 0;
    State &= ~sfShadow;
    TRect r = GetExtent();
    r.Grow(-1, -1);
    // In a 20 x 6 window the bar takes column 18 and the viewer columns 1 to 17.
    auto bar = std::make_unique<TScrollBar>(TRect(r.B.X - 1, r.A.Y, r.B.X, r.B.Y));
    r.B.X -= 1;
    // Needs the bar's pointer before the bar is moved into the group.
    auto viewer = std::make_unique<THistoryViewer>(r, bar.get(), historyId);
    Insert(std::move(bar));
    Viewer = Insert(std::move(viewer));
}

void THistoryWindow::HandleEvent(TEvent& event) {
    if (event.What == evMouseDown && !ContainsMouse(event)) {
        EndModal(cmCancel);
        ClearEvent(event);
        return;
    }
    TWindow::HandleEvent(event);
    // Esc cancels only if nothing in the window has used it first.
    if (event.What == evKeyDown && event.KeyDown.KeyCode == kbEsc) {
        EndModal(cmCancel);
        ClearEvent(event);
    } else if (event.What == evBroadcast && event.Message.Command == cmListItemSelected) {
        EndModal(cmOK);
        ClearEvent(event);
    }
}

const TPalette* THistoryWindow::GetPalette() const {
    // Frame, bar and entries in the owning dialog's input and history colours.
    static const TPalette palette = {19, 19, 21, 24, 25, 19, 20, 0};
    return &palette;
}

// Empty when no entry is focused.
std::string THistoryWindow::Selection() const {
    if (!Viewer || Viewer->Focused < 0) return {};
    return HistoryStr(Viewer->HistoryId, Viewer->Focused);
}

}  // namespace tui
